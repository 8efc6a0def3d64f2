/*
 * Follows beads from the colour button where they are taken to the pin they fill, on a board that
 * has been built and started. A bead comes out of its pool, gets its colour and is handed to
 * PipeManager::Launch, which puts it among movingPipes. It leaves them by landing, by going back
 * to its pool or by the end of the level, and only a landing plays the burst. All landings share
 * one particle effect, so its position, colour and start time tell which bead landed last.
 */
#include "game/core/pipe_manager.h"

#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/pool/object_pool.h"
#include "engine/present/particle_effect.h"
#include "engine/present/renderer.h"
#include "engine/present/sprite_renderer.h"
#include "game/core/game_manager.h"
#include "game/core/level.h"
#include "game/core/level_manager.h"
#include "game/core/pipe_script.h"
#include "game/core/player_script.h"
#include "game/shared/tags.h"
#include "game/scene/game_test_scene.h"

using namespace testing_support;
using namespace testing_support::colours;

namespace {

// The frame counts in the tests rest on this length: 33 frames are 33 / 60 = 0.55 s.
constexpr double kFrame = 1.0 / 60.0;

glm::vec3 PinTarget(const engine::GameObject& pin) {
    // A bead that flew comes to rest 0.05 above its pin. Restored beads are placed at
    // Level::kRestoredBeadHeight instead, so this target does not fit them.
    return pin.transform().position() + glm::vec3(0, game::PipeScript::kTargetHeightAbovePin, 0);
}

// The bead flight on the real scene; beads are laid the way the placement controller lays them.
struct BeadFlightTest : GameTest {
    // Members are made in the order they are declared, and the references below reach into the
    // scene, so it has to stay first. The constructor body runs after them and builds the board
    // that level() and Pin() need.
    GameTestScene run{OneLevel(FilledPicture(4, 2, Red))};
    game::GameManager& manager = *run.game().gameManager();
    game::PipeManager& flight = *run.game().dispenser()->GetComponent<game::PipeManager>();
    engine::ParticleEffect& burst = *flight.pipeFitParticle;

    BeadFlightTest() { manager.StartGame(); }

    game::Level& level() { return *run.game().levels()[0]; }
    engine::GameObject& Pin(int index) { return *level().pinParent->children()[index]; }
    engine::GameObject& Button(int index) { return *run.game().colourButtons()[index]; }

    // The pin is filled: a bead of the active shape comes out of its pool at the touched
    // colour button, turned +90 degrees about x, takes the chosen colour and is launched at it.
    engine::GameObject& LayBead(int pinIndex, const glm::vec3& touchedAt,
                                engine::Color colour = ColorOf(Red)) {
        // The position is set first because the pool places the bead there. The colour has to be
        // on the bead before it lands, since the burst takes its colour from it.
        manager.lastClickedPos = touchedAt;
        engine::GameObject* bead = run.scene().GetSystem<engine::ObjectPool>().Get(
            game::ToString(run.game().player()->activeHamaPool), manager.lastClickedPos,
            game::Level::BeadRotation());
        EXPECT_NE(bead, nullptr);
        bead->GetComponent<engine::Renderer>()->material().SetColor(colour);
        flight.Launch(*bead, Pin(pinIndex));
        return *bead;
    }

