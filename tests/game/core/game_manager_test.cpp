/*
 * Drives a complete game built by GameTestScene and checks how its central controller takes a
 * player through launches, levels, stages, settings and interstitials. Each test builds a scene
 * from options, calls the controller or the level manager directly, then reads the result from the
 * level state, the preferences, the boards, the panels or the captured log. Preferences are looked
 * at in two ways: through the running game's store, and through a second store opened on the same
 * file, which tells a value merely set from one already saved. The log lives across relaunches
 * within a test, so it is cleared before a step whose own lines matter. Timed behaviour is
 * advanced by running frames, and ads are closed by hand when a scripted ad source is installed.
 */
#include "game/core/game_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/log/log.h"
#include "engine/pool/object_pool.h"
#include "engine/present/audio_listener.h"
#include "engine/present/particle_effect.h"
#include "engine/present/ui_text.h"
#include "engine/storage/prefs_store.h"
#include "game/ads/ad_manager.h"
#include "game/analytics/i_logger.h"
#include "game/analytics/log_manager.h"
#include "game/core/level.h"
#include "game/core/level_manager.h"
#include "game/economy/economy.h"
#include "game/scene/game_test_scene.h"
#include "game/ui/ui_manager.h"
#include "support/test_support.h"

using namespace testing_support;
using State = game::Enums::LevelState;

namespace {

struct GameManagerTest : GameTest {};

// The listener volume is the audible effect of the sound setting: the tests expect 1 while it is
// on and 0 while it is off.
float MasterVolume(engine::Scene& scene) {
    return scene.GetSystem<engine::AudioListener>().volume();
}

// What a separate reader of the preferences file sees: only what has been saved.
int SavedInt(const std::filesystem::path& file, const char* key) {
    // The fallback of -1 tells a key that was not saved from one saved as 0, which is a real value
    // for a setting switched off.
    return engine::PrefsStore::Open(file).GetInt(key, -1);
}

// Gives the index of the first line equal to the whole text, or the number of lines when there is
// none. A missing line therefore ranks after every present one, so an order check needs a separate
// check that both lines exist.
std::size_t LinePosition(const engine::LogCapture& log, const std::string& text) {
    std::vector<std::string> texts = log.Texts();
    return static_cast<std::size_t>(std::find(texts.begin(), texts.end(), text) - texts.begin());
}

// A back-end that keeps the level states the hub hands it.
class LevelStateRecorder : public game::ILogger {
public:
    // Keeps a reference to the caller's list, because the recorder itself is handed over to the
    // log manager and the test still has to read what was recorded.
    explicit LevelStateRecorder(std::vector<std::pair<int, State>>& states) : states_(states) {}
    void Initialize() override {}
    void LogAd(game::Enums::AdType, game::Enums::AdAction, const std::string&) override {}
    void LogLevelState(int level, State state) override { states_.emplace_back(level, state); }
    void LogPurchase(const std::string&, float, const std::string&, const std::string&,
                     const std::string&) override {}
    void LogCustomEvent(const std::string&, const std::vector<std::string>&) override {}

private:
    std::vector<std::pair<int, State>>& states_;
};

}  // namespace

TEST_F(GameManagerTest, FirstLaunchCountsOneOpeningAndStoresBothSettingsAsOn) {
    GameTestScene run(Levels(3));
    game::GameManager& manager = *run.game().gameManager();
    EXPECT_EQ(manager.openCount(), 1);
    EXPECT_EQ(run.prefs().GetInt("OpenCount"), 1);
    EXPECT_TRUE(manager.soundEnabled.Value());
    EXPECT_TRUE(manager.hapticEnabled.Value());
    // With -1 as the fallback, a result of 1 shows that the launch wrote the key, not just that
    // the setting is on by default.
    EXPECT_EQ(run.prefs().GetInt("sound", -1), 1);
    EXPECT_EQ(run.prefs().GetInt("haptic", -1), 1);
    EXPECT_EQ(manager.levelState.Value(), State::pause);
    EXPECT_TRUE(log->Contains("1 Open Count"));
    EXPECT_TRUE(log->Contains("Sound EnabledTrue"));
    // Both lines were found above, so neither position is the past-the-end value and the
    // comparison really is about order.
    EXPECT_LT(LinePosition(*log, "1 Open Count"), LinePosition(*log, "Sound EnabledTrue"))
        << "the stored values are read before the listeners attach";
    EXPECT_FLOAT_EQ(MasterVolume(run.scene()), 1.0f);
}

