/*
 * Builds small boards from known pictures in a whole game scene and checks where pins and beads
 * stand, which colours they and the buttons take, what a stored LevelState record restores, and
 * what is left once a board is torn down. Options, settings and any hand-written record go in
 * before StartGame, because that call builds the board and reads them. The checks then look at the
 * level, player, follower, pools and log, which the build changes together. Presses and keys take
 * effect through the frames run after them.
 */
#include "game/core/level.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/log/log.h"
#include "engine/path/path_follower.h"
#include "engine/physics/collider.h"
#include "engine/pool/object_pool.h"
#include "engine/present/mesh_filter.h"
#include "engine/present/renderer.h"
#include "game/core/dispenser_follower.h"
#include "game/core/game_manager.h"
#include "game/core/level_manager.h"
#include "game/core/player_script.h"
#include "game/core/level_save_file.h"
#include "game/scene/bead_hand.h"
#include "game/scene/board_probe.h"
#include "game/scene/game_test_scene.h"

using namespace testing_support;
using namespace testing_support::colours;

namespace {

struct LevelTest : GameTest {
    // Red, red, blue, blue boards, one a level.
    static GameTestOptions RedRedBlueBlueLevels(int count) {
        GameTestOptions options;
        // Every level gets the same picture, so pins 0 and 1 are red and pins 2 and 3 are blue
        // whichever level is shown; only the names differ, Level_0, Level_1 and so on.
        for (int i = 0; i < count; ++i)
            options.levels.push_back(MakeLevel("Level_" + std::to_string(i),
                                               Picture(4, 1, {Red, Red, Blue, Blue})));
        return options;
    }
    // From the level's start: a red bead on pin 0, then a wrong blue one on pin 1.
    static void LayARightAndAWrongBead(game::GameManager& manager, BeadHand& hand) {
        manager.StartGame();
        // Buttons follow the order in which the walk first meets each colour, so button 0 is red
        // and button 1 is blue. The picture has red on pin 1, which makes the blue bead there the
        // wrong one. A failed ASSERT leaves only this helper, not the test that called it, so the
        // callers check currentIndex themselves before going on.
        ASSERT_TRUE(hand.LayWith(0));
        ASSERT_TRUE(hand.LayRightAfterALift(1));
        hand.Lift(1);
    }
};

// Expected place of one pin. The height is not held here because it is 0.025 for all of them.
struct PinPlace {
    int pin;
    float x, z;
};

}  // namespace

// Pins stand 0.25 apart both ways, and the second row is walked backwards. Pin 4 therefore lies
// straight below pin 3 at x 0.25, not back at -0.5, and each pin is exactly one spacing from the
// pin before it.
TEST_F(LevelTest, FourByThreeBoardLaysItsPinsInSerpentineOrder) {
    GameTestScene run(OneLevel(FilledPicture(4, 3, Red)));
    run.game().gameManager()->StartGame();
    game::Level& level = *run.game().levels()[0];

    const PinPlace table[] = {
        {0, -0.5f, 0.2f},   {1, -0.25f, 0.2f},  {2, 0, 0.2f},        {3, 0.25f, 0.2f},
        {4, 0.25f, -0.05f}, {5, 0, -0.05f},     {6, -0.25f, -0.05f}, {7, -0.5f, -0.05f},
        {8, -0.5f, -0.3f},  {9, -0.25f, -0.3f}, {10, 0, -0.3f},      {11, 0.25f, -0.3f},
    };
    std::vector<engine::GameObject*> pins = Pins(level);
    // Fatal, so that the loop does not go through the table on a board of the wrong size.
    ASSERT_EQ(level.totalPins(), 12);
    for (const PinPlace& place : table) {
        SCOPED_TRACE("pin " + std::to_string(place.pin));
        glm::vec3 at = pins[place.pin]->transform().position();
        EXPECT_NEAR(at.x, place.x, 1e-6);
        EXPECT_NEAR(at.y, 0.025f, 1e-6);
        EXPECT_NEAR(at.z, place.z, 1e-6);
        // A turn of -90 degrees about x carries the local z axis (0, 0, 1) to (0, 1, 0). A turn
        // the other way would give y = -1, so this checks the direction of the turn and not just
        // its size.
        glm::vec3 turned = pins[place.pin]->transform().rotation() * glm::vec3(0, 0, 1);
        EXPECT_NEAR(turned.y, 1.0f, 1e-6) << "turned -90 degrees about x";
        EXPECT_TRUE(pins[place.pin]->CompareTag("Pin"));
        EXPECT_TRUE(TriggerEnabled(*pins[place.pin]));
    }
}

