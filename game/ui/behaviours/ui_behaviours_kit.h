#pragma once
// The small reusable behaviours put on the screen: the shine sweeping over the main calls to
// action, the frame animations of the gift and the coin, and the about card of the start
// screen, opened by its control, closed by a tap anywhere on it, with its link to the privacy
// page.

#include <string>
#include <vector>

namespace engine {
class GameObject;
class UiButton;
class UiImage;
}  // namespace engine

namespace game {

struct ScreenSite;
class UISpriteAnimator;

class UiBehavioursKit {
public:
    static constexpr const char* kPrivacyUrl = "https://beads-game.app/privacy";
    static constexpr int kCoinFrames = 8;
    static constexpr int kGiftFrames = 6;
    static constexpr double kFrameTime = 0.08;

    // What the screen hands the kit: the buttons that shine, the images that play frames, and
    // the panel the about control stands on. Any may be absent.
    struct Targets {
        std::vector<engine::UiButton*> shining;
        engine::UiImage* gift = nullptr;
        engine::UiImage* coin = nullptr;
        engine::GameObject* startPanel = nullptr;
    };
    // The about card's pieces, for the front-ends.
    struct About {
        engine::GameObject* panel = nullptr;
        engine::UiButton* open = nullptr;
        engine::UiButton* privacy = nullptr;
    };

    static About BuildScreen(ScreenSite& site, const Targets& targets);

    static void AddShine(engine::UiButton& button);
    static UISpriteAnimator& AddFrames(engine::UiImage& image, std::vector<std::string> frames,
                                       bool loop);
    // "<stem>_0" ... "<stem>_<count - 1>".
    static std::vector<std::string> Frames(const std::string& stem, int count);
};

}  // namespace game