TEST_F(GameManagerTest, SettingsAndLaunchCountAreSavedAtOnceTheLevelIndexAtTheNextSave) {
    GameTestOptions options = SavedLevels(3);
    // The options are copied here, not moved, because prefsFile is needed again for reading the
    // file from outside.
    GameTestScene run(options);
    EXPECT_EQ(SavedInt(options.prefsFile, "OpenCount"), 1);
    EXPECT_EQ(SavedInt(options.prefsFile, "sound"), 1);
    EXPECT_EQ(SavedInt(options.prefsFile, "haptic"), 1);

    run.game().levelManager()->currentLevelIndex.SetValue(2);
    run.game().levelManager()->StartLevel();
    // The start puts 2 into the running game's store, while the file still lacks the key and gives
    // the fallback of -1.
    EXPECT_EQ(run.prefs().GetInt("Level"), 2);
    EXPECT_EQ(SavedInt(options.prefsFile, "Level"), -1) << "the start itself does not save";

    // Changing a setting saves the store as a whole, so the pending level index reaches the file
    // together with the haptic value.
    run.game().gameManager()->hapticEnabled.SetValue(false);
    EXPECT_EQ(SavedInt(options.prefsFile, "haptic"), 0);
    EXPECT_EQ(SavedInt(options.prefsFile, "Level"), 2) << "carried by the next save";
}

TEST_F(GameManagerTest, ThirdLaunchReadsThreeOpenings) {
    GameTestOptions options = SavedLevels(1);
    // Building the scene is the first launch, so the two relaunches below bring the count to 2 and
    // then 3.
    GameTestScene run(std::move(options));
    run.Relaunch();
    log->Clear();
    run.Relaunch();
    EXPECT_EQ(run.game().gameManager()->openCount(), 3);
    EXPECT_EQ(run.prefs().GetInt("OpenCount"), 3);
    EXPECT_TRUE(log->Contains("3 Open Count"));
}

// Each row stores a value near the int maximum, relaunches, performs one step and checks both the
// result and whether a warning was logged. From one below the maximum, the raise lands exactly on
// it without a warning; from the maximum, the value stays put and the warning appears.
TEST_F(GameManagerTest, StoredCountersAtTheIntLimitStopThereInsteadOfOverflowing) {
    constexpr int kMax = std::numeric_limits<int>::max();
    using Step = std::function<void(GameTestScene&)>;
    // The OpenCount rows need no step, since the relaunch itself is what raises the counter.
    const Step none = [](GameTestScene&) {};
    const Step nextLevel = [](GameTestScene& run) { run.game().gameManager()->StartNextLevel(); };
    const Step skip = [](GameTestScene& run) { run.game().gameManager()->SkipLevel(); };
    const auto launches = [](GameTestScene& run) { return run.game().gameManager()->openCount(); };
    const auto index = [](GameTestScene& run) {
        return run.game().levelManager()->currentLevelIndex.Value();
    };
    struct Case {
        std::string name;
        // The key also selects the closing check of the loop: the stored number for OpenCount, the
        // level label for Level.
        const char* key;
        int stored;
        Step step;
        std::function<int(GameTestScene&)> value;
        int expected;
        bool warns;  // "at its limit"
    };
    const Case table[] = {
        {"launch below the limit", "OpenCount", kMax - 1, none, launches, kMax, false},
        {"launch at the limit", "OpenCount", kMax, none, launches, kMax, true},
        {"next level below the limit", "Level", kMax - 1, nextLevel, index, kMax, false},
        {"next level at the limit", "Level", kMax, nextLevel, index, kMax, true},
        {"skip at the limit", "Level", kMax, skip, index, kMax, true},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        // A new folder for each row keeps one row's stored counters from reaching the next. It is
        // declared before the scene, so it is destroyed after the scene that uses a file inside
        // it.
        TempDir folder;
        GameTestOptions options = Levels(3);
        options.prefsFile = folder / "prefs.db";
        GameTestScene run(std::move(options));
        // Written after the first launch, so that launch's own count is replaced and the relaunch
        // below starts from exactly the stored value.
        run.prefs().SetInt(c.key, c.stored);
        // Drops the lines of the first launch, so a warning found later comes from the relaunch or
        // from the step.
        log->Clear();
        run.Relaunch();
        c.step(run);

        EXPECT_EQ(c.value(run), c.expected);
        std::vector<std::string> texts = log->Texts();
        EXPECT_EQ(std::any_of(texts.begin(), texts.end(),
                              [](const std::string& text) {
                                  return text.find("at its limit") != std::string::npos;
                              }),
                  c.warns);
        // The label shows the index plus one. At the maximum index, 2147483647, that is
        // 2147483648, which no longer fits a 32-bit int, so the sum must be made in a wider type
        // or the label would show a negative number.
        if (std::string(c.key) == "OpenCount")
            EXPECT_EQ(run.prefs().GetInt(c.key), c.expected);
        else
            EXPECT_EQ(run.game().uiManager()->levelText->text(), "LEVEL 2147483648");
    }
}

