#include "app/common/game_session.h"

#include "app/common/asset_folder.h"
#include "engine/io/reachability.h"
#include "engine/io/routing_table_reachability.h"
#include "engine/io/curl_web_client.h"
#include "engine/io/web_requests.h"
#include "engine/log/log.h"
#include "game/scene/game_scene_builder.h"

namespace app {

namespace {
constexpr const char* kAppName = "beads";
constexpr const char* kReachabilityKey = "network.reachability";

// Hands every line to two sinks.
class TeeLogSink : public engine::LogSink {
public:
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
    auto& reachability = scene.GetSystem<engine::Reachability>();
    reachability.SetProbe(std::make_shared<engine::RoutingTableReachability>());
    const std::string text = scene.settings().GetString(kReachabilityKey, "auto");
    if (auto mode = engine::Reachability::ParseOverride(text))
        reachability.SetOverride(*mode);
    else
        engine::Log::Error(kReachabilityKey + (" must be auto, on or off, not '" + text) +
                           "': the routing table decides");
}
}  // namespace

GameSession::GameSession(SessionOptions options, std::unique_ptr<engine::TimeSource> timeSource) {
    std::optional<std::filesystem::path> explicitFolder;
    if (!options.dataDir.empty()) explicitFolder = options.dataDir;
    auto folder = engine::DataFolder::Resolve(kAppName, explicitFolder);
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
        previousSink_ = engine::Log::SetSink(sink);
    }
    AssetFolder assets = AssetFolder::ForThisProgram();
    engine::Log::Info("Assets from " + assets.root().string());
    std::string configPath =
        options.configPath.empty() ? assets.configFile().string() : options.configPath;

    scene_ = std::make_unique<engine::Scene>(std::move(timeSource));
    scene_->GetSystem<engine::AppFrameRate>().SetTargetFrameRate(options.platformFrameRate);
    if (options.screenWidth > 0 && options.screenHeight > 0)
        scene_->input().SetScreenSize(options.screenWidth, options.screenHeight);
    if (auto prefsFile = folder.File("prefs.db"))
        scene_->SetPrefs(engine::PrefsStore::Open(*prefsFile));
    engine::Settings settings = engine::Settings::FromFile(configPath);
    // Read by the symbols kit (ColourSymbols::kOnSettingKey).
    if (options.symbols) settings.Set("symbols.on", true);
    scene_->SetSettings(std::move(settings));
    scene_->SetDataFolder(std::move(folder));
    UsePlatformReachability(*scene_);
    // Web GETs for real; file addresses read the shipped data (the offline promotion feed).
    auto& web = scene_->GetSystem<engine::WebRequests>();
    web.SetClient(std::make_shared<engine::CurlWebClient>(engine::WebAddressRules(assets.root())));
    web.SetLockstep(options.webLockstep);
    game::GameSceneConfig sceneConfig;
    sceneConfig.levelsDirectory = assets.levelsFolder();
    sceneConfig.levels = options.levels;
    game_ = game::GameSceneBuilder::Build(*scene_, sceneConfig);
    scene_->Load();
}

GameSession::~GameSession() {
    Quit();
    game_.reset();
    scene_.reset();
    if (previousSink_) engine::Log::SetSink(previousSink_);
}

void GameSession::Pause(bool paused) {
    scene_->SendAppPause(paused);
    engine::Log::Flush();
}

void GameSession::Quit() {
    if (quit_) return;
    quit_ = true;
    scene_->SendAppQuit();
    scene_->prefs().Save();
    engine::Log::Flush();
}

}  // namespace app
