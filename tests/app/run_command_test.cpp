// End-to-end runs of `beads run`: scripts played through the runner against the whole game,
// checked through the JSON dump it writes.

#include "app/headless/run_command.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/storage/prefs_store.h"
#include "support/test_support.h"

namespace app {
namespace {

using nlohmann::json;

// What one run left behind. When the dumped text is not valid JSON, dump holds nlohmann's
// discarded value instead of an object, so a test that doubts it asks is_discarded() before it
// looks up a key.
struct RunResult {
    int code = -1;
    json dump;
    std::string printed;  // standard output
    std::string errors;   // standard error, the log lines left out
    std::string terminal;  // standard error as it came
};

// Drops the lines that begin with one of the three log tags, so that checks on errors see only
// what the command itself said. A tag further along a line does not count, and each kept line ends
// in a line break even if the input's last one had none.
std::string WithoutLogLines(const std::string& text) {
    std::istringstream in(text);
    std::string kept;
    for (std::string line; std::getline(in, line);)
        if (line.rfind("[info]", 0) != 0 && line.rfind("[warning]", 0) != 0 &&
            line.rfind("[error]", 0) != 0)
            kept += line + "\n";
    return kept;
}

// Gives each test a temporary folder of its own for the data, the script and the dump. Runs within
// one test share the data folder, so a second Run is a second launch over what the first one
// saved; a test that wants a fresh start removes data() in between.
class RunCommandTest : public testing::Test {
protected:
    std::filesystem::path data() const { return folder_ / "data"; }
    std::string scriptFile() const { return (folder_ / "script.txt").string(); }

    // Runs the script (empty: none) with the options given, dumping to a file.
    RunResult Run(const std::string& script, RunOptions options = {}) {
        // A data folder set by the caller is overwritten, which keeps every run inside the
        // temporary folder.
        options.dataDir = data().string();
        if (!script.empty()) {
            // The unnamed stream is destroyed at the end of this statement, which flushes and
            // closes the file before the command opens it.
            std::ofstream(scriptFile()) << script;
            options.scriptPath = scriptFile();
        }
        // A test may choose its own path; "-" makes the dump come out on standard output, and it
        // is read from there below.
        if (options.dumpPath.empty()) options.dumpPath = (folder_ / "dump.json").string();
        RunResult result;
        // googletest allows one capture per stream at a time, so both are ended right after the
        // run, before another Run can begin.
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        result.code = RunCommand(options).Run();
        result.terminal = testing::internal::GetCapturedStderr();
        result.errors = WithoutLogLines(result.terminal);
        result.printed = testing::internal::GetCapturedStdout();
        std::string text =
            options.dumpPath == "-" ? result.printed : testing_support::ReadAll(options.dumpPath);
        // The last argument turns exceptions off: bad text gives a discarded value, and the test
        // can still show the run's errors.
        result.dump = json::parse(text, nullptr, false);
        return result;
    }

    // Puts a preference in place before the launch, as if an earlier run had saved it. The folder
    // has to be made first, since no run may have created it yet. The assertion returns from this
    // helper only; the calling test is marked as failed but goes on.
    void StoreInt(const char* key, int value) {
        std::filesystem::create_directories(data());
        engine::PrefsStore prefs = engine::PrefsStore::Open(data() / "prefs.db");
        prefs.SetInt(key, value);
        ASSERT_TRUE(prefs.Save());
    }