TEST_F(LevelTest, OneByOneBoardHasOnePinAndOneButton) {
    GameTestScene run(OneLevel(FilledPicture(1, 1, Green)));
    run.game().gameManager()->StartGame();
    game::Level& level = *run.game().levels()[0];

    ASSERT_EQ(level.totalPins(), 1);
    glm::vec3 at = Pins(level)[0]->transform().position();
    EXPECT_NEAR(at.x, 0, 1e-6);
    EXPECT_NEAR(at.y, 0.025f, 1e-6);
    EXPECT_NEAR(at.z, -0.1f, 1e-6);
    EXPECT_EQ(MaterialColour(*Pins(level)[0]), ColorOf(Green));

    std::vector<engine::GameObject*> buttons = run.game().colourButtons();
    EXPECT_TRUE(buttons[0]->activeSelf());
    EXPECT_EQ(MaterialColour(*buttons[0]), ColorOf(Green));
    // Buttons beyond the number of different colours on the board have to be hidden, and here that
    // is all but the first.
    for (std::size_t i = 1; i < buttons.size(); ++i) EXPECT_FALSE(buttons[i]->activeSelf()) << i;
    // The number is the count of different colours, not of pins: the board with four colours
    // further down logs Colors4.
    EXPECT_TRUE(log->Contains("Colors1"));
}

// The x positions fit (column - width / 2) * 0.25 with a whole-number division. Width 3 gives 3 /
// 2 = 1, so the columns stand at -0.25, 0 and 0.25; width 4 gives 2, so its first column stands at
// -0.5 and its last at 0.25.
TEST_F(LevelTest, ThreeWideBoardCentresItsMiddleColumn) {
    GameTestScene run(OneLevel(FilledPicture(3, 2, Red)));
    run.game().gameManager()->StartGame();
    std::vector<engine::GameObject*> pins = Pins(*run.game().levels()[0]);
    ASSERT_EQ(pins.size(), 6u);
    // The top row runs left to right.
    EXPECT_NEAR(pins[0]->transform().position().x, -0.25f, 1e-6);
    EXPECT_NEAR(pins[1]->transform().position().x, 0.0f, 1e-6);
    EXPECT_NEAR(pins[2]->transform().position().x, 0.25f, 1e-6);
}

// Both lists hold each colour once but in different orders. The serpentine walk meets red, blue,
// red, green, so the buttons read red, blue, green. GetLevelColors goes up one column after the
// other, green, red, then red, blue, and gives green, red, blue. An index into one list must
// therefore not be used for the other.
TEST_F(LevelTest, ButtonsTakeTheWalkOrderWhileLevelColoursReadTheColumns) {
    // Top row red, blue; bottom row green, red.
    GameTestScene run(OneLevel(Picture(2, 2, {Red, Blue, Green, Red})));
    run.game().gameManager()->StartGame();

    std::vector<engine::GameObject*> buttons = run.game().colourButtons();
    EXPECT_EQ(MaterialColour(*buttons[0]), ColorOf(Red));
    EXPECT_EQ(MaterialColour(*buttons[1]), ColorOf(Blue));
    EXPECT_EQ(MaterialColour(*buttons[2]), ColorOf(Green));
    EXPECT_FALSE(buttons[3]->activeSelf());
    EXPECT_EQ(run.game().levels()[0]->GetLevelColors(),
              (std::vector<engine::Color>{ColorOf(Green), ColorOf(Red), ColorOf(Blue)}));
}

