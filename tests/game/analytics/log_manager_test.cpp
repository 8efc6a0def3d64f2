#include "game/analytics/log_manager.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/log/log.h"
#include "sdk/analytics/analytics_sdks.h"
#include "sdk/analytics/app_events_stand_in.h"
#include "sdk/analytics/custom_event_analytics_stand_in.h"
#include "sdk/analytics/install_attribution_stand_in.h"
#include "sdk/analytics/progression_analytics_stand_in.h"
#include "tests/game/flow/stand_in_level_flow.h"

namespace game {
namespace {

using Action = Enums::AdAction;
using State = Enums::LevelState;
using Type = Enums::AdType;

// Writes each call it receives to the debug log, so the order of calls and of the hub's own
// debug lines can be read from one capture.
class JournalLogger : public ILogger {
public:
    // The name tells the four instances apart in the log. The hub's own lines show only the type,
    // so there all four read "JournalLogger".
    explicit JournalLogger(std::string name) : name_(std::move(name)) {}

    // Runs inside Initialize, where a test can look at the hub half way through its start-up or
    // throw in the back-end's place. Left empty, it does nothing.
    std::function<void()> onInitialize;
    // Makes LogLevelState throw after it has noted the call, so the log shows both that the call
    // arrived and that it failed.
    bool throwOnLevelState = false;

    void Initialize() override {
        // Noted before the hook runs, so the line is in the log even when the hook throws.
        Note("Initialize");
        if (onInitialize) onInitialize();
    }
    void LogAd(Type adType, Action adAction, const std::string& adPlacement) override {
        // The brackets keep an empty placement visible, as "[]".
        Note("LogAd " + ToString(adType) + " " + ToString(adAction) + " [" + adPlacement + "]");
    }
    void LogLevelState(int level, State levelState) override {
        Note("LogLevelState " + std::to_string(level) + " " + ToString(levelState));
        if (throwOnLevelState) throw std::runtime_error("sdk down");
    }
    void LogPurchase(const std::string& currency, float amount, const std::string& itemCategory,
                     const std::string& itemId, const std::string& cartType) override {
        // std::to_string writes a float with six decimals, so 4.99f is expected as "4.990000".
        Note("LogPurchase " + currency + " " + std::to_string(amount) + " " + itemCategory + " " +
             itemId + " " + cartType);
    }
    void LogCustomEvent(const std::string& parameter,
                        const std::vector<std::string>& args) override {
        std::string joined;
        // Each argument gets its own brackets, so {"a", "b"} gives "[a][b]" and differs from the
        // single argument "ab".
        for (const auto& arg : args) joined += "[" + arg + "]";
        Note("LogCustomEvent " + parameter + " " + joined);
    }

private:
    // Uses the same log as the hub; that is what puts both kinds of line into one sequence.
    void Note(const std::string& call) { engine::Log::Info(name_ + " " + call); }
    std::string name_;
};

class LogManagerTest : public ::testing::Test {
protected:
    // The hub after its creation step, with the four back-ends replaced by journal ones;
    // its start step runs on the first frame.
    LogManager& CreateHubWithJournalBackEnds() {
        LogManager& hub = scene_.CreateObject("LogManager").AddComponent<LogManager>();
        scene_.Load();
        // The swap falls between loading and the first frame: the start step then initializes the
        // journal back-ends, and those put in by the creation step are dropped before it reaches
        // them.
        hub.loggers.clear();
        for (const char* name : {"first", "second", "third", "fourth"}) {
            auto logger = std::make_unique<JournalLogger>(name);
            // The plain pointer is taken before the move, after which the hub owns the logger. It
            // stays valid only while the hub keeps that logger in its list.
            journal_.push_back(logger.get());
            hub.loggers.push_back(std::move(logger));
        }
        return hub;
    }

    // The same hub after its start step.
    LogManager& StartedHubWithJournalBackEnds() {
        LogManager& hub = CreateHubWithJournalBackEnds();
        // The start step writes its lines here, so a test interested only in later events clears
        // the log after calling this.
        scene_.Frame(1.0 / 60);
        return hub;
    }

    // Without a level, the texts include error lines as well as plain ones, in the order written.
    std::vector<std::string> Lines() const { return log_->Texts(); }