    testing_support::TempDir folder_;
};

// Holds the first level's two colours by turns, each too short to finish a colour run, so
// that every hold ends on a wrong bead or close to one.
std::string WrongHolds(int times) {
    // One round asks for 0.8 s of holding and 0.2 s of waiting, so the twelve rounds used below
    // ask for 9.6 s of holding in all, and three rounds for 2.4 s.
    std::string script;
    for (int i = 0; i < times; ++i)
        script += "hold button 0 0.4\nwait 0.1\nhold button 1 0.4\nwait 0.1\n";
    return script;
}

int CountWrong(const json& beads) {
    int wrong = 0;
    // The negated flag adds 1 for a wrong bead and 0 for a right one.
    for (const json& bead : beads) wrong += !bead["right"].get<bool>();
    return wrong;
}

TEST_F(RunCommandTest, PlaysAWholeFirstLevelAndDumpsWhereItEnded) {
    // The 60 is a limit and not a wait: the script goes on as soon as the state comes. The dump
    // shows the game at the script's end, so the 3 s after the pass leave time for the panel and
    // its labels.
    RunResult run = Run("play on\nuntil state pass within 60\nwait 3\n");
    ASSERT_EQ(run.code, 0) << run.errors;
    ASSERT_FALSE(run.dump.is_discarded());
    const json& dump = run.dump;
    EXPECT_EQ(dump["levelState"], "pass");
    EXPECT_EQ(dump["levelIndex"], 0);
    EXPECT_EQ(dump["realLevel"], 0);
    EXPECT_EQ(dump["levelName"], "Level_Heart");
    EXPECT_EQ(dump["labels"]["LevelMatchCompleteText"], "100% MATCH");
    EXPECT_TRUE(dump["panels"]["LevelCompletePanel"].get<bool>());
    EXPECT_FALSE(dump["panels"]["GameoverPanel"].get<bool>());
    EXPECT_EQ(dump["progressSlider"]["max"], dump["totalPins"]);
    EXPECT_EQ(dump["WrongNumber"], 0);
    EXPECT_GT(dump["currencies"]["Star"].get<int>(), 0) << "the combos paid";
    // The data folder was empty, so this launch is the first one counted.
    EXPECT_EQ(dump["prefs"]["OpenCount"], 1);
    // The label holds text and the currency a number, so the number is converted before the two
    // are compared.
    EXPECT_EQ(dump["labels"]["txtStar"], std::to_string(dump["currencies"]["Star"].get<int>()));
    // The log and the analytics stand-ins' records came along.
    bool sawPass = false;
    for (const json& line : dump["log"]) sawPass |= line == "info: L-State Log:pass";
    EXPECT_TRUE(sawPass);
    // The key is asked for first because looking up a missing key through a const json is not
    // allowed.
    ASSERT_TRUE(dump["analytics"].contains("progression_analytics.jsonl"));
    EXPECT_FALSE(dump["analytics"]["progression_analytics.jsonl"].empty());
}

TEST_F(RunCommandTest, WrongColoursFailALevelThatEndsAtNoMoreThanSixtyPercent) {
    StoreInt("Health", 100);  // enough health to finish the board on wrong beads
    // Twelve rounds fill the first board; a hold after the level has failed would land on the
    // game-over panel, whose retry button covers the colour buttons row.
    RunResult run = Run("tap btnStart\n" + WrongHolds(12) + "until state fail within 30\n");
    ASSERT_EQ(run.code, 0) << run.errors;
    const json& dump = run.dump;
    EXPECT_EQ(dump["levelState"], "fail");
    EXPECT_TRUE(dump["panels"]["GameoverPanel"].get<bool>());
    EXPECT_FALSE(dump["panels"]["LevelCompletePanel"].get<bool>());
    // Converted to a plain string here, so that the number can be read from its front.
    std::string shown = dump["labels"]["LevelMatchGameover"];
    ASSERT_NE(shown.find("% MATCH"), std::string::npos) << shown;
    // stoi reads the leading digits and stops at the percent sign: "60% MATCH" gives 60, which is
    // still a fail.
    EXPECT_LE(std::stoi(shown), 60) << shown;
    EXPECT_EQ(dump["levelIndex"], 0) << "a failed level is not passed on";
}

TEST_F(RunCommandTest, ALevelLeftByPauseQuitAndRelaunchComesBackWithTheSameBeads) {
    // Both runs begin with exactly these commands, so the first run's dump serves as the reference
    // for the second.
    const std::string laying = "tap btnStart\nhold button 0 2\nhold button 1 2\nwait 0.5\n";
    RunResult before = Run(laying);
    ASSERT_EQ(before.code, 0) << before.errors;
    const json beads = before.dump["beads"];
    // Two empty boards would be equal too, and a board of right beads would not show that wrong
    // colours are kept. These two checks make the comparison below mean something.
    ASSERT_GE(beads.size(), 3u);
    ASSERT_GE(CountWrong(beads), 1) << "the run lays wrong colours too";

    // The second run has to lay the beads itself from a fresh start; with the old folder it would
    // begin on the board the first run saved.
    std::filesystem::remove_all(data());
    RunResult after = Run(laying +
                          "app pause\nwait 1\napp resume\nwait 0.5\napp quit\nwait 5\n"
                          "app relaunch\nwait 0.5\ntap btnStart\nwait 0.5\n");
    ASSERT_EQ(after.code, 0) << after.errors;
    EXPECT_EQ(after.dump["levelState"], "start");
    // Compares the whole list, in order, with all that the dump says of each bead.
    EXPECT_EQ(after.dump["beads"], beads)
        << "the same beads, in the same colours, on the same pins";
    EXPECT_EQ(after.dump["currentIndex"], before.dump["currentIndex"]);
    EXPECT_EQ(after.dump["WrongNumber"], before.dump["WrongNumber"]);
    // The launch and the relaunch inside this one run make two; the reference run's launch went
    // with its folder.
    EXPECT_EQ(after.dump["prefs"]["OpenCount"], 2);
}

TEST_F(RunCommandTest, ASecondChanceWatchedToItsEndTakesTheWrongBeadsBack) {
    RunResult run = Run("tap btnStart\nwait 4\n" + WrongHolds(3) +
                        "until panel secondChancePanel within 10\n"
                        "tap btnRateNo\n"  // the rate-us card stands over the panel's control
                        "tap btnContinue\nwait 16\n");
    ASSERT_EQ(run.code, 0) << run.errors;
    const json& dump = run.dump;
    EXPECT_FALSE(dump["panels"]["secondChancePanel"].get<bool>());
    EXPECT_EQ(dump["WrongNumber"], 0);
    // The health is filled again, where the refused ad in the next test leaves it at 0.
    EXPECT_EQ(dump["health"], 3);
    EXPECT_EQ(dump["levelState"], "start");
    bool rewarded = false;
    // A record without an event reads as empty text and simply does not match.
    for (const json& record : dump["analytics"]["ads_mediation.jsonl"])
        rewarded |= record.value("event", "") == "rewarded.rewardReceived";
    EXPECT_TRUE(rewarded) << "the stand-in finished the ad by itself";
}

TEST_F(RunCommandTest, ARewardedAdTheScriptRefusesGivesNoSecondChance) {
    RunResult run = Run("ad auto off\ntap btnStart\nwait 4\n" + WrongHolds(3) +
                        "until panel secondChancePanel within 10\n"
                        "tap btnRateNo\ntap btnContinue\nwait 1\nad refuse\nwait 3\n");
    ASSERT_EQ(run.code, 0) << run.errors;
    EXPECT_TRUE(run.dump["panels"]["secondChancePanel"].get<bool>());
    EXPECT_EQ(run.dump["health"], 0);
}

TEST_F(RunCommandTest, TheDumpShowsTheIroningHintUntilTheFirstBeadIsPressed) {
    // The player is switched off as soon as the stage-complete panel shows, and the script taps
    // the next control itself. Left on, the player would go on to iron, and the hint would be gone
    // before the dump.
    const std::string toIroning =
        "level 1\nplay on\nuntil panel stageComplatePanel within 120\nplay off\nwait 2.5\n"
        "tap btnNextStage\nwait 1\n";
    RunResult atStart = Run(toIroning);
    ASSERT_EQ(atStart.code, 0) << atStart.errors;
    EXPECT_EQ(atStart.dump["stage"], 2);
    // Nothing is ironed yet, which is the condition for the hint to show.
    EXPECT_EQ(atStart.dump["progressSlider"]["value"], 0);
    EXPECT_TRUE(atStart.dump["panels"]["txtIronHint"].get<bool>());
    EXPECT_EQ(atStart.dump["labels"]["txtIronHint"], "Drag the iron over the beads");

    // The longer script has to walk the whole way to the ironing stage again from a fresh start.
    std::filesystem::remove_all(data());
    RunResult ironing = Run(toIroning + "play on\nwait 0.3\n");
    ASSERT_EQ(ironing.code, 0) << ironing.errors;
    ASSERT_EQ(ironing.dump["levelState"], "start");
    // Makes sure that at least one bead has been pressed, so that the hint is gone for that reason
    // and not because the stage never began.
    ASSERT_GE(ironing.dump["progressSlider"]["value"].get<float>(), 1.0f);
    EXPECT_FALSE(ironing.dump["panels"]["txtIronHint"].get<bool>());
}

TEST_F(RunCommandTest, ASkipGoesOnToTheNextLevel) {
    // Levels are counted from 0, so level 1 is the second one. The limit of 30 s covers the ad
    // that the skip shows first.
    RunResult run = Run("tap btnStart\nwait 4\ntap btnSkip\nuntil level 1 within 30\n");
    ASSERT_EQ(run.code, 0) << run.errors;
    EXPECT_EQ(run.dump["levelIndex"], 1);
    // The new level is up but waits for its start; it does not begin to play by itself.
    EXPECT_EQ(run.dump["levelState"], "pause");
}

TEST_F(RunCommandTest, WithoutAdFillASkipDoesNothing) {
    // Fill is turned off before the level starts, so no ad can be ready when the skip is tapped.
    // The 20 s give a skip that did go through time to show in the level index.
    RunResult run = Run("ad fill off\ntap btnStart\nwait 4\ntap btnSkip\nwait 20\n");
    ASSERT_EQ(run.code, 0) << run.errors;
    EXPECT_EQ(run.dump["levelIndex"], 0);
    EXPECT_EQ(run.dump["levelState"], "start");
    bool noFill = false;
    for (const json& record : run.dump["analytics"]["ads_mediation.jsonl"])
        noFill |= record.value("event", "") == "rewarded.loadFailed";
    // Shows that an ad was asked for and could not be loaded; an unchanged level alone could also
    // mean that the tap missed.
    EXPECT_TRUE(noFill);
}

TEST_F(RunCommandTest, StartsAtTheLevelAskedFor) {
    RunOptions options;
    // The option begins play on that level at once: the state below is "start" although the script
    // never taps the start control.
    options.level = 7;
    RunResult run = Run("wait 0.5\n", options);
    ASSERT_EQ(run.code, 0) << run.errors;
    EXPECT_EQ(run.dump["levelIndex"], 7);
    EXPECT_EQ(run.dump["levelState"], "start");

    // Runs in the same data folder after level 7 was played, so the script's own command has to
    // win over what that run left.
    RunResult scripted = Run("level 3\nwait 0.5\n");
    EXPECT_EQ(scripted.dump["levelIndex"], 3);
}

TEST_F(RunCommandTest, AutoplayPrintsALinePerLevelAndTheDumpAloneGoesToStandardOutput) {
    RunOptions options;
    options.autoplay = 2;
    // With the dump on standard output, the lines about the levels move to standard error. That is
    // why this test looks for them in errors and the other autoplay tests look in printed.
    options.dumpPath = "-";
    RunResult run = Run("", options);
    ASSERT_EQ(run.code, 0) << run.errors;
    // The whole output is parsed as one JSON text, so a single stray line in it would make the
    // dump a discarded value.
    ASSERT_FALSE(run.dump.is_discarded()) << "standard output holds the JSON only:\n"
                                          << run.printed;
    EXPECT_NE(run.errors.find("level 0 (Level_Heart) passed: 100% match"), std::string::npos)
        << run.errors;
    EXPECT_NE(run.errors.find("level 1 (Level_Star) passed: 100% match"), std::string::npos);
    // Two levels from index 0 are 0 and 1, and the player does not step on to the third.
    EXPECT_EQ(run.dump["levelIndex"], 1) << "the run ends on the second level's pass";
    EXPECT_EQ(run.dump["levelState"], "pass");
}

TEST_F(RunCommandTest, AutoplayGoesOnPastTheColourOfferOfTheThirdLevel) {
    // The third level's complete panel swaps its next control for a colour offer once the
    // fill is full; the player waits for the fill and declines.
    RunOptions options;
    // Four levels are indexes 0 to 3, so the offer after index 2 lies in the middle of the run and
    // level 3 can pass only once it has been declined.
    options.autoplay = 4;
    RunResult run = Run("", options);
    ASSERT_EQ(run.code, 0) << run.errors;
    for (const char* line : {"level 2 (Level_Moon) passed", "level 3 (Level_Key) passed"})
        EXPECT_NE(run.printed.find(line), std::string::npos) << run.printed;
    EXPECT_NE(run.printed.find("autoplay: 4 levels in "), std::string::npos);
    EXPECT_EQ(run.dump["levelIndex"], 3);
}

TEST_F(RunCommandTest, AutoplayFirstSendsAwayThePanelStandingOverTheOthers) {
    // At level index 4 the store and the rate-us card both open at launch, the store over the
    // card's controls.
    StoreInt("Level", 4);
    // A first launch proves the premise, that both panels really are open. If that ever changed,
    // the autoplay below would pass without meeting the case.
    RunResult atLaunch = Run("wait 0.5\n");
    ASSERT_EQ(atLaunch.code, 0) << atLaunch.errors;
    ASSERT_TRUE(atLaunch.dump["panels"]["storeGameObject"].get<bool>());
    ASSERT_TRUE(atLaunch.dump["panels"]["rateUsPanel"].get<bool>());

    RunOptions options;
    // The same folder is launched again, still with level 4 stored, and one finished level means
    // that both panels were sent away.
    options.autoplay = 1;
    RunResult run = Run("", options);
    ASSERT_EQ(run.code, 0) << run.errors;
    EXPECT_NE(run.printed.find("level 4 ("), std::string::npos) << run.printed;
    EXPECT_NE(run.printed.find("autoplay: 1 levels in "), std::string::npos) << run.printed;
}

TEST_F(RunCommandTest, AutoplaySendsAnMrecShownAfterAnIdleSpellAway) {
    StoreInt("Level", 1);
    RunOptions options;
    options.autoplay = 1;
    // The script only waits for the panel, and the autoplay takes over when the script is done. An
    // exit code of 0 therefore also says that the panel did come within the 30 s and was in the
    // way.
    RunResult run = Run("until panel mrecPanel within 30\n", options);
    ASSERT_EQ(run.code, 0) << run.errors;
    EXPECT_NE(run.printed.find("level 1 ("), std::string::npos) << run.printed;
    // The panel and the ad in it are dumped separately, and both have to be gone.
    EXPECT_FALSE(run.dump["mrec"]["shown"].get<bool>());
    EXPECT_FALSE(run.dump["mrec"]["adShown"].get<bool>());
}

TEST_F(RunCommandTest, AutoplayAnswersThePlatformsRatingSheetAndPlaysOn) {
    RunOptions options;
    options.autoplay = 4;  // the rating is asked for at the start of level index 2
    RunResult run = Run("", options);
    ASSERT_EQ(run.code, 0) << run.errors;
    EXPECT_NE(run.printed.find("level 3 ("), std::string::npos) << run.printed;
    // A closed sheet would also be seen if none had ever opened; the log line looked for below
    // shows that the rating was asked for.
    EXPECT_FALSE(run.dump["reviewSheet"].get<bool>());
    bool requested = false;
    for (const auto& line : run.dump["log"]) requested |= line == "info: Review Requested";
    EXPECT_TRUE(requested);
}

// A level started straight from the list (or a script) is played and counted like one started
// from the menu.
TEST_F(RunCommandTest, AutoplayFinishesALevelStartedWithoutTheMenu) {
    // The first row picks the level in the script, the second through the option with no script at
    // all.
    struct Case {
        const char* script;
        std::optional<int> level;
    } cases[] = {{"level 3\n", std::nullopt}, {"", 1}};
    for (const Case& c : cases) {
        // Otherwise the second row would start from the progress that the first one saved.
        std::filesystem::remove_all(data());
        RunOptions options;
        options.autoplay = 1;
        options.level = c.level;
        RunResult run = Run(c.script, options);
        ASSERT_EQ(run.code, 0) << c.script << run.errors;
        // The row without the option falls back to 3, the level its script names, so a change to
        // that script has to be made here too. The bracket after the number keeps "level 3" from
        // matching "level 30".
        const std::string played = "level " + std::to_string(c.level.value_or(3)) + " (";
        EXPECT_NE(run.printed.find(played), std::string::npos) << run.printed;
    }
}

// Levels 39, 40 and 41 in one run: the third board marks first the very pin object the second
// ended on (pins are pooled), with other colours and fewer buttons shown.
TEST_F(RunCommandTest, AutoplayPlaysOnWhenANewBoardMarksAPinObjectOfTheLastOne) {
    RunOptions options;
    options.level = 39;
    // Counting from 39, the third level is 41; its line can only be printed once the board with
    // the reused pin has been played to its end.
    options.autoplay = 3;
    RunResult run = Run("", options);
    ASSERT_EQ(run.code, 0) << run.errors;
    EXPECT_NE(run.printed.find("level 41 (Level_Car) passed"), std::string::npos) << run.printed;
}

int CountLinesStartingWith(const std::string& text, const std::string& start) {
    std::istringstream in(text);
    int count = 0;
    // The comparison adds 1 or 0 for each line; searching backwards from position 0 finds the text
    // at the line's start only.
    for (std::string line; std::getline(in, line);) count += line.rfind(start, 0) == 0;
    return count;
}

TEST_F(RunCommandTest, TheDebugLogGoesToItsFileAndToTheTerminalOnlyWhenVerbose) {
    RunOptions options;
    options.autoplay = 1;
    RunResult quiet = Run("", options);
    ASSERT_EQ(quiet.code, 0) << quiet.errors;
    // Looks at terminal and not at errors, from which the log lines have been taken out already.
    EXPECT_EQ(CountLinesStartingWith(quiet.terminal, "[info]"), 0) << quiet.terminal;
    // The log lies in the data folder, so it must be read before the folder is removed for the
    // second run.
    const std::string log = testing_support::ReadAll(data() / "beads.log");
    EXPECT_GT(CountLinesStartingWith(log, "[info]"), 100) << "the whole debug log is in the file";
    EXPECT_NE(log.find("[info] L-State Log:pass"), std::string::npos);
    EXPECT_NE(quiet.printed.find("level 0 (Level_Heart) passed"), std::string::npos);

    // A fresh folder makes the verbose run play the same first level again, so the two runs differ
    // in the option alone.
    std::filesystem::remove_all(data());
    options.verbose = true;
    RunResult verbose = Run("", options);
    ASSERT_EQ(verbose.code, 0) << verbose.errors;
    EXPECT_GT(CountLinesStartingWith(verbose.terminal, "[info]"), 100);
    EXPECT_NE(verbose.terminal.find("[info] L-State Log:pass"), std::string::npos);
}

TEST_F(RunCommandTest, WarningsAndErrorsStillReachTheTerminal) {
    // A remote configuration file that cannot be read is an error line at launch.
    std::filesystem::create_directories(data() / "analytics");
    // The brace is never closed and the key has no quotes, so this cannot be parsed as JSON. It
    // has to be in place before the launch that reads it.
    std::ofstream(data() / "analytics" / "remote_config.json") << "{not json";
    RunResult run = Run("wait 0.5\n");
    ASSERT_EQ(run.code, 0) << run.errors;
    EXPECT_NE(run.terminal.find("[error] Remote config file analytics/remote_config.json is "
                                "unreadable"),
              std::string::npos)
        << run.terminal;
    // Only the graver lines come through; the option to be verbose is off, so the info lines stay
    // in the file.
    EXPECT_EQ(CountLinesStartingWith(run.terminal, "[info]"), 0) << run.terminal;
}

TEST_F(RunCommandTest, ADumpLeavesTheAnalyticsOutOrKeepsOnlyTheLastRecords) {
    RunOptions options;
    // The first run makes the records: two levels leave more than two of them in the progression
    // file, so a limit of 2 has something to cut.
    options.autoplay = 2;
    RunResult full = Run("", options);
    ASSERT_EQ(full.code, 0) << full.errors;
    // A reference into full.dump, so full must stay alive and unchanged while it is used.
    const json& every = full.dump["analytics"];
    ASSERT_GT(every["progression_analytics.jsonl"].size(), 2u);

    // With no autoplay and no script the second run only launches and dumps, in the folder that
    // holds the first run's records.
    options.autoplay = 0;
    options.dumpAnalyticsRecords = 2;
    RunResult last = Run("", options);  // a second launch in the same folder
    ASSERT_EQ(last.code, 0) << last.errors;
    ASSERT_EQ(last.dump["analytics"].size(), every.size()) << "every file is named";
    for (const auto& [file, records] : last.dump["analytics"].items()) {
        // Names the file in a failure message, as the same two checks run for each of them.
        SCOPED_TRACE(file);
        EXPECT_LE(records.size(), 2u);
        EXPECT_FALSE(records.empty());
    }
    // They are the last records of the file.
    std::ifstream file(data() / "analytics" / "progression_analytics.jsonl");
    // The expected records come from the file on disk, not from the first dump, because the second
    // launch may have added some. They are read before the third run can add more.
    std::vector<json> written;
    for (std::string line; std::getline(file, line);)
        if (!line.empty()) written.push_back(json::parse(line));
    ASSERT_GE(written.size(), 2u);
    const json& kept = last.dump["analytics"]["progression_analytics.jsonl"];
    ASSERT_EQ(kept.size(), 2u);
    // The two kept records stay in the file's order, the older one first: of five records they
    // would be the fourth and the fifth.
    EXPECT_EQ(kept[0], written[written.size() - 2]);
    EXPECT_EQ(kept[1], written.back());

    // Zero is a case of its own: the key is left out of the dump altogether, where a limit of 2
    // keeps every file with a short list.
    options.dumpAnalyticsRecords = 0;
    RunResult none = Run("", options);
    ASSERT_EQ(none.code, 0) << none.errors;
    EXPECT_FALSE(none.dump.contains("analytics"));
    EXPECT_TRUE(none.dump.contains("prefs")) << "the rest of the dump is all there";
}

TEST_F(RunCommandTest, MistakesAreSeededAndCostTheAutoplayerTime) {
    RunOptions options;
    options.autoplay = 1;
    // A run without mistakes gives the text that the runs with mistakes must differ from.
    RunResult clean = Run("", options);
    ASSERT_EQ(clean.code, 0) << clean.errors;
    options.mistakes = 0.2;
    options.seed = 7;
    // Each run with mistakes needs a fresh folder; on saved progress the second would play another
    // level and could not match the first.
    std::filesystem::remove_all(data());
    RunResult first = Run("", options);
    ASSERT_EQ(first.code, 0) << first.errors;
    std::filesystem::remove_all(data());
    RunResult second = Run("", options);
    // The printed text ends with the time the autoplay took, so equal text means equally long play
    // as well as the same results. The same time is what sets the clean run's text apart.
    EXPECT_EQ(first.printed, second.printed) << "the same seed plays the same game";
    EXPECT_NE(first.printed.find("level 0 (Level_Heart) passed"), std::string::npos)
        << first.printed;
    // Wrong beads cost health; out of it, the player waits through a second chance's ad.
    EXPECT_NE(first.printed, clean.printed);
    // Makes sure that the seeded mistakes really laid a wrong bead.
    bool wrongBead = false;
    for (const json& line : first.dump["log"]) wrongBead |= line == "info: Added wrong item";
    EXPECT_TRUE(wrongBead);
}

TEST_F(RunCommandTest, BadScriptsExitWithTwoNamingTheLineAndTheProblem) {
    struct Case {
        std::string script;
        std::string message;
    };
    const Case cases[] = {
        {"wait 1\nfrobnicate 3\n", "script.txt:2: unknown command 'frobnicate'"},
        {"at -1\n", "script.txt:1: bad time '-1'"},
        {"wait soon\n", "script.txt:1: bad time 'soon'"},
        {"wait 2\nat 1\n", "script.txt:2: bad time: 'at 1' is before now"},
        {"\n# a comment\ntap btnNope\n", "script.txt:3: no object named 'btnNope'"},
        {"tap btnStart\npress button 99\n", "script.txt:2: no colour button 99"},
        {"until panel nothingLikeIt\n", "script.txt:1: no panel named 'nothingLikeIt'"},
        {"hold button 0\n", "script.txt:1: 'hold' needs a time in seconds"},
        {"app quit\ntap btnStart\n", "script.txt:2: the app has quit"},
        {"clock wall 2026-02-30T10:00:00Z\n", "script.txt:1: bad date-time"},
        {"key Escape\n", "script.txt:1: bad key 'Escape'"},
        {"wait 1\nscreenshot shot.png\n", "script.txt:2: screenshot needs the window"},
        {"wait 1\nuntil level .0 within 2\n", "script.txt:2: bad level index '.0'"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.script);
        // No row may start from what an earlier one saved, since some of them start a level before
        // they go wrong.
        std::filesystem::remove_all(data());
        RunResult run = Run(row.script);
        // A script that is wrong in itself has its own exit code, apart from that of a sound
        // script whose condition never comes.
        EXPECT_EQ(run.code, RunCommand::kBadScript);
        EXPECT_NE(run.errors.find(row.message), std::string::npos) << run.errors;
    }
}

TEST_F(RunCommandTest, AConditionThatNeverComesFailsWithOne) {
    // Nothing starts or plays a level here, so the state cannot become "pass" and the wait runs
    // into its limit of 2 s.
    RunResult run = Run("until state pass within 2\n");
    EXPECT_EQ(run.code, RunCommand::kFailure);
    EXPECT_NE(run.errors.find("script.txt:1: 'state pass' did not come within 2 s"),
              std::string::npos)
        << run.errors;
}

// A file nested 100,000 levels deep in the data folder is refused where it is read: the game
// plays, and the dump keeps such a record as its text.
TEST_F(RunCommandTest, DeeplyNestedFilesInTheDataFolderCrashNeitherTheRunNorItsDump) {
    // The brackets balance, so the text is well-formed JSON and its depth is the only thing to
    // refuse.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    std::filesystem::create_directories(data() / "analytics");
    // The raw string opens an object with one key, the nested value follows, and the last brace
    // closes it.
    std::ofstream(data() / "analytics" / "remote_config.json") << R"({"k":)" + deep + "}";
    std::ofstream(data() / "analytics" / "progression_analytics.jsonl") << deep << "\n";

    RunResult run = Run("tap btnStart\nwait 1\n");
    EXPECT_EQ(run.code, 0) << run.errors;
    ASSERT_FALSE(run.dump.is_discarded());
    EXPECT_EQ(run.dump["levelState"], "start");
    // The record is compared as a string: the dump holds the line's text and not 100,000 nested
    // lists, so it can be parsed back here.
    EXPECT_EQ(run.dump["analytics"]["progression_analytics.jsonl"][0], deep);
}

// A fresh data folder reads the shipped offline feed at launch: its three videos are copied into
// the data folder and the panel plays one; while a level is played it plays none.
TEST_F(RunCommandTest, TheShippedPromotionFeedPlaysOnAFreshDataFolder) {
    RunResult run = Run("wait 1\n");
    ASSERT_EQ(run.code, 0) << run.errors;
    const json& promo = run.dump["promo"];
    EXPECT_TRUE(promo["shown"].get<bool>());
    EXPECT_TRUE(promo["playing"].get<bool>());
    // The dump's count and the files' sizes are checked apart, as a list may name a video whose
    // file is missing or empty.
    EXPECT_EQ(promo["downloaded"], 3);
    for (const char* video : {"bee_line.mp4", "flower_fuse.mp4", "castle_stack.mp4"})
        EXPECT_GT(std::filesystem::file_size(data() / "promo" / video), 1000u) << video;
    EXPECT_TRUE(run.dump["panels"]["btnCrossPromo"].get<bool>());

    // The second launch keeps the data folder, so the videos are already there. Starting the level
    // is what stops and hides the panel.
    RunResult playing = Run("tap btnStart\nwait 0.5\n");
    ASSERT_EQ(playing.code, 0) << playing.errors;
    EXPECT_FALSE(playing.dump["promo"]["playing"].get<bool>());
    EXPECT_FALSE(playing.dump["promo"]["shown"].get<bool>());
    EXPECT_EQ(playing.dump["promo"]["downloaded"], 3) << "the list kept from the first run";
}

TEST_F(RunCommandTest, SymbolsAreOnForARunWithTheOptionAndForGoodWithTheToggle) {
    RunOptions withOption;
    withOption.symbols = true;
    // Runs first, on an empty folder, so that the missing preference below can be put down to the
    // option and not to an earlier run.
    RunResult on = Run("tap btnStart\nwait 1\n", withOption);
    ASSERT_EQ(on.code, 0) << on.errors;
    EXPECT_TRUE(on.dump["symbols"]["on"].get<bool>());
    const auto buttons = on.dump["symbols"]["buttons"].get<std::vector<std::string>>();
    // One symbol is dumped for each colour button shown.
    EXPECT_EQ(int(buttons.size()), on.dump["colourButtonsShown"].get<int>());
    // A set drops duplicates, so the sizes agree only if no two buttons carry the same symbol.
    EXPECT_EQ(std::set<std::string>(buttons.begin(), buttons.end()).size(), buttons.size());
    EXPECT_FALSE(on.dump["prefs"].contains("symbols")) << "the option stores nothing";

    // The same folder without the option: the symbols are off again, so nothing of the first run
    // stayed behind. The toggle is then tapped from that state and turns them on.
    RunResult off = Run("wait 1\n");
    EXPECT_FALSE(off.dump["symbols"]["on"].get<bool>());
    RunResult toggled = Run("tap btnSymbols\nwait 1\n");
    ASSERT_EQ(toggled.code, 0) << toggled.errors;
    EXPECT_TRUE(toggled.dump["symbols"]["on"].get<bool>());
    // The toggle is stored, where the option was not; this is what a later launch can read.
    EXPECT_EQ(toggled.dump["prefs"]["symbols"], 1);
}

TEST_F(RunCommandTest, ThePatternControlOfAPassedLevelWritesItsPatternIntoTheDataFolder) {
    // The 3 s after the pass let the complete panel come up before its pattern control is tapped.
    RunResult run = Run("play on\nuntil state pass within 60\nwait 3\ntap btnPattern\nwait 0.1\n");
    ASSERT_EQ(run.code, 0) << run.errors;
    EXPECT_EQ(run.dump["levelState"], "pass");
    // File names count levels from 1, so level index 0 is written as level-1, once as a PDF and
    // once as a PNG.
    EXPECT_TRUE(std::filesystem::exists(data() / "patterns" / "level-1.pdf"));
    EXPECT_TRUE(std::filesystem::exists(data() / "patterns" / "level-1.png"));
}

}  // namespace
}  // namespace app
