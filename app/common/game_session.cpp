/*
 * Assembles one launch in a fixed order: log sink, time source, scene, preferences, recorder,
 * settings, reachability, web client, and last the game built on all of them. Frames, pauses and
 * the seed then pass through the session, which tells the recorder (if there is one) before the
 * game. Quitting happens once, either by an explicit call or from the destructor, which afterwards
 * tears the parts down in dependency order.
 */
#include "app/common/game_session.h"

#include <fstream>
#include <iterator>

#include "app/common/asset_folder.h"
#include "app/common/recording_reachability.h"
#include "app/common/recording_time_source.h"
#include "app/common/replay_actions.h"
#include "app/common/replay_recorder.h"
#include "engine/io/reachability.h"
#include "engine/io/routing_table_reachability.h"
#include "engine/io/curl_web_client.h"
#include "engine/io/web_requests.h"
#include "engine/log/log.h"
#include "engine/storage/json.h"
#include "game/scene/game_scene_builder.h"
#include "game/view/game_view.h"

extern char** environ;

namespace app {

namespace {
constexpr const char* kAppName = "beads";
constexpr const char* kReachabilityKey = "network.reachability";

// Hands every line to two sinks.
class TeeLogSink : public engine::LogSink {
public:
    // Both sinks must be non-null, since each is called without a check.
    TeeLogSink(std::shared_ptr<engine::LogSink> first, std::shared_ptr<engine::LogSink> second)
        : first_(std::move(first)), second_(std::move(second)) {}
    void Write(const engine::LogLine& line) override {
        first_->Write(line);
        second_->Write(line);
    }
    void Flush() override {
        first_->Flush();
        second_->Flush();
    }

private:
    std::shared_ptr<engine::LogSink> first_, second_;
};

// The platform's reachability is the kernel's routing table, unless the setting forces it.
void UsePlatformReachability(engine::Scene& scene) {
    // The probe is installed whatever the setting says, so it is there to decide on "auto" and on
    // text that cannot be read. A missing key reads as "auto".
    auto& reachability = scene.GetSystem<engine::Reachability>();
    reachability.SetProbe(std::make_shared<engine::RoutingTableReachability>());
    const std::string text = scene.settings().GetString(kReachabilityKey, "auto");
    if (auto mode = engine::Reachability::ParseOverride(text))
        reachability.SetOverride(*mode);
    else
        engine::Log::Error(kReachabilityKey + (" must be auto, on or off, not '" + text) +
                           "': the routing table decides");
}
// What a recorded launch starts from, read before the game touches it.
void NoteStart(ReplayStart& start, engine::Scene& scene, const std::string& configPath,
               const engine::DataFolder& folder) {
    std::ifstream config(configPath);
    std::string configText((std::istreambuf_iterator<char>(config)), {});
    // A config that is unreadable, malformed or not a JSON object leaves start.config as it was.
    if (engine::JsonParseResult parsed = engine::ParseJson(configText); parsed && parsed.value->is_object())
        start.config = *parsed.value;
    // The environment block ends with a null pointer; the test also covers a null environ.
    for (char** variable = environ; variable && *variable; ++variable) {
        const std::string entry = *variable;
        const auto equals = entry.find('=');
        // Only the prefix at position 0 counts. The split is at the first '=', so BEADS_X=a=b is
        // kept as the key BEADS_X with the value a=b.
        if (entry.rfind("BEADS_", 0) == 0 && equals != std::string::npos)
            start.environment[entry.substr(0, equals)] = entry.substr(equals + 1);
    }
    // Each value is stored under a letter for its type, so an int 1 and a float 1 stay distinct
    // when read back.
    for (const auto& [key, value] : scene.prefs().values()) {
        if (auto* number = std::get_if<int>(&value)) start.prefs[key] = {{"i", *number}};
        if (auto* number = std::get_if<float>(&value)) start.prefs[key] = {{"f", *number}};
        if (auto* text = std::get_if<std::string>(&value)) start.prefs[key] = {{"s", *text}};
    }
    start.remoteConfig = folder.ReadFile("analytics/remote_config.json");
    start.screenWidth = scene.input().screenWidth();
    start.screenHeight = scene.input().screenHeight();
}
}  // namespace

GameSession::GameSession(SessionOptions options, std::unique_ptr<engine::TimeSource> timeSource) {
    std::optional<std::filesystem::path> explicitFolder;
    if (!options.dataDir.empty()) explicitFolder = options.dataDir;
    auto folder = engine::DataFolder::Resolve(kAppName, explicitFolder);
    // The tap is attached inside this branch, so it receives lines only when logToFile is set.
    if (options.logToFile) {
        auto logFile = folder.File("beads.log");
        engine::StreamLogSinkOptions sinkOptions;
        // The terminal shows what needs a look; the whole debug log is in beads.log (and on
        // the terminal when there is no file to hold it).
        const bool everyLine = options.verbose || !logFile;
        sinkOptions.stderrFrom = everyLine ? engine::LogLevel::Info : engine::LogLevel::Warning;
        std::shared_ptr<engine::LogSink> sink =
            std::make_shared<engine::StreamLogSink>(logFile ? logFile->string() : "", sinkOptions);
        if (options.logTap) sink = std::make_shared<TeeLogSink>(sink, options.logTap);
        // The replaced sink is kept for the destructor to put back.
        previousSink_ = engine::Log::SetSink(sink);
    }
    AssetFolder assets = AssetFolder::ForThisProgram();
    engine::Log::Info("Assets from " + assets.root().string());
    std::string configPath =
        options.configPath.empty() ? assets.configFile().string() : options.configPath;

    std::shared_ptr<ReplayTape> tape;
    // The recording wrapper takes over the real time source here because the scene takes ownership
    // of it just below. The same tape goes to the recorder, the action listener and the
    // reachability probe, so all of them write into one record.
    if (options.recordReplays) {
        tape = std::make_shared<ReplayTape>();
        timeSource = std::make_unique<RecordingTimeSource>(std::move(timeSource), tape);
    }
    const std::filesystem::path dataPath = folder.Path();
    scene_ = std::make_unique<engine::Scene>(std::move(timeSource));
    scene_->GetSystem<engine::AppFrameRate>().SetTargetFrameRate(options.platformFrameRate);
    // Both sides must be positive: 540 by 0 keeps the input's default size.
    if (options.screenWidth > 0 && options.screenHeight > 0)
        scene_->input().SetScreenSize(options.screenWidth, options.screenHeight);
    // Without a preferences file the scene keeps the store it already has.
    if (auto prefsFile = folder.File("prefs.db"))
        scene_->SetPrefs(engine::PrefsStore::Open(*prefsFile));
    if (tape) {
        recorder_ = std::make_unique<ReplayRecorder>(dataPath, tape);
        // This needs the screen size and preferences set above, and must run before the game is
        // built, which could change them. It also reads the folder, which is moved into the scene
        // further down.
        NoteStart(recorder_->start(), *scene_, configPath, folder);
        recorder_->start().platformFrameRate = options.platformFrameRate;
        if (options.levels)
            recorder_->start().catalogue = "custom";
        else
            recorder_->FingerprintCatalogueOf(assets.levelsFolder());
        // The listener holds its own share of the tape, so the tape lives as long as the listener
        // does.
        scene_->GetSystem<ReplayActions>().Listen(
            [tape](std::string action) { tape->AddAction(std::move(action)); });
    }
    // Settings handed in by the caller replace the config file entirely; the file is then not read
    // here.
    engine::Settings settings =
        options.settings ? *options.settings : engine::Settings::FromFile(configPath);
    // Read by the symbols kit (ColourSymbols::kOnSettingKey).
    if (options.symbols) settings.Set("symbols.on", true);
    scene_->SetSettings(std::move(settings));
    scene_->SetDataFolder(std::move(folder));
    // The reachability setting is read from the scene, so this has to follow SetSettings. A probe
    // from the options is set after it and replaces the routing table's.
    UsePlatformReachability(*scene_);
    auto& reachability = scene_->GetSystem<engine::Reachability>();
    if (options.reachabilityProbe) reachability.SetProbe(options.reachabilityProbe);
    // Taking the current probe out and wrapping it records the answers of whichever one won above,
    // the caller's or the platform's.
    if (tape)
        reachability.SetProbe(
            std::make_shared<RecordingReachability>(reachability.SetProbe(nullptr), tape));
    // Web GETs for real; file addresses read the shipped data (the offline promotion feed).
    auto& web = scene_->GetSystem<engine::WebRequests>();
    web.SetClient(std::make_shared<engine::CurlWebClient>(engine::WebAddressRules(assets.root())));
    web.SetLockstep(options.webLockstep);
    game::GameSceneConfig sceneConfig;
    sceneConfig.levelsDirectory = assets.levelsFolder();
    sceneConfig.levels = options.levels;
    game_ = game::GameSceneBuilder::Build(*scene_, sceneConfig);
    // Loading comes last, once the systems and the game scene it starts are configured.
    scene_->Load();
}

GameSession::~GameSession() {
    // The quit message needs the scene alive, and the game goes before the scene it was built on.
    // The old log sink returns last, so lines logged during teardown still reach this session's
    // log.
    Quit();
    game_.reset();
    scene_.reset();
    if (previousSink_) engine::Log::SetSink(previousSink_);
}

void GameSession::Frame(double dt) {
    // The recorder sees the step length and the input before the scene handles them, and the
    // finished state after.
    if (recorder_) recorder_->BeforeFrame(dt, scene_->input());
    scene_->Frame(dt);
    if (recorder_) recorder_->AfterFrame(*this);
}

void GameSession::SeedColourChoice(std::uint32_t seed) {
    if (recorder_) recorder_->start().seed = seed;
    game::GameView(*game_).SeedColourChoice(seed);
}

void GameSession::Pause(bool paused) {
    // The tape's event is opened before the scene hears of the change and closed after it, so the
    // whole call falls inside one step.
    if (recorder_) recorder_->tape().BeginEvent(paused ? ReplayStep::Kind::Pause : ReplayStep::Kind::Resume);
    scene_->SendAppPause(paused);
    if (recorder_) recorder_->tape().EndStep();
    // A paused app may be killed without notice, so the log is written out now.
    engine::Log::Flush();
}

void GameSession::Quit() {
    // An explicit Quit followed by the destructor's sends the message and saves only once.
    if (quit_) return;
    quit_ = true;
    scene_->SendAppQuit();
    // Saving follows the quit message so that preferences changed in answer to it are included.
    scene_->prefs().Save();
    engine::Log::Flush();
}

}  // namespace app