TEST_F(GameManagerTest, SoundTurnedOffStaysOffAfterARelaunch) {
    GameTestOptions options = SavedLevels(1);
    GameTestScene run(std::move(options));
    // One change must reach three places, checked in turn: the stored value, the listener volume
    // and the log.
    run.game().gameManager()->soundEnabled.SetValue(false);
    EXPECT_EQ(run.prefs().GetInt("sound"), 0);
    EXPECT_FLOAT_EQ(MasterVolume(run.scene()), 0.0f);
    EXPECT_TRUE(log->Contains("Sound EnabledFalse"));

    run.Relaunch();
    EXPECT_FALSE(run.game().gameManager()->soundEnabled.Value());
    // The relaunch has to apply the stored value to the listener as well as read it back;
    // otherwise the setting would say off while sound still played.
    EXPECT_FLOAT_EQ(MasterVolume(run.scene()), 0.0f);
    EXPECT_TRUE(run.game().gameManager()->hapticEnabled.Value());
}

TEST_F(GameManagerTest, HapticsTurnedOffStayOffAfterARelaunch) {
    GameTestOptions options = SavedLevels(1);
    GameTestScene run(std::move(options));
    // The mirror of the sound test. Checking the other setting after the relaunch shows that the
    // two keys are kept apart.
    run.game().gameManager()->hapticEnabled.SetValue(false);
    EXPECT_EQ(run.prefs().GetInt("haptic"), 0);
    run.Relaunch();
    EXPECT_FALSE(run.game().gameManager()->hapticEnabled.Value());
    EXPECT_TRUE(run.game().gameManager()->soundEnabled.Value());
}

TEST_F(GameManagerTest, StoredSettingOtherThanOneReadsAsOff) {
    GameTestOptions options = SavedLevels(1);
    {
        // The inner scope ends this store's life before the scene opens the same file, and the
        // explicit Save puts the value there for the launch to find.
        auto prefs = engine::PrefsStore::Open(options.prefsFile);
        prefs.SetInt("sound", 2);
        prefs.Save();
    }
    GameTestScene run(std::move(options));
    EXPECT_FALSE(run.game().gameManager()->soundEnabled.Value());
    // The launch does more than read 2 as off: the store holds 0 afterwards, so the odd value does
    // not survive.
    EXPECT_EQ(run.prefs().GetInt("sound"), 0);
}

