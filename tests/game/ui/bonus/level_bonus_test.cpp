/*
 * Tests the reward meter of the stage-complete panel: a cursor swings over zones, its distance
 * from the centre sets the claim text and the amount, and claiming runs a rewarded ad. The zone
 * arithmetic is checked alone, without a scene. The other tests reach the panel on the real game
 * scene, park the cursor where they need it, and follow a claim through a failed ad and a finished
 * one. A finished ad pays the number on the star label, sends stars to the counter and moves the
 * stage on about a second later.
 */
#include "game/ui/bonus/level_bonus.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/present/animator.h"
#include "engine/present/ui_button.h"
#include "engine/present/ui_text.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/ads/ad_manager.h"
#include "game/core/game_manager.h"
#include "game/core/level.h"
#include "game/core/level_manager.h"
#include "game/economy/economy.h"
#include "game/scene/game_test_scene.h"
#include "game/shared/coin_types.h"
#include "game/ui/level_end_flows.h"
#include "game/ui/ui_manager.h"

using namespace testing_support;

namespace {

// The sign of x does not matter, and a position exactly on an edge belongs to the zone outside it:
// at size 640, 63.9 still pays 500 while 64 pays 300.
TEST(LevelBonusZones, TheCursorsDistanceFromTheCentrePicksTheZone) {
    struct Case {
        float x;
        int imageSize;
        const char* text;  // null: the text is kept
        int amount;
    };
    // The edges come from integer division: a size of 99 puts the first at 9.
    const Case cases[] = {
        {-50, 640, "CLAIM x5", 500}, {0, 640, "CLAIM x5", 500},    {63.9f, 640, "CLAIM x5", 500},
        {64, 640, "CLAIM x3", 300},  {-191, 640, "CLAIM x3", 300}, {192, 640, "CLAIM x2", 200},
        {250, 640, "CLAIM x2", 200}, {-319, 640, "CLAIM x2", 200}, {320, 640, nullptr, 100},
        {-900, 640, nullptr, 100},   {9, 99, "CLAIM x3", 300},     {9, 100, "CLAIM x5", 500},
        {10, 100, "CLAIM x3", 300},  {49, 100, "CLAIM x2", 200},   {50, 100, nullptr, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << " size " << c.imageSize);
        const game::LevelBonus::Zone zone = game::LevelBonus::ZoneAt(c.x, c.imageSize);
        EXPECT_EQ(zone.amount, c.amount);
        if (c.text)
            EXPECT_EQ(zone.claimText, c.text);
        else
            EXPECT_FALSE(zone.claimText.has_value());
    }
    // The edges lie at a tenth, three tenths and a half of the image's size.
    const auto edges = game::LevelBonus::EdgesFor(640);
    EXPECT_EQ(edges.z1, 64);
    EXPECT_EQ(edges.z2, 192);
    EXPECT_EQ(edges.z3, 320);
}

// The meter on the real game scene, on the stage-complete panel of level index 1.
struct LevelBonusTest : GameScreenTest {
    // The meter sits on the parent of the claim button's object, so moving the button in the
    // hierarchy breaks this lookup.
    game::LevelBonus& bonus = *ui.claimBtn->gameObject().parent()->GetComponent<game::LevelBonus>();
    game::AdManager& ads = *test.game().adManager();