    engine::Scene scene_;
    // Not owned, and in the hub's order: journal_[0] is "first" and journal_[3] is "fourth".
    std::vector<JournalLogger*> journal_;
    // Installed while the fixture is built, so the lines of the hub's creation step are caught
    // too.
    std::shared_ptr<engine::LogCapture> log_ = engine::LogCapture::Install();

    // Runs before the members are destroyed, so whatever is logged while the scene goes away is no
    // longer caught.
    void TearDown() override { log_->Uninstall(); }
};

TEST_F(LogManagerTest, StartUpFillsTheFourBackEndsInOrderAndInitializesThemOneAfterTheOther) {
    LogManager& hub = scene_.CreateObject("LogManager").AddComponent<LogManager>();
    scene_.Load();
    scene_.Frame(1.0 / 60);

    EXPECT_EQ(LogManager::instance.Get(), &hub);
    EXPECT_TRUE(hub.isInitialized.Value());
    // The texts must match to the character, including the two spaces in "Logmanager  Start". Each
    // "Initialized:" line comes before the next back-end's, which shows that they are brought up
    // in turn.
    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           "Logmanager AWAKE",
                           "Logmanager Set Default Variables",
                           "Logmanager  Start",
                           "Initialize Started...",
                           "Initialized:GALogger",
                           "Initialized:FacebookLogger",
                           "ByteBrewLogger Initialized",
                           "Initialized:ByteBrewLogger",
                           "Initialized:TenjinLogger",
                           "Logs Initialize Completed Successfully...",
                           "Logmanager  Start end",
                       }));
}

TEST_F(LogManagerTest, IsInitializedTurnsTrueOnlyAfterTheLastBackEndReturned) {
    LogManager& hub = CreateHubWithJournalBackEnds();
    std::vector<bool> seen;
    // The subscription reports the current value at once, which accounts for the leading false in
    // the list expected below; the single true after it shows that the value changes once.
    auto subscription =
        hub.isInitialized.Subscribe([&seen](const bool& value) { seen.push_back(value); });
    // Starts as true so that the check below also fails if the hook never runs.
    bool valueDuringLastInitialize = true;
    // The fourth back-end is the last, so this reads the value at the latest moment at which it
    // must still be false.
    journal_[3]->onInitialize = [&] { valueDuringLastInitialize = hub.isInitialized.Value(); };

    scene_.Frame(1.0 / 60);

    EXPECT_FALSE(valueDuringLastInitialize);
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

TEST_F(LogManagerTest, AdEventsReachEveryBackEndInOrderEachFollowedByItsPlacementLine) {
    LogManager& hub = StartedHubWithJournalBackEnds();
    // Drops the creation and start-up lines, leaving just what the ad event writes.
    log_->Clear();

    hub.LogAd(Type::interstatial, Action::show, "AutoInGame");

    // The hub writes the placement line after each back-end and not once at the end, so four
    // back-ends give eight lines.
    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           "first LogAd interstatial show [AutoInGame]",
                           "AutoInGame ad placement",
                           "second LogAd interstatial show [AutoInGame]",
                           "AutoInGame ad placement",
                           "third LogAd interstatial show [AutoInGame]",
                           "AutoInGame ad placement",
                           "fourth LogAd interstatial show [AutoInGame]",
                           "AutoInGame ad placement",
                       }));
}

TEST_F(LogManagerTest, PlacementsLongerThanSixtyFourCharactersAreCut) {
    LogManager& hub = StartedHubWithJournalBackEnds();
    const std::string sixtyFour(64, 'p');
    struct Case {
        std::string placement;
        std::string delivered;
    };
    // The last case shows that characters are counted, not bytes: 63 letters and one two-byte
    // character make 64 characters in 65 bytes. All of them are kept and only the "q" goes; a cut
    // at 64 bytes would split the two-byte character.
    for (const Case& c :
         {Case{sixtyFour, sixtyFour}, Case{sixtyFour + "q", sixtyFour}, Case{"", ""},
          Case{std::string(63, 'p') + "\xC3\xB6" + "q", std::string(63, 'p') + "\xC3\xB6"}}) {
        log_->Clear();
        hub.LogAd(Type::banner, Action::clicked, c.placement);
        auto lines = Lines();
        // Four back-ends with two lines each. The assertion ends the test before the indexes 6 and
        // 7 below could run past a shorter list.
        ASSERT_EQ(lines.size(), 8u);
        EXPECT_EQ(lines[6], "fourth LogAd banner clicked [" + c.delivered + "]");
        EXPECT_EQ(lines[7], c.delivered + " ad placement");
    }
}