TEST_F(GameManagerTest, StartGameBuildsTheCurrentLevelAndStartsPlay) {
    GameTestScene run(Levels(3));
    // StartGame takes no index and plays whichever one is current, so the choice has to be made
    // beforehand.
    run.game().levelManager()->currentLevelIndex.SetValue(1);
    log->Clear();
    run.game().gameManager()->StartGame();
    EXPECT_EQ(run.game().gameManager()->levelState.Value(), State::start);
    EXPECT_TRUE(run.game().levels()[1]->gameObject().activeSelf());
    EXPECT_EQ(run.game().levels()[1]->totalPins(), 2);
    EXPECT_TRUE(log->Contains("L-State Log:start"));
}

TEST_F(GameManagerTest, StartLevelPlaysTheChosenIndex) {
    GameTestScene run(Levels(3));
    // Unlike StartGame, this call sets the current index itself, and the start then stores it
    // under Level.
    run.game().gameManager()->StartLevel(2);
    EXPECT_EQ(run.game().levelManager()->currentLevelIndex.Value(), 2);
    EXPECT_EQ(run.game().gameManager()->levelState.Value(), State::start);
    EXPECT_TRUE(run.game().levels()[2]->gameObject().activeSelf());
    EXPECT_EQ(run.prefs().GetInt("Level"), 2);
}

TEST_F(GameManagerTest, StartLevelWhileABoardIsShownTearsThatBoardDownFirst) {
    // Two boards on the same pin places, so that a board left standing would meet the dispenser.
    GameTestOptions options;
    // Each picture is four cells by one, giving four pins on a board. Both tests below for
    // standing pins and met pins rest on that size.
    options.levels = {MakeLevel("Level_A", FilledPicture(4, 1, colours::Red)),
                      MakeLevel("Level_B", FilledPicture(4, 1, colours::Red))};
    GameTestScene run(std::move(options));
    // Level_A resumes with two beads laid.
    run.prefs().SetString("LevelState", R"({"levelID":0,"wrongItems":null,"followerPercent":1,)"
                                        R"("itemCount":2,"levelName":"Level_A"})");
    game::GameManager& manager = *run.game().gameManager();
    manager.StartGame();
    engine::ObjectPool& pools = run.scene().GetSystem<engine::ObjectPool>();
    // An ASSERT, because the rest proves nothing unless the first board really resumed with the
    // two beads from the saved itemCount.
    ASSERT_EQ(pools.ActiveCount("Pin"), 2u);
    run.Frames(2);

    // No return to the menu comes in between, so this call alone must clear the first board. If
    // its back pins stayed, the pool would count 8 active instead of 4.
    manager.StartLevel(1);
    std::vector<game::Level*> levels = run.game().levels();
    EXPECT_FALSE(levels[0]->gameObject().activeSelf());
    EXPECT_EQ(levels[0]->totalPins(), 0);
    EXPECT_TRUE(levels[1]->gameObject().activeSelf());
    EXPECT_EQ(pools.ActiveCount("BackPin"), 4u) << "only the new board's pins stand";
    EXPECT_EQ(pools.ActiveCount("Pin"), 0u) << "the old board's beads went back";

    // The probe sits on the dispenser and gathers the pins it meets while the button is held for
    // 60 frames. Comparing with the full child list catches a pin left over from the old board as
    // well as one of the new board that was missed.
    auto& contacts = run.game().dispenser()->AddComponent<PinContacts>();
    run.PressButton(0);
    run.Frames(60);
    run.ReleasePointer();
    run.Frames(1);
    EXPECT_EQ(contacts.met, levels[1]->pinParent->children()) << "only the shown board answers";
}

