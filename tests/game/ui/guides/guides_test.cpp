// The board guides on the real game scene: the lit pin ahead of the dispenser, the first
// level's hint, the developer key X, the buttons' press feedback and its pooled bursts, the
// element under the finger and the developers' automatic play panel.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/pool/object_pool.h"
#include "engine/present/mesh_renderer.h"
#include "engine/present/particle_effect.h"
#include "engine/present/rect_transform.h"
#include "engine/present/sprite_renderer.h"
#include "engine/present/ui_button.h"
#include "engine/present/ui_image.h"
#include "engine/present/ui_text.h"
#include "game/core/dispenser_follower.h"
#include "game/core/game_manager.h"
#include "game/core/level.h"
#include "game/core/player_script.h"
#include "game/scene/bead_hand.h"
#include "game/scene/board_probe.h"
#include "game/shared/object_names.h"
#include "game/shared/tags.h"
#include "game/ui/guides/auto_play.h"
#include "game/ui/guides/guide_cone.h"
#include "game/ui/guides/guides_kit.h"
#include "game/ui/guides/paint_btns.h"
#include "game/ui/guides/tutorial.h"
#include "game/view/world_picture.h"
#include "game/view/world_view.h"

using namespace testing_support;
using State = game::Enums::LevelState;

namespace {

constexpr int kRed = 0;  // the first colour the walk meets takes the first button
constexpr double kFrame = BeadHand::kFrame;

// A row of red pins with a blue one at `bluePin`.
game::LevelImage RedRowWithBlueAt(int width, int bluePin) {
    std::vector<game::Rgba8> pixels(width, colours::Red);
    // A negative position means no blue pin at all, which gives a plain red row.
    if (bluePin >= 0) pixels[bluePin] = colours::Blue;
    return Picture(width, 1, pixels);
}

// Holds one game scene and the scripted hand that plays on it. Launch builds both and stays on the
// start screen, and Start also begins the level. Either can be called again within a test to begin
// afresh, which the table tests do for each case.
struct GuidesTest : GameTest {
    std::unique_ptr<GameTestScene> run;
    std::unique_ptr<BeadHand> hand;

    void Launch(GameTestOptions options) {
        // The hand works on the scene, so it goes first. The old scene must also be gone before
        // the new one is built; a plain assignment would build the new one while the old still
        // lived.
        hand.reset();
        run.reset();
        run = std::make_unique<GameTestScene>(std::move(options));
        hand = std::make_unique<BeadHand>(*run);
    }
    void Start(GameTestOptions options) {
        Launch(std::move(options));
        manager().StartGame();
        // Gives the guides two frames to act on the start before a test looks at the board.
        run->Frames(2, kFrame);
    }

    // These are looked up at each call because Launch replaces the scene. A reference kept across
    // a Launch would point into the destroyed one.
    game::GameManager& manager() { return *run->game().gameManager(); }
    game::PlayerScript& player() { return *run->game().player(); }
    game::DispenserFollower& follower() { return *run->game().follower(); }
    game::Tutorial& tutorial() { return *run->scene().FindObjectOfType<game::Tutorial>(); }
    engine::Scene& scene() { return run->scene(); }

