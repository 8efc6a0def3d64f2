#include "sdk/analytics/app_events_stand_in.h"

#include <gtest/gtest.h>

#include "manual_queue.h"

namespace sdk {
namespace {

TEST(AppEventsStandInTest, InitFinishesAtOnceAndReportsCompletionThroughThePoster) {
    fakes::CapturedLines captured;
    fakes::ManualQueue queue;
    AppEventsStandIn sdk(captured.sink(), queue.poster());
    bool completed = false;

    sdk.Init([&completed] { completed = true; }, [](bool) {});
    // The callback is waiting in the queue; calling it inside Init would already have set the
    // flag.
    EXPECT_FALSE(completed);
    queue.RunAll();

    EXPECT_TRUE(completed);
    EXPECT_TRUE(sdk.IsInitialized());
}

TEST(AppEventsStandInTest, WritesAppEventsWithTheirParameters) {
    fakes::CapturedLines captured;
    AppEventsStandIn sdk(captured.sink(), nullptr);

    // Even a query is written, together with the result it gave.
    sdk.IsInitialized();
    sdk.ActivateApp();
    // A missing value is written as null rather than left out, and a number among the parameters
    // stays unquoted.
    sdk.LogAppEvent("level_pass", std::nullopt, {{"level", 12}});
    sdk.LogAppEvent("spent", 1.5f, {{"item", std::string("wheel")}});

    EXPECT_EQ(
        captured.lines,
        (std::vector<std::string>{
            R"({"call":"IsInitialized","args":{"result":false}})",
            R"({"call":"ActivateApp","args":{}})",
            R"({"call":"LogAppEvent","args":{"name":"level_pass","valueToSum":null,"parameters":{"level":12}}})",
            R"({"call":"LogAppEvent","args":{"name":"spent","valueToSum":1.5,"parameters":{"item":"wheel"}}})",
        }));
}

}  // namespace
}  // namespace sdk