TEST_F(GameManagerTest, ReachingIndexTwoGrantsATicketAndOpensTheFortunePanel) {
    struct Case {
        int from;
        int tickets;
        bool fortune;
    };
    // The reward depends on the index reached, not the one left: 1 leads to 2 and pays, while 0
    // leads to 1 and 2 leads to 3 without reward. The last row goes from 31 to 32 in a catalogue
    // of 30, where 32 modulo 30 is again 2, so a test on the wrapped number would pay a second
    // time.
    for (Case c : {Case{0, 0, false}, Case{1, 1, true}, Case{2, 0, false}, Case{31, 0, false}}) {
        SCOPED_TRACE("from index " + std::to_string(c.from));
        GameTestScene run(Levels(30));
        run.game().levelManager()->currentLevelIndex.SetValue(c.from);
        run.game().gameManager()->StartGame();
        run.game().gameManager()->StartNextLevel();
        EXPECT_EQ(run.game().levelManager()->currentLevelIndex.Value(), c.from + 1);
        EXPECT_EQ(run.game().gameManager()->levelState.Value(), State::pause);
        // Slot 3 of the economy is where the tickets are counted.
        EXPECT_EQ(run.game().economy()->currentEconomy[3], c.tickets);
        EXPECT_EQ(run.game().uiManager()->fortunePanel->activeSelf(), c.fortune);
    }
}

TEST_F(GameManagerTest, LevelStatesAreReportedWithTheProgressionIndex) {
    GameTestScene run(Levels(3));
    std::vector<std::pair<int, State>> reported;
    run.game().logManager()->loggers.push_back(std::make_unique<LevelStateRecorder>(reported));
    game::GameManager& manager = *run.game().gameManager();
    // Index 7 lies beyond the three levels of the catalogue, so a report that used a position
    // within it could not match the expected 7.
    run.game().levelManager()->currentLevelIndex.SetValue(7);
    manager.StartGame();
    manager.EndGame(false);
    manager.Restart();
    manager.EndGame(true);
    manager.StartNextLevel();
    manager.SkipLevel();
    manager.ReturnBackToMenu();
    // Seven calls give five reports. The last three calls add a single entry between them, for
    // index 8, so returning to the menu and pausing are not reported as states of their own.
    std::vector<std::pair<int, State>> expected{{7, State::start},
                                                {7, State::fail},
                                                {7, State::start},
                                                {7, State::pass},
                                                {8, State::start}};
    EXPECT_EQ(reported, expected) << "the index itself, not its catalogue position";
}

