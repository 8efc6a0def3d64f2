/*
 * Emits values into a stream and compares what each subscriber collected with what it should have
 * heard. A stream keeps no past values and passes repeats on unfiltered. The less obvious cases
 * subscribe or emit from inside a running callback, where the order of delivery matters.
 */
#include "engine/reactive/event_stream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

TEST(EventStreamTest, SubscriberGetsOnlyWhatIsEmittedAfterSubscribing) {
    EventStream<int> stream;
    stream.Emit(1);
    std::vector<int> received;
    Subscription sub = stream.Subscribe([&](const int& v) { received.push_back(v); });
    EXPECT_TRUE(received.empty());
    stream.Emit(2);
    stream.Emit(2);
    stream.Emit(3);
    EXPECT_EQ(received, (std::vector<int>{2, 2, 3}));
}

TEST(EventStreamTest, UnsubscribedSubscriberHearsNothingMore) {
    EventStream<std::string> stream;
    std::vector<std::string> received;
    Subscription sub = stream.Subscribe([&](const std::string& v) { received.push_back(v); });
    stream.Emit("a");
    sub.Unsubscribe();
    stream.Emit("b");
    EXPECT_EQ(received, std::vector<std::string>{"a"});
}

TEST(EventStreamTest, SubscriberAddedDuringAnEmitWaitsForTheNextOne) {
    EventStream<int> stream;
    std::vector<int> late;
    Subscription lateSub;
    Subscription first = stream.Subscribe([&](const int&) {
        // A default Subscription is inactive, so the first emit adds the late subscriber and the
        // second does not add another.
        if (!lateSub.isActive())
            lateSub = stream.Subscribe([&](const int& v) { late.push_back(v); });
    });
    stream.Emit(1);
    EXPECT_TRUE(late.empty());
    stream.Emit(2);
    EXPECT_EQ(late, std::vector<int>{2});
}

TEST(EventStreamTest, EmitFromInsideASubscriberIsDeliveredAfterTheCurrentOne) {
    EventStream<int> stream;
    std::vector<int> first, second;
    Subscription a = stream.Subscribe([&](const int& v) {
        first.push_back(v);
        // The nested 2 has to wait until both subscribers have had the 1. If it were delivered at
        // once, the second subscriber would get 2 before 1.
        if (v == 1) stream.Emit(2);
    });
    Subscription b = stream.Subscribe([&](const int& v) { second.push_back(v); });
    stream.Emit(1);
    EXPECT_EQ(first, (std::vector<int>{1, 2}));
    EXPECT_EQ(second, (std::vector<int>{1, 2}));
}

TEST(EventStreamTest, UnitStreamIsASignal) {
    EventStream<Unit> signal;
    int plain = 0, withUnit = 0;
    // A stream of Unit also takes callbacks without a parameter, and both forms hear both kinds of
    // Emit.
    Subscription a = signal.Subscribe([&] { ++plain; });
    Subscription b = signal.Subscribe([&](const Unit&) { ++withUnit; });
    signal.Emit();
    signal.Emit(Unit{});
    EXPECT_EQ(plain, 2);
    EXPECT_EQ(withUnit, 2);
}

}  // namespace
}  // namespace engine
