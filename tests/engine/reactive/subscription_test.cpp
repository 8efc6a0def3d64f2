/*
 * Checks the handle that keeps a subscription alive, and the bag that holds many of them. A
 * subscription ends when its handle is dropped, overwritten or told to unsubscribe, or when its
 * source is destroyed. The tests emit numbers on an EventStream before and after such an ending
 * and compare what the callbacks received.
 */
#include "engine/reactive/subscription.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/reactive/event_stream.h"

namespace engine {
namespace {

class SubscriptionTest : public ::testing::Test {
protected:
    Subscription Listen() {
        return stream.Subscribe([this](const int& value) { received.push_back(value); });
    }

    EventStream<int> stream;
    std::vector<int> received;
};

TEST_F(SubscriptionTest, DefaultSubscriptionIsInactiveAndUnsubscribesHarmlessly) {
    Subscription empty;
    EXPECT_FALSE(empty.isActive());
    empty.Unsubscribe();
    empty.Unsubscribe();
}

TEST_F(SubscriptionTest, DroppingTheHandleEndsTheSubscription) {
    {
        Subscription sub = Listen();
        stream.Emit(1);
    }
    stream.Emit(2);
    EXPECT_EQ(received, std::vector<int>{1});
}

TEST_F(SubscriptionTest, MovedSubscriptionStaysSubscribedUnderItsNewHandle) {
    Subscription first = Listen();
    Subscription second = std::move(first);
    // Deliberately uses the handle that was moved from. It holds nothing now, so this must not end
    // the subscription that second took over.
    first.Unsubscribe();
    stream.Emit(1);
    EXPECT_TRUE(second.isActive());
    EXPECT_FALSE(first.isActive());
    EXPECT_EQ(received, std::vector<int>{1});
}

TEST_F(SubscriptionTest, MoveAssignmentEndsTheSubscriptionHeldBefore) {
    std::vector<int> other;
    Subscription held = stream.Subscribe([&](const int& value) { other.push_back(value); });
    // The old subscription ends here, before the emit, so its callback never runs.
    held = Listen();
    stream.Emit(7);
    EXPECT_TRUE(other.empty());
    EXPECT_EQ(received, std::vector<int>{7});
}

TEST(SubscriptionLifetime, OutlivingItsSourceDoesNothing) {
    Subscription sub;
    {
        EventStream<int> stream;
        sub = stream.Subscribe([](const int&) {});
        EXPECT_TRUE(sub.isActive());
    }
    // The handle learns of the stream's end without being told, and unsubscribing afterwards must
    // not reach into the destroyed stream.
    EXPECT_FALSE(sub.isActive());
    sub.Unsubscribe();
}

TEST(SubscriptionBagTest, ClearAndDestructionEndEverySubscription) {
    EventStream<int> stream;
    int calls = 0;
    auto count = [&](const int&) { ++calls; };
    {
        SubscriptionBag bag;
        bag.Add(stream.Subscribe(count));
        bag.Add(stream.Subscribe(count));
        stream.Emit(1);
        EXPECT_EQ(calls, 2);
        bag.Clear();
        stream.Emit(2);
        EXPECT_EQ(calls, 2);
        // The bag is usable again after Clear. This subscription is ended by the bag's
        // destruction, so the count stays at 2.
        bag.Add(stream.Subscribe(count));
    }
    stream.Emit(3);
    EXPECT_EQ(calls, 2);
}

TEST(SubscriptionBagTest, AddDropsSubscriptionsThatHaveEnded) {
    SubscriptionBag bag;
    auto stream = std::make_unique<EventStream<int>>();
    bag.Add(stream->Subscribe([](const int&) {}));
    bag.Add(stream->Subscribe([](const int&) {}));
    // Ends both subscriptions but leaves them in the bag. The next Add removes them before or
    // after storing its own, which leaves one.
    stream.reset();
    EventStream<int> live;
    bag.Add(live.Subscribe([](const int&) {}));
    EXPECT_EQ(bag.size(), 1u);
}

TEST(SubscriptionBagTest, CompositeSubscriptionIsTheSameBag) {
    EventStream<int> stream;
    int calls = 0;
    CompositeSubscription subs;
    subs.Add(stream.Subscribe([&](const int&) { ++calls; }));
    subs.Clear();
    stream.Emit(1);
    EXPECT_EQ(calls, 0);
}

TEST(SubscriptionBagTest, ClearingFromInsideANotificationStopsTheRest) {
    EventStream<int> stream;
    SubscriptionBag bag;
    std::vector<char> calls;
    bag.Add(stream.Subscribe([&](const int&) {
        calls.push_back('a');
        // Ends the running callback's own subscription along with the one whose turn comes next,
        // so 'b' is missing even from the first emit. The second emit then finds nobody.
        bag.Clear();
    }));
    bag.Add(stream.Subscribe([&](const int&) { calls.push_back('b'); }));
    stream.Emit(1);
    stream.Emit(2);
    EXPECT_EQ(calls, std::vector<char>{'a'});
}

}  // namespace
}  // namespace engine