// Each step of the flow that may wait for an interstitial, with the one switch that allows it.
TEST_F(GameManagerTest, EachFlowStepWaitsForAnInterstitialOnlyUnderItsOwnSwitch) {
    using Run = GameTestScene;
    // One row describes a step: prepare brings the game to the point where the step makes sense,
    // act performs it, and wentOn looks for an effect that appears once the step has carried on
    // past the ad.
    struct Case {
        const char* step;
        const char* ownSwitch;
        // True when the step consults the pacing gate before making a request. A step that
        // requests straight away leaves the request line in the log even if it is refused, which
        // is how the last block below tells them apart.
        bool asksCanShowFirst;
        std::function<void(Run&)> prepare;
        std::function<void(Run&)> act;
        std::function<bool(Run&)> wentOn;
    };
    // The return type is spelled out because a deduced one would drop the reference and ask for a
    // copy of the controller.
    auto gameOf = [](Run& run) -> game::GameManager& { return *run.game().gameManager(); };
    auto indexOf = [](Run& run) { return run.game().levelManager()->currentLevelIndex.Value(); };
    auto startGame = [gameOf](Run& run) { gameOf(run).StartGame(); };
    // Five steps share four switches: StartNextLevel and StartLevel both depend on the
    // level-end-after one. StartLevel needs no preparation because it chooses its own level, and
    // it uses index 2 so that its effect differs from the starting index of 0.
    const std::vector<Case> cases{
        {"EndStage", "ads.showAdsOnStageEndBefore", true, startGame,
         [gameOf](Run& run) { gameOf(run).EndStage(true, false); },
         [gameOf](Run& run) { return gameOf(run).LevelCompleteParticle->isPlaying(); }},
        {"EndGame", "ads.showAdsOnLevelEndBefore", false, startGame,
         [gameOf](Run& run) { gameOf(run).EndGame(true); },
         [gameOf](Run& run) { return gameOf(run).levelState.Value() == State::pass; }},
        {"StartNextLevel", "ads.showAdsOnLevelEndAfter", true, startGame,
         [gameOf](Run& run) { gameOf(run).StartNextLevel(); },
         [indexOf](Run& run) { return indexOf(run) == 1; }},
        {"StartLevel", "ads.showAdsOnLevelEndAfter", true, [](Run&) {},
         [gameOf](Run& run) { gameOf(run).StartLevel(2); },
         [indexOf](Run& run) { return indexOf(run) == 2; }},
        {"StartNextStage", "ads.showAdsOnStageEndAfter", true, startGame,
         [](Run& run) { run.game().levelManager()->StartNextStage(); },
         [](Run& run) { return run.game().levelManager()->currentLevel()->currentStage == 2; }},
    };
    const std::vector<const char*> switches{
        "ads.showAdsOnStageEndBefore", "ads.showAdsOnStageEndAfter", "ads.showAdsOnLevelEndBefore",
        "ads.showAdsOnLevelEndAfter"};
    // Builds a separate game for each block, so an ad shown or a step taken in one cannot affect
    // the next. Switches not listed keep their default.
    auto launch = [](const std::vector<const char*>& on) {
        GameTestOptions options = Levels(3);
        for (const char* key : on) options.settings[key] = true;
        return std::make_unique<Run>(std::move(options));
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        {
            SCOPED_TRACE("own switch on, an interstitial ready");
            auto run = launch({c.ownSwitch});
            // Installed before the step runs, so that the request meets an ad that is ready and
            // the count starts from this block.
            ScriptedAds& ads = run->UseScriptedAds();
            c.prepare(*run);
            c.act(*run);
            EXPECT_EQ(ads.interstitialsShown, 1);
            EXPECT_FALSE(c.wentOn(*run)) << "waits for the ad";
            run->CloseInterstitial();
            EXPECT_TRUE(c.wentOn(*run));
        }
        {
            SCOPED_TRACE("every other switch on");
            // Turns on the three switches that do not belong to this step. With an ad ready and
            // none shown, none of the three can hold the step back.
            std::vector<const char*> others;
            for (const char* key : switches)
                if (std::string(key) != c.ownSwitch) others.push_back(key);
            auto run = launch(others);
            ScriptedAds& ads = run->UseScriptedAds();
            c.prepare(*run);
            c.act(*run);
            EXPECT_EQ(ads.interstitialsShown, 0);
            EXPECT_TRUE(c.wentOn(*run));
        }
        {
            SCOPED_TRACE("own switch on, the pacing gate refuses");
            auto run = launch({c.ownSwitch});
            ScriptedAds& ads = run->UseScriptedAds();
            game::AdManager& manager = *run->game().adManager();
            // Marks an ad as shown at this very moment, so no time has passed since the last one
            // and the gate refuses.
            manager.lastAdShownTime = manager.time().WallNow();
            c.prepare(*run);
            // Clears what the launch and the preparation logged, so a request line can come only
            // from the step itself.
            log->Clear();
            c.act(*run);
            EXPECT_EQ(ads.interstitialsShown, 0);
            EXPECT_TRUE(c.wentOn(*run)) << "goes on at once";
            EXPECT_EQ(log->Contains("interstatialtrying to show"), !c.asksCanShowFirst)
                << "only the level end requests without asking first";
        }
    }
}

TEST_F(GameManagerTest, EndGameWithTheSwitchOnAndNoAdFailsWithinTheCall) {
    GameTestOptions options = Levels(2);
    // The switch is on but no scripted ads are installed, so there is nothing to wait for. No
    // frame runs between the call and the checks, which means the outcome must be settled before
    // EndGame returns.
    options.settings["ads.showAdsOnLevelEndBefore"] = true;
    GameTestScene run(std::move(options));
    run.game().gameManager()->StartGame();
    run.game().gameManager()->EndGame(false);
    EXPECT_EQ(run.game().gameManager()->levelState.Value(), State::fail);
    EXPECT_TRUE(log->Contains("Oyun Bitti"));
    EXPECT_TRUE(log->Contains("L-State Log:fail"));
}

