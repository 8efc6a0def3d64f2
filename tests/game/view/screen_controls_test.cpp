// The panels and their controls as a player meets them: where a control is, whether a press
// there lands on it or on a panel standing over it, and the screen's fields by name.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/present/ui_button.h"
#include "engine/present/ui_slider.h"
#include "engine/present/ui_text.h"
#include "engine/scene/game_object.h"
#include "game/scene/game_test_scene.h"
#include "game/ui/ui_manager.h"
#include "game/view/game_view.h"

using namespace testing_support;
using Control = game::ScreenControls::Control;
using Panel = game::ScreenControls::Panel;

namespace {

// The order matters: the view is built on the game in the scene, and the controls are a reference
// obtained from the view, so they may not be used beyond its life.
struct ScreenControlsTest : GameTest {
    GameTestScene run{Levels(2)};
    game::GameView view{run.game()};
    const game::ScreenControls& controls = view.controls();
};

}  // namespace

TEST_F(ScreenControlsTest, OnTheMenuThePressAtTheStartControlLandsOnIt) {
    run.Frames(1);
    auto point = controls.PointOf(Control::Start);
    ASSERT_TRUE(point);
    engine::GameObject* start = controls.Find(Control::Start);
    ASSERT_NE(start, nullptr);
    // Going from control to point and back must end at the same button, which shows that nothing
    // else takes the press there.
    EXPECT_EQ(controls.ControlAt(*point), start->GetComponent<engine::UiButton>());
    EXPECT_TRUE(controls.OnTop(Control::Start));
    EXPECT_FALSE(controls.PointOf(Control::NextLevel)) << "the level-complete card is hidden";
}

TEST_F(ScreenControlsTest, APanelOverTheStartControlTakesThePressAndItsOwnControlIsOnTop) {
    run.Frames(1);
    engine::GameObject* store = run.game().uiManager()->storeGameObject.Get();
    ASSERT_NE(store, nullptr);
    // The store is switched on directly instead of through its button, so only the covering is
    // tested; the frame that follows lets the screen settle before it is asked.
    store->SetActive(true);
    run.Frames(1);
    EXPECT_TRUE(controls.Showing(Panel::Store));
    auto point = controls.PointOf(Control::Start);
    ASSERT_TRUE(point) << "still shown, under the store";
    // PointOf says where a control is, ControlAt who would take a press there. A covered control
    // keeps its point but loses the press, so having a point does not mean that it can be pressed.
    EXPECT_NE(controls.ControlAt(*point),
              controls.Find(Control::Start)->GetComponent<engine::UiButton>());
    EXPECT_FALSE(controls.OnTop(Control::Start));
    EXPECT_TRUE(controls.OnTop(Control::CloseStore));

    store->SetActive(false);
    run.Frames(1);
    EXPECT_FALSE(controls.Showing(Panel::Store));
    EXPECT_TRUE(controls.OnTop(Control::Start));
}

TEST_F(ScreenControlsTest, AControlOnAHiddenPanelIsNotFoundUntilItsPanelShows) {
    run.Frames(1);
    EXPECT_FALSE(controls.Showing(Panel::StageComplete));
    // Built tells that the panel exists, Showing that it is on the screen; a hidden panel is built
    // but not showing.
    EXPECT_TRUE(controls.Built(Panel::StageComplete));
    // Find gives null for a control on a hidden panel even though the panel is built, so the
    // result needs a check before use.
    EXPECT_EQ(controls.Find(Control::NextStage), nullptr);
    EXPECT_FALSE(controls.OnTop(Control::NextStage));
    run.game().uiManager()->stageComplatePanel->SetActive(true);
    run.Frames(1);
    EXPECT_TRUE(controls.Showing(Panel::StageComplete));
    ASSERT_NE(controls.Find(Control::NextStage), nullptr);
    EXPECT_EQ(controls.Find(Control::NextStage)->name(),
              game::ScreenControls::NameOf(Control::NextStage));
    EXPECT_TRUE(controls.PointOf(Control::NextStage));
    EXPECT_TRUE(controls.OnTop(Control::NextStage));
}

TEST_F(ScreenControlsTest, TheScreensFieldsByNameAreTheControllersOwn) {
    run.Frames(1);
    const game::ScreenFields screen = view.screen();
    game::UiManager& ui = *run.game().uiManager();
    // The first two fields hold a game object themselves. The last two hold a component, and for
    // those the name must lead to the object that the component sits on.
    const std::pair<const char*, engine::GameObject*> cases[] = {
        {"LevelCompletePanel", ui.LevelCompletePanel.Get()},
        {"storeGameObject", ui.storeGameObject.Get()},
        {"btnStore", &ui.btnStore->gameObject()},
        {"levelText", &ui.levelText->gameObject()},
    };
    for (const auto& [name, object] : cases) {
        EXPECT_TRUE(game::ScreenFields::IsField(name)) << name;
        // Object also answers null for a name it does not know, so without this check a missing
        // field would pass as two equal nulls.
        ASSERT_NE(object, nullptr) << name;
        EXPECT_EQ(screen.Object(name), object) << name;
    }
    EXPECT_EQ(screen.Label("levelText"), ui.levelText.Get());
    EXPECT_EQ(screen.progressSlider(), ui.ProgressSlider.Get());
    EXPECT_FALSE(game::ScreenFields::IsField("noSuchPanel"));
    EXPECT_EQ(screen.Object("noSuchPanel"), nullptr);
    // The match can only be at position 0, so this requires the button names to start with btn.
    for (const std::string& name : game::ScreenFields::Buttons())
        EXPECT_EQ(name.rfind("btn", 0), 0u) << name;
    // The iron's hint is both: shown or not, and its text.
    auto has = [](const std::vector<std::string>& names, const std::string& name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    const auto& panels = game::ScreenFields::Panels();
    const auto& labels = game::ScreenFields::Labels();
    EXPECT_TRUE(has(panels, "LevelCompletePanel") && has(panels, "txtIronHint"));
    EXPECT_TRUE(has(labels, "levelText") && has(labels, "txtIronHint"));
    // The name lists are not interchangeable: a plain label is no panel, a plain panel is no
    // label, and a button is in neither.
    EXPECT_FALSE(has(panels, "levelText") || has(labels, "LevelCompletePanel"));
    EXPECT_FALSE(has(panels, "btnStore") || has(labels, "btnStore"));
}

TEST_F(ScreenControlsTest, TheBottomRowABannerLiftsIsTheMainButtonsTheStoreAndTheRating) {
    run.Frames(1);
    game::UiManager& ui = *run.game().uiManager();
    // Vectors compare in order, so the row must come back as the main buttons, then the store,
    // then the rating.
    const std::vector<engine::GameObject*> expected{ui.mainButtonsPanel.Get(),
                                                    &ui.btnStore->gameObject(),
                                                    &ui.btnRateUs->gameObject()};
    EXPECT_EQ(game::ScreenFields::Of(run.scene()).BottomRow(), expected);
    // Fields made from a null pointer still answer, with an empty row, so a caller can loop over
    // the result without a check.
    EXPECT_TRUE(game::ScreenFields(nullptr).BottomRow().empty());
}
