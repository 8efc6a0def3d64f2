// What the view reports of the bead store and the flying chest: the shapes owned and laid, each
// bead's shape, the chest's state, and the kits' controls by name whether shown or not.

#include <gtest/gtest.h>

#include "engine/present/ui_text.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/economy/economy.h"
#include "game/economy/store/store_item.h"
#include "game/economy/store/store_manager.h"
#include "game/scene/bead_hand.h"
#include "game/scene/game_test_scene.h"
#include "game/shared/object_names.h"
#include "game/view/game_view.h"

using namespace testing_support;

namespace {

// Drives a one-level game on a picture of two red beads and compares the view's reports with what
// was just done to the game. Taps go to the store manager found in the scene and beads are laid
// through a hand; the view is then asked for shapes, beads, chest and screen fields. The view is
// built from the run's game, so the run must stay declared before it.
struct StoreAndChestViewTest : GameTest {
    GameTestScene run{OneLevel(Picture(2, 1, {colours::Red, colours::Red}))};
    game::GameView view{run.game()};

    game::StoreManager& store() { return *run.scene().FindObjectOfType<game::StoreManager>(); }
    // Throws when no product has the id, so a changed catalogue ends the test here instead of
    // handing back a null entry.
    game::StoreItem& Entry(int productId) {
        for (const auto& ref : store().products)
            if (ref->product_id == productId) return *ref;
        throw std::out_of_range("no entry");
    }
};

TEST_F(StoreAndChestViewTest, BeadsLaidAfterAnActivationAreOfItsShapeAndEarlierOnesKeepTheirs) {
    auto shapes = view.storeShapes();
    ASSERT_TRUE(shapes);
    EXPECT_EQ(shapes->owned, std::vector<std::string>{"Pin"});
    EXPECT_EQ(shapes->active, "Pin");

    // One tap both buys and activates the shape, so the stars have to be in hand before it.
    run.game().economy()->AddCoin(game::CoinTypes::Star, 1000);
    store().OnProductTapped(Entry(4));
    shapes = view.storeShapes();
    EXPECT_EQ(shapes->owned, (std::vector<std::string>{"Pin", "HearthPin"}));
    EXPECT_EQ(shapes->active, "HearthPin");

    view.StartGame();
    run.Frames(1);
    BeadHand hand(run);
    engine::GameObject* pin = view.MarkedPin();
    ASSERT_NE(pin, nullptr);
    int button = view.ColourButtonFor(*pin);
    ASSERT_TRUE(hand.LayWith(button));
    hand.Lift(button);
    // Pin is owned from the start, so this tap only switches the active shape; the bead already
    // laid must keep HearthPin.
    store().OnProductTapped(Entry(1));
    ASSERT_TRUE(hand.LayWith(button));
    auto laid = view.laidBeads();
    ASSERT_EQ(laid.size(), 2u);
    EXPECT_EQ(laid[0].shape, "HearthPin");
    EXPECT_EQ(laid[1].shape, "Pin");
}

TEST_F(StoreAndChestViewTest, TheChestIsReportedHiddenUntilItFlies) {
    auto chest = view.chest();
    ASSERT_TRUE(chest);
    EXPECT_EQ(chest->state, "hidden");
    EXPECT_FALSE(chest->shown);
}

TEST_F(StoreAndChestViewTest, TheKitsControlsAreScreenFieldsEvenWhileHidden) {
    game::ScreenFields screen = view.screen();
    for (const char* name : game::ObjectNames::StoreEntryControls) {
        EXPECT_TRUE(game::ScreenFields::IsField(name)) << name;
        engine::GameObject* entry = screen.Object(name);
        ASSERT_NE(entry, nullptr) << name;
        EXPECT_EQ(entry->name(), name);
        // The lookup by name has to reach inactive objects too, since nothing in this test has
        // opened the store.
        EXPECT_FALSE(entry->activeInHierarchy()) << "the store is closed";
    }
    for (const char* name : {game::ObjectNames::AddStarControl,
                             game::ObjectNames::FlyingChestControl}) {
        ASSERT_NE(screen.Object(name), nullptr) << name;
        EXPECT_EQ(screen.Object(name)->name(), name);
    }
    ASSERT_NE(screen.Label(game::ObjectNames::StoreMessage), nullptr);
    store().ClaimStars(false);
    EXPECT_EQ(screen.Label(game::ObjectNames::StoreMessage)->text(), "Ads not finished");
}

}  // namespace