TEST_F(LevelTest, EveryPinTakesItsPixelColourAndTheBuildLogsItsSteps) {
    GameTestScene run(OneLevel(Picture(2, 2, {Red, Blue, Green, Yellow})));
    // Drops what making the scene logged, so that the count below covers the build alone.
    log->Clear();
    run.game().gameManager()->StartGame();

    std::vector<engine::GameObject*> pins = Pins(*run.game().levels()[0]);
    // Walk: top row left to right, then the bottom row right to left.
    EXPECT_EQ(MaterialColour(*pins[0]), ColorOf(Red));
    EXPECT_EQ(MaterialColour(*pins[1]), ColorOf(Blue));
    EXPECT_EQ(MaterialColour(*pins[2]), ColorOf(Yellow));
    EXPECT_EQ(MaterialColour(*pins[3]), ColorOf(Green));

    std::vector<std::string> texts = log->Texts();
    // One line for each of the four pins. Texts are compared whole, so the dotted capital letter
    // has to match the logged one exactly.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Saved İtem0"), 4);
    // Both numbers are 0 on a fresh board; the board resumed with five beads logs 5 5.
    EXPECT_TRUE(log->Contains("Save Item Count0 0"));
    EXPECT_TRUE(log->Contains("Percent X 1"));
    EXPECT_TRUE(log->Contains("Colors4"));
}

TEST_F(LevelTest, FreshBoardPutsTheDispenserAtTheStartOfTheRoute) {
    GameTestScene run(OneLevel(FilledPicture(4, 3, Red)));
    run.game().gameManager()->StartGame();
    game::DispenserFollower& follower = *run.game().follower();
    // The percent runs backwards: it is 1.0 at the start of the route and falls as the dispenser
    // moves on, so a board resumed part of the way has a smaller value.
    EXPECT_DOUBLE_EQ(follower.percent(), 1.0);
    EXPECT_EQ(follower.path(), run.game().levels()[0]->levelSpline);
    // The percent-1.0 end is the lead-in, one pin spacing before pin 0 on its row.
    glm::vec3 at = run.game().dispenser()->transform().position();
    glm::vec3 pin0 = Pins(*run.game().levels()[0])[0]->transform().position();
    EXPECT_NEAR(at.x, pin0.x - 0.25f, 1e-5);
    EXPECT_NEAR(at.z, pin0.z, 1e-5);
    EXPECT_EQ(run.game().player()->currentIndex, 0);
}

TEST_F(LevelTest, HoldingPinZerosColourMeetsEveryPinInPinOrderFromPinZero) {
    GameTestScene run(OneLevel(FilledPicture(4, 1, Red)));
    // Added before StartGame so that a pin met during the build or the idle frames would be
    // recorded too.
    auto& contacts = run.game().dispenser()->AddComponent<PinContacts>();
    run.game().gameManager()->StartGame();
    std::vector<engine::GameObject*> pins = Pins(*run.game().levels()[0]);
    ASSERT_EQ(pins.size(), 4u);

    // Before the first step nothing is met, and the cone marks pin 0.
    run.Frames(30);
    // The dispenser rests one spacing short of pin 0, so frames without a press must not bring it
    // to a pin.
    EXPECT_TRUE(contacts.met.empty()) << "met a pin before any colour was chosen";
    glm::vec3 cone = run.game().guideCone()->transform().position();
    EXPECT_NEAR(cone.x, pins[0]->transform().position().x, 1e-6);
    EXPECT_NEAR(cone.z, pins[0]->transform().position().z, 1e-6);

    // All four pins are red, so one button held down can carry the dispenser along the whole row
    // without a change of colour.
    run.PressButton(0);
    run.Frames(60);
    run.ReleasePointer();
    run.Frames(1);
    EXPECT_EQ(contacts.met, pins) << "pins 0, 1, 2, 3, each once, in that order";
}

