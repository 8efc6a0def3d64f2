#pragma once
// The screen as the level flow calls it: the board's progress bar, the wrong-bead flash, the
// second chance, the stage's end, the fortune panel and the ironing hint. The game's one
// FlowScreen is its UiManager.

#include "engine/scene/component.h"

namespace engine {
class UiSlider;
}

namespace game {

class FlowScreen : public engine::Component {
public:
    // The board's progress of the current stage; null when the screen has none.
    virtual engine::UiSlider* progressBar() const = 0;
    virtual void UpdateSLider(int value) = 0;
    // After every wrong bead.
    virtual void ShowErrorUI() = 0;
    // When a wrong bead brings health to 0.
    virtual void ShowSecondChance() = 0;
    virtual void EndStage(bool result) = 0;
    virtual void ShowFortune() = 0;
    virtual void ShowIronHint(bool shown) = 0;
};

}  // namespace game
