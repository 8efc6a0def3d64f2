// The combo display on the real game scene, fed by beads laid with a scripted finger.

#include "game/ui/combo_ui.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/present/rect_transform.h"
#include "engine/present/ui_text.h"
#include "game/core/game_manager.h"
#include "game/core/player_script.h"
#include "game/economy/economy.h"
#include "game/scene/bead_hand.h"
#include "game/shared/coin_types.h"
#include "game/ui/ui_manager.h"

using namespace testing_support;

namespace {

constexpr int kRed = 0;

struct ComboTest : GameTest {
    std::unique_ptr<GameTestScene> run;
    std::unique_ptr<BeadHand> hand;

    void Start(int pins = 30) {
        hand.reset();
        run.reset();  // one game scene at a time: its managers are single instances
        GameTestOptions options = OneLevel(FilledPicture(pins, 1, colours::Red));
        options.settings["pools.Pin"] = pins;
        options.settings["pools.BackPin"] = pins;
        run = std::make_unique<GameTestScene>(std::move(options));
        hand = std::make_unique<BeadHand>(*run);
        run->game().gameManager()->StartGame();
        run->Frames(1);
    }
    game::ComboUI& combo() { return *run->game().uiManager()->comboUI; }
    game::PlayerScript& player() { return *run->game().player(); }
    float displayScale() { return combo().UIObjects->transform().localScale().x; }
    int flying() {
        int shown = 0;
        for (auto& star : combo().stars) shown += star->gameObject().activeSelf() ? 1 : 0;
        return shown;
    }
    int stars() {
        return run->game().economy()->currentEconomy[static_cast<int>(game::CoinTypes::Star)];
    }
    void LayRun(int beads) {
        for (int i = 0; i < beads; ++i) ASSERT_TRUE(hand->LayWith(kRed)) << "bead " << i;
    }
};

}  // namespace

TEST_F(ComboTest, TheDisplayStaysDownUpToTheThresholdAndPopsUpAtTheEighthBead) {
    Start();
    ASSERT_EQ(combo().stars.size(), 10u) << "the scene's icons";
    EXPECT_EQ(displayScale(), 0);
    // Beads come several frames apart, so a pop-up begun at an earlier count would show by now.
    for (int bead = 1; bead <= 7; ++bead) {
        ASSERT_TRUE(hand->LayWith(kRed));
        EXPECT_EQ(displayScale(), 0) << "bead " << bead;
    }
    run->Frames(2);  // a pop-up begun at the seventh bead would move now
    ASSERT_EQ(player().comboCount.Value(), 7);
    EXPECT_EQ(displayScale(), 0) << "seven beads: nothing shown";
    ASSERT_TRUE(hand->LayWith(kRed));
    EXPECT_EQ(combo().txtCombo->text(), "8");
    ASSERT_TRUE(hand->LayWith(kRed));
    EXPECT_EQ(combo().txtCombo->text(), "9") << "and counts along";
    EXPECT_GT(displayScale(), 0);
    hand->Lift(kRed);
    hand->Wait(0.25);  // the 0.2 s pop-up, before the run's end
    EXPECT_FLOAT_EQ(displayScale(), 1);
}

TEST_F(ComboTest, APaidComboFliesAtMostAsManyStarsAsThereAreIcons) {
    struct Case {
        int beads;
        int icons;
    };
    for (Case c : {Case{20, 10}, Case{8, 8}}) {
        SCOPED_TRACE(std::to_string(c.beads) + " beads");
        Start();
        LayRun(c.beads);
        hand->Lift(kRed);
        const glm::vec3 root = combo().starsRoot->transform().position();
        const glm::vec3 destination = combo().txtStar->gameObject().transform().position();
        int framesToPay = 0;
        while (player().comboCount.Value() > 0 && framesToPay++ < 90) run->Frames(1);
        ASSERT_EQ(player().comboCount.Value(), 0);
        EXPECT_EQ(stars(), c.beads) << "the stars paid are not capped";
        EXPECT_TRUE(log->Contains(std::to_string(c.icons) + " combo"));
        EXPECT_EQ(flying(), c.icons);
        for (int k = 0; k < c.icons; ++k) {
            glm::vec3 at = combo().stars[k]->gameObject().transform().position();
            EXPECT_LE(std::abs(at.x - root.x), 75) << "icon " << k;
            EXPECT_LE(std::abs(at.y - root.y), 75) << "icon " << k;
        }
        // The last icon leaves (n - 1) / 10 s after the first and lands 0.3 s later.
        const double landsAt = (c.icons - 1) / 10.0 + 0.3;
        hand->Wait(landsAt - 0.05);
        EXPECT_EQ(flying(), 1) << "only the last is still on its way";
        hand->Wait(0.1);
        EXPECT_EQ(flying(), 0);
        EXPECT_EQ(combo().stars[c.icons - 1]->gameObject().transform().position(), destination);
        hand->Wait(2.2 - landsAt);
        EXPECT_FLOAT_EQ(displayScale(), 0) << "down 1 s after a 1 s delay";
    }
}

TEST_F(ComboTest, AnUnpaidEndFadesAShownDisplayAndLeavesAHiddenOneDown) {
    Start();
    LayRun(3);
    hand->Lift(kRed);
    hand->Wait(5);  // the controller ends the short run unpaid, and again every timeout
    EXPECT_EQ(displayScale(), 0);

    // A long run held open, so that only this test ends it.
    player().comboTimeOut = 1000;
    player().comboCount.SetValue(9);
    run->Frames(15);
    ASSERT_FLOAT_EQ(displayScale(), 1);
    combo().CompleteCombo(false);
    hand->Wait(2.9);
    EXPECT_FLOAT_EQ(displayScale(), 1) << "still up 2.9 s after";
    hand->Wait(1.2);
    EXPECT_FLOAT_EQ(displayScale(), 0);
    EXPECT_EQ(flying(), 0) << "no stars for an unpaid end";
}

TEST_F(ComboTest, TheDeveloperKeyPlaysTheCelebrationForTheRunningCount) {
    Start();
    LayRun(4);
    hand->Lift(kRed);
    run->scene().input().PressKey(game::ComboUI::kPlayKey);
    run->Frames(1);
    EXPECT_TRUE(log->Contains("4 combo"));
    EXPECT_EQ(flying(), 4);
}