TEST_F(LogManagerTest, LevelStatePurchaseAndCustomEventsFanOutUnchangedInOrder) {
    LogManager& hub = StartedHubWithJournalBackEnds();
    log_->Clear();

    hub.LogLevelState(12, State::pass);
    hub.LogPurchase("USD", 4.99f, "bundle", "starter_pack", "store");
    hub.LogCustomEvent("CPromo Click", {"game_name=Puzzle", "url=https://example.com"});

    // Only the level state has a line of the hub's own. With three events for four back-ends, the
    // whole list is 1 + 3 * 4 = 13 lines.
    std::vector<std::string> expected{"L-State Log:pass"};
    for (const char* name : {"first", "second", "third", "fourth"})
        expected.push_back(std::string(name) + " LogLevelState 12 pass");
    for (const char* name : {"first", "second", "third", "fourth"})
        expected.push_back(std::string(name) +
                           " LogPurchase USD 4.990000 bundle starter_pack store");
    for (const char* name : {"first", "second", "third", "fourth"})
        expected.push_back(
            std::string(name) +
            " LogCustomEvent CPromo Click [game_name=Puzzle][url=https://example.com]");
    EXPECT_EQ(Lines(), expected);
}

TEST_F(LogManagerTest, AnEventSentBeforeTheStartStepBringsTheBackEndsUpFirst) {
    LogManager& hub = CreateHubWithJournalBackEnds();
    log_->Clear();

    // No frame has run, so the start step is still due. The call has to run it in full first:
    // "Logmanager  Start end" comes before the event's own line in the list below.
    hub.LogLevelState(3, State::start);

    EXPECT_TRUE(hub.isInitialized.Value());
    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           "Logmanager  Start", "Initialize Started...", "first Initialize",
                           "Initialized:JournalLogger", "second Initialize",
                           "Initialized:JournalLogger", "third Initialize",
                           "Initialized:JournalLogger", "fourth Initialize",
                           "Initialized:JournalLogger", "Logs Initialize Completed Successfully...",
                           "Logmanager  Start end", "L-State Log:start",
                           "first LogLevelState 3 start", "second LogLevelState 3 start",
                           "third LogLevelState 3 start", "fourth LogLevelState 3 start"}));
    log_->Clear();
    // The frame on which the start step would normally run; having run already, it must not
    // initialize the back-ends again.
    scene_.Frame(1.0 / 60);
    EXPECT_FALSE(log_->Contains("Initialize Started...")) << "start-up runs once";
}

TEST_F(LogManagerTest, AFailingBackEndIsLoggedAndTheOthersStillReceiveTheCall) {
    LogManager& hub = StartedHubWithJournalBackEnds();
    // Set on the second of four, so that there are back-ends both before and after the failing
    // one.
    journal_[1]->throwOnLevelState = true;
    log_->Clear();

    hub.LogLevelState(12, State::fail);

    // The second back-end noted its call before throwing, so its line stands ahead of the error.
    // The error gives the type, the method and the exception's text, and the third and fourth
    // calls follow it.
    EXPECT_EQ(Lines(),
              (std::vector<std::string>{
                  "L-State Log:fail", "first LogLevelState 12 fail", "second LogLevelState 12 fail",
                  "JournalLogger LogLevelState failed: sdk down", "third LogLevelState 12 fail",
                  "fourth LogLevelState 12 fail"}));
    // The failure is the one line at error level; the calls and the hub's own line are below it.
    EXPECT_EQ(log_->Texts(engine::LogLevel::Error).size(), 1u);
}

