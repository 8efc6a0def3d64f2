#include "game/core/pipe_script.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/pool/object_pool.h"
#include "engine/present/haptic_recorder.h"
#include "engine/present/haptics.h"
#include "engine/present/ui_slider.h"
#include "game/core/game_manager.h"
#include "game/core/level.h"
#include "game/core/level_manager.h"
#include "game/core/player_script.h"
#include "game/scene/game_test_scene.h"
#include "game/ui/ui_manager.h"

using namespace testing_support;
using namespace testing_support::colours;

namespace {

// The ironing stage on a 4 x 1 board whose first three pins hold beads put back from a save,
// the middle one a wrong green. The iron is shown and pushed around by hand, as the drag does.
struct IronContactTest : GameTest {
    GameTestScene run{OneLevel(FilledPicture(4, 1, Red))};
    game::GameManager& manager = *run.game().gameManager();
    engine::GameObject& iron = *run.game().iron();
    engine::UiSlider& progress =
        run.scene().CreateObject("ProgressSlider").AddComponent<engine::UiSlider>();
    std::shared_ptr<engine::HapticRecorder> haptics = std::make_shared<engine::HapticRecorder>();
    std::vector<engine::GameObject*> beads;

    IronContactTest() {
        run.game().uiManager()->ProgressSlider = &progress;
        run.scene().GetSystem<engine::Haptics>().SetOutput(haptics);
        run.prefs().SetString("LevelState",
                              R"({"levelID":0,"wrongItems":{"1":"00FF00"},"followerPercent":0.5,)"
                              R"("itemCount":3,"levelName":"Level_Test"})");
        manager.StartGame();
        progress.SetMaxValue(4);
        for (auto stack = run.game().player()->hamaObjects; !stack.empty(); stack.pop())
            beads.push_back(stack.top().Get());
        run.game().levelManager()->StartNextStage();
        progress.SetValue(0);
        iron.SetActive(true);
        iron.transform().SetPosition({-2, 0, 0});
        run.Frames(2);
    }

    // Slides the iron along the board's row from one x to the other, a physics step at a time.
    void Sweep(float fromX, float toX) {
        const float step = 0.05f * (toX > fromX ? 1 : -1);
        for (float x = fromX; (toX - x) * step > 0; x += step) {
            iron.transform().SetPosition({x, 0, -0.1f});
            run.Frames(2);
        }
    }
};

TEST_F(IronContactTest, IronPressesEveryBeadItPassesOnceLogsItsColourAndPulses) {
    Sweep(-2, 2);
    EXPECT_EQ(progress.value(), 3);
    for (engine::GameObject* bead : beads) {
        EXPECT_NEAR(bead->transform().position().y, game::PipeScript::kPressedHeight, 1e-6);
        EXPECT_FALSE(bead->GetComponent<engine::Collider>()->enabled());
    }
    EXPECT_EQ(haptics->pulses, std::vector<engine::HapticType>(3, engine::HapticType::Medium));
    std::vector<std::string> texts = log->Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "RGBA(1.000, 0.000, 0.000, 1.000)"), 2);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "RGBA(0.000, 1.000, 0.000, 1.000)"), 1)
        << "the wrong bead shows its own colour";

    // Back over the same beads: nothing more is counted.
    Sweep(2, -2);
    Sweep(-2, 2);
    EXPECT_EQ(progress.value(), 3);
    EXPECT_EQ(haptics->pulses.size(), 3u);
}

TEST_F(IronContactTest, WithHapticsOffBeadsArePressedWithoutAPulse) {
    manager.hapticEnabled.SetValue(false);
    Sweep(-2, 2);
    EXPECT_EQ(progress.value(), 3);
    EXPECT_TRUE(haptics->pulses.empty());
}

TEST_F(IronContactTest, PressedBeadReturnedToItsPoolGetsItsTriggerBackBelowTheBoard) {
    Sweep(-2, 2);
    engine::GameObject& bead = *beads.front();
    run.scene().GetSystem<engine::ObjectPool>().Return(bead);
    EXPECT_TRUE(bead.GetComponent<engine::Collider>()->enabled());
    EXPECT_EQ(bead.transform().position(), game::PipeScript::kParkedPosition);
}

TEST_F(IronContactTest, TheIronStandingStillPressesOnlyWhatItCovers) {
    // Over the first pin (x = -0.5) only.
    iron.transform().SetPosition({-0.8f, 0, -0.1f});
    run.Frames(10);
    EXPECT_EQ(progress.value(), 1);
}

}  // namespace
