/*
 * Starts a game session from a small config file and looks at how the reachability setting arrives
 * in the scene. Each case writes its own config, captures the log, builds the session and reads
 * the override and the probe back from the scene's reachability system. An unknown word must leave
 * the override at Auto and log an error.
 */
#include "app/common/game_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "engine/io/reachability.h"
#include "engine/io/routing_table_reachability.h"
#include "engine/time/time_source.h"
#include "support/test_support.h"

namespace app {
namespace {

// The session asks the routing table, and the setting may force the answer either way.
TEST(GameSession, AsksTheRoutingTableUnlessTheReachabilitySettingForcesIt) {
    struct Case {
        const char* setting;
        engine::ReachabilityOverride mode;
        bool refused;
    };
    const Case cases[] = {
        {"auto", engine::ReachabilityOverride::Auto, false},
        {"off", engine::ReachabilityOverride::Off, false},
        {"on", engine::ReachabilityOverride::On, false},
        {"sometimes", engine::ReachabilityOverride::Auto, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        testing_support::TempDir data;
        const auto config = data / "game.json";
        std::ofstream(config) << R"({"network.reachability": ")" << c.setting << R"("})";
        auto log = engine::LogCapture::Install();
        SessionOptions options;
        options.dataDir = data.path().string();
        options.configPath = config.string();
        options.logToFile = false;
        {
            // The session lives in an inner block, so it is gone before the log is read below.
            GameSession session(options, std::make_unique<engine::ManualTimeSource>());
            auto& reachability = session.scene().GetSystem<engine::Reachability>();
            EXPECT_EQ(reachability.override(), c.mode);
            // The probe is checked in each mode: forcing the answer must not replace the routing
            // table behind it.
            EXPECT_NE(dynamic_cast<engine::RoutingTableReachability*>(&reachability.probe()),
                      nullptr);
        }
        const auto errors = log->Texts(engine::LogLevel::Error);
        const bool refused = std::any_of(errors.begin(), errors.end(), [](const std::string& line) {
            // Finding the text at position 0 makes this a prefix test, so whatever follows in the
            // message is free.
            return line.rfind("network.reachability must be auto, on or off", 0) == 0;
        });
        EXPECT_EQ(refused, c.refused);
        log->Uninstall();
    }
}

}  // namespace
}  // namespace app
