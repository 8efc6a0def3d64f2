/*
 * Tests how a level in progress is stored under the LevelState preference and taken back. Pausing
 * or quitting with a board built writes the record; LoadLevelSave reads it and gives a fresh one
 * when the stored text is missing, unreadable or does not fit the current level and board.
 * LevelStateManagerTest calls the manager directly, LevelSaveTest goes through app events,
 * relaunches and hand-written records, and RoutePlaceRecordTest checks where the dispenser may
 * stand. Many results are read from the log, so several tests clear it before the part they judge.
 */
#include "game/core/level_state_manager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/log/log.h"
#include "game/core/game_manager.h"
#include "game/core/level_manager.h"
#include "game/core/dispenser_follower.h"
#include "game/core/player_script.h"
#include "game/scene/bead_hand.h"
#include "game/shared/number_text.h"
#include "game/scene/board_probe.h"
#include "game/scene/game_test_scene.h"

using namespace testing_support;

namespace {

struct LevelStateManagerTest : ::testing::Test {
    // Declared before the scene because members are built in this order: the capture is in place
    // when the scene starts to log.
    std::shared_ptr<engine::LogCapture> log = engine::LogCapture::Install();
    GameTestScene run{Options()};

    void TearDown() override { log->Uninstall(); }

    static GameTestOptions Options() {
        GameTestOptions options;
        options.levels = NumberedLevels(3);
        return options;
    }
    game::LevelStateManager& manager() { return *run.game().levelStateManager(); }
};

}  // namespace

TEST_F(LevelStateManagerTest, StoredRecordOfTheCurrentLevelIsUsed) {
    // Index 4 lies past the three levels and comes round to the second, 4 mod 3 = 1, so a record
    // with levelID 4 and the name Level_1 fits.
    run.game().levelManager()->currentLevelIndex.SetValue(4);
    run.prefs().SetString("LevelState",
                          R"({"levelID":4,"wrongItems":{"1":"0000FF"},"followerPercent":0.25,)"
                          R"("itemCount":2,"levelName":"Level_1"})");
    game::LevelSaveFile save = manager().LoadLevelSave();
    EXPECT_EQ(save.itemCount, 2);
    EXPECT_DOUBLE_EQ(save.followerPercent, 0.25);
    EXPECT_EQ(save.wrongItems->at(1), "0000FF");
    EXPECT_TRUE(manager().isSaveExist());
    EXPECT_TRUE(log->Contains("Loading save file2"));
}

