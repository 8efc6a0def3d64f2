/*
 * Drives the store on the full game scene. A tap goes to OnProductTapped, which either charges
 * stars and stores the longer owned list, or activates an entry that is already owned; the tests
 * then read the balance, the preferences, the message label and the shape the player lays. The
 * fixture's helpers look these up again on each call, so they hold nothing across a relaunch. The
 * owned list is read at launch, which is why a test of a stored list writes it first and then
 * launches again.
 */
#include "game/economy/store/store_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/present/ui_text.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/ads/ad_manager.h"
#include "game/analytics/i_logger.h"
#include "game/analytics/log_manager.h"
#include "game/core/level_manager.h"
#include "game/core/player_script.h"
#include "game/economy/economy.h"
#include "game/economy/store/store_item.h"
#include "game/scene/game_test_scene.h"
#include "game/shared/stored_keys.h"
#include "game/ui/ui_manager.h"
#include "tests/game/analytics/custom_events.h"

using namespace testing_support;

namespace {

using game::CoinTypes;
using game::Pools;
using game::StoreItem;
using game::StoreManager;

// The store on the real game scene, its preferences in a file so a launch can start from a
// stored owned list.
struct StoreManagerTest : GameTest {
    GameTestScene test{SavedLevels(3)};

    StoreManager& store() { return *test.scene().FindObjectOfType<StoreManager>(); }
    // Throws on an unknown id, so the test fails with the number in its message instead of
    // dereferencing null at the caller.
    StoreItem& Entry(int productId) {
        StoreItem* entry = store().FindProduct(productId);
        if (!entry) throw std::out_of_range("no entry " + std::to_string(productId));
        return *entry;
    }
    game::Economy& economy() { return *test.game().economy(); }
    int stars() { return economy().currentEconomy[static_cast<int>(CoinTypes::Star)]; }
    // AddCoin takes a change and not a balance, so the difference is passed: with 299 stars held,
    // SetStars(301) adds 2.
    void SetStars(int amount) { economy().AddCoin(CoinTypes::Star, amount - stars()); }
    std::string message() { return store().txtMessage->text(); }
    Pools laid() { return test.game().player()->activeHamaPool; }
    std::string stored(const char* key) { return test.prefs().GetString(key); }
    // Launches again with this owned list stored.
    void RelaunchOwning(const std::string& owned) {
        // The write has to come before the relaunch, or the launch would read the list stored
        // earlier.
        game::StoredKeys::kOwnedItems.Write(test.prefs(), owned);
        test.Relaunch();
    }
    CustomEvents& RecordEvents() { return CustomEvents::RecordOn(*test.game().logManager()); }
    void Tap(const engine::ComponentRef<engine::UiButton>& button) { test.Tap(button); }
    void OpenStore() {
        test.game().uiManager()->storeGameObject->SetActive(true);
        test.Frames(1);
    }
    // Reads the object's own switch, so a mark can be checked without OpenStore having run. An
    // unset reference counts as not shown.
    static bool ShownSelf(const engine::ObjectRef& object) {
        return object.Get() && object->activeSelf();
    }
};

TEST_F(StoreManagerTest, FreshInstallOwnsProductOneAndLaysItsShape) {
    EXPECT_EQ(store().ownedItemsList, std::vector<int>{1});
    EXPECT_TRUE(log->Contains("Items1"));
    EXPECT_FALSE(test.prefs().HasKey("OwnedItems")) << "reading stores nothing";
    StoreItem& first = Entry(1);
    EXPECT_TRUE(first.isPurchased());
    EXPECT_EQ(first.objectPool, laid());
    EXPECT_FALSE(ShownSelf(first.priceObject));
    EXPECT_TRUE(ShownSelf(first.activeMark));
    OpenStore();
    for (int id = 2; id <= 6; ++id) {
        EXPECT_FALSE(Entry(id).isPurchased()) << id;
        EXPECT_TRUE(ShownSelf(Entry(id).priceObject)) << id;
        EXPECT_FALSE(ShownSelf(Entry(id).activeMark)) << id;
        EXPECT_EQ(Entry(id).txtPrice->text(), std::to_string(Entry(id).price)) << id;
    }
}

TEST_F(StoreManagerTest, AnEntryIsFoundByItsProductIdAndAnUnknownIdFindsNone) {
    for (int id = 1; id <= 6; ++id) {
        ASSERT_NE(store().FindProduct(id), nullptr) << id;
        EXPECT_EQ(store().FindProduct(id)->product_id, id);
    }
    EXPECT_EQ(store().FindProduct(7), nullptr);
    EXPECT_EQ(store().FindProduct(0), nullptr);
}

TEST_F(StoreManagerTest, StoreSellsEachOfTheSixShapesOnce) {
    std::vector<Pools> shapes;
    for (const auto& ref : store().products) shapes.push_back(ref->objectPool);
    // The order of the products is left free, so they are sorted before comparing. The expected
    // list therefore has to stand in the enum's own order, and a shape sold twice or not at all
    // fails the comparison.
    std::sort(shapes.begin(), shapes.end());
    EXPECT_EQ(shapes, (std::vector<Pools>{Pools::BoxPin, Pools::ConePin, Pools::DiamondPin,
                                          Pools::HearthPin, Pools::Pin, Pools::StarPin}));
}

TEST_F(StoreManagerTest, ABalanceOfExactlyThePriceBuysAndOneStarLessDoesNot) {
    struct Case {
        int productId;
        int balance;
        bool bought;
        const char* owned;  // the stored list after the tap
    };
    CustomEvents& events = RecordEvents();
    // The cases share one store and build on each other. The owned list starts as 1 and becomes
    // 1,4; it stays so when 299 stars miss the price of 300, and becomes 1,4,6 when 301 stars pay
    // and leave 1. Reordering the cases would break the expected lists.
    const Case cases[] = {
        {4, 300, true, "1,4"},
        {5, 299, false, "1,4"},
        {6, 301, true, "1,4,6"},
    };
    for (const Case& c : cases) {
        StoreItem& entry = Entry(c.productId);
        // A fixed price keeps the balances in the cases independent of the prices set in the
        // scene.
        entry.price = 300;
        SetStars(c.balance);
        // A refused purchase must leave the earlier shape laid, so it is noted before the tap. In
        // the second case that is still the shape of entry 4.
        Pools before = laid();
        store().OnProductTapped(entry);
        EXPECT_EQ(entry.isPurchased(), c.bought) << c.balance;
        EXPECT_EQ(stored("OwnedItems"), c.owned) << c.balance;
        EXPECT_EQ(stars(), c.bought ? c.balance - 300 : c.balance) << c.balance;
        EXPECT_EQ(message(), c.bought ? "Activated" : "need more stars") << c.balance;
        EXPECT_EQ(laid(), c.bought ? entry.objectPool : before) << c.balance;
        if (c.bought) {
            EXPECT_EQ(stored("ActiveHama"), game::ToString(entry.objectPool));
        }
    }
    EXPECT_TRUE(events.events.empty()) << "a purchase sends no Item_Activated";
}

TEST_F(StoreManagerTest, ReactivatingAnOwnedEntryIsFreeAndReportsItsIdAndTheLevel) {
    CustomEvents& events = RecordEvents();
    test.game().levelManager()->currentLevelIndex.SetValue(2);
    SetStars(1000);
    store().OnProductTapped(Entry(4));
    // The tap above bought entry 4, which lays its shape but sends no event, so the two events
    // expected at the end come from the taps on owned entries.
    ASSERT_TRUE(events.events.empty());
    // Taken after the purchase, so the test need not know the price of entry 4.
    int afterPurchase = stars();
    store().OnProductTapped(Entry(1));
    EXPECT_EQ(laid(), Pools::Pin);
    store().OnProductTapped(Entry(4));
    EXPECT_EQ(laid(), Pools::HearthPin);
    EXPECT_EQ(stars(), afterPurchase) << "an owned entry costs nothing";
    EXPECT_EQ(stored("OwnedItems"), "1,4") << "activation adds nothing to the owned list";
    EXPECT_EQ(message(), "Activated");
    EXPECT_EQ(events.events,
              (std::vector<std::vector<std::string>>{{"Item_Activated", "Product ID=1", "Level=", "2"},
                                                     {"Item_Activated", "Product ID=4", "Level=", "2"}}));
}

TEST_F(StoreManagerTest, TheActiveMarkFollowsTheShapeLaid) {
    SetStars(1000);
    store().OnProductTapped(Entry(2));
    EXPECT_TRUE(ShownSelf(Entry(2).activeMark));
    EXPECT_FALSE(ShownSelf(Entry(1).activeMark));
    EXPECT_TRUE(ShownSelf(Entry(1).ownedMark)) << "owned, not laid";
    EXPECT_FALSE(ShownSelf(Entry(2).priceObject));
    store().OnProductTapped(Entry(1));
    EXPECT_TRUE(ShownSelf(Entry(1).activeMark));
    EXPECT_TRUE(ShownSelf(Entry(2).ownedMark));
    EXPECT_FALSE(ShownSelf(Entry(2).priceObject)) << "an owned entry shows no price again";
}

TEST_F(StoreManagerTest, ATicketKindEntryIsStillChargedStars) {
    StoreItem& entry = Entry(3);
    entry.paymentCurrency = StoreItem::PaymentType::Ticket;
    economy().AddCoin(CoinTypes::Ticket, 5);
    // The balance is exactly the price, so a charge in stars leaves 0, while the five tickets must
    // stay as they were.
    SetStars(entry.price);
    store().OnProductTapped(entry);
    EXPECT_TRUE(entry.isPurchased());
    EXPECT_EQ(stars(), 0);
    EXPECT_EQ(economy().currentEconomy[static_cast<int>(CoinTypes::Ticket)], 5);
}

TEST_F(StoreManagerTest, AnOwnedIdNoEntryCarriesIsSkipped) {
    RelaunchOwning("1,42,3");
    // Unlike a damaged piece, 42 is a sound number: it stays in the list and logs no error, but
    // there is no entry for it to mark as owned.
    EXPECT_EQ(store().ownedItemsList, (std::vector<int>{1, 42, 3}));
    EXPECT_TRUE(Entry(3).isPurchased());
    for (int id : {2, 4, 5, 6}) EXPECT_FALSE(Entry(id).isPurchased()) << id;
    EXPECT_TRUE(log->Contains("Items1,42,3"));
    EXPECT_TRUE(log->Texts(engine::LogLevel::Error).empty());
}

TEST_F(StoreManagerTest, DamagedOwnedPiecesAreSkippedAndTheRestStillOwned) {
    // The text has six pieces, and four are skipped: the x, the empty one, the 4 with a space
    // after it, and the number too large for an int. That gives the four error lines and leaves
    // entry 4 unowned.
    RelaunchOwning("1,x,,4 ,99999999999,3");
    EXPECT_EQ(store().ownedItemsList, (std::vector<int>{1, 3}));
    EXPECT_TRUE(Entry(3).isPurchased());
    EXPECT_FALSE(Entry(4).isPurchased());
    std::vector<std::string> errors = log->Texts(engine::LogLevel::Error);
    EXPECT_EQ(errors.size(), 4u);
    SetStars(Entry(2).price);
    store().OnProductTapped(Entry(2));
    EXPECT_EQ(stored("OwnedItems"), "1,3,2") << "the next purchase stores the sound pieces";
}

TEST_F(StoreManagerTest, TheMessageBlinksOutAndBackOverSixTenthsOfASecond) {
    SetStars(1000);
    store().OnProductTapped(Entry(5));
    engine::UiText& label = *store().txtMessage;
    // Halfway through the blink, where the label is almost transparent. The 19 frames that follow
    // make 37 in all, about 0.62 s, just past the end.
    test.Frames(18);  // 0.3 s
    EXPECT_LT(label.color().a, 0.1f);
    test.Frames(19);
    EXPECT_FLOAT_EQ(label.color().a, 1.0f);
    store().OnProductTapped(Entry(5));
    test.Frames(9);
    // This tap lands 9 frames, or 0.15 s, into the running blink, while the label is partly faded.
    // A blink that took the alpha it found as its resting value would end dim, so the check waits
    // 40 frames for the new one to finish.
    store().OnProductTapped(Entry(5));
    test.Frames(40);
    EXPECT_FLOAT_EQ(label.color().a, 1.0f) << "a blink over a blink still ends visible";
}

TEST_F(StoreManagerTest, TheAdClaimPaysFourHundredStarsOnlyWhenTheAdWasWatched) {
    store().ClaimStars(false);
    EXPECT_EQ(message(), "Ads not finished");
    EXPECT_EQ(stars(), 0);
    store().ClaimStars(true);
    EXPECT_EQ(message(), "+400 Star");
    EXPECT_EQ(stars(), 400);
    // The whole economy is stored as one array, with the stars in its third place.
    EXPECT_EQ(stored("Economy"), "[0,0,400,0]");
}

TEST_F(StoreManagerTest, TheAddStarControlPaysThroughTheRewardedAd) {
    test.UseScriptedAds();  // its rewarded ads earn their reward at once
    OpenStore();
    Tap(store().addStar);
    test.Frames(2);
    EXPECT_EQ(message(), "+400 Star");
    EXPECT_EQ(stars(), 400);
    // With the ad library not ready, the same control takes the refusal path: the message changes
    // and the 400 stars from the first tap stay as they are.
    test.game().adManager()->adLibraryReady = false;
    Tap(store().addStar);
    EXPECT_EQ(message(), "Ads not finished");
    EXPECT_EQ(stars(), 400);
}

}  // namespace
