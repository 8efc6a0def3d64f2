#include "game/core/level_state_manager.h"

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "game/core/game_manager.h"
#include "game/core/level_manager.h"
#include "game/scene/game_test_scene.h"

using namespace testing_support;

namespace {

struct LevelStateManagerTest : ::testing::Test {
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
    run.game().levelManager()->currentLevelIndex.SetValue(4);
    run.prefs().SetString("LevelState",
                          R"({"levelID":4,"wrongItems":{"2":"0000FF"},"followerPercent":0.25,)"
                          R"("itemCount":3,"levelName":"Level_1"})");
    game::LevelSaveFile save = manager().LoadLevelSave();
    EXPECT_EQ(save.itemCount, 3);
    EXPECT_DOUBLE_EQ(save.followerPercent, 0.25);
    EXPECT_EQ(save.wrongItems->at(2), "0000FF");
    EXPECT_TRUE(manager().isSaveExist());
    EXPECT_TRUE(log->Contains("Loading save file3"));
}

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
    run.prefs().SetString("LevelState", R"({"levelID":0,"itemCount":3,"levelName":"Level_0"})");
    EXPECT_EQ(manager().LoadLevelSave().itemCount, 0);
    EXPECT_TRUE(log->Contains("NO save file"));
}

TEST_F(LevelStateManagerTest, DeletingForgetsTheStoredRecordButKeepsTheWrongBeads) {
    run.prefs().SetString("LevelState",
                          R"({"levelID":0,"wrongItems":{"1":"FF0000"},"followerPercent":0.5,)"
                          R"("itemCount":2,"levelName":"Level_0"})");
    manager().LoadLevelSave();
    manager().DeleteLevelState();
    EXPECT_FALSE(run.prefs().HasKey("LevelState"));
    EXPECT_EQ(manager()._levelSaveFile.itemCount, 0);
    EXPECT_DOUBLE_EQ(manager()._levelSaveFile.followerPercent, 0);
    EXPECT_EQ(manager()._levelSaveFile.wrongItems->size(), 1u);
}
