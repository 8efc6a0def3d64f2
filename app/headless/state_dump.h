#pragma once
// The state a headless run ends in, as JSON: the flow, the board, the wallet, the screen, the
// stored preferences, the debug log and the analytics stand-ins' records.

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "engine/log/log.h"

namespace app {

class GameSession;

class StateDump {
public:
    // What the running game shows and holds (null fields when nothing is running).
    static nlohmann::json Game(GameSession* session);
    // Each file under the data folder's analytics/ by name, one entry per record (a line that
    // is not JSON stays a string); with a limit, only that many of each file's last records.
    static nlohmann::json AnalyticsRecords(const std::filesystem::path& dataFolder,
                                           std::optional<std::size_t> lastRecords = {});
    static nlohmann::json LogLines(const std::vector<engine::LogLine>& lines);
};

}  // namespace app
