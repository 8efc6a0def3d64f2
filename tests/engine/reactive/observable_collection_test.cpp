/*
 * Checks that a list of values reports changes to its observers: a replace with index, old and new
 * value, an add with index and value, and a clear as a single reset. The fixture subscribes to
 * replaces and adds up front and stores the events, so each test changes the list and compares
 * what arrived.
 */
#include "engine/reactive/observable_collection.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace engine {
namespace {

class ObservableCollectionTest : public ::testing::Test {
protected:
    ObservableCollectionTest()
        : replaceSub(amounts.ObserveReplace(
              [this](const CollectionReplaceEvent<int>& e) { replaced.push_back(e); })),
          addSub(amounts.ObserveAdd(
              [this](const CollectionAddEvent<int>& e) { added.push_back(e); })) {}

    // Four elements, so the valid indexes are 0 to 3.
    ObservableCollection<int> amounts{0, 0, 120, 1};
    std::vector<CollectionReplaceEvent<int>> replaced;
    std::vector<CollectionAddEvent<int>> added;
    // Declared last, so the subscriptions end before the vectors their callbacks write to are
    // destroyed.
    Subscription replaceSub, addSub;
};

TEST_F(ObservableCollectionTest, ReplaceCarriesIndexOldAndNewValue) {
    amounts.Set(2, amounts[2] + 5);
    amounts.Set(3, amounts.Get(3) - 1);
    EXPECT_EQ(replaced, (std::vector<CollectionReplaceEvent<int>>{{2, 120, 125}, {3, 1, 0}}));
    EXPECT_EQ(amounts[2], 125);
    EXPECT_EQ(amounts[3], 0);
}

TEST_F(ObservableCollectionTest, ReplaceWithAnEqualValueStillNotifies) {
    // Adding 0 leaves the value as it was, and the event still comes with old and new both 0.
    amounts.Set(0, amounts[0] + 0);
    EXPECT_EQ(replaced, (std::vector<CollectionReplaceEvent<int>>{{0, 0, 0}}));
}

TEST_F(ObservableCollectionTest, AddAppendsAndCarriesIndexAndValue) {
    amounts.Add(9);
    EXPECT_EQ(amounts.size(), 5);
    // The index is the size before the append: four elements, so 4.
    EXPECT_EQ(added, (std::vector<CollectionAddEvent<int>>{{4, 9}}));
    EXPECT_EQ(std::vector<int>(amounts.begin(), amounts.end()),
              (std::vector<int>{0, 0, 120, 1, 9}));
    EXPECT_TRUE(replaced.empty());
}

TEST_F(ObservableCollectionTest, ClearEmptiesAndRaisesAReset) {
    int resets = 0;
    Subscription sub = amounts.ObserveReset([&](const Unit&) { ++resets; });
    amounts.Clear();
    EXPECT_TRUE(amounts.empty());
    EXPECT_EQ(resets, 1);
    EXPECT_TRUE(replaced.empty());
}

TEST_F(ObservableCollectionTest, IndexOutOfRangeThrowsAndNotifiesNobody) {
    // The nearest indexes on either side of the valid range. Both reading and writing must throw,
    // and the failed write must throw before it raises an event.
    for (int bad : {-1, 4}) {
        EXPECT_THROW(amounts.Set(bad, 1), std::out_of_range) << bad;
        EXPECT_THROW(static_cast<void>(amounts[bad]), std::out_of_range) << bad;
    }
    EXPECT_TRUE(replaced.empty());
}

TEST_F(ObservableCollectionTest, ReplaceSubscriptionEndsWithItsHandle) {
    replaceSub.Unsubscribe();
    amounts.Set(1, 4);
    EXPECT_TRUE(replaced.empty());
}

TEST(ObservableCollectionBuild, StartsFromAVector) {
    ObservableCollection<int> padded(std::vector<int>{3, 0, 10});
    padded.Add(0);
    EXPECT_EQ(padded.items(), (std::vector<int>{3, 0, 10, 0}));
}

}  // namespace
}  // namespace engine
