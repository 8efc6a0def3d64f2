#pragma once
// The panels and the controls on them as a player meets them, by their role: whether a panel is
// showing, where a control is on the screen, and which control a press at a point lands on (the
// one on top, not one a panel covers). The controls' names are the ones the screen was built
// with.

#include <glm/vec2.hpp>
#include <optional>

namespace engine {
class GameObject;
class UiButton;
}  // namespace engine

namespace game {

class GameScene;

class ScreenControls {
public:
    enum class Panel {
        LevelComplete,
        StageComplete,
        SecondChance,
        RateUs,
        Fortune,
        Store,
        SpecialOffer,
        LevelList,
        Mrec
    };
    enum class Control {
        Start,
        NextStage,
        NextLevel,
        LoseColour,
        Continue,
        RateNo,
        CloseFortune,
        CloseStore,
        CloseOffer,
        CloseLevels,
        CloseMrec
    };

    explicit ScreenControls(GameScene& game) : game_(game) {}

    static const char* NameOf(Control control);
    // The panel was built (it may be hidden).
    bool Built(Panel panel) const;
    bool Showing(Panel panel) const;
    // The control, when it is in the scene.
    engine::GameObject* Find(Control control) const;
    // The middle of the control on the screen, in pointer pixels; empty when it is not shown.
    std::optional<glm::vec2> PointOf(Control control) const;
    // A press at the control's middle would land on it, not on something standing over it.
    bool OnTop(Control control) const;
    // The control a press at the point lands on; null for none.
    const engine::UiButton* ControlAt(glm::vec2 point) const;

private:
    engine::GameObject* PanelObject(Panel panel) const;

    GameScene& game_;
};

}  // namespace game