    void ShowStageComplete() {
        levels.currentLevelIndex.SetValue(1);
        manager.StartGame();
        test.Frames(2);
        ui.EndStage(true);
        // The panel comes up only after a delay. The seconds are turned into frames at 60 a
        // second, and two more make up for the fraction the cast drops.
        test.Frames(static_cast<int>(game::LevelEndFlows::kStageCompleteDelay * 60) + 2);
        ASSERT_TRUE(Shown(ui.stageComplatePanel));
    }
    void PutCursorAt(float x) {
        engine::GameObject& cursor = bonus.cursorAnimator->gameObject();
        glm::vec3 place = cursor.transform().localPosition();
        // The animator would move the cursor on in the next frame, so its speed goes to zero
        // before the position is set. Only x changes.
        bonus.cursorAnimator->speed = 0;
        cursor.transform().SetLocalPosition({x, place.y, place.z});
    }
    int Stars() { return test.game().economy()->GetCoin(game::CoinTypes::Star); }
};

TEST_F(LevelBonusTest, TheLabelsFollowTheSwingingCursorAndKeepTheTextInTheOuterZone) {
    ShowStageComplete();
    EXPECT_TRUE(bonus.swinging()) << "showing the meter sets the cursor swinging";
    test.Frames(20);
    // The swing is not steered here: the expected amount is worked out from wherever the cursor is
    // after the frames.
    const float x = bonus.cursorX();
    const auto zone = game::LevelBonus::ZoneAt(x, bonus.imageSize);
    EXPECT_EQ(ui.txtStarCount->text(), std::to_string(zone.amount)) << "at x " << x;

    // 250 lies between the edges 192 and 320, so the text becomes "CLAIM x2". It has to be set
    // before the move to 320, where there is no text of its own and the old one must remain.
    PutCursorAt(250);
    bonus.UpdateRewardItems();
    EXPECT_EQ(ui.txtClaimText->text(), "CLAIM x2");
    EXPECT_EQ(ui.txtStarCount->text(), "200");
    PutCursorAt(320);
    bonus.UpdateRewardItems();
    EXPECT_EQ(ui.txtClaimText->text(), "CLAIM x2") << "the outer zone keeps the text";
    EXPECT_EQ(ui.txtStarCount->text(), "100");
}

TEST_F(LevelBonusTest, AFailedAdPaysNothingAndSetsTheCursorSwingingAgain) {
    ShowStageComplete();
    // This flag decides the course of the claim: left false, the request fails, and the test below
    // sets it to true to get a finished ad.
    ASSERT_FALSE(ads.adLibraryReady) << "no ad library is up: the request fails at once";
    const int before = Stars();
    Tap(ui.claimBtn);
    test.Frames(3);
    EXPECT_TRUE(log->Contains("Reward failed"));
    EXPECT_FALSE(log->Contains("Give Rewards"));
    EXPECT_EQ(Stars(), before);
    EXPECT_TRUE(bonus.swinging());
    const float x = bonus.cursorX();
    test.Frames(10);
    EXPECT_NE(bonus.cursorX(), x) << "the cursor moves again";
    // Two seconds, well past the one second after which a paid claim moves the stage on.
    test.Frames(120);
    EXPECT_TRUE(Shown(ui.stageComplatePanel)) << "the stage does not move on";
}

TEST_F(LevelBonusTest, AWatchedAdPaysTheAmountOnTheLabelAndMovesOnASecondLater) {
    ShowStageComplete();
    ads.adLibraryReady = true;  // the scene's stand-in library finishes every rewarded ad
    // 100 lies between the edges 64 and 192, which is the 300 zone.
    PutCursorAt(100);
    bonus.UpdateRewardItems();
    ASSERT_EQ(ui.txtStarCount->text(), "300");
    // What is paid is read back from the label, whatever set it.
    ui.txtStarCount->SetText("250");
    const int before = Stars();
    Tap(ui.claimBtn);
    test.Frames(3);
    EXPECT_TRUE(log->Contains("Give Rewards"));
    EXPECT_EQ(Stars(), before + 250);
    EXPECT_FALSE(bonus.swinging()) << "the meter stays stopped once paid";
    EXPECT_EQ(ui.txtStarCount->text(), "250");
    EXPECT_TRUE(Shown(ui.stageComplatePanel)) << "not yet: a second later";
    // The paid stars are on their way from the amount to the star counter.
    ASSERT_FALSE(bonus.flyingStars.empty());
    engine::GameObject& star = *bonus.flyingStars.front().Get();
    EXPECT_TRUE(star.activeSelf());
    const glm::vec3 counter = ui.txtStar->gameObject().transform().position();
    // The distance to the counter is noted early in the flight. It must have shrunk 15 frames
    // later, and after 20 more the star has landed and is switched off.
    const float start = glm::distance(star.transform().position(), counter);
    test.Frames(15);
    EXPECT_LT(glm::distance(star.transform().position(), counter), start);
    test.Frames(20);
    EXPECT_FALSE(star.activeSelf()) << "landed on the counter";
    // With the 3, 15 and 20 frames before, this makes 65 frames since the tap, just past the
    // second after which the stage moves on.
    test.Frames(27);
    EXPECT_FALSE(Shown(ui.stageComplatePanel));
    EXPECT_EQ(levels.levels[1]->currentStage, 2) << "the ironing stage";
}

}  // namespace