TEST_F(LevelTest, ABoardLargerThanTheBeadPoolMakesItsBeadsAheadOfPlayNotInIt) {
    // 36 pins over pools of 32 pins and 32 beads.
    GameTestScene run(OneLevel(FilledPicture(6, 6, Red)));
    engine::ObjectPool& pools = run.scene().GetSystem<engine::ObjectPool>();
    run.game().gameManager()->StartGame();
    // The pool names are easy to mix up: BackPin holds the pins of the board, and Pin holds the
    // beads laid on them. The build needs all 36 pins at once, so that pool must have grown by the
    // time StartGame returns. The beads may follow one frame later, which is still before the
    // first press.
    EXPECT_GE(pools.Count("BackPin"), 36u);
    run.Frames(1);
    EXPECT_GE(pools.Count("Pin"), 36u) << "made in the first frame of the level";

    run.PressButton(0);
    // The frame limit ends the loop if the dispenser stalls, so the test then fails on
    // currentIndex instead of running for ever.
    for (int frame = 0; frame < 2000 && run.game().player()->currentIndex < 36; ++frame)
        run.Frames(1);
    run.ReleasePointer();
    EXPECT_EQ(run.game().player()->currentIndex, 36);
    EXPECT_EQ(pools.ActiveCount("Pin"), 36u);
    EXPECT_TRUE(log->Texts(engine::LogLevel::Warning).empty()) << "no pool ran dry in play";
}

// The bead count and the dispenser's place are restored separately. This route is 12 spacings
// long, one from the lead-in to pin 0 and 11 between the pins. A percent of 0.75 is therefore (1 -
// 0.75) * 12 = 3 spacings in, which is pin 2, although beads already stand on pins 0 to 4.
TEST_F(LevelTest, ResumingRestoresTheLaidBeadsWithTheirWrongColours) {
    GameTestOptions options = OneLevel(FilledPicture(4, 3, Red));
    GameTestScene run(std::move(options));
    // The keys of wrongItems are pin indices and the values are the colours those beads were
    // given, so the bead on pin 3 comes back green. A bead without an entry takes the colour of
    // its pin. The levelName must be that of the board, or the record is dropped.
    run.prefs().SetString("LevelState",
                          R"({"levelID":0,"wrongItems":{"3":"00FF00"},"followerPercent":0.75,)"
                          R"("itemCount":5,"levelName":"Level_Test"})");
    run.game().gameManager()->StartGame();

    game::PlayerScript& player = *run.game().player();
    std::vector<engine::GameObject*> pins = Pins(*run.game().levels()[0]);
    // A pin under a bead has its trigger off, so the dispenser cannot meet it a second time. Pin 5
    // is the first one still open.
    for (int k = 0; k < 12; ++k) EXPECT_EQ(TriggerEnabled(*pins[k]), k >= 5) << "pin " << k;
    std::vector<engine::GameObject*> beads = ActiveBeads(run.scene(), "Pin");
    ASSERT_EQ(beads.size(), 5u);
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE("bead on pin " + std::to_string(k));
        glm::vec3 pin = pins[k]->transform().position();
        // Which pooled bead the build took is the pool's business; find the one on this pin.
        auto onPin = std::find_if(beads.begin(), beads.end(), [&](engine::GameObject* bead) {
            glm::vec3 at = bead->transform().position();
            // Height is left out because a bead stands higher than its pin, 0.1 against 0.025.
            // With pins 0.25 apart, x and z are enough to match a single pin.
            return std::abs(at.x - pin.x) < 1e-6f && std::abs(at.z - pin.z) < 1e-6f;
        });
        ASSERT_NE(onPin, beads.end());
        engine::GameObject& bead = **onPin;
        EXPECT_NEAR(bead.transform().position().y, 0.1f, 1e-6);
        glm::vec3 turned = bead.transform().rotation() * glm::vec3(0, 0, 1);
        // Beads are turned the opposite way to pins, so their local z axis points down instead of
        // up.
        EXPECT_NEAR(turned.y, -1.0f, 1e-6) << "turned +90 degrees about x";
        EXPECT_EQ(MaterialColour(bead), k == 3 ? engine::Color::Green() : ColorOf(Red));
    }
    EXPECT_EQ(player.WrongNumber, 1);
    EXPECT_EQ(player.currentIndex, 5);
    // The player keeps one bead and one pin collider for each bead laid, so the two sizes have to
    // agree. The restore must add the beads in pin order, because top() is taken to be the newest.
    EXPECT_EQ(player.hamaObjects.size(), 5u);
    EXPECT_EQ(player.pinColliders.size(), 5u);
    glm::vec3 top = player.hamaObjects.top()->transform().position();
    EXPECT_NEAR(top.x, pins[4]->transform().position().x, 1e-6) << "the last bead laid is on top";
    EXPECT_NEAR(top.z, pins[4]->transform().position().z, 1e-6);
    // Three pin spacings from the route's start, on pin 2: before pin 5, the first without a bead.
    EXPECT_DOUBLE_EQ(run.game().follower()->percent(), 0.75);
    EXPECT_TRUE(log->Contains("Loading save file5"));
    EXPECT_TRUE(log->Contains("1 wrong count"));
    EXPECT_TRUE(log->Contains("Save Item Count5 5"));
    EXPECT_TRUE(log->Contains("Percent X 0.75"));
}