TEST_F(GameManagerTest, PassedLevelWaitsForTheInterstitialThenPlaysTheParticle) {
    GameTestOptions options = Levels(2);
    options.settings["ads.showAdsOnLevelEndBefore"] = true;
    GameTestScene run(std::move(options));
    ScriptedAds& ads = run.UseScriptedAds();
    game::GameManager& manager = *run.game().gameManager();
    manager.StartGame();
    // The whole end of the level is held back by the ad, state included, unlike the end of a
    // stage, where the state changes at once.
    manager.EndGame(true);
    EXPECT_EQ(ads.interstitialsShown, 1);
    EXPECT_EQ(manager.levelState.Value(), State::start) << "unchanged until the ad closes";

    run.CloseInterstitial();
    EXPECT_EQ(manager.levelState.Value(), State::pass);
    EXPECT_TRUE(manager.LevelCompleteParticle->isPlaying());
    EXPECT_TRUE(log->Contains("L-State Log:pass"));
}

TEST_F(GameManagerTest, StageEndIsAtOnceButItsPanelWaitsForTheInterstitial) {
    GameTestOptions options = Levels(2);
    options.settings["ads.showAdsOnStageEndBefore"] = true;
    GameTestScene run(std::move(options));
    run.UseScriptedAds();
    game::GameManager& manager = *run.game().gameManager();
    game::UiManager& ui = *run.game().uiManager();
    manager.StartGame();
    manager.EndStage(true, true);
    EXPECT_EQ(manager.levelState.Value(), State::stageend);

    // These 180 frames outlast the panel's two-second delay. If the delay ran from the stage end
    // instead of from the closing of the ad, the panel would be up by now.
    run.Frames(180);
    EXPECT_FALSE(ui.stageComplatePanel->activeSelf()) << "the ad is still showing";
    EXPECT_FALSE(manager.LevelCompleteParticle->isPlaying());

    run.CloseInterstitial();
    EXPECT_TRUE(manager.LevelCompleteParticle->isPlaying());
    // The two waits bracket the delay: at 60 frames a second, two seconds are 120 frames, so the
    // panel is still hidden after 110 and visible after 125.
    run.Frames(110);
    EXPECT_FALSE(ui.stageComplatePanel->activeSelf()) << "shown 2 s after the stage end UI";
    run.Frames(15);
    EXPECT_TRUE(ui.stageComplatePanel->activeSelf());
}

TEST_F(GameManagerTest, FailedStageShowsTheFailPanelAfterOneSecond) {
    GameTestScene run(Levels(2));
    game::GameManager& manager = *run.game().gameManager();
    manager.StartGame();
    manager.EndStage(false, true);
    // No switch is on, so the delay starts with the call. One second is 60 frames at that rate,
    // which lies between the 50 checked here and the 65 reached below.
    run.Frames(50);
    EXPECT_FALSE(run.game().uiManager()->stageFailPanel->activeSelf());
    run.Frames(15);
    EXPECT_TRUE(run.game().uiManager()->stageFailPanel->activeSelf());
    // The particle belongs to success, so a failed stage must leave it still.
    EXPECT_FALSE(manager.LevelCompleteParticle->isPlaying());
}

TEST_F(GameManagerTest, SkipWhileItsInterstitialShowsStillAdvancesAndPauses) {
    GameTestOptions options = Levels(6);
    options.settings["ads.showAdsOnStageEndBefore"] = true;
    GameTestScene run(std::move(options));
    ScriptedAds& ads = run.UseScriptedAds();
    game::GameManager& manager = *run.game().gameManager();
    game::LevelManager& levels = *run.game().levelManager();
    levels.currentLevelIndex.SetValue(4);
    manager.StartGame();
    // Fixes the starting point: the start stored 4, so the later checks can show that skipping
    // leaves the stored index alone.
    ASSERT_EQ(run.prefs().GetInt("Level"), 4);

    // The skip shows its ad but does not wait for it: the index, the pause and the teardown are
    // all checked while the ad is still open.
    manager.SkipLevel();
    EXPECT_EQ(ads.interstitialsShown, 1);
    EXPECT_EQ(manager.levelState.Value(), State::pause);
    EXPECT_EQ(levels.currentLevelIndex.Value(), 5);
    EXPECT_EQ(run.prefs().GetInt("Level"), 4) << "stored by the next start only";
    EXPECT_FALSE(run.game().levels()[4]->gameObject().activeSelf());
    EXPECT_FALSE(run.game().levels()[5]->gameObject().activeSelf()) << "nothing is built";

    // Closing the ad must not bring a stage-end flow back to life, so the state stays paused and
    // no completion panel opens.
    run.CloseInterstitial();
    EXPECT_EQ(manager.levelState.Value(), State::pause);
    EXPECT_FALSE(run.game().uiManager()->stageComplatePanel->activeSelf());
    // The new index reaches the store here, when the skipped-to level is actually started.
    manager.StartGame();
    EXPECT_EQ(run.prefs().GetInt("Level"), 5);
}

