/*
 * Checks a value that hands its current content to a new subscriber at once and later notifies
 * when a set really changes it. Each test records what the subscribers receive, with that first
 * delivery included unless the test clears it. The later tests act from inside a notification:
 * they unsubscribe, subscribe, set the value again, destroy it or throw, and pin down who still
 * hears what.
 */
#include "engine/reactive/observable_value.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace engine {
namespace {

TEST(ObservableValueTest, NewSubscriberReceivesTheCurrentValueAtOnce) {
    ObservableValue<int> value(3);
    std::vector<int> received;
    Subscription sub = value.Subscribe([&](const int& v) { received.push_back(v); });
    EXPECT_EQ(received, std::vector<int>{3});
}

TEST(ObservableValueTest, DefaultInitialValueIsValueInitialised) {
    ObservableValue<std::string> text;
    EXPECT_EQ(text.Value(), "");
    ObservableValue<int> number;
    EXPECT_EQ(number.Value(), 0);
}

struct SetCase {
    const char* name;
    int initial;
    std::vector<int> sets;
    // Differs from the list of sets because a set equal to the current value is not delivered.
    std::vector<int> expected;  // what one subscriber sees, the initial delivery first
};
void PrintTo(const SetCase& c, std::ostream* os) {
    *os << c.name;
}

class ObservableValueSetTest : public ::testing::TestWithParam<SetCase> {};

TEST_P(ObservableValueSetTest, NotifiesOnlyRealChanges) {
    const SetCase& c = GetParam();
    ObservableValue<int> value(c.initial);
    std::vector<int> received;
    Subscription sub = value.Subscribe([&](const int& v) { received.push_back(v); });
    for (int set : c.sets) value.SetValue(set);
    EXPECT_EQ(received, c.expected);
    // The fallback covers a row without sets, where back() on an empty vector would be undefined.
    EXPECT_EQ(value.Value(), c.sets.empty() ? c.initial : c.sets.back());
}

// A set is compared with the current value, not with all values seen before. In RepeatsCollapse
// the last 1 follows a 2, so it is delivered a second time, while the repeats next to each other
// are dropped.
INSTANTIATE_TEST_SUITE_P(
    Sequences, ObservableValueSetTest,
    ::testing::Values(SetCase{"EqualToInitial", 5, {5}, {5}}, SetCase{"OneChange", 5, {6}, {5, 6}},
                      SetCase{"RepeatsCollapse", 0, {1, 1, 2, 2, 2, 1}, {0, 1, 2, 1}},
                      SetCase{"BackToInitial", 4, {4, 7, 4}, {4, 7, 4}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ObservableValueTest, ForcedSetNotifiesAnEqualValue) {
    ObservableValue<int> value(2);
    std::vector<int> received;
    Subscription sub = value.Subscribe([&](const int& v) { received.push_back(v); });
    value.SetValueAndForceNotify(2);
    EXPECT_EQ(received, (std::vector<int>{2, 2}));
}

TEST(ObservableValueTest, SubscribersAreCalledInSubscriptionOrder) {
    ObservableValue<int> value;
    std::string order;
    Subscription a = value.Subscribe([&](const int&) { order += 'a'; });
    Subscription b = value.Subscribe([&](const int&) { order += 'b'; });
    // Drops the letters written by the first deliveries on subscribing.
    order.clear();
    value.SetValue(1);
    EXPECT_EQ(order, "ab");
}

TEST(ObservableValueTest, SubscriberMayUnsubscribeItselfAndOthersDuringANotification) {
    ObservableValue<int> value;
    std::string calls;
    Subscription a, b, c;
    // The first delivery carries 0, so the condition on 1 keeps the callbacks from unsubscribing
    // anything while the handles are still being filled.
    a = value.Subscribe([&](const int& v) {
        calls += 'a';
        if (v == 1) a.Unsubscribe();
    });
    b = value.Subscribe([&](const int& v) {
        calls += 'b';
        if (v == 1) c.Unsubscribe();
    });
    c = value.Subscribe([&](const int&) { calls += 'c'; });
    calls.clear();
    // Here a ends itself, then b ends c before its turn, which gives "ab". The next set reaches b
    // alone and adds the last letter.
    value.SetValue(1);
    value.SetValue(2);
    EXPECT_EQ(calls, "abb");
}

TEST(ObservableValueTest, SubscriberAddedDuringANotificationGetsOnlyTheCurrentValue) {
    ObservableValue<int> value;
    std::vector<int> late;
    Subscription lateSub;
    Subscription first = value.Subscribe([&](const int& v) {
        if (v == 1) lateSub = value.Subscribe([&](const int& seen) { late.push_back(seen); });
    });
    value.SetValue(1);
    // The 1 comes from subscribing. The notification still under way must not deliver it to the
    // newcomer again.
    EXPECT_EQ(late, std::vector<int>{1});
    value.SetValue(2);
    EXPECT_EQ(late, (std::vector<int>{1, 2}));
}

TEST(ObservableValueTest, ValueSetFromInsideANotificationReachesEveryoneInOrder) {
    ObservableValue<int> state;
    std::vector<int> first, second;
    Subscription a = state.Subscribe([&](const int& v) {
        first.push_back(v);
        // Set while the second subscriber has yet to hear about 1. The new round has to wait for
        // the current one, otherwise second would read 0, 2, 1.
        if (v == 1) state.SetValue(2);
    });
    Subscription b = state.Subscribe([&](const int& v) { second.push_back(v); });
    state.SetValue(1);
    EXPECT_EQ(first, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(second, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(state.Value(), 2);
}

TEST(ObservableValueTest, SubscriptionOutlivingTheValueDoesNothing) {
    auto value = std::make_unique<ObservableValue<int>>(1);
    Subscription sub = value->Subscribe([](const int&) {});
    value.reset();
    EXPECT_FALSE(sub.isActive());
    sub.Unsubscribe();
}

TEST(ObservableValueTest, SubscriberMayDestroyTheValueWhileItIsNotifying) {
    auto value = std::make_unique<ObservableValue<std::string>>("a");
    std::vector<std::string> later;
    Subscription killer = value->Subscribe([&](const std::string& v) {
        // Destroys the value in the middle of its own notification. The round still finishes, and
        // the later subscriber gets "b", so what the round needs must outlive the object.
        if (v == "b") value.reset();
    });
    Subscription after = value->Subscribe([&](const std::string& v) { later.push_back(v); });
    value->SetValue("b");
    EXPECT_EQ(value, nullptr);
    EXPECT_EQ(later, (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(after.isActive());
}

TEST(ObservableValueTest, ThrowingSubscriberLeavesTheValueUsable) {
    ObservableValue<int> value;
    bool fail = true;
    std::vector<int> received;
    Subscription a = value.Subscribe([&](const int& v) {
        if (v == 1 && fail) throw std::runtime_error("boom");
    });
    Subscription b = value.Subscribe([&](const int& v) { received.push_back(v); });
    // The exception passes through SetValue and ends the round before the second subscriber, so 1
    // is missing from its list. The next set must still notify as usual and not find the value
    // stuck in a notification.
    EXPECT_THROW(value.SetValue(1), std::runtime_error);
    fail = false;
    value.SetValue(2);
    EXPECT_EQ(received, (std::vector<int>{0, 2}));
}

TEST(ObservableValueTest, EmptyCallbackSubscribesNothing) {
    ObservableValue<int> value;
    Subscription sub = value.Subscribe(nullptr);
    EXPECT_FALSE(sub.isActive());
    // Would call the null callback if it had been stored.
    value.SetValue(1);
    EXPECT_EQ(value.subscriberCount(), 0u);
}

}  // namespace
}  // namespace engine