TEST_F(LevelTest, WithTheSaveSwitchedOffNoBeadIsRestored) {
    GameTestOptions options = OneLevel(FilledPicture(4, 3, Red));
    // Set before the scene is made, since the options are moved into it. The record stored below
    // fits the level, so the switch alone keeps its five beads off the board.
    options.settings["game.enebleSaveGame"] = false;
    GameTestScene run(std::move(options));
    run.prefs().SetString("LevelState", R"({"levelID":0,"wrongItems":null,"followerPercent":0.5,)"
                                        R"("itemCount":5,"levelName":"Level_Test"})");
    run.game().gameManager()->StartGame();

    EXPECT_TRUE(ActiveBeads(run.scene(), "Pin").empty());
    for (engine::GameObject* pin : Pins(*run.game().levels()[0])) EXPECT_TRUE(TriggerEnabled(*pin));
    EXPECT_EQ(run.game().player()->currentIndex, 0);
    EXPECT_TRUE(run.game().player()->hamaObjects.empty());
    EXPECT_DOUBLE_EQ(run.game().follower()->percent(), 1.0);
    EXPECT_TRUE(log->Contains("NO save file"));
}

TEST_F(LevelTest, BuildWithoutTheSaveIgnoresAStoredRecordEvenWhenSavingIsOn) {
    GameTestScene run(OneLevel(FilledPicture(4, 3, Red)));
    run.prefs().SetString("LevelState", R"({"levelID":0,"wrongItems":null,"followerPercent":0.5,)"
                                        R"("itemCount":5,"levelName":"Level_Test"})");
    run.game().gameManager()->StartGame();
    game::Level& level = *run.game().levels()[0];
    // Saving is on, so StartGame has just laid the stored beads. Both clears have to come before
    // the second build, or the old beads and the player's count would still be there when the
    // checks run.
    run.game().levelManager()->ClearLevel();
    level.ClearLevel();
    // The argument keeps the record out of this build even though it is still stored and the
    // setting allows it.
    level.GenerateLevel(false);

    EXPECT_TRUE(ActiveBeads(run.scene(), "Pin").empty());
    EXPECT_EQ(run.game().player()->currentIndex, 0);
    EXPECT_DOUBLE_EQ(run.game().follower()->percent(), 1.0);
}

TEST_F(LevelTest, SaveOfARenamedLevelGivesAFreshBoard) {
    GameTestScene run(OneLevel(FilledPicture(4, 3, Red)));
    run.prefs().SetString("LevelState", R"({"levelID":0,"wrongItems":null,"followerPercent":0.5,)"
                                        R"("itemCount":5,"levelName":"Level_Other"})");
    run.game().gameManager()->StartGame();
    // The stored id still points at this board, but the stored name does not match Level_Test, so
    // the record counts as another level's. Without the comparison of names, five beads would
    // appear on a board they were not laid on.
    EXPECT_TRUE(log->Contains("Level sırası değişmiş. Save silindi"));
    EXPECT_TRUE(ActiveBeads(run.scene(), "Pin").empty());
    EXPECT_EQ(run.game().player()->currentIndex, 0);
    EXPECT_DOUBLE_EQ(run.game().follower()->percent(), 1.0);
}

