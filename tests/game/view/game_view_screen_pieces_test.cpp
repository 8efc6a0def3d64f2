// What the front-ends read of the level bonus meter, the colour mood and the links opened.

#include <gtest/gtest.h>

#include "engine/present/ui_button.h"
#include "engine/present/ui_text.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/core/game_manager.h"
#include "game/core/level_manager.h"
#include "game/scene/game_test_scene.h"
#include "game/ui/ambiance/ambiance_kit.h"
#include "game/ui/level_end_flows.h"
#include "game/ui/ui_manager.h"
#include "game/view/game_view.h"
#include "game/view/screen_fields.h"

using namespace testing_support;

namespace {

using ScreenPiecesTest = GameScreenTest;

TEST_F(ScreenPiecesTest, TheBonusMeterIsReadWithItsCursorAndLabels) {
    const game::GameView view(test.game());
    auto hidden = view.bonusMeter();
    // The meter is reported even while it is off the screen, so a reader must look at its shown
    // flag and not just at whether there is a value.
    ASSERT_TRUE(hidden.has_value());
    EXPECT_FALSE(hidden->shown);
    levels.currentLevelIndex.SetValue(1);
    manager.StartGame();
    ui.EndStage(true);
    // Waits out the stage-complete delay at 60 frames a second, then 20 frames more, so that the
    // cursor has had time to leave the centre, where its x is 0.
    test.Frames(static_cast<int>(game::LevelEndFlows::kStageCompleteDelay * 60) + 20);
    auto meter = view.bonusMeter();
    ASSERT_TRUE(meter.has_value());
    EXPECT_TRUE(meter->shown);
    EXPECT_TRUE(meter->swinging);
    EXPECT_NE(meter->cursorX, 0.0f) << "it has swung off the centre";
    EXPECT_EQ(meter->starCount, ui.txtStarCount->text());
    // Searching backwards from position 0 can match only at the very start, so this is a
    // starts-with test. The multiplier that follows is left open.
    EXPECT_EQ(meter->claimText.rfind("CLAIM x", 0), 0u) << meter->claimText;
    for (const char* field :
         {"claimBtn", "txtClaimText", "txtStarCount", "btnAbout", "btnPrivacy", "aboutPanel"})
        EXPECT_TRUE(game::ScreenFields::IsField(field)) << field;
}

TEST_F(ScreenPiecesTest, TheMoodInForceIsReadWithTheShapesTheWindowDraws) {
    const game::GameView view(test.game());
    levels.currentLevelIndex.SetValue(1);
    manager.StartGame();
    test.Frames(1);
    auto mood = view.mood();
    ASSERT_TRUE(mood.has_value());
    // Level index 1 is expected to bring the mood at index 1, the second in the list.
    const game::Ambiance& second = game::AmbianceKit::Moods()[1];
    EXPECT_EQ(mood->index, 1);
    EXPECT_EQ(mood->name, second.name);
    EXPECT_EQ(mood->top.ToHexRgb(), second.topBackgroundColor.ToHexRgb());
    EXPECT_EQ(mood->bottom.ToHexRgb(), second.bottomBackgroundColor.ToHexRgb());
    ASSERT_FALSE(mood->shapes.empty());
    int first = 0, other = 0;
    for (const auto& shape : mood->shapes) {
        EXPECT_GT(shape.size.x, 0);
        // Each comparison adds 1 or 0, which counts the shapes per gradient colour. Both colours
        // must occur, but a shape in some third colour would not fail the test.
        first += shape.colour.ToHexRgba() == second.gradientColor.ToHexRgba();
        other += shape.colour.ToHexRgba() == second.gradientColorTwo.ToHexRgba();
    }
    EXPECT_GT(first, 0);
    EXPECT_GT(other, 0);
}

TEST_F(ScreenPiecesTest, TheAboutCardsLinkIsRecordedAndATapClosesTheCard) {
    const game::GameView view(test.game());
    test.Frames(1);
    Tap(ui.btnAbout);
    ASSERT_TRUE(Shown(ui.aboutPanel));
    Tap(ui.btnPrivacy);
    // Comparing the whole list also proves that one tap records the address once.
    EXPECT_EQ(view.openedAddresses(), (std::vector<std::string>{"https://beads-game.app/privacy"}));
    EXPECT_TRUE(Shown(ui.aboutPanel)) << "the link takes its own press";
    // The card's own click is invoked directly, so this step does not depend on which control lies
    // at the card's centre.
    ui.aboutPanel->GetComponent<engine::UiButton>()->onClick().Invoke();
    EXPECT_FALSE(Shown(ui.aboutPanel));
}

}  // namespace
