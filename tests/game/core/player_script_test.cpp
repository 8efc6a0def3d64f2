/*
 * Checks what the player object takes from stored preferences at launch and what it resets when a
 * level starts. LaunchWith writes a preferences file first and then builds the scene on it, so the
 * values go through a real save and load. The level start test skips the file and sets the state
 * directly before StartGame.
 */
#include "game/core/player_script.h"

#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "game/core/dispenser_follower.h"
#include "game/core/game_manager.h"
#include "game/core/level.h"
#include "game/scene/game_test_scene.h"
#include "support/test_support.h"

using namespace testing_support;

namespace {

// A launch on preferences that already hold the given values.
std::unique_ptr<GameTestScene> LaunchWith(const TempDir& folder,
                                          const std::function<void(engine::PrefsStore&)>& fill) {
    GameTestOptions options;
    options.levels = NumberedLevels(1);
    options.prefsFile = folder / "prefs.db";
    {
        // The inner block closes this store before the scene opens the same file; Save comes first
        // so that the values are on disk by then.
        auto prefs = engine::PrefsStore::Open(options.prefsFile);
        fill(prefs);
        prefs.Save();
    }
    return std::make_unique<GameTestScene>(std::move(options));
}

}  // namespace

TEST(PlayerScript, ActiveShapeIsReadFromTheStoreAndUnknownNamesFallBackToPin) {
    struct Case {
        const char* stored;
        game::Pools expected;
    };
    for (Case c : {Case{"StarPin", game::Pools::StarPin}, Case{"BoxPin", game::Pools::BoxPin},
                   Case{"Teapot", game::Pools::Pin}, Case{nullptr, game::Pools::Pin}}) {
        SCOPED_TRACE(c.stored ? c.stored : "nothing stored");
        // Declared before the scene, so it is destroyed after it and the folder outlives the store
        // that uses it.
        TempDir folder;
        auto run = LaunchWith(folder, [&](engine::PrefsStore& prefs) {
            if (c.stored) prefs.SetString("ActiveHama", c.stored);
        });
        EXPECT_EQ(run->game().player()->activeHamaPool, c.expected);
    }
}

TEST(PlayerScript, StoredHealthIsRaisedToTheMinimum) {
    struct Case {
        int stored;  // -1: nothing stored
        int expected;
    };
    // Nothing stored, 0 and 1 all end at 3, while 5 is above the minimum and stays.
    for (Case c : {Case{-1, 3}, Case{1, 3}, Case{0, 3}, Case{5, 5}}) {
        SCOPED_TRACE("stored " + std::to_string(c.stored));
        TempDir folder;
        auto run = LaunchWith(folder, [&](engine::PrefsStore& prefs) {
            if (c.stored >= 0) prefs.SetInt("Health", c.stored);
        });
        EXPECT_EQ(run->game().player()->health.Value(), c.expected);
    }
}

// Level start is more lenient than launch: health of 0 or below is refilled to minHealth, but 2
// stays 2 although it is under the minimum of 4.
TEST(PlayerScript, LevelStartRearmsTheDispenserAndRefillsOnlyAnEmptyHealth) {
    struct Case {
        int health;
        int expected;
    };
    for (Case c : {Case{0, 4}, Case{-1, 4}, Case{2, 2}}) {
        SCOPED_TRACE("health " + std::to_string(c.health));
        GameTestOptions options;
        options.levels = NumberedLevels(1);
        GameTestScene run(std::move(options));
        game::PlayerScript& player = *run.game().player();
        player.minHealth = 4;  // apart from defaultHealth, to tell the two refills apart
        player.health.SetValue(c.health);
        // Iron, trigger and cone are put into the wrong state on purpose, so that the checks below
        // can pass only if StartGame resets them.
        run.game().iron()->SetActive(true);
        player.trigger()->SetEnabled(false);
        run.game().guideCone()->transform().SetPosition({5, 5, 5});

        run.game().gameManager()->StartGame();
        EXPECT_FALSE(run.game().iron()->activeSelf());
        EXPECT_EQ(run.game().follower()->path(), run.game().levels()[0]->levelSpline);
        // On pin 0, one step ahead of the dispenser waiting on the route's lead-in.
        glm::vec3 pin0 = run.game().levels()[0]->pinParent->children()[0]->transform().position();
        glm::vec3 cone = run.game().guideCone()->transform().position();
        EXPECT_NEAR(cone.x, pin0.x, 1e-6);
        EXPECT_NEAR(cone.z, pin0.z, 1e-6);
        EXPECT_TRUE(player.trigger()->enabled());
        EXPECT_EQ(player.health.Value(), c.expected);
    }
}