TEST_F(LevelTest, EndingTheLevelReturnsItsPinsAndHidesIt) {
    GameTestScene run(OneLevel(FilledPicture(4, 3, Red)));
    run.game().gameManager()->StartGame();
    game::Level& level = *run.game().levels()[0];
    // Puts pin 2 in the state of a pin with a bead on it. EndLevel has to turn the trigger on
    // again, or the pin would come out of its pool for a later board and could not be met.
    Pins(level)[2]->GetComponent<engine::Collider>()->SetEnabled(false);
    // Cleared so that the first text in the log is the first one EndLevel writes. That text is 12,
    // so the count has to be logged before it is set back to 0.
    log->Clear();

    level.EndLevel();
    EXPECT_FALSE(level.gameObject().activeSelf());
    // The count drops to 0 while the 12 returned pins are still children of the level, so the
    // number of children does not tell the size of the board in play.
    EXPECT_EQ(level.totalPins(), 0);
    EXPECT_EQ(run.scene().GetSystem<engine::ObjectPool>().ActiveCount("BackPin"), 0u);
    EXPECT_EQ(log->Texts().front(), "12") << "the pin count is logged first";
    // Returned pins stay under the pin parent, inactive, with their triggers on again.
    ASSERT_EQ(Pins(level).size(), 12u);
    for (engine::GameObject* pin : Pins(level)) {
        EXPECT_FALSE(pin->activeSelf());
        EXPECT_TRUE(pin->GetComponent<engine::Collider>()->enabled());
    }
}

TEST_F(LevelTest, PinCountFollowsEachBoardWhenPinsMoveBetweenLevels) {
    GameTestOptions options;
    options.levels = {MakeLevel("Level_Big", FilledPicture(4, 3, Red)),
                      MakeLevel("Level_Small", FilledPicture(2, 1, Blue))};
    GameTestScene run(std::move(options));
    game::GameManager& manager = *run.game().gameManager();
    std::vector<game::Level*> levels = run.game().levels();

    // After the last level comes the first again, so the steps show levels 0, 1, 0, 1. The second
    // visits matter: a count that was added to rather than set afresh would read 24 in step 2.
    const int expected[] = {12, 2, 12, 2};
    for (int step = 0; step < 4; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        if (step == 0)
            manager.StartGame();
        else
            manager.StartNextLevel();
        game::Level& shown = *levels[step % 2];
        EXPECT_TRUE(shown.gameObject().activeSelf());
        EXPECT_FALSE(levels[(step + 1) % 2]->gameObject().activeSelf());
        EXPECT_EQ(shown.totalPins(), expected[step]);
        // An inactive child here would be a pin returned from an earlier board and left under this
        // level.
        for (engine::GameObject* pin : Pins(shown)) EXPECT_TRUE(pin->activeSelf());
    }
}

TEST_F(LevelTest, DeveloperKeyMergesThePinMeshesAndKeepsTheTriggers) {
    GameTestScene run(OneLevel(FilledPicture(4, 3, Red)));
    run.game().gameManager()->StartGame();
    game::Level& level = *run.game().levels()[0];
    std::size_t pinVertices =
        Pins(level)[0]->GetComponent<engine::MeshFilter>()->mesh()->vertexCount();

    // The key is acted on in the next frame, so one has to run before the merged mesh is read.
    run.scene().input().PressKey('m');
    run.Frames(1);

    engine::GameObject* merged = run.game().levelManager()->backPinObject.Get();
    // Twelve times the vertices of one pin means that no pin was left out of the merged mesh or
    // put in twice.
    EXPECT_EQ(merged->GetComponent<engine::MeshFilter>()->mesh()->vertexCount(), 12 * pinVertices);
    for (engine::GameObject* pin : Pins(level)) {
        // The merged mesh now draws the pins, so their own renderers go off. The triggers must
        // stay on, because play depends on the dispenser meeting each pin.
        EXPECT_FALSE(pin->GetComponent<engine::Renderer>()->enabled());
        EXPECT_TRUE(TriggerEnabled(*pin));
    }
}

