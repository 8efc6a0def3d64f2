#pragma once
// The board guides: the lit next pin (GuideCone on the guide cone), the first level's hint
// (Tutorial), the colour buttons' press feedback with its pooled bursts (PaintBtns,
// ReturnObjectToPool), the element under the finger (MouseFollow) and the developers' automatic
// play (AutoPlay; its panel is built only when the setting "developer.autoPlayPanel" is on),
// and the first level's tutorial arrows over the colour buttons (Arrow), which beads hide.

#include <functional>
#include <vector>

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class Tutorial;
struct FeatureSite;
struct ScreenSite;

class GuidesKit {
public:
    static constexpr const char* kDeveloperPanelSetting = "developer.autoPlayPanel";
    // The cone's trigger: it touches the pin it stands on and none of its neighbours.
    static constexpr float kConeTriggerRadius = 0.05f;
    // A press burst plays this long and is back in its pool a little after.
    static constexpr double kPressBurstSeconds = 0.35;
    static constexpr double kPressBurstReturnSeconds = 0.4;
    static constexpr int kPressBurstPoolSize = 6;

    // The board pieces the guides sit on, and the dispenser's switch to step on its own.
    struct Board {
        engine::GameObject* cone = nullptr;
        std::vector<engine::GameObject*> colourButtons;
        std::function<void()> switchOnAutoMove;
    };

    // The first level's hint, under the game's panels.
    static Tutorial& BuildHint(ScreenSite& site);
    // The finger's element and (with the developer setting) the automatic play panel, over the
    // panels.
    static void BuildScreen(ScreenSite& site);
    static void Install(FeatureSite& site, const Board& board);

private:
    static void BuildFingerFollower(ScreenSite& site);
    static void BuildAutoPlayPanel(ScreenSite& site);
    static void DefinePressBurstPool(FeatureSite& site);
    static engine::GameObject& BuildArrow(FeatureSite& site, engine::GameObject& button);
};

}  // namespace game
