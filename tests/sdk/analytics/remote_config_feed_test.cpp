/*
 * Checks when the feed calls its handlers: after the values are ready, through the poster, and in
 * the order of subscription. The hand-run queue opens a gap between posting and delivery, in which
 * tests unsubscribe or destroy the feed.
 */
#include "sdk/analytics/remote_config_feed.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "manual_queue.h"

namespace sdk {
namespace {

using fakes::ManualQueue;

TEST(RemoteConfigFeedTest, HandlersHearOfReadyValuesOnlyThroughThePoster) {
    ManualQueue queue;
    RemoteConfigFeed feed(queue.poster());
    std::vector<std::string> heard;
    feed.Subscribe([&heard] { heard.push_back("first"); });
    feed.Subscribe([&heard] { heard.push_back("second"); });

    feed.MarkReady();
    EXPECT_TRUE(heard.empty());
    queue.RunAll();

    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));
}

TEST(RemoteConfigFeedTest, AHandlerSubscribedAfterTheValuesArrivedIsToldToo) {
    ManualQueue queue;
    RemoteConfigFeed feed(queue.poster());
    feed.MarkReady();
    queue.RunAll();
    int calls = 0;

    // The delivery posted by MarkReady ran with no handlers, so Subscribe has to post one itself
    // when the values are already there.
    feed.Subscribe([&calls] { ++calls; });
    queue.RunAll();

    EXPECT_EQ(calls, 1);
}

TEST(RemoteConfigFeedTest, NothingIsDeliveredBeforeReadyOrAfterUnsubscribing) {
    ManualQueue queue;
    RemoteConfigFeed feed(queue.poster());
    int calls = 0;
    auto id = feed.Subscribe([&calls] { ++calls; });
    queue.RunAll();
    EXPECT_EQ(calls, 0);

    feed.MarkReady();
    // The delivery is already queued at this point, so whether the handler is still subscribed
    // must be decided when the work runs, not when it is posted.
    feed.Unsubscribe(id);
    queue.RunAll();

    EXPECT_EQ(calls, 0);
}

TEST(RemoteConfigFeedTest, DeliveryPostedBeforeTheFeedWentAwayDoesNothing) {
    ManualQueue queue;
    int calls = 0;
    {
        RemoteConfigFeed feed(queue.poster());
        feed.Subscribe([&calls] { ++calls; });
        feed.MarkReady();
    }
    // The queued work outlives the feed, so it has to notice that the feed is gone before touching
    // it.
    queue.RunAll();

    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace sdk