TEST_F(LogManagerTest, ABackEndFailingToInitializeDoesNotHoldUpTheOthersOrIsInitialized) {
    LogManager& hub = CreateHubWithJournalBackEnds();
    // The first back-end fails, so all the others still have to be brought up after the exception.
    journal_[0]->onInitialize = [] { throw std::runtime_error("no network"); };
    log_->Clear();

    scene_.Frame(1.0 / 60);

    // True means that each back-end has had its turn, not that each succeeded. The difference
    // shows in the log: the failed one has no "Initialized:" line, and the closing line says "With
    // Errors".
    EXPECT_TRUE(hub.isInitialized.Value());
    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           "Logmanager  Start",
                           "Initialize Started...",
                           "first Initialize",
                           "JournalLogger Initialize failed: no network",
                           "second Initialize",
                           "Initialized:JournalLogger",
                           "third Initialize",
                           "Initialized:JournalLogger",
                           "fourth Initialize",
                           "Initialized:JournalLogger",
                           "Logs Initialize Completed With Errors...",
                           "Logmanager  Start end",
                       }));
}

TEST_F(LogManagerTest, ASecondHubRemovesItselfAndInitializesNothing) {
    LogManager& first = CreateHubWithJournalBackEnds();
    LogManager& second = scene_.CreateObject("Duplicate").AddComponent<LogManager>();
    // Checked before the frame, while the second hub still exists: it has not filled its list of
    // back-ends.
    EXPECT_TRUE(second.loggers.empty());
    log_->Clear();

    scene_.Frame(1.0 / 60);

    EXPECT_EQ(LogManager::instance.Get(), &first);
    // The whole object is gone after the frame, not just its component, and the instance is still
    // the first hub.
    EXPECT_EQ(scene_.Find("Duplicate"), nullptr);
    auto lines = Lines();
    // The first hub had not started before this frame, so the one line is its own and the second
    // added none.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Logmanager  Start"), 1);
}

// The real back-ends over the stand-ins, their lines kept in memory per SDK.
class LogManagerThroughStandInsTest : public LogManagerTest {
protected:
    // Kept as a constant because a test also searches the debug log for it.
    static constexpr const char* apiKey = "TESTKEYTESTKEYTESTKEYTESTKEYXXXX";

    void SetUp() override {
        // The version comes back as "progression01" in the progression events, and a key that is
        // set puts the attribution SDK in live mode.
        scene_.SetSettings(engine::Settings::FromJson(
            {{"app.version", "1.4.2"}, {"analytics.attributionApiKey", apiKey}}));
        // The stored level is what ad events carry until a level state is reported or a flow is
        // followed.
        scene_.prefs().SetInt("Level", 12);
        auto& sdks = scene_.GetSystem<sdk::AnalyticsSdks>();
        // Work that the SDKs post goes to the scene's main thread queue instead of running inside
        // the SDK call.
        sdk::Poster post = [this](std::function<void()> work) {
            scene_.mainThread().Post(std::move(work));
        };
        sdks.Use(std::make_shared<sdk::ProgressionAnalyticsStandIn>(
            Sink(progression_), sdk::RemoteConfigSource(), post));
        sdks.Use(std::make_shared<sdk::AppEventsStandIn>(Sink(appEvents_), post));
        sdks.Use(std::make_shared<sdk::CustomEventAnalyticsStandIn>(
            Sink(customEvents_), sdk::RemoteConfigSource(), post));
        sdks.Use(std::make_shared<sdk::InstallAttributionStandIn>(Sink(attribution_)));
    }

    static sdk::LineSink Sink(std::vector<std::string>& lines) {
        return [&lines](const std::string& line) { lines.push_back(line); };
    }

    std::vector<std::string> progression_, appEvents_, customEvents_, attribution_;
};

