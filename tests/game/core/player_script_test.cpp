/*
 * Launches whole game scenes and checks how the player's state, namely bead shape, health and
 * automatic play, is loaded from preferences, changed by play and written back. Tests of
 * persistence work through a real file in a temporary folder: one store writes it, the scene runs
 * on it, or a freshly opened store reads it while the scene is still alive. Tests of play start a
 * level through the game manager and lay beads with a BeadHand, which holds and lifts the colour
 * buttons. The last tests call the static colour and percentage helpers directly, apart from one
 * on automatic play.
 */
#include "game/core/pipe_script.h"
#include "game/core/player_script.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/physics/collider.h"
#include "engine/present/ui_button.h"
#include "game/board/level_path_builder.h"
#include "game/core/dispenser_follower.h"
#include "game/core/game_manager.h"
#include "game/core/level.h"
#include "game/ui/ui_manager.h"
#include "game/scene/bead_hand.h"
#include "game/scene/board_probe.h"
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
        // The inner scope ends this store's life before the scene is launched on the same file, so
        // the launch reads finished, saved values rather than sharing the file with a second open
        // store.
        auto prefs = engine::PrefsStore::Open(options.prefsFile);
        fill(prefs);
        prefs.Save();
    }
    return std::make_unique<GameTestScene>(std::move(options));
}

}  // namespace

// Covers two valid names, an unknown one and no entry at all; the last two must both give Pin, so
// a damaged preference cannot stop a launch.
TEST(PlayerScript, ActiveShapeIsReadFromTheStoreAndUnknownNamesFallBackToPin) {
    struct Case {
        const char* stored;
        game::Pools expected;
    };
    for (Case c : {Case{"StarPin", game::Pools::StarPin}, Case{"BoxPin", game::Pools::BoxPin},
                   Case{"Teapot", game::Pools::Pin}, Case{nullptr, game::Pools::Pin}}) {
        SCOPED_TRACE(c.stored ? c.stored : "nothing stored");
        // A new folder for each case keeps one case's stored value out of the next. It is declared
        // before the scene so that it is destroyed after it, while nothing uses the file any more.
        TempDir folder;
        auto run = LaunchWith(folder, [&](engine::PrefsStore& prefs) {
            if (c.stored) prefs.SetString("ActiveHama", c.stored);
        });
        EXPECT_EQ(run->game().player()->activeHamaPool, c.expected);
    }
}

// The minimum is a floor, not a reset: 0 and 1 become 3, as does a missing entry, while 5 is kept.
TEST(PlayerScript, StoredHealthIsRaisedToTheMinimum) {
    struct Case {
        int stored;  // -1: nothing stored
        int expected;
    };
    for (Case c : {Case{-1, 3}, Case{1, 3}, Case{0, 3}, Case{5, 5}}) {
        SCOPED_TRACE("stored " + std::to_string(c.stored));
        TempDir folder;
        auto run = LaunchWith(folder, [&](engine::PrefsStore& prefs) {
            // The negative marker skips the write, which leaves the key absent instead of storing
            // -1.
            if (c.stored >= 0) prefs.SetInt("Health", c.stored);
        });
        EXPECT_EQ(run->game().player()->health.Value(), c.expected);
    }
}

// A level start refills health only at zero or below. With the minimum set to 4, 0 and -1 become
// 4, but 2 stays 2 although it is under the minimum, unlike at launch, where a low stored value is
// raised.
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
        // The iron, the trigger and the cone are first put into the states a level start must
        // undo, so the checks below cannot pass on values left from the launch.
        run.game().iron()->SetActive(true);
        player.trigger()->SetEnabled(false);
        run.game().guideCone()->transform().SetPosition({5, 5, 5});

        run.game().gameManager()->StartGame();
        EXPECT_FALSE(run.game().iron()->activeSelf());
        EXPECT_EQ(run.game().follower()->path(), run.game().levels()[0]->levelSpline);
        // On pin 0, one step ahead of the dispenser waiting on the route's lead-in.
        glm::vec3 pin0 = run.game().levels()[0]->pinParent->children()[0]->transform().position();
        glm::vec3 cone = run.game().guideCone()->transform().position();
        // Only x and z are compared, because the cone's height above the board is not part of the
        // rule.
        EXPECT_NEAR(cone.x, pin0.x, 1e-6);
        EXPECT_NEAR(cone.z, pin0.z, 1e-6);
        EXPECT_TRUE(player.trigger()->enabled());
        EXPECT_EQ(player.health.Value(), c.expected);
    }
}

