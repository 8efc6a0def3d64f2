#include "game/ui/offer/special_offer.h"

#include <gtest/gtest.h>

#include "engine/present/ui_button.h"
#include "engine/present/ui_text.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/core/game_manager.h"
#include "game/core/level_manager.h"
#include "game/core/player_script.h"
#include "game/economy/economy.h"
#include "game/economy/store/store_item.h"
#include "game/scene/game_test_scene.h"
#include "game/ui/ui_manager.h"
#include "tests/game/flow/stand_in_level_flow.h"

using namespace testing_support;
using game::Enums;

namespace {

// The offer on its own, driven by a stand-in flow; frames of a quarter second.
struct SpecialOfferTest : GameTest {
    // Declared first because the flow, the panel and the offer are created in it by the
    // initialisers below; members are initialised in order of declaration.
    engine::Scene scene;
    StandInLevelFlow& flow = scene.CreateObject("Flow").AddComponent<StandInLevelFlow>();
    engine::GameObject& panel = scene.CreateObject("SpecialOfferPanel");
    game::SpecialOffer& offer = scene.CreateObject("Host").AddComponent<game::SpecialOffer>();

    void SetUp() override {
        // The references are set before Load(), so the offer already has its flow and panel when
        // the scene first runs.
        offer.panel = &panel;
        offer._flow = &flow;
        // Starts closed, so a panel found open later was opened by the offer.
        panel.SetActive(false);
        scene.Load();
        scene.Frame(0.25);
    }
    void Run(double seconds) { scene.Advance(seconds, 0.25); }
};

}  // namespace

TEST_F(SpecialOfferTest, OpensTwoAndAHalfSecondsAfterThePassOfEveryThirdLevelFromSix) {
    struct Case {
        int index;
        bool opens;
    };
    // Level 3 is a multiple of three but comes before six, 5 and 7 are no multiples, and 6, 9 and
    // 12 meet both conditions.
    for (const Case c : {Case{3, false}, Case{5, false}, Case{6, true}, Case{7, false},
                         Case{9, true}, Case{12, true}}) {
        SCOPED_TRACE(c.index);
        // An earlier case may have left the panel open: 12 follows 9, which opens it.
        panel.SetActive(false);
        flow.Enter(c.index, Enums::LevelState::pass);
        // Nine frames of 0.25 s end at 2.25 s, and the two frames below end at 2.75 s, so the 2.5
        // s mark falls between the two checks.
        Run(2.25);
        EXPECT_FALSE(panel.activeSelf()) << "not before 2.5 s";
        Run(0.5);
        EXPECT_EQ(panel.activeSelf(), c.opens);
    }
}

TEST_F(SpecialOfferTest, PassingLevelNineAgainShowsTheOfferAgain) {
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        flow.Enter(9, Enums::LevelState::pass);
        Run(2.75);
        EXPECT_TRUE(panel.activeSelf());
        offer.CloseUI();
        EXPECT_FALSE(panel.activeSelf());
        // Leaves the pass state, so the next round's Enter() is again a change into it.
        flow.levelState.SetValue(Enums::LevelState::pause);
    }
}

TEST_F(SpecialOfferTest, OtherStatesOfAnOfferLevelShowNothing) {
    for (Enums::LevelState state : {Enums::LevelState::start, Enums::LevelState::fail,
                                    Enums::LevelState::pause, Enums::LevelState::stageend}) {
        // Level 6 does open the offer on a pass, so only the state can keep the panel closed here.
        flow.Enter(6, state);
        Run(3);
        EXPECT_FALSE(panel.activeSelf()) << game::ToString(state);
    }
}

// On the real game scene: the panel the front-ends reach, its store entry and its controls.
using SpecialOfferPanelTest = GameScreenTest;

TEST_F(SpecialOfferPanelTest, ThePanelPresentsItsStoreEntryAndClosesByItsControl) {
    test.Frames(2);
    ASSERT_TRUE(ui.specialOfferPanel.Get());
    EXPECT_FALSE(Shown(ui.specialOfferPanel));
    EXPECT_TRUE(ui.btnOfferBuy->interactable());
    levels.currentLevelIndex.SetValue(6);
    manager.StartGame();
    manager.EndGame(true);
    test.Frames(140);  // 2.33 s
    EXPECT_FALSE(Shown(ui.specialOfferPanel));
    // 160 frames in all are 2.67 s, just past the delay.
    test.Frames(20);
    EXPECT_TRUE(Shown(ui.specialOfferPanel));
    EXPECT_TRUE(Shown(ui.LevelCompletePanel)) << "both open together";
    Tap(ui.btnCloseOffer);
    EXPECT_FALSE(Shown(ui.specialOfferPanel));
}

TEST_F(SpecialOfferPanelTest, BuyingTheEntryChargesItsPriceMakesItTheShapeLaidAndCloses) {
    test.Frames(2);
    game::Economy& economy = *test.game().economy();
    auto* offer = test.scene().FindObjectOfType<game::SpecialOffer>();
    ASSERT_TRUE(offer && offer->storeItem);
    const int price = offer->storeItem->price;
    ASSERT_GT(price, 0);

    // One star below the price tests the exact limit: the purchase must fail here and succeed with
    // the single star added later.
    economy.AddCoin(game::CoinTypes::Star, price - 1);
    // Opens the offer directly, without passing a level and waiting.
    offer->ShowUI();
    Tap(ui.btnOfferBuy);
    EXPECT_TRUE(Shown(ui.specialOfferPanel)) << "one star short: nothing bought";
    EXPECT_EQ(offer->txtOfferPrice->text(), "NEED MORE STARS");
    EXPECT_FALSE(offer->storeItem->isPurchased());

    economy.AddCoin(game::CoinTypes::Star, 1);
    Tap(ui.btnOfferBuy);
    EXPECT_FALSE(Shown(ui.specialOfferPanel));
    EXPECT_TRUE(offer->storeItem->isPurchased());
    // The balance was price - 1, then price, and is now 0, so the refused attempt took nothing and
    // the purchase took the price once.
    EXPECT_EQ(economy.GetCoin(game::CoinTypes::Star), 0);
    EXPECT_EQ(test.game().player()->activeHamaPool, game::Pools::StarPin);
}
