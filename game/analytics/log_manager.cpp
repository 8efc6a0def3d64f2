/*
 * Hands each analytics event to the back-ends in `loggers`, one guarded call after another.
 * OnCreate registers the hub and builds the back-ends; BringUp initializes them once, at the start
 * step or at the first event, whichever comes first. The Log methods therefore call BringUp before
 * they loop, and each loop goes through CallBackEnd so that one throwing back-end cannot stop the
 * rest. The level index kept here is written by level events and read by ad events when no flow is
 * followed.
 */
#include "game/analytics/log_manager.h"

#include <exception>
#include <typeinfo>

#include "engine/log/log.h"
#include "game/analytics/byte_brew_logger.h"
#include "game/analytics/facebook_logger.h"
#include "game/analytics/ga_logger.h"
#include "game/analytics/tenjin_logger.h"
#include "game/shared/stored_keys.h"
#include "game/shared/type_name.h"
#include "sdk/analytics/analytics_sdks.h"

namespace game {

namespace {

// The first `maxCharacters` characters of UTF-8 text, never splitting a character.
std::string FirstCharacters(const std::string& text, std::size_t maxCharacters) {
    // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx) and cuts at the first byte
    // of the character after the limit. With a limit of 2, "aéb" is the bytes 61 C3 A9 62: the
    // third start is at index 3, so the three bytes of "aé" are returned.
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        bool startsCharacter = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
        if (startsCharacter && characters++ == maxCharacters) return text.substr(0, i);
    }
    return text;
}

std::string BackEndName(const ILogger& logger) {
    // typeid on a reference to a polymorphic type gives the dynamic type, so log lines name the
    // concrete back-end and not ILogger.
    return DemangledSimpleName(typeid(logger));
}

}  // namespace

void LogManager::OnCreate() {
    engine::Log::Info("Logmanager AWAKE");
    // The live hub has set up the SDKs already; a duplicate leaves without touching them.
    if (!RegisterOrRemoveDuplicate()) return;
    SetDefaultVariables();
}

void LogManager::OnStart() {
    BringUp();
}

void LogManager::BringUp() {
    // A refused call leaves the flag unset, so a hub that is not ready yet can still be started by
    // a later event or by OnStart.
    if (broughtUp_ || !isCreated() || instance.Get() != this) return;
    // Set before Initialize runs: an event logged in the meantime, for instance by an observer of
    // isInitialized, comes back through BringUp and must not start a second round.
    broughtUp_ = true;
    engine::Log::Info("Logmanager  Start");
    Initialize();
    engine::Log::Info("Logmanager  Start end");
}

void LogManager::SetDefaultVariables() {
    engine::Log::Info("Logmanager Set Default Variables");
    isInitialized.SetValue(false);

    engine::Scene& owner = scene();
    // Gives ad events a level to report before the first level state of this launch arrives.
    currentLevelIndex_ = StoredKeys::kLevel.Read(owner.prefs());
    auto& sdks = owner.GetSystem<sdk::AnalyticsSdks>();
    const engine::Settings& settings = owner.settings();
    // Emptied first, so a repeated call replaces the back-ends instead of doubling every event.
    // The order of the additions below is the order in which each event is delivered.
    loggers.clear();
    loggers.push_back(
        std::make_unique<GALogger>(sdks.progression(), settings.GetString("app.version")));
    loggers.push_back(std::make_unique<FacebookLogger>(sdks.appEvents(), owner.clock()));
    // Passed as a function, not a number, because the level changes after the back-end is built.
    loggers.push_back(std::make_unique<ByteBrewLogger>(sdks.customEvents(),
                                                       [this] { return CurrentLevelIndex(); }));
    loggers.push_back(std::make_unique<TenjinLogger>(
        sdks.attribution(), settings.GetString("analytics.attributionApiKey")));
}

int LogManager::CurrentLevelIndex() const {
    // The catalogue's index moves on a skip without a level event, so it wins when followed.
    if (LevelFlow* flow = _flow.Get()) return flow->levelIndex().Value();
    return currentLevelIndex_.load();
}

void LogManager::Initialize() {
    engine::Log::Info("Initialize Started...");
    bool allInitialized = true;
    for (auto& logger : loggers) {
        // A failure only clears the flag for the summary line; the loop goes on to the next
        // back-end.
        if (CallBackEnd(*logger, "Initialize", [&] { logger->Initialize(); }))
            engine::Log::Info("Initialized:" + BackEndName(*logger));
        else
            allInitialized = false;
    }
    if (allInitialized)
        engine::Log::Info("Logs Initialize Completed Successfully...");
    else
        engine::Log::Warning("Logs Initialize Completed With Errors...");
    // Remote configuration waits for this; a failed back-end must not hold up the others.
    isInitialized.SetValue(true);
}

void LogManager::LogAd(Enums::AdType adType, Enums::AdAction adAction,
                       const std::string& adPlacement) {
    BringUp();
    // Cut once before the loop, so all back-ends receive the same text.
    std::string placement = FirstCharacters(adPlacement, maxPlacementLength);
    for (auto& logger : loggers) {
        CallBackEnd(*logger, "LogAd", [&] { logger->LogAd(adType, adAction, placement); });
        // Written once per back-end, whether or not its call succeeded, since the result is not
        // looked at.
        engine::Log::Info(placement + " ad placement");
    }
}

// Both handlers end in LogLevelState, so flow events share its start-up check and index update.
// Only start, pass and fail come from here; a restart has to be logged by a direct call.
void LogManager::Follow(LevelFlow& flow) {
    _flow = &flow;
    flowSubscriptions_.Add(flow.levelStarted().Subscribe(
        [this](const int& level) { LogLevelState(level, Enums::LevelState::start); }));
    flowSubscriptions_.Add(flow.levelEnded().Subscribe([this](const LevelEnd& end) {
        LogLevelState(end.level, end.passed ? Enums::LevelState::pass : Enums::LevelState::fail);
    }));
}

void LogManager::LogLevelState(int level, Enums::LevelState levelState) {
    BringUp();
    engine::Log::Info("L-State Log:" + ToString(levelState));
    // Stored before the back-ends are called, so an ad event logged without a flow from here on
    // already reads the new level.
    currentLevelIndex_ = level;
    for (auto& logger : loggers)
        CallBackEnd(*logger, "LogLevelState", [&] { logger->LogLevelState(level, levelState); });
}

void LogManager::LogPurchase(const std::string& currency, float amount,
                             const std::string& itemCategory, const std::string& itemId,
                             const std::string& cartType) {
    BringUp();
    for (auto& logger : loggers)
        CallBackEnd(*logger, "LogPurchase",
                    [&] { logger->LogPurchase(currency, amount, itemCategory, itemId, cartType); });
}

void LogManager::LogCustomEvent(const std::string& parameter,
                                const std::vector<std::string>& args) {
    BringUp();
    for (auto& logger : loggers)
        CallBackEnd(*logger, "LogCustomEvent", [&] { logger->LogCustomEvent(parameter, args); });
}

bool LogManager::CallBackEnd(ILogger& logger, const char* operation,
                             const std::function<void()>& call) {
    // The call runs to its end before this returns, which is why callers may capture their locals
    // by reference.
    try {
        call();
        return true;
    } catch (const std::exception& error) {
        engine::Log::Error(BackEndName(logger) + " " + operation + " failed: " + error.what());
    } catch (...) {
        engine::Log::Error(BackEndName(logger) + " " + operation + " failed");
    }
    return false;
}

}  // namespace game