// The value 5 differs both from the starting health of 3 and from the -1 that the reader returns
// for a missing key, so only a real save of the changed health can pass.
TEST(PlayerScript, HealthIsStoredAndSavedWhenTheAppPausesOrQuits) {
    struct Case {
        const char* name;
        bool quit;
    };
    for (Case c : {Case{"pause", false}, Case{"quit", true}}) {
        SCOPED_TRACE(c.name);
        TempDir folder;
        GameTestOptions options;
        options.levels = NumberedLevels(1);
        options.prefsFile = folder / "prefs.db";
        // The options are copied, not moved, since their file path is needed again for the reader.
        // The scene also stays alive until after the read, so its destruction cannot be what wrote
        // the value.
        auto run = std::make_unique<GameTestScene>(options);
        run->game().player()->health.SetValue(5);
        if (c.quit)
            run->scene().SendAppQuit();
        else
            run->scene().SendAppPause(true);
        // A separate reader sees only what has been saved.
        EXPECT_EQ(engine::PrefsStore::Open(options.prefsFile).GetInt("Health", -1), 5);
    }
}

// The changed health of 5 stays in memory only: the reader gets its fallback of -1, which shows
// that no Health key reached the file.
TEST(PlayerScript, AResumeStoresNothing) {
    TempDir folder;
    GameTestOptions options;
    options.levels = NumberedLevels(1);
    options.prefsFile = folder / "prefs.db";
    GameTestScene run(options);
    run.game().player()->health.SetValue(5);
    run.scene().SendAppPause(false);
    EXPECT_EQ(engine::PrefsStore::Open(options.prefsFile).GetInt("Health", -1), -1);
}

// No pause or quit is sent here, so the name can be in the file only if ChangePin saves by itself.
// The shape is stored under the same key and spelling that a launch reads back.
TEST(PlayerScript, ChangePinStoresTheShapeAndSavesAtOnce) {
    TempDir folder;
    GameTestOptions options;
    options.levels = NumberedLevels(1);
    options.prefsFile = folder / "prefs.db";
    GameTestScene run(options);
    run.game().player()->ChangePin(game::Pools::StarPin);
    EXPECT_EQ(run.game().player()->activeHamaPool, game::Pools::StarPin);
    EXPECT_EQ(engine::PrefsStore::Open(options.prefsFile).GetString("ActiveHama", ""), "StarPin");
}

// Health 2 is above zero and below the launch minimum of 3, so either a refill or a raise to the
// minimum between the levels would show up as a different number.
TEST(PlayerScript, HealthLeftWhenALevelIsPassedCarriesIntoTheNext) {
    GameTestOptions options;
    options.levels = NumberedLevels(2);
    GameTestScene run(std::move(options));
    game::GameManager& manager = *run.game().gameManager();
    manager.StartGame();
    run.game().player()->health.SetValue(2);
    manager.EndGame(true);
    manager.StartNextLevel();
    manager.StartGame();
    EXPECT_EQ(run.game().player()->health.Value(), 2);
}

TEST(PlayerScript, TheFirstHoldAfterNoThanksLaysABead) {
    constexpr int kRed = 0, kBlue = 1;
    // Red pins but the last: the first two buttons are red and blue.
    std::vector<game::Rgba8> pixels(10, colours::Red);
    // Pin 9 is last in laying order, which need not be the last column, so the path builder is
    // asked where it lies. With one row the column is also the index into the pixels. Keeping blue
    // off the earlier pins makes every early blue bead a wrong one.
    pixels[game::LevelPathBuilder::CellOfPin(9, 10, 1).column] = colours::Blue;
    GameTestOptions options;
    options.levels = {MakeLevel("Level_0", Picture(10, 1, pixels))};
    GameTestScene run(std::move(options));
    BeadHand hand(run);
    game::PlayerScript& player = *run.game().player();
    run.game().gameManager()->StartGame();
    // Three wrong beads take the starting health of 3 down to 0, which opens the second chance
    // panel. ASSERT stops at the first failure, as the later steps mean nothing without that
    // state.
    for (int wrong = 0; wrong < 3; ++wrong) ASSERT_TRUE(hand.LayRightAfterALift(kBlue)) << wrong;
    ASSERT_EQ(player.health.Value(), 0);
    ASSERT_TRUE(run.game().uiManager()->secondChancePanel->activeSelf());
    // Out of health the board is frozen, so this lift does not reach the wrong bead's lock.
    hand.Lift(kBlue);

    engine::GameObject* noThanks = run.scene().Find("btnRestart");
    ASSERT_NE(noThanks, nullptr);
    ASSERT_TRUE(noThanks->GetComponent<engine::UiButton>()->Click());
    // The restart is given two frames to take effect before the state is read.
    run.Frames(2);
    ASSERT_EQ(run.game().gameManager()->levelState.Value(), game::Enums::LevelState::start);
    ASSERT_EQ(player.currentIndex, 0);
    EXPECT_FALSE(run.game().follower()->locked) << "the lock ends with the restart";
    EXPECT_TRUE(hand.LayWith(kRed)) << "the first hold on the restarted board lays a bead";
}

