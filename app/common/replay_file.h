#pragma once
// A recorded launch of the game, as a file: what the launch started from (the stored
// preferences, the settings and their environment, the remote configuration, the screen, the
// seed of the colour choice, the level catalogue's fingerprint), then every step in order (each
// frame's time step and input, the app's pauses, the ad stand-in's answers the player gave, the
// clock and reachability readings the game took), and at the end the level it was kept for and
// the state the game was in when that level ended.
//
// On disk: JSON lines compressed with zlib (gzip framing, so `zcat` reads it). The first line
// names the format and its version; a file of another format or version, or a damaged one, is
// refused with a ReplayError saying why.

#include <cstdint>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace app {

class ReplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One step of the recording: a frame, or a pause, resume or quit between frames.
struct ReplayStep {
    enum class Kind { Frame, Pause, Resume };
    Kind kind = Kind::Frame;
    // The frame's time step in seconds and the input the frame saw.
    double dt = 0;
    float x = 0, y = 0;
    bool pressed = false, released = false, held = false;
    std::vector<int> keys;
    float scroll = 0;
    // What the front-end did to the ad stand-ins and the platform before this step
    // ("close", "reward", "click", "mrec", "logo", "fill 0.5", "audiofill 1", "network on").
    std::vector<std::string> actions;
    // The clock's readings taken during the step: wall time as nanoseconds since the previous
    // wall reading (the first since the epoch), local time likewise in seconds.
    std::vector<std::int64_t> wallReads, localReads;
    // The reachability probe's answers during the step.
    std::vector<bool> reachable;

    bool operator==(const ReplayStep&) const = default;
};

struct ReplayStart {
    // The settings file's values and the BEADS_ variables that override them.
    nlohmann::ordered_json config = nlohmann::ordered_json::object();
    std::map<std::string, std::string> environment;
    // Each stored preferences key: {"i": int} / {"f": float} / {"s": text}.
    nlohmann::json prefs = nlohmann::json::object();
    // analytics/remote_config.json in the data folder, when there was one.
    std::optional<std::string> remoteConfig;
    int screenWidth = 540, screenHeight = 960;
    int platformFrameRate = -1;
    std::optional<std::uint32_t> seed;
    // A fingerprint of the level catalogue and its pictures the launch played.
    std::string catalogue;
};

struct ReplayEnd {
    int levelIndex = 0;
    std::string levelName;
    bool passed = false;
    // The step the level began at (the board's first frame in play) and the number of steps.
    std::size_t levelStartStep = 0;
    std::size_t steps = 0;
    // The game's state dump when the level ended.
    nlohmann::json dump;
};

class ReplayFile {
public:
    static constexpr const char* kFormat = "beads-replay";
    static constexpr int kVersion = 1;

    ReplayStart start;
    std::vector<ReplayStep> steps;
    ReplayEnd end;

    // Throws ReplayError when the file cannot be written.
    void Write(const std::filesystem::path& path) const;
    // Throws ReplayError naming the file and what is wrong with it.
    static ReplayFile Read(const std::filesystem::path& path);

    // The lines as they are stored, before compression.
    std::string Text() const;
    static ReplayFile FromText(const std::string& text);
};

}  // namespace app