TEST_F(GameManagerTest, RestartDeletesTheSaveAndRebuildsTheBoard) {
    GameTestScene run(Levels(2));
    game::GameManager& manager = *run.game().gameManager();
    manager.StartGame();
    // Written after the board is built, so it does not affect the first start. If Restart left it
    // in place, the rebuilt board could resume from this half-finished save.
    run.prefs().SetString("LevelState", R"({"levelID":0,"wrongItems":null,"followerPercent":0.5,)"
                                        R"("itemCount":1,"levelName":"Level_0"})");
    manager.EndStage(false, false);
    manager.Restart();
    EXPECT_FALSE(run.prefs().HasKey("LevelState"));
    EXPECT_EQ(manager.levelState.Value(), State::start);
    EXPECT_TRUE(run.game().levels()[0]->gameObject().activeSelf());
    EXPECT_EQ(run.game().levels()[0]->totalPins(), 2);
}

TEST_F(GameManagerTest, ReturnBackToMenuTearsTheBoardDown) {
    GameTestScene run(Levels(2));
    game::GameManager& manager = *run.game().gameManager();
    manager.StartGame();
    manager.ReturnBackToMenu();
    EXPECT_EQ(manager.levelState.Value(), State::pause);
    EXPECT_FALSE(run.game().levels()[0]->gameObject().activeSelf());
    // Leaving for the menu drops the board but not the progress, so the same level is offered
    // again.
    EXPECT_EQ(run.game().levelManager()->currentLevelIndex.Value(), 0);
}

TEST_F(GameManagerTest, EmptyCatalogueLogsAnErrorAndNeverStarts) {
    // Default options carry no levels. The launch itself must survive that and report it once,
    // before anything is started.
    GameTestScene run(GameTestOptions{});
    game::GameManager& manager = *run.game().gameManager();
    EXPECT_TRUE(log->Contains("The level catalogue has no playable level"));
    // Clears the launch error, so the error checked below must come from StartGame.
    log->Clear();
    manager.StartGame();
    EXPECT_EQ(manager.levelState.Value(), State::pause);
    EXPECT_FALSE(log->Texts(engine::LogLevel::Error).empty());
    // None of these calls has a level to work on; each must return normally and leave the state
    // paused.
    manager.Restart();
    manager.StartNextLevel();
    manager.SkipLevel();
    manager.ReturnBackToMenu();
    EXPECT_EQ(manager.levelState.Value(), State::pause);
    // A few frames give anything the calls may have deferred a chance to run against the empty
    // catalogue.
    run.Frames(3);
}

TEST_F(GameManagerTest, DuplicateControllerIsRemovedWithoutCountingALaunch) {
    GameTestScene run(Levels(1));
    engine::GameObject& extra = run.scene().CreateObject("Second");
    extra.AddComponent<game::GameManager>();
    // One frame is run before checking, so the extra controller has gone through its removal.
    run.Frames(1);
    EXPECT_TRUE(log->Contains("GameManagerDestroyed"));
    EXPECT_EQ(run.prefs().GetInt("OpenCount"), 1);
    // The shared instance must still be the first controller, since the duplicate would leave a
    // dangling one if it had taken its place.
    EXPECT_EQ(&game::GameManager::Instance(), run.game().gameManager());
}