TEST_F(LogManagerThroughStandInsTest, EachSdkReceivesExactlyItsFormOfTheGamesEvents) {
    LogManager& hub = scene_.CreateObject("LogManager").AddComponent<LogManager>();
    scene_.Load();
    scene_.Frame(1.0 / 60);

    hub.LogLevelState(12, State::pass);
    hub.LogAd(Type::interstatial, Action::show, "AutoInGame");
    hub.LogPurchase("USD", 4.99f, "bundle", "starter_pack", "store");
    hub.LogCustomEvent("CPromo Click", {"game_name=Puzzle", "url=https://example.com/app"});

    // Ads and custom events leave no line here. The amount is in hundredths and has to be rounded:
    // 4.99f is slightly less than 4.99, so cutting off the fraction would give 498 instead of 499.
    EXPECT_EQ(
        progression_,
        (std::vector<std::string>{
            R"({"call":"Initialize","args":{}})",
            R"({"call":"SubscribeAdImpressions","args":{}})",
            R"({"call":"AddProgressionEvent","args":{"status":"Complete","progression01":"1.4.2","progression02":"00012"}})",
            R"({"call":"AddBusinessEvent","args":{"currency":"USD","amount":499,"itemType":"bundle","itemId":"starter_pack","cartType":"store"}})",
        }));
    // Init is called only after the SDK has answered that it is not initialized, and the state is
    // asked again before the event. Of the four events only the level state arrives.
    EXPECT_EQ(
        appEvents_,
        (std::vector<std::string>{
            R"({"call":"IsInitialized","args":{"result":false}})",
            R"({"call":"Init","args":{}})",
            R"({"call":"IsInitialized","args":{"result":true}})",
            R"({"call":"ActivateApp","args":{}})",
            R"({"call":"IsInitialized","args":{"result":true}})",
            R"({"call":"LogAppEvent","args":{"name":"level_pass","valueToSum":null,"parameters":{"level":12}}})",
        }));
    // One ad event becomes two calls, a custom event with the level added and an ad event of the
    // SDK's own. Arguments are joined with ";", and the purchase leaves no line.
    EXPECT_EQ(
        customEvents_,
        (std::vector<std::string>{
            R"({"call":"Initialize","args":{}})",
            R"({"call":"NewProgressionEvent","args":{"type":"Completed","environment":"Level","stage":"00012"}})",
            R"({"call":"NewCustomEvent","args":{"name":"Ad","value":"type=interstatial;action=show;placement=AutoInGame;level=12"}})",
            R"({"call":"TrackAdEvent","args":{"placementType":"interstatial","location":"AutoInGame"}})",
            R"({"call":"NewCustomEvent","args":{"name":"CPromo Click","value":"game_name=Puzzle;url=https://example.com/app"}})",
        }));
    // All four lines come from start-up; none of the game's events reaches this SDK.
    EXPECT_EQ(attribution_, (std::vector<std::string>{
                                R"({"call":"GetInstance","args":{"mode":"live"}})",
                                R"({"call":"SetAppStoreType","args":{"type":"googleplay"}})",
                                R"({"call":"Connect","args":{"mode":"live"}})",
                                R"({"call":"SubscribeAdImpressions","args":{}})",
                            }));
    for (const std::string& text : Lines()) EXPECT_EQ(text.find(apiKey), std::string::npos) << text;
}

TEST_F(LogManagerThroughStandInsTest, AdEventsCarryTheStoredLevelUntilALevelStateIsReported) {
    // Replaces the 12 stored by SetUp, before the hub exists to read it.
    scene_.prefs().SetInt("Level", 4);
    LogManager& hub = scene_.CreateObject("LogManager").AddComponent<LogManager>();
    scene_.Load();
    scene_.Frame(1.0 / 60);
    customEvents_.clear();

    hub.LogAd(Type::rewardedVideo, Action::closed, "Undo");
    hub.LogLevelState(5, State::start);
    hub.LogAd(Type::rewardedVideo, Action::closed, "Undo");

    // The same ad event is sent twice: it carries the stored 4 at first, and 5 once LogLevelState
    // has reported that level.
    EXPECT_EQ(
        customEvents_,
        (std::vector<std::string>{
            R"({"call":"NewCustomEvent","args":{"name":"Ad","value":"type=rewardedVideo;action=closed;placement=Undo;level=4"}})",
            R"({"call":"NewProgressionEvent","args":{"type":"Started","environment":"Level","stage":"00005"}})",
            R"({"call":"NewCustomEvent","args":{"name":"Ad","value":"type=rewardedVideo;action=closed;placement=Undo;level=5"}})",
        }));
}