// In every case the caller gets the fresh values and isSaveExist is false, whether the key is
// missing, the text cannot be read, the level's id or name differs, or no bead was laid. The
// number at the end of the "Loading save file" line is the bead count of the record handed out,
// hence 0 here and 2 in the test above.
TEST_F(LevelStateManagerTest, UnusableRecordsGiveAFreshOne) {
    struct Case {
        const char* why;
        std::string stored;  // empty: no key
        const char* line;
    };
    const Case cases[] = {
        {"no save", "", "NO save file"},
        {"unreadable", "{not json", "Loading save file0"},
        {"another level", R"({"levelID":1,"itemCount":3,"levelName":"Level_0"})",
         "Loading save file0"},
        {"renamed level", R"({"levelID":0,"itemCount":3,"levelName":"Level_2"})",
         "Level sırası değişmiş. Save silindi"},
        {"nothing laid", R"({"levelID":0,"itemCount":0,"levelName":"Level_0"})",
         "Loading save file0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        log->Clear();
        // Without this the "no save" case would depend on what was stored before it, as an empty
        // string stores nothing.
        run.prefs().DeleteKey("LevelState");
        if (!c.stored.empty()) run.prefs().SetString("LevelState", c.stored);
        game::LevelSaveFile save = manager().LoadLevelSave();
        EXPECT_EQ(save.itemCount, 0);
        EXPECT_DOUBLE_EQ(save.followerPercent, 1.0);
        EXPECT_FALSE(save.wrongItems);
        EXPECT_FALSE(manager().isSaveExist());
        EXPECT_TRUE(log->Contains(c.line));
        EXPECT_EQ(run.prefs().HasKey("LevelState"), !c.stored.empty())
            << "the key is left in place";
    }
}

TEST_F(LevelStateManagerTest, SaveSwitchedOffNeverReadsTheRecord) {
    run.game().gameManager()->enebleSaveGame = false;
    // This record would be accepted with saving on, since its id and name fit level 0 and it has
    // beads. The count of 0 therefore comes from the switch.
    run.prefs().SetString("LevelState", R"({"levelID":0,"itemCount":3,"levelName":"Level_0"})");
    EXPECT_EQ(manager().LoadLevelSave().itemCount, 0);
    EXPECT_TRUE(log->Contains("NO save file"));
}

TEST_F(LevelStateManagerTest, DeletingForgetsTheStoredRecordButKeepsTheWrongBeads) {
    run.prefs().SetString("LevelState",
                          R"({"levelID":0,"wrongItems":{"1":"FF0000"},"followerPercent":0.5,)"
                          R"("itemCount":2,"levelName":"Level_0"})");
    // Loading fills _levelSaveFile, which the deletion then changes: the count and the percent
    // both become 0, and not the 1.0 of a fresh record, while the map of wrong beads stays.
    manager().LoadLevelSave();
    manager().DeleteLevelState();
    EXPECT_FALSE(run.prefs().HasKey("LevelState"));
    EXPECT_EQ(manager()._levelSaveFile.itemCount, 0);
    EXPECT_DOUBLE_EQ(manager()._levelSaveFile.followerPercent, 0);
    EXPECT_EQ(manager()._levelSaveFile.wrongItems->size(), 1u);
}

namespace {

using namespace testing_support::colours;

struct LevelSaveTest : GameTest {
    // Looks at lines of the Error level alone, so the same words in an ordinary line do not count.
    static bool AnyErrorContains(const engine::LogCapture& log, const std::string& text) {
        for (const std::string& line : log.Texts(engine::LogLevel::Error))
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
};

}  // namespace

TEST_F(LevelSaveTest, PausedLevelIsStoredAndComesBackBeadByBeadAfterARelaunch) {
    GameTestOptions options = OneLevel(FilledPicture(5, 4, Green));
    // A file on disk lets the preferences outlast the relaunch below.
    options.prefsFile = dataFolder / "prefs.db";
    GameTestScene run(std::move(options));
    run.game().levelManager()->currentLevelIndex.SetValue(7);
    run.game().gameManager()->StartGame();
    // Twenty beads laid, the one on pin 12 in pure red.
    game::PlayerScript& player = *run.game().player();
    // The count is set directly without laying any beads. The board has 5 x 4 = 20 pins, so the
    // record stands for a full one, and the build after the relaunch has to create all the beads
    // from it.
    player.currentIndex = 20;
    run.game().levelStateManager()->AddWrongItem(7, 12, engine::Color::FromBytes(255, 0, 0, 255));
    run.game().follower()->SetPercent(0.375, false);

    run.scene().SendAppPause(true);
    EXPECT_EQ(run.prefs().GetString("LevelState"),
              R"({"levelID":7,"wrongItems":{"12":"FF0000"},"followerPercent":0.375,)"
              R"("itemCount":20,"levelName":"Level_Test"})");
    for (const char* line : {"App paused", "Save Levelstate", "Save Completed: 0.375", "Save to disk"})
        EXPECT_TRUE(log->Contains(line)) << line;

    run.Relaunch();
    // A record counts just for the level whose id it holds, so the index must be 7 again before
    // the board is built.
    run.game().levelManager()->currentLevelIndex.SetValue(7);
    run.game().gameManager()->StartGame();
    std::vector<engine::GameObject*> pins = Pins(*run.game().levels()[0]);
    EXPECT_EQ(ActiveBeads(run.scene(), "Pin").size(), 20u);
    // Pin 12 takes its colour from the wrong beads and the others from the picture. Filled pins
    // come back with their triggers off, as the dispenser's contact with an enabled one lays a
    // bead.
    for (int k = 0; k < 20; ++k) {
        SCOPED_TRACE("pin " + std::to_string(k));
        engine::GameObject* bead = BeadOnPin(run.scene(), "Pin", *pins[k]);
        ASSERT_NE(bead, nullptr);
        EXPECT_EQ(MaterialColour(*bead), k == 12 ? engine::Color::FromBytes(255, 0, 0, 255)
                                                 : ColorOf(Green));
        EXPECT_FALSE(TriggerEnabled(*pins[k]));
    }
    EXPECT_EQ(run.game().player()->currentIndex, 20);
    EXPECT_EQ(run.game().player()->WrongNumber, 1);
    EXPECT_DOUBLE_EQ(run.game().follower()->percent(), 0.375);
}

// A launch shows the start screen before any board is built: leaving from there (to the
// background, or quitting) must not write the empty board over the stored one.
TEST_F(LevelSaveTest, LeavingFromTheStartScreenKeepsTheStoredBoard) {
    struct Case {
        const char* how;
        void (*leave)(engine::Scene&);
    };
    const Case cases[] = {
        {"paused", [](engine::Scene& scene) { scene.SendAppPause(true); }},
        {"quit", [](engine::Scene& scene) { scene.SendAppQuit(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        GameTestOptions options = OneLevel(FilledPicture(5, 4, Green));
        // Each case has its own file, so the second does not start from the first one's record.
        options.prefsFile = dataFolder / (std::string(c.how) + ".db");
        GameTestScene run(std::move(options));
        run.game().gameManager()->StartGame();
        run.game().player()->currentIndex = 9;
        run.game().follower()->SetPercent(0.5, false);
        run.scene().SendAppPause(true);
        const std::string stored = run.prefs().GetString("LevelState");

        run.Relaunch();
        // StartGame has not been called since the relaunch, so no board exists and the player's
        // count says nothing about the stored level. Writing at this point would replace nine
        // beads by none.
        c.leave(run.scene());
        EXPECT_EQ(run.prefs().GetString("LevelState"), stored);

        // A second relaunch shows that the text is not merely unchanged but still builds the board
        // with its nine beads.
        run.Relaunch();
        run.game().gameManager()->StartGame();
        EXPECT_EQ(ActiveBeads(run.scene(), "Pin").size(), 9u);
        EXPECT_EQ(run.game().player()->currentIndex, 9);
    }
}

TEST_F(LevelSaveTest, QuittingStoresTheRecordAndResumingOnlyLogs) {
    GameTestScene run(OneLevel(FilledPicture(4, 3, Red)));
    run.game().gameManager()->StartGame();
    run.game().player()->currentIndex = 2;

    // False means a resume. It logs the same "App paused" line as a pause, so the missing key is
    // what tells them apart.
    run.scene().SendAppPause(false);
    EXPECT_TRUE(log->Contains("App paused"));
    EXPECT_FALSE(run.prefs().HasKey("LevelState")) << "a resume writes nothing";
    run.scene().SendAppQuit();
    ASSERT_TRUE(run.prefs().HasKey("LevelState"));
    EXPECT_NE(run.prefs().GetString("LevelState").find(R"("itemCount":2)"), std::string::npos);
}

TEST_F(LevelSaveTest, WithTheSaveSwitchedOffNothingIsWrittenAndEveryBuildIsFresh) {
    GameTestOptions options = OneLevel(FilledPicture(4, 3, Red));
    options.settings["game.enebleSaveGame"] = false;
    GameTestScene run(std::move(options));
    run.game().gameManager()->StartGame();
    run.game().player()->currentIndex = 3;
    // Both ways of leaving are tried with three beads counted, so there would be something to
    // write if saving were on.
    run.scene().SendAppPause(true);
    run.scene().SendAppQuit();
    EXPECT_FALSE(run.prefs().HasKey("LevelState"));
    EXPECT_FALSE(log->Contains("Save Levelstate"));
    EXPECT_TRUE(log->Contains("NO save file"));
    EXPECT_FALSE(run.game().levelStateManager()->_playerScript) << "never looked up";
}

TEST_F(LevelSaveTest, WrongBeadsAreRecordedReplacedAndForgotten) {
    GameTestScene run(OneLevel(FilledPicture(4, 3, Red)));
    run.game().gameManager()->StartGame();
    game::LevelStateManager& save = *run.game().levelStateManager();
    // A reference to the optional itself, so it shows each later change without being fetched
    // again.
    const auto& wrong = save._levelSaveFile.wrongItems;

    save.AddWrongItem(0, 12, engine::Color::FromBytes(0, 0, 255, 255));
    // The same pin again, so this replaces the blue stored before. 0.5 x 255 = 127.5 rounds up to
    // 128, which is 80 in hex; 1.0 gives FF, 0.0 gives 00, and the alpha of 0.2 is dropped.
    save.AddWrongItem(0, 12, engine::Color(0.5f, 1.0f, 0.0f, 0.2f));
    ASSERT_TRUE(wrong);
    EXPECT_EQ(wrong->at(12), "80FF00") << "replaced; channels rounded, alpha not kept";
    EXPECT_TRUE(log->Contains("Added wrong item"));

    save.RemoveWrongItem(5);
    EXPECT_EQ(wrong->size(), 1u) << "undoing a right bead leaves the map";
    save.RemoveWrongItem(12);
    EXPECT_TRUE(wrong->empty());
}

TEST_F(LevelSaveTest, AWrongBeadOfAnotherLevelDropsTheStoredRecordFirst) {
    GameTestScene run(OneLevel(FilledPicture(4, 3, Red)));
    run.game().gameManager()->StartGame();
    // The stored record belongs to level 0 and the bead below to level 3. Mixing them would save
    // beads of one level under another, so the key goes first and the new bead is then kept in
    // memory.
    run.prefs().SetString("LevelState", R"({"levelID":0,"itemCount":1,"levelName":"Level_Test"})");
    run.game().levelStateManager()->AddWrongItem(3, 1, engine::Color::FromBytes(0, 0, 255, 255));
    EXPECT_FALSE(run.prefs().HasKey("LevelState"));
    EXPECT_EQ(run.game().levelStateManager()->_levelSaveFile.wrongItems->at(1), "0000FF");
}

// A stored record is outside input: whatever it holds, the board never takes more than it has.
TEST_F(LevelSaveTest, HostileRecordsCountAsNoSave) {
    struct Case {
        const char* why;
        const char* stored;
        const char* errorMentions;
    };
    // Joined by hand, with a comma before every entry but the first: "0":"FF0000","1":"FF0000" and
    // so on.
    std::string manyWrongBeads = R"({"levelID":0,"wrongItems":{)";
    for (int pin = 0; pin < 80000; ++pin)
        manyWrongBeads += (pin ? ",\"" : "\"") + std::to_string(pin) + R"(":"FF0000")";
    manyWrongBeads += R"(},"itemCount":3,"levelName":"Level_Test"})";
    const std::string deep = R"({"levelID":0,"itemCount":3,"levelName":"Level_Test","k":)" +
                             std::string(100000, '[') + std::string(100000, ']') + "}";
    // There are two kinds of case. The first can't be read as a record at all, for example a count
    // of 3000000000, which is above the int limit of 2147483647. The second reads well but doesn't
    // fit: the board has 4 x 3 = 12 pins, numbered 0 to 11, so a count of 13 and a wrong bead on
    // pin 12 are each the first value too many. Two entries point into the strings built above,
    // which have to outlive this table.
    const Case cases[] = {
        {"80,000 wrong beads", manyWrongBeads.c_str(), "not a level record"},
        {"nested 100,000 levels deep", deep.c_str(), "not a level record"},
        {"truncated", R"({"levelID":0,"wrongItems":null,"followerPerc)", "not a level record"},
        {"array", R"([0,1,2])", "not a level record"},
        {"id as text", R"({"levelID":"0","itemCount":3,"levelName":"Level_Test"})",
         "not a level record"},
        {"fractional count", R"({"levelID":0,"itemCount":3.5,"levelName":"Level_Test"})",
         "not a level record"},
        {"count beyond int", R"({"levelID":0,"itemCount":3000000000,"levelName":"Level_Test"})",
         "not a level record"},
        {"name as number", R"({"levelID":0,"itemCount":3,"levelName":7})", "not a level record"},
        {"wrong beads as list", R"({"levelID":0,"wrongItems":[1],"itemCount":3,"levelName":"Level_Test"})",
         "not a level record"},
        {"huge count", R"({"levelID":0,"itemCount":99999,"levelName":"Level_Test"})",
         "itemCount 99999"},
        {"negative count", R"({"levelID":0,"itemCount":-3,"levelName":"Level_Test"})",
         "itemCount -3"},
        {"one bead too many", R"({"levelID":0,"itemCount":13,"levelName":"Level_Test"})",
         "itemCount 13"},
        {"pin off the board",
         R"({"levelID":0,"wrongItems":{"700":"FF0000"},"itemCount":3,"levelName":"Level_Test"})",
         "pin 700"},
        {"pin just past the board",
         R"({"levelID":0,"wrongItems":{"12":"FF0000"},"itemCount":3,"levelName":"Level_Test"})",
         "pin 12"},
        {"negative pin",
         R"({"levelID":0,"wrongItems":{"-3":"FF0000"},"itemCount":3,"levelName":"Level_Test"})",
         "pin -3"},
        {"bad hex",
         R"({"levelID":0,"wrongItems":{"1":"GG0000"},"itemCount":3,"levelName":"Level_Test"})",
         "GG0000"},
        {"short hex",
         R"({"levelID":0,"wrongItems":{"1":"F00"},"itemCount":3,"levelName":"Level_Test"})", "F00"},
        {"colour with alpha",
         R"({"levelID":0,"wrongItems":{"1":"FF0000FF"},"itemCount":3,"levelName":"Level_Test"})",
         "FF0000FF"},
        {"route place past the end",
         R"({"levelID":0,"followerPercent":2.5,"itemCount":3,"levelName":"Level_Test"})",
         "followerPercent 2.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        GameTestScene run(OneLevel(FilledPicture(4, 3, Red)));
        // Cleared once the scene stands, so the single error line expected below has to come from
        // reading the record during StartGame.
        log->Clear();
        run.prefs().SetString("LevelState", c.stored);
        run.game().gameManager()->StartGame();
        EXPECT_TRUE(ActiveBeads(run.scene(), "Pin").empty());
        EXPECT_EQ(run.game().player()->currentIndex, 0);
        EXPECT_EQ(run.game().player()->WrongNumber, 0);
        // An enabled trigger on each pin shows that nothing was restored in part: the whole record
        // is dropped, not just its bad member.
        for (engine::GameObject* pin : Pins(*run.game().levels()[0])) EXPECT_TRUE(TriggerEnabled(*pin));
        EXPECT_TRUE(AnyErrorContains(*log, c.errorMentions));
        EXPECT_EQ(log->Texts(engine::LogLevel::Error).size(), 1u);
        EXPECT_TRUE(log->Contains("Loading save file0"));
    }
}

TEST_F(LevelSaveTest, AnUnreadableRecordReadAtLaunchAndAtTheBoardsBuildIsReportedOnce) {
    GameTestOptions options = OneLevel(FilledPicture(4, 3, Red));
    options.prefsFile = dataFolder / "prefs.db";
    {
        // The file is written through a store of its own, which the block closes before the scene
        // opens the same file. The bad record is thus already there when the game launches.
        auto prefs = engine::PrefsStore::Open(options.prefsFile);
        prefs.SetString("LevelState", R"({"levelID":0,"itemCount":"three"})");
        prefs.Save();
    }
    log->Clear();
    GameTestScene run(std::move(options));
    run.game().gameManager()->StartGame();
    // The record is read twice by now, once at launch and once for the board, yet it may be
    // reported just once.
    EXPECT_EQ(log->Texts(engine::LogLevel::Error).size(), 1u);
    EXPECT_EQ(run.game().player()->currentIndex, 0);
}

namespace {

// An 8 x 1 board: its route is 2 units long and passes pin k at (k + 1) / 8 of it.
struct RoutePlaceRecordTest : GameTest {
    GameTestScene run{OneLevel(FilledPicture(8, 1, colours::Red))};
    game::LevelStateManager& manager() { return *run.game().levelStateManager(); }
    // The percent runs backwards, from 1.0 at the route's start to 0.0 at its end. Pin 2 is at 1 -
    // 3/8 = 0.625, pin 3 at 0.5 and the last one, pin 7, at 0.
    static double OnPin(int pin) { return 1.0 - (pin + 1) / 8.0; }
};

}  // namespace

TEST_F(RoutePlaceRecordTest, AStoredDispenserPastTheFirstEmptyPinIsPutBeforeItWithOneErrorLine) {
    struct Case {
        const char* why;
        int itemCount;
        double followerPercent;
        double restoredPercent;
        bool errorLine;
    };
    // With n beads laid the first empty pin is n, so the dispenser may stand no further than pin n
    // - 1. Six beads and 0.0 give OnPin(5) = 1 - 6/8 = 0.25. Three beads and 0.5, which is pin 3
    // itself, give 0.625. The last two cases are at or before the limit and stay as stored,
    // without an error line.
    const Case cases[] = {
        {"tampered: at the route's end", 6, 0.0, OnPin(5), true},
        {"quit between the step onto pin 3 and its contact", 3, OnPin(3), OnPin(2), true},
        {"before the first empty pin", 3, OnPin(2), OnPin(2), false},
        {"further back, on the lead-in", 3, 1.0, 1.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        log->Clear();
        // std::to_string writes six decimals, which is exact here because the places are eighths:
        // 0.625 becomes 0.625000.
        run.prefs().SetString(
            "LevelState", R"({"levelID":0,"wrongItems":null,"followerPercent":)" +
                              std::to_string(c.followerPercent) + R"(,"itemCount":)" +
                              std::to_string(c.itemCount) + R"(,"levelName":"Level_Test"})");
        run.game().gameManager()->StartGame();
        EXPECT_EQ(run.game().player()->currentIndex, c.itemCount);
        EXPECT_NEAR(run.game().follower()->percent(), c.restoredPercent, 1e-9);
        EXPECT_NEAR(manager()._levelSaveFile.followerPercent, c.restoredPercent, 1e-9);
        // Read again (as at the next launch's start and build): still one line.
        EXPECT_NEAR(manager().LoadLevelSave().followerPercent, c.restoredPercent, 1e-9);
        std::vector<std::string> errors = log->Texts(engine::LogLevel::Error);
        EXPECT_EQ(errors.size(), c.errorLine ? 1u : 0u);
        if (c.errorLine && !errors.empty()) {
            EXPECT_EQ(errors[0], "The stored level state puts the dispenser at " +
                                     game::NumberText(c.followerPercent) + ", past pin " +
                                     std::to_string(c.itemCount) + " which has no bead; it " +
                                     "stands at " + game::NumberText(c.restoredPercent) +
                                     " instead");
        }
        EXPECT_TRUE(log->Contains("Loading save file" + std::to_string(c.itemCount)));
        // The next step lands on the first pin without a bead, which lays it.
        game::Level& level = *run.game().levels()[0];
        // Holding carries the dispenser on until one more bead is counted. Had it been restored on
        // or past the empty pin, the next step would lead to a later one and this pin would stay
        // empty.
        ASSERT_TRUE(BeadHand(run).HoldUntil(0, [&] {
            return run.game().player()->currentIndex > c.itemCount;
        }, 5));
        BeadHand(run).Lift(0);
        EXPECT_FALSE(TriggerEnabled(*Pins(level)[c.itemCount])) << "that very pin is filled";
        // Leaves the board so that StartGame in the next round builds it again from that round's
        // record.
        run.game().gameManager()->ReturnBackToMenu();
    }
}

// The limit holds on writing as well as on reading. Pins 0 and 1 are filled, and the dispenser is
// then put on pin 2 at 0.625 while the count is still 2. Saved like that, a relaunch would step on
// to pin 3 and miss pin 2, so the record has to hold pin 1's place, 1 - 2/8 = 0.75.
TEST_F(RoutePlaceRecordTest, ASaveBetweenAStepAndItsPinsContactKeepsTheDispenserBeforeThatPin) {
    run.game().gameManager()->StartGame();
    BeadHand hand(run);
    ASSERT_TRUE(hand.LayWith(0));
    ASSERT_TRUE(hand.LayWith(0));
    hand.Lift(0);
    // As the dispenser stands the moment a step has put it on pin 2, before the contact comes.
    run.game().follower()->SetPercent(OnPin(2), false);
    manager().SaveLevelState();
    // Read back from the stored text and not from the manager's own record, since the text is what
    // the next launch gets.
    std::optional<game::LevelSaveFile> saved =
        game::LevelSaveFile::FromJsonText(run.prefs().GetString("LevelState"));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->itemCount, 2);
    EXPECT_NEAR(saved->followerPercent, OnPin(1), 1e-9);
}
