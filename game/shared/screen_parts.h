#pragma once
// The screen's building blocks: the canvas's design units (1080 x 1920 portrait, origin at the
// lower left; children of the canvas stand at canvas points, children of a panel or card at
// offsets from its centre), the palette, and the parts every panel is made of: elements, images,
// labels, buttons, cards and panels. Images name the look the window draws them with ("card",
// "pill", "ribbon", "scrim", "rounded", "icon_star", ...). Used by the main screen's builder and
// by every feature kit's screen piece.

#include <glm/vec2.hpp>

#include "engine/present/color.h"

namespace engine {
class GameObject;
class Scene;
class UiButton;
class UiImage;
class UiText;
}  // namespace engine

namespace game {

namespace screen {

inline constexpr float kWidth = 1080;
inline constexpr float kHeight = 1920;
inline constexpr glm::vec2 kCentre{kWidth / 2, kHeight / 2};
// A panel's card, as an offset from the screen's centre, and its size.
inline constexpr glm::vec2 kCardCentre{0, 40};
inline constexpr glm::vec2 kCardSize{900, 1040};
// A panel card's title ribbon.
inline constexpr glm::vec2 kRibbonSize{720, 130};

inline const engine::Color kInk{0.3f, 0.22f, 0.38f, 1};
inline const engine::Color kGo{0.3f, 0.76f, 0.45f, 1};
inline const engine::Color kAction{1.0f, 0.68f, 0.2f, 1};
inline const engine::Color kWrong{0.93f, 0.27f, 0.33f, 1};
inline const engine::Color kRibbon{0.98f, 0.42f, 0.5f, 1};
inline const engine::Color kPill{1, 1, 1, 1};
inline const engine::Color kStarGold{1.0f, 0.78f, 0.18f, 1};
inline const engine::Color kQuiet{0.62f, 0.58f, 0.7f, 1};
inline const engine::Color kTrack{0.88f, 0.86f, 0.93f, 1};
inline const engine::Color kWhite{1, 1, 1, 1};

}  // namespace screen

class ScreenParts {
public:
    explicit ScreenParts(engine::Scene& scene) : scene_(scene) {}

    engine::Scene& scene() const { return scene_; }

    // An object with a rectangle of this size at this position under the parent.
    engine::GameObject& Element(const char* name, engine::GameObject& parent, glm::vec2 position,
                                glm::vec2 size);
    engine::UiImage& Image(const char* name, engine::GameObject& parent, glm::vec2 position,
                           glm::vec2 size, const char* sprite, engine::Color colour);
    engine::UiText& Label(const char* name, engine::GameObject& parent, glm::vec2 position,
                          const char* text, int fontSize, float width);
    // A rounded button with its label; its clicks are bound by whoever owns it.
    engine::UiButton& Button(const char* name, engine::GameObject& parent, glm::vec2 position,
                             glm::vec2 size, const char* text, int textSize = 56);
    // A round control whose image is its icon.
    engine::UiButton& RoundButton(const char* name, engine::GameObject& parent, glm::vec2 position,
                                  float diameter, const char* icon, engine::Color face);
    // The round close control at a card's top right corner.
    engine::UiButton& CloseButton(const char* name, engine::GameObject& card, glm::vec2 cardSize);
    // A full-screen panel, hidden until shown.
    engine::GameObject& Panel(const char* name, engine::GameObject& canvas);
    // A full-screen panel with a background that takes the presses meant for what lies behind.
    engine::GameObject& CoveringPanel(const char* name, engine::GameObject& canvas);
    // A backdrop image on a panel that lets presses through ("scrim", "wash").
    void Backdrop(engine::GameObject& panel, const char* sprite, engine::Color colour);
    // A white card with its title on a ribbon across its top edge.
    engine::GameObject& Card(engine::GameObject& panel, const char* title, glm::vec2 centre,
                             glm::vec2 size);

private:
    engine::Scene& scene_;
};

}  // namespace game