    // The indexes, in pin order, of the pins whose material is lit.
    std::vector<int> LitPins() {
        // Every lit pin is collected, not just the first, so comparing with a list of one index
        // also proves that all the others are dark.
        std::vector<int> lit;
        std::vector<engine::GameObject*> pins = Pins(*run->game().levels()[0]);
        for (int i = 0; i < int(pins.size()); ++i) {
            auto* renderer = pins[i]->GetComponent<engine::MeshRenderer>();
            if (renderer && game::GuideCone::IsLit(*renderer->sharedMaterial())) lit.push_back(i);
        }
        return lit;
    }
    std::vector<int> LitPinsSeen() {
        game::WorldPicture picture;
        // Asks the same question of the scanned picture of the world instead of the pins'
        // materials, so a guide that is lit but missing from that picture is noticed.
        game::WorldView().Scan(scene(), picture);
        std::vector<int> lit;
        std::vector<engine::GameObject*> pins = Pins(*run->game().levels()[0]);
        for (const auto& pin : picture.pins) {
            if (!pin.lit) continue;
            // The picture's pins are matched by place, not by index. The small tolerance takes up
            // rounding and is meant to be far below the distance between two pins.
            for (int i = 0; i < int(pins.size()); ++i)
                if (glm::distance(pins[i]->transform().position(), pin.position) < 1e-4f)
                    lit.push_back(i);
        }
        return lit;
    }
    void Wait(double seconds) { hand->Wait(seconds); }
};

TEST_F(GuidesTest, AfterEveryStepOnlyThePinAheadOfTheDispenserIsLit) {
    Start(OneLevel(RedRowWithBlueAt(6, -1)));
    EXPECT_EQ(LitPins(), std::vector<int>{0}) << "the first pin at the level's start";
    // Four beads on a row of six leave a pin ahead after every step, so there is one to light each
    // time.
    for (int laid = 1; laid <= 4; ++laid) {
        ASSERT_TRUE(hand->LayWith(kRed));
        run->Frames(2, kFrame);
        EXPECT_EQ(LitPins(), std::vector<int>{player().currentIndex}) << laid << " beads laid";
        EXPECT_EQ(LitPinsSeen(), LitPins()) << "the front-ends see the lit pin";
    }
}

TEST_F(GuidesTest, AfterABounceThePinBouncedFromIsLit) {
    // The blue pin is at index 2. Two red beads fill pins 0 and 1, which brings the dispenser up
    // to it with red still the chosen colour.
    Start(OneLevel(RedRowWithBlueAt(5, 2)));
    ASSERT_TRUE(hand->LayWith(kRed));
    ASSERT_TRUE(hand->LayWith(kRed));
    run->Frames(2, kFrame);
    ASSERT_EQ(LitPins(), std::vector<int>{2});
    // Long after a release the wrong colour bounces (pressed on at once it would lay a bead).
    hand->Lift(kRed);
    Wait(2);
    // The step onto the blue pin lights the pin beyond it; the bounce brings the guide back.
    ASSERT_TRUE(hand->HoldUntilBounce(kRed, *log));
    run->Frames(3, kFrame);
    // The bounce laid nothing, so the index still stands at the blue pin, and the light must stand
    // there with it.
    EXPECT_EQ(player().currentIndex, 2);
    EXPECT_EQ(LitPins(), std::vector<int>{2});
}

TEST_F(GuidesTest, AChangeOfTheLevelStateDarkensTheLitPin) {
    struct Case {
        const char* name;
        std::function<void(game::GameManager&)> change;
    };
    // Three different ways of leaving the start state, each called on the manager directly. The
    // guide has to go dark in all of them.
    const Case cases[] = {
        {"back to the menu", [](game::GameManager& flow) { flow.ReturnBackToMenu(); }},
        {"the stage finished", [](game::GameManager& flow) { flow.EndStage(true, true); }},
        {"the level failed", [](game::GameManager& flow) { flow.EndGame(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case begins on a new scene, since the one before has ended its level.
        Start(OneLevel(RedRowWithBlueAt(6, -1)));
        ASSERT_TRUE(hand->LayWith(kRed));
        hand->Lift(kRed);
        run->Frames(2, kFrame);
        // One bead laid lights pin 1. Without this check the empty lists below could come from a
        // guide that was never lit.
        ASSERT_EQ(LitPins(), std::vector<int>{1});
        c.change(manager());
        run->Frames(3, kFrame);
        // Confirms that the call really left the start state, so the darkness can be put down to
        // that change.
        ASSERT_NE(manager().levelState.Value(), State::start);
        EXPECT_TRUE(LitPins().empty());
        EXPECT_TRUE(LitPinsSeen().empty());
    }
}

TEST_F(GuidesTest, TheHintShowsForFiveSecondsOnTheFirstLevelOnly) {
    struct Case {
        int levelIndex;
        bool shown;
    };
    for (const Case c : {Case{0, true}, Case{1, false}, Case{2, false}}) {
        SCOPED_TRACE(c.levelIndex);
        // A fresh scene for each index, so no hint time from an earlier level runs on into this
        // one.
        Launch(Levels(3));
        EXPECT_FALSE(tutorial().shown()) << "hidden on the start screen";
        manager().StartLevel(c.levelIndex);
        run->Frames(1, kFrame);
        ASSERT_EQ(manager().levelState.Value(), State::start);
        EXPECT_EQ(tutorial().shown(), c.shown) << "at the start";
        // The hint's time is 5 s. This looks at about 4.9 s, and the next wait carries on to about
        // 5.1 s.
        Wait(game::Tutorial::kShownSeconds - 0.1);
        EXPECT_EQ(tutorial().shown(), c.shown) << "just before its time is up";
        Wait(0.2);
        EXPECT_FALSE(tutorial().shown()) << "its time is up";
    }
}

TEST_F(GuidesTest, EveryStartGivesTheHintItsFullTimeAgain) {
    Launch(Levels(3));
    manager().StartLevel(0);
    // The first start uses up 3 of the 5 s. If its time ran on, the hint would go 2 s into the
    // second start, before the check at 3 s.
    Wait(3);
    manager().ReturnBackToMenu();
    manager().StartGame();
    run->Frames(1, kFrame);
    ASSERT_EQ(manager().levelState.Value(), State::start);
    Wait(3);
    EXPECT_TRUE(tutorial().shown()) << "6 s after the first start, 3 s after the second";
    // Brings the time since the second start to about 5.1 s, just past the hint's 5 s.
    Wait(2.1);
    EXPECT_FALSE(tutorial().shown());
}

TEST_F(GuidesTest, TheHintOfAnEarlierStartDoesNotHideALaterLevelsHint) {
    // From level 1 (hidden) back to level 0: the earlier start's time does not cut it short.
    Launch(Levels(3));
    manager().StartLevel(1);
    // Four seconds pass on level 1. Two more after the second start make 6 s since the first, past
    // the 5 s an earlier timer would have had, but only 2 s of the new hint's own time.
    Wait(4);
    manager().ReturnBackToMenu();
    manager().StartLevel(0);
    run->Frames(1, kFrame);
    ASSERT_TRUE(tutorial().shown());
    Wait(2);
    EXPECT_TRUE(tutorial().shown());
}

// The tutorial arrows over the colour buttons that show, in button order.
std::vector<bool> ArrowsShown(GameTestScene& run) {
    // Gives one entry for each arrow found under a button, in button order. With one arrow to a
    // button, entry 0 belongs to the first button and entry 1 to the second.
    std::vector<bool> shown;
    for (engine::GameObject* button : run.game().colourButtons())
        for (engine::GameObject* child : button->children())
            if (child->CompareTag(game::Tags::Arrow)) {
                // An arrow counts as shown only if it and its parents are active and its sprite is
                // enabled, so hiding it in any of these ways reads as hidden.
                auto* sprite = child->GetComponent<engine::SpriteRenderer>();
                shown.push_back(child->activeInHierarchy() && sprite && sprite->enabled());
            }
    return shown;
}

TEST_F(GuidesTest, TheFirstLevelsArrowsShowAtEachStartUntilABeadFliesThroughThem) {
    // Two reds and then two blues give the level two colours, so two buttons are in use and one
    // arrow can go while the other stays.
    Launch(OneLevel(Picture(4, 1, {colours::Red, colours::Red, colours::Blue, colours::Blue})));
    for (bool shown : ArrowsShown(*run)) EXPECT_FALSE(shown) << "hidden on the start screen";
    manager().StartGame();
    run->Frames(2, kFrame);
    std::vector<bool> shown = ArrowsShown(*run);
    // Stops the test before the entries 0 and 1 are read if there are fewer than two arrows.
    ASSERT_GE(shown.size(), 2u);
    EXPECT_TRUE(shown[0] && shown[1]) << "over the level's two colours";
    ASSERT_TRUE(hand->LayWith(kRed));
    hand->Lift(kRed);
    hand->Wait(0.3);  // the bead's flight from the button onto its pin
    shown = ArrowsShown(*run);
    EXPECT_FALSE(shown[0]) << "the red bead flew through its button's arrow";
    EXPECT_TRUE(shown[1]);
    game::WorldPicture picture;
    game::WorldView().Scan(scene(), picture);
    ASSERT_EQ(picture.arrows.size(), 1u) << "the front-ends draw the arrow still shown";
    // Ties the one arrow left in the picture to the second button by its x, so a picture that kept
    // the wrong arrow fails.
    EXPECT_NEAR(picture.arrows[0].x, run->game().colourButtons()[1]->transform().position().x,
                1e-4f);
    manager().ReturnBackToMenu();
    manager().StartGame();
    run->Frames(2, kFrame);
    shown = ArrowsShown(*run);
    EXPECT_TRUE(shown[0] && shown[1]) << "a new start shows them again";
}

TEST_F(GuidesTest, OtherLevelsShowNoArrows) {
    Launch(Levels(3));
    // Index 1 is the second level. The arrows, like the hint, belong to index 0.
    manager().StartLevel(1);
    run->Frames(2, kFrame);
    for (bool shown : ArrowsShown(*run)) EXPECT_FALSE(shown);
}

TEST_F(GuidesTest, APressOnAnArrowChoosesNothing) {
    Start(OneLevel(Picture(2, 1, {colours::Red, colours::Blue})));
    // Red is chosen first, so there is a choice that a press on the arrow could wrongly replace.
    ASSERT_TRUE(hand->HoldUntil(kRed, [&] { return manager().lastClickedMat != nullptr; }));
    hand->Lift(kRed);
    const std::shared_ptr<engine::Material> chosen = manager().lastClickedMat;
    engine::GameObject* arrow = nullptr;
    // Takes the arrow of the second button, the blue one. A press that passed through to the
    // button would then change the choice from red.
    for (engine::GameObject* child : run->game().colourButtons()[1]->children())
        if (child->CompareTag(game::Tags::Arrow)) arrow = child;
    ASSERT_NE(arrow, nullptr);
    // A hidden arrow would make the press below prove nothing about arrows.
    ASSERT_TRUE(arrow->activeInHierarchy());
    run->scene().input().PressPointer(run->game().ScreenPointOf(arrow->transform().position()));
    hand->Wait(0.6);  // past the interval after the release, so the touch is looked at
    EXPECT_EQ(manager().lastClickedMat, chosen) << "the arrow is no colour to choose";
    run->ReleasePointer();
    run->Frames(1, kFrame);
}

TEST_F(GuidesTest, KeyXStepsTheDispenserWhileAColourButtonLiesUnderTheLastPointer) {
    struct Case {
        // One row of the table. The pointer's place is a function because it can only be worked
        // out on the scene that Start builds for that row.
        const char* name;
        bool pressX;
        // Where the finger was lifted.
        std::function<glm::vec2(GuidesTest&)> lastPointer;
        bool steps;
    };
    const Case cases[] = {
        {"X over a colour button", true,
         [](GuidesTest& t) { return t.run->game().ScreenPointOfButton(kRed); }, true},
        {"no X over a colour button", false,
         [](GuidesTest& t) { return t.run->game().ScreenPointOfButton(kRed); }, false},
        {"X over an empty corner", true, [](GuidesTest&) { return glm::vec2(4, 4); }, false},
        {"X over a pin", true,
         [](GuidesTest& t) {
             // Pin 5 of 8 is an object of the board that is not a colour button, so something
             // lying under the pointer is not enough.
             return t.run->game().ScreenPointOf(Pins(*t.run->game().levels()[0])[5]->transform().position());
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(OneLevel(RedRowWithBlueAt(8, -1)));
        // A first touch chooses the colour; the finger then goes up where the case says.
        ASSERT_TRUE(hand->HoldUntil(kRed, [&] { return manager().lastClickedMat != nullptr; }));
        // The pointer slides while still down and is lifted there, so the last known position is
        // the one the case asks for. Nothing is pressed after that.
        scene().input().MovePointer(c.lastPointer(*this));
        run->ReleasePointer();
        run->Frames(1, kFrame);
        Wait(0.5);
        // Both readings are taken after the half second, so that what the first touch set going
        // has settled and is not counted as the key's work.
        const int laidBefore = player().currentIndex;
        const double percentBefore = follower().percent();
        log->Clear();
        if (c.pressX) scene().input().PressKey(game::AutoPlay::kFollowKey);
        run->Frames(1, kFrame);
        EXPECT_EQ(CountLines(*log, "Follow"), c.pressX ? 1 : 0);
        // The key switches automatic movement on in every row that presses it. Whether the
        // dispenser then steps depends on what lies under the last pointer, which the checks below
        // tell apart.
        EXPECT_EQ(follower().autoMove, c.pressX);
        Wait(1.5);
        // With the finger up, any beads laid must come from the key and not from a held button.
        EXPECT_FALSE(scene().input().GetMouseButton());
        if (c.steps) {
            EXPECT_GE(player().currentIndex - laidBefore, 3) << "beads laid with the finger up";
        } else {
            // Without steps neither the bead count nor the place along the path may change. The
            // second catches a dispenser that moves but lays nothing.
            EXPECT_EQ(player().currentIndex, laidBefore);
            EXPECT_DOUBLE_EQ(follower().percent(), percentBefore);
        }
    }
}

TEST_F(GuidesTest, AColourButtonStandsPressedInOnlyWhileTheFingerIsOnIt) {
    Start(OneLevel(Picture(2, 1, {colours::Red, colours::Blue})));
    std::vector<engine::GameObject*> buttons = run->game().colourButtons();
    // A pressed button is moved along its local z. Zero is its resting place, so reading z tells
    // whether it stands pressed in.
    auto z = [&](int button) { return buttons[button]->transform().localPosition().z; };
    run->PressButton(0);
    run->Frames(2, kFrame);
    EXPECT_FLOAT_EQ(z(0), game::PaintBtns::kPressedZ);
    EXPECT_FLOAT_EQ(z(1), 0);
    // Slid over to the other button, the finger still down.
    scene().input().MovePointer(run->game().ScreenPointOfButton(1));
    // No release came between, so the first button must spring back because the finger left it,
    // not because it was lifted.
    run->Frames(2, kFrame);
    EXPECT_FLOAT_EQ(z(0), 0);
    EXPECT_FLOAT_EQ(z(1), game::PaintBtns::kPressedZ);
    run->ReleasePointer();
    run->Frames(2, kFrame);
    EXPECT_FLOAT_EQ(z(1), 0) << "lifted";
}

TEST_F(GuidesTest, APressBurstIsBackInItsPoolOnTime) {
    Start(OneLevel(Picture(2, 1, {colours::Red, colours::Blue})));
    auto& pools = scene().GetSystem<engine::ObjectPool>();
    const std::string pool = game::ObjectNames::PressBurstPool;
    // The pool must start with nothing taken out, since the counts below are absolute.
    ASSERT_EQ(pools.ActiveCount(pool), 0u);
    run->PressButton(0);
    run->Frames(1, kFrame);
    ASSERT_EQ(pools.ActiveCount(pool), 1u) << "one burst for the finger coming onto the button";
    // Noted right after the frame that took the burst, as the starting point for the return time
    // measured below.
    const double takenAt = hand->now();
    Wait(0.1);
    EXPECT_EQ(pools.ActiveCount(pool), 1u) << "the finger staying on it takes no other";
    for (engine::GameObject* object : pools.Root(pool)->children()) {
        // The pool's root also holds bursts waiting their turn. They are inactive and are not
        // expected to play.
        if (!object->activeSelf()) continue;
        EXPECT_TRUE(object->GetComponent<engine::ParticleEffect>()->isPlaying());
    }
    // Stops about two frames short of the return time, where the burst must still be out. The
    // three frames that follow carry the clock just past it.
    while (hand->now() < takenAt + game::GuidesKit::kPressBurstReturnSeconds - 2 * kFrame)
        run->Frames(1, kFrame);
    EXPECT_EQ(pools.ActiveCount(pool), 1u) << "still out just before its time";
    run->Frames(3, kFrame);
    EXPECT_EQ(pools.ActiveCount(pool), 0u) << "back in its pool";
    // Taken again, it goes back again on time.
    run->ReleasePointer();
    run->Frames(1, kFrame);
    // Pressing the other button takes a burst again. If the time of the first use still counted,
    // it would go back too early or not at all.
    run->PressButton(1);
    run->Frames(1, kFrame);
    EXPECT_EQ(pools.ActiveCount(pool), 1u);
    Wait(game::GuidesKit::kPressBurstReturnSeconds + 0.05);
    EXPECT_EQ(pools.ActiveCount(pool), 0u);
}

TEST_F(GuidesTest, TheFingersSpotStandsUnderThePointerOnEveryScreenShape) {
    struct Case {
        int width, height;
        glm::vec2 pointer;
    };
    // The sizes cover three shapes: the usual 540 by 960, a wider one and a taller one. The second
    // pointer lies close to a corner, where an error in scaling shows most.
    for (const Case c : {Case{540, 960, {100, 700}}, Case{540, 960, {530, 10}},
                         Case{720, 960, {650, 300}}, Case{540, 1170, {270, 1100}}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        Launch(Levels(1));
        // The size changes after the scene is built, so the spot has to follow the current screen
        // and not the one it was created with.
        scene().input().SetScreenSize(c.width, c.height);
        engine::GameObject* spot = scene().Find(game::ObjectNames::FingerFollower);
        ASSERT_NE(spot, nullptr);
        auto* image = spot->GetComponent<engine::UiImage>();
        run->Frames(1, kFrame);
        EXPECT_FALSE(image->enabled()) << "hidden while the finger is up";
        scene().input().PressPointer(c.pointer);
        run->Frames(1, kFrame);
        EXPECT_TRUE(image->enabled());
        // The centre is measured in screen pixels, the same units as the pointer, and may be off
        // by half a pixel.
        glm::vec2 centre = spot->GetComponent<engine::RectTransform>()->screenRect().center();
        EXPECT_NEAR(centre.x, c.pointer.x, 0.5f);
        EXPECT_NEAR(centre.y, c.pointer.y, 0.5f);
        scene().input().ReleasePointer(c.pointer);
        run->Frames(1, kFrame);
        EXPECT_FALSE(image->enabled());
    }
}

TEST_F(GuidesTest, TheAutomaticPlayPanelIsBuiltOnlyForDevelopers) {
    Launch(Levels(1));
    EXPECT_EQ(scene().Find(game::ObjectNames::AutoPlayPanel), nullptr);
    GameTestOptions developer = Levels(1);
    // The setting is read while the scene is built, so it goes into the options and the scene is
    // launched anew.
    developer.settings[game::GuidesKit::kDeveloperPanelSetting] = true;
    Launch(std::move(developer));
    EXPECT_NE(scene().Find(game::ObjectNames::AutoPlayPanel), nullptr);
}

TEST_F(GuidesTest, TheAutomaticPlayCountsDownAndPlaysUntilZero) {
    GameTestOptions developer = Levels(1);
    developer.settings[game::GuidesKit::kDeveloperPanelSetting] = true;
    Launch(std::move(developer));
    auto& autoPlay = *scene().FindObjectOfType<game::AutoPlay>();
    ASSERT_TRUE(autoPlay.btnAutoPlay);
    run->Tap(autoPlay.btnAutoPlay);
    // The tap has to have begun the automatic play, or the countdown below would not run.
    ASSERT_TRUE(autoPlay.isPlaying);
    log->Clear();
    Wait(1);
    // One second after the tap 29 s are left, so the countdown begins at 30. The tolerance is two
    // frames, for the time the tap itself takes.
    EXPECT_NEAR(autoPlay.remainingTime, 29, 2 * kFrame);
    EXPECT_EQ(autoPlay.txtRemaining->text(), "29.0");
    // One play a little more often than every 0.1 s plus a frame.
    const int plays = CountLines(*log, "Playing...");
    EXPECT_GE(plays, 7);
    EXPECT_LE(plays, 10);
    // Below zero the countdown goes on and plays no more.
    autoPlay.remainingTime = 0.3;
    Wait(1);
    EXPECT_NEAR(autoPlay.remainingTime, -0.7, 2 * kFrame);
    EXPECT_EQ(autoPlay.txtRemaining->text(), "-0.7");
    // Drops the plays made during the last 0.3 s above zero, so that only those made below zero
    // would be counted.
    log->Clear();
    Wait(1);
    EXPECT_EQ(CountLines(*log, "Playing..."), 0);
}

}  // namespace