TEST_F(LogManagerThroughStandInsTest, FollowingAFlowAdEventsCarryItsLevelEvenAfterASkip) {
    LogManager& hub = scene_.CreateObject("LogManager").AddComponent<LogManager>();
    auto& flow = scene_.CreateObject("Flow").AddComponent<testing_support::StandInLevelFlow>();
    flow.index.SetValue(12);
    hub.Follow(flow);
    scene_.Load();
    // No frame runs in this test; this call is what brings the back-ends up.
    hub.LogLevelState(12, State::start);
    flow.index.SetValue(13);  // a skip moves the index without a level event
    customEvents_.clear();

    hub.LogAd(Type::rewardedVideo, Action::closed, "Undo");

    // The stored level and the last reported one are both 12, so 13 can only have come from the
    // flow's index.
    EXPECT_EQ(
        customEvents_,
        (std::vector<std::string>{
            R"({"call":"NewCustomEvent","args":{"name":"Ad","value":"type=rewardedVideo;action=closed;placement=Undo;level=13"}})"}));
}

// The flow's level starts and ends reach the back-ends as level states, in the order they come.
TEST_F(LogManagerThroughStandInsTest, AFollowedFlowsLevelStartsAndEndsAreReported) {
    LogManager& hub = scene_.CreateObject("LogManager").AddComponent<LogManager>();
    auto& flow = scene_.CreateObject("Flow").AddComponent<testing_support::StandInLevelFlow>();
    hub.Follow(flow);
    scene_.Load();
    scene_.Frame(1.0 / 60);
    customEvents_.clear();

    flow.started.Emit(7);
    // The flag tells whether the level was passed: false is reported as "Failed", true as
    // "Completed".
    flow.ended.Emit({7, false});
    flow.started.Emit(7);
    flow.ended.Emit({7, true});

    EXPECT_EQ(
        customEvents_,
        (std::vector<std::string>{
            R"({"call":"NewProgressionEvent","args":{"type":"Started","environment":"Level","stage":"00007"}})",
            R"({"call":"NewProgressionEvent","args":{"type":"Failed","environment":"Level","stage":"00007"}})",
            R"({"call":"NewProgressionEvent","args":{"type":"Started","environment":"Level","stage":"00007"}})",
            R"({"call":"NewProgressionEvent","args":{"type":"Completed","environment":"Level","stage":"00007"}})",
        }));
}

TEST_F(LogManagerThroughStandInsTest, ALaunchsFirstLevelStartBeforeTheFirstFrameReachesEverySdk) {
    LogManager& hub = scene_.CreateObject("LogManager").AddComponent<LogManager>();
    scene_.Load();

    hub.LogLevelState(0, State::start);  // as the flow does before the first frame

    // Gives an empty text for an empty list, so an SDK that received nothing fails its comparison
    // instead of reading past the list.
    auto last = [](const std::vector<std::string>& lines) {
        return lines.empty() ? std::string() : lines.back();
    };
    EXPECT_EQ(
        last(progression_),
        R"({"call":"AddProgressionEvent","args":{"status":"Start","progression01":"1.4.2","progression02":"00000"}})");
    EXPECT_EQ(
        last(appEvents_),
        R"({"call":"LogAppEvent","args":{"name":"level_start","valueToSum":null,"parameters":{"level":0}}})");
    EXPECT_EQ(
        last(customEvents_),
        R"({"call":"NewProgressionEvent","args":{"type":"Started","environment":"Level","stage":"00000"}})");
    EXPECT_EQ(last(attribution_), R"({"call":"SubscribeAdImpressions","args":{}})")
        << "initialized before the event, which it ignores";
    // Together with the last lines above, this shows that initialization came before the event and
    // not after it.
    EXPECT_EQ(progression_.front(), R"({"call":"Initialize","args":{}})");
    EXPECT_EQ(customEvents_.front(), R"({"call":"Initialize","args":{}})");
}

TEST_F(LogManagerThroughStandInsTest, WithEmptySettingsTheAttributionSdkRunsInTestMode) {
    // Replaces the settings from SetUp before the hub is created, so no attribution key is found
    // and the mode becomes "test" instead of "live".
    scene_.SetSettings(engine::Settings());
    scene_.CreateObject("LogManager").AddComponent<LogManager>();
    scene_.Load();
    scene_.Frame(1.0 / 60);

    ASSERT_FALSE(attribution_.empty());
    EXPECT_EQ(attribution_.front(), R"({"call":"GetInstance","args":{"mode":"test"}})");
}

}  // namespace
}  // namespace game