// The tolerance lies between the two offsets tried: a red of 1 - 0.000005 still matches and 1 -
// 0.00002 does not. Alpha counts too, so the same red at half opacity is a different colour.
TEST(PlayerScript, ColoursWithinTheToleranceAreTheSame) {
    engine::Color red = engine::Color::Red();
    EXPECT_TRUE(game::PlayerScript::SameColour(red, {1, 0, 0, 1}));
    EXPECT_TRUE(game::PlayerScript::SameColour(red, {1 - 5e-6f, 0, 0, 1}));
    EXPECT_FALSE(game::PlayerScript::SameColour(red, {1 - 2e-5f, 0, 0, 1}));
    EXPECT_FALSE(game::PlayerScript::SameColour(red, {1, 0, 0, 0.5f}));
}

// The first number is the total and the second is what is taken off it. For 3 and 1 the result is
// 2 * 100 / 3 = 66, rounded down; dividing first would give 0 in whole numbers.
TEST(PlayerScript, MatchPercentageDividesInWholeNumbers) {
    EXPECT_EQ(game::PlayerScript::MatchPercentage(100, 40), 60);
    EXPECT_EQ(game::PlayerScript::MatchPercentage(3, 1), 66);
    EXPECT_EQ(game::PlayerScript::MatchPercentage(0, 0), 0) << "no board, no division by zero";
}

// Neighbouring pins alternate between red and blue while the hand holds button 0 throughout, so
// laying three beads without a mistake is possible only if the pin's colour, not the held button,
// decides.
TEST(PlayerScript, AutomaticPlayLaysEachPinsOwnColourAndPushesItsButton) {
    GameTestOptions options;
    options.levels.push_back(MakeLevel(
        "Level_Test", Picture(6, 1, {colours::Red, colours::Blue, colours::Red, colours::Blue,
                                     colours::Red, colours::Blue})));
    GameTestScene run(std::move(options));
    run.game().gameManager()->StartGame();
    game::PlayerScript& player = *run.game().player();
    run.scene().input().PressKey('a');
    run.Frames(1);
    ASSERT_TRUE(player.autoPlay) << "the developer key toggles it";
    run.scene().input().PressKey('a');
    run.Frames(1);
    ASSERT_FALSE(player.autoPlay);

    // Automatic play needs a first touch to have chosen a colour.
    testing_support::BeadHand hand(run);
    // Holds button 0 until the game manager has recorded a clicked material. Automatic play is
    // switched on only after that.
    ASSERT_TRUE(hand.HoldUntil(0, [&] { return run.game().gameManager()->lastClickedMat != nullptr; }));
    player.autoPlay = true;
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(hand.LayWith(0)) << "bead " << i;
    EXPECT_EQ(player.WrongNumber, 0);
    EXPECT_EQ(player.health.Value(), 3);
    // The tops of the two stacks are the latest pin and the bead laid for it, so they can be
    // compared as a pair.
    engine::GameObject& pin = player.pinColliders.top()->gameObject();
    engine::GameObject& bead = *player.hamaObjects.top().Get();
    engine::Color pinColour = MaterialColour(pin);
    EXPECT_EQ(MaterialColour(bead), pinColour);
    std::vector<engine::GameObject*> buttons = run.game().colourButtons();
    // Red is button 0 and blue button 1, so 1 - pushed below is the button that must have stayed
    // out.
    int pushed = pinColour == ColorOf(colours::Red) ? 0 : 1;
    EXPECT_FLOAT_EQ(buttons[pushed]->transform().localPosition().z, -0.03f);
    EXPECT_FLOAT_EQ(buttons[1 - pushed]->transform().localPosition().z, 0);
    // Put at the button, then on its way from there onto its pin.
    glm::vec3 from = buttons[pushed]->transform().position();
    glm::vec3 to = bead.GetComponent<game::PipeScript>()->target;
    glm::vec3 at = bead.transform().position();
    // The cross product of two parallel vectors is zero, so this shows the bead has not strayed
    // sideways from the straight line between button and target. The distance check after it shows
    // that it has not overshot the target.
    EXPECT_NEAR(glm::length(glm::cross(to - from, at - from)), 0, 1e-4f) << "on the line";
    EXPECT_LE(glm::distance(from, at), glm::distance(from, to));
    // Taken where the button stood before it went in.
    EXPECT_FLOAT_EQ(run.game().gameManager()->lastClickedPos.x,
                    buttons[pushed]->transform().position().x);
    hand.Lift(0);
}