    bool Flying(engine::GameObject& bead) {
        return flight.IsMoving(*bead.GetComponent<game::PipeScript>());
    }
};

TEST_F(BeadFlightTest, BeadFromAButtonThreeUnitsAwayLandsAfterAboutSixTenthsOfASecond) {
    // The button is moved to stand exactly 3 units from the target, height included. Beads fly at
    // 5 units a second, so the flight takes 0.6 s; after 0.55 s the bead has covered 2.75 units
    // and has 0.25 left.
    glm::vec3 target = PinTarget(Pin(5));
    // The colour button stands 3 units in front of the pin.
    Button(0).transform().SetPosition(target - glm::vec3(0, 0, 3));
    const engine::Color colour{0.2f, 0.6f, 0.9f, 1};
    engine::GameObject& bead = LayBead(5, Button(0).transform().position(), colour);
    const double laidAt = run.scene().clock().time();
    ASSERT_TRUE(Flying(bead));

    run.Frames(33);  // 0.55 s: 2.75 units flown
    EXPECT_TRUE(Flying(bead));
    EXPECT_FALSE(burst.isPlaying());
    EXPECT_NEAR(glm::distance(bead.transform().position(), target), 0.25f, 1e-3);

    run.Frames(6);  // 0.65 s
    EXPECT_FALSE(Flying(bead));
    EXPECT_NEAR(glm::distance(bead.transform().position(), target), 0, 1e-4);
    ASSERT_TRUE(burst.isPlaying());
    EXPECT_NEAR(glm::distance(burst.position(), target), 0, 1e-6) << "0.05 above the pin";
    EXPECT_NEAR(burst.position().y, Pin(5).transform().position().y + 0.05f, 1e-6);
    EXPECT_EQ(burst.startColor(), colour);
    double landedAt = burst.playStartTime();
    // The landing falls on a whole frame, so it may come a little after 0.6 s; 2.5 frames allow
    // about 0.042 s. The tiny margin below 0.6 covers rounding in the clock times.
    EXPECT_GE(landedAt - laidAt, 0.6 - 1e-9);
    EXPECT_LE(landedAt - laidAt, 0.6 + 2.5 * kFrame);

    run.Frames(60);
    EXPECT_EQ(burst.playStartTime(), landedAt) << "the burst plays once per landing";
}

TEST_F(BeadFlightTest, TwoBeadsLaidInQuickSuccessionFlyTogetherEachToItsPin) {
    glm::vec3 button = Button(0).transform().position();
    engine::GameObject& first = LayBead(0, button, ColorOf(Red));
    run.Frames(1);
    engine::GameObject& second = LayBead(1, button, ColorOf(Blue));
    glm::vec3 firstBefore = first.transform().position();
    glm::vec3 secondBefore = second.transform().position();

    run.Frames(3);
    EXPECT_EQ(flight.movingPipes.size(), 2u);
    // Three frames at 5 units a second carry a bead 0.25 units. A limit of 0.2 therefore fails if
    // either bead waits for the other to land.
    EXPECT_GT(glm::distance(first.transform().position(), firstBefore), 0.2f);
    EXPECT_GT(glm::distance(second.transform().position(), secondBefore), 0.2f);

    run.Frames(90);
    EXPECT_TRUE(flight.movingPipes.empty());
    EXPECT_NEAR(glm::distance(first.transform().position(), PinTarget(Pin(0))), 0, 1e-4);
    EXPECT_NEAR(glm::distance(second.transform().position(), PinTarget(Pin(1))), 0, 1e-4);
    EXPECT_NEAR(glm::distance(burst.position(), PinTarget(Pin(1))), 0, 1e-6)
        << "the later landing moved the burst last";
    EXPECT_EQ(burst.startColor(), ColorOf(Blue));
}

TEST_F(BeadFlightTest, BeadInFlightWhenTheIroningStageStartsStaysInTheAir) {
    // Laid at a button 3 units in front of the pin, so that it is still on its way.
    engine::GameObject& bead = LayBead(3, PinTarget(Pin(3)) - glm::vec3(0, 0, 3));
    run.Frames(10);
    glm::vec3 stopped = bead.transform().position();
    // Ten frames cover about 0.83 of the 3 units, so the bead is well short of its pin when the
    // stage changes.
    ASSERT_GT(glm::distance(stopped, PinTarget(Pin(3))), 0.5f);

    run.game().levelManager()->StartNextStage();
    ASSERT_EQ(level().currentStage, 2);
    run.Frames(120);
    // Compared exactly, because not even one step may be taken in stage 2; 120 frames of flight
    // would have been ample to land. The bead is still among movingPipes, so the change of stage
    // halts the flight without ending it.
    EXPECT_EQ(bead.transform().position(), stopped);
    EXPECT_TRUE(Flying(bead));
    EXPECT_FALSE(burst.isPlaying());
}

TEST_F(BeadFlightTest, BeadOnItsWayHidesTheTutorialArrowItTouches) {
    glm::vec3 from = Button(0).transform().position();
    glm::vec3 to = PinTarget(Pin(6));
    auto makeArrow = [&](const char* name, glm::vec3 at) -> engine::GameObject& {
        engine::GameObject& arrow = run.scene().CreateObject(name);
        arrow.SetTag(game::Tags::Arrow);
        arrow.transform().SetPosition(at);
        arrow.AddComponent<engine::SpriteRenderer>("arrow", glm::vec2(0.3f, 0.3f));
        arrow.AddComponent<engine::BoxCollider>().SetSize({0.3f, 0.3f, 0.3f});
        return arrow;
    };
    // One arrow stands halfway along the straight line of the flight. The other is moved 1.5 units
    // along x, ten times the half width of its box, so hiding arrows without regard to contact
    // would fail the test.
    engine::GameObject& onTheWay = makeArrow("ArrowOnTheWay", (from + to) * 0.5f);
    engine::GameObject& aside = makeArrow("ArrowAside", (from + to) * 0.5f + glm::vec3(1.5f, 0, 0));
    run.Frames(1);

    LayBead(6, from);
    run.Frames(60);
    EXPECT_FALSE(onTheWay.GetComponent<engine::SpriteRenderer>()->enabled());
    EXPECT_TRUE(aside.GetComponent<engine::SpriteRenderer>()->enabled());
    EXPECT_TRUE(onTheWay.activeSelf()) << "only the sprite is hidden";
}

TEST_F(BeadFlightTest, BeadReturnedDuringItsFlightStopsParkedBelowTheBoardWithoutABurst) {
    engine::GameObject& bead = LayBead(2, Button(0).transform().position());
    run.Frames(10);
    // Returning the bead must end the flight at once: the checks below run before another frame.
    // If it stayed among movingPipes, later frames would carry it from the parked place to the
    // pin.
    run.scene().GetSystem<engine::ObjectPool>().Return(bead);
    EXPECT_TRUE(flight.movingPipes.empty());
    EXPECT_EQ(bead.transform().position(), game::PipeScript::kParkedPosition);

    run.Frames(60);
    EXPECT_EQ(bead.transform().position(), game::PipeScript::kParkedPosition);
    EXPECT_FALSE(burst.isPlaying());
    EXPECT_EQ(burst.playStartTime(), 0) << "never played";
}

TEST_F(BeadFlightTest, LevelTearDownTakesEveryBeadOutOfTheFlight) {
    LayBead(0, Button(0).transform().position());
    LayBead(1, Button(0).transform().position());
    run.Frames(5);
    // Five frames cover only about 0.42 units, so the beads are still on their way. A bead left in
    // the flight would go on to land after its board was gone and set off the burst.
    run.game().levelManager()->EndLevel();
    EXPECT_TRUE(flight.movingPipes.empty());
    run.Frames(60);
    EXPECT_FALSE(burst.isPlaying());
}

TEST_F(BeadFlightTest, BeadTakenWithNoPinFilledStaysWhereItWasTaken) {
    glm::vec3 at{1, 0.5f, 1};
    engine::GameObject* bead =
        run.scene().GetSystem<engine::ObjectPool>().Get("Pin", at, game::Level::BeadRotation());
    run.Frames(30);
    EXPECT_TRUE(flight.movingPipes.empty());
    EXPECT_EQ(bead->transform().position(), at);
}

// Only a launch sends a bead flying: the pin filled last (GameManager::OtherObject) is no
// target a bead picks up by coming out of its pool.
TEST_F(BeadFlightTest, ABeadTakenRightAfterAPinWasFilledStaysWhereItWasTaken) {
    // Sets the state that filling pin 3 would leave behind, but launches nothing.
    manager.OtherObject = &Pin(3);
    glm::vec3 at{1, 0.5f, 1};
    engine::GameObject* bead =
        run.scene().GetSystem<engine::ObjectPool>().Get("Pin", at, game::Level::BeadRotation());
    ASSERT_NE(bead, nullptr);
    run.Frames(30);
    EXPECT_FALSE(Flying(*bead));
    EXPECT_EQ(bead->transform().position(), at);
}

TEST_F(BeadFlightTest, RestoredBeadsStandOnTheirPinsAtOnceWithNoBurst) {
    // A bead laid and landed earlier leaves its pin as the last one filled.
    LayBead(7, Button(0).transform().position());
    // 90 frames are 1.5 s, enough for 7.5 units of flight, so the bead has landed and its burst
    // has a start time to compare with later.
    run.Frames(90);
    ASSERT_TRUE(flight.movingPipes.empty());
    double lastBurst = burst.playStartTime();
    manager.ReturnBackToMenu();

    // Written after the return to the menu, so that leaving the board cannot change it, and before
    // StartGame, which reads it.
    run.prefs().SetString("LevelState", R"({"levelID":0,"wrongItems":null,"followerPercent":0.5,)"
                                        R"("itemCount":3,"levelName":"Level_Test"})");
    manager.StartGame();
    // Checked before any frame runs, so the restored beads cannot have been launched and landed in
    // between.
    EXPECT_TRUE(flight.movingPipes.empty());
    run.Frames(90);

    game::PlayerScript& player = *run.game().player();
    ASSERT_EQ(player.hamaObjects.size(), 3u);
    std::vector<engine::GameObject*> pins = level().pinParent->children();
    std::vector<bool> covered(pins.size(), false);
    // A stack can only be read by popping it, so the loop works on a copy and the player's own
    // beads stay as they are.
    std::stack<engine::ObjectRef> beads = player.hamaObjects;
    for (; !beads.empty(); beads.pop()) {
        glm::vec3 at = beads.top()->transform().position();
        EXPECT_NEAR(at.y, game::Level::kRestoredBeadHeight, 1e-6);
        for (std::size_t k = 0; k < pins.size(); ++k) {
            glm::vec3 pin = pins[k]->transform().position();
            if (std::abs(at.x - pin.x) < 1e-6f && std::abs(at.z - pin.z) < 1e-6f) covered[k] = true;
        }
    }
    // With three beads in the stack and pins 0 to 2 all covered, each of these pins has exactly
    // one bead.
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(covered[k]) << "a bead stands on pin " << k;
    EXPECT_EQ(burst.playStartTime(), lastBurst) << "no burst for restored beads";
}

}  // namespace