TEST_F(LevelTest, EveryWayOffABoardLeavesNothingASaveCanPickUp) {
    struct WayOff {
        const char* name;
        void (*leave)(game::GameManager& manager);
    };
    // Lambdas without captures convert to plain function pointers, which lets the table hold them.
    // The last entry starts level index 2, so the scene below needs three levels.
    const WayOff ways[] = {
        {"skip", [](game::GameManager& m) { m.SkipLevel(); }},
        {"menu", [](game::GameManager& m) { m.ReturnBackToMenu(); }},
        {"next level", [](game::GameManager& m) { m.StartNextLevel(); }},
        {"restart", [](game::GameManager& m) { m.Restart(); }},
        {"a level picked by index", [](game::GameManager& m) { m.StartLevel(2); }},
    };
    for (const WayOff& way : ways) {
        SCOPED_TRACE(way.name);
        // A new scene for each way gives it a board of its own with the same two beads.
        GameTestScene run(RedRedBlueBlueLevels(3));
        BeadHand hand(run);
        game::GameManager& manager = *run.game().gameManager();
        game::PlayerScript& player = *run.game().player();
        LayARightAndAWrongBead(manager, hand);
        ASSERT_EQ(player.currentIndex, 2);
        ASSERT_EQ(player.WrongNumber, 1);

        // No pause has happened yet, so the two beads are not in a record. The pause that follows
        // is the moment when a save could pick up a count or wrong colours still held by the
        // player.
        way.leave(manager);
        run.Frames(1);
        run.scene().SendAppPause(true);
        run.scene().SendAppPause(false);
        std::optional<game::LevelSaveFile> saved =
            game::LevelSaveFile::FromJsonText(run.prefs().GetString("LevelState"));
        // Fatal, because the lines below read through the optional.
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->itemCount, 0) << "the save holds no bead of the old board";
        EXPECT_FALSE(saved->wrongItems) << "nor its wrong colours";

        // A way that ends on the menu has no board in play yet. Starting one here lets the same
        // checks serve all the ways.
        if (manager.levelState.Value() != game::Enums::LevelState::start) manager.StartGame();
        EXPECT_EQ(player.currentIndex, 0);
        EXPECT_EQ(player.WrongNumber, 0);
        EXPECT_TRUE(player.hamaObjects.empty());
        EXPECT_TRUE(ActiveBeads(run.scene(), "Pin").empty());
        EXPECT_DOUBLE_EQ(run.game().follower()->percent(), 1.0) << "at the route's start";
    }
}

TEST_F(LevelTest, ALevelLeftForTheMenuComesBackAsItWasStoredAtTheLastPause) {
    // Blue is the second colour on the walk, so it is on button 1.
    constexpr int kBlue = 1;
    GameTestScene run(RedRedBlueBlueLevels(1));
    BeadHand hand(run);
    game::GameManager& manager = *run.game().gameManager();
    game::PlayerScript& player = *run.game().player();
    LayARightAndAWrongBead(manager, hand);
    run.scene().SendAppPause(true);
    run.scene().SendAppPause(false);
    // The record now holds two beads, one of them wrong. The whole text is kept so that a change
    // to any field shows up later.
    const std::string storedAtThePause = run.prefs().GetString("LevelState");
    // Pin 2 is blue, so this bead is right. It is laid after the pause, which leaves three beads
    // on the board but two in the record.
    ASSERT_TRUE(hand.LayWith(kBlue));
    hand.Lift(kBlue);
    ASSERT_EQ(player.currentIndex, 3);

    manager.ReturnBackToMenu();
    run.Frames(1);
    run.scene().SendAppPause(true);
    run.scene().SendAppPause(false);
    EXPECT_EQ(run.prefs().GetString("LevelState"), storedAtThePause)
        << "a pause on the menu keeps the stored record";

    // The board is built from the record again, so the third bead is gone and the wrong one still
    // counts as wrong.
    manager.StartGame();
    EXPECT_EQ(player.currentIndex, 2) << "the beads stored at the last pause, not those laid since";
    EXPECT_EQ(player.WrongNumber, 1);
    EXPECT_EQ(ActiveBeads(run.scene(), "Pin").size(), 2u);
}
