#include "game/core/dispenser_follower.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/physics/box_collider.h"
#include "engine/present/material.h"
#include "engine/present/mesh_renderer.h"
#include "engine/present/rect_transform.h"
#include "engine/scene/scene.h"
#include "engine/space/camera.h"
#include "game/core/game_manager.h"
#include "game/core/player_script.h"
#include "game/scene/game_test_scene.h"
#include "game/shared/tags.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::PathDirection;
using State = Enums::LevelState;

constexpr double kFrame = 1.0 / 64;  // exact in binary, so sums of frames are exact
constexpr float kSpacing = 0.25f;
const glm::vec3 kEmptyArea{-2, 0, -4};

// One frame as the dispenser saw it.
struct FrameRecord {
    double time = 0;
    bool attempted = false;  // it got through the gate (every attempt stamps lastClickTime)
    bool stepped = false;    // its percent changed
    double percent = 0;
    double interval = 0;  // currentMoveTimeOut after the frame
    glm::vec3 cone{0};
};

std::vector<FrameRecord> Steps(const std::vector<FrameRecord>& frames) {
    std::vector<FrameRecord> steps;
    for (const FrameRecord& frame : frames)
        if (frame.stepped) steps.push_back(frame);
    return steps;
}

std::vector<FrameRecord> Attempts(const std::vector<FrameRecord>& frames) {
    std::vector<FrameRecord> attempts;
    for (const FrameRecord& frame : frames)
        if (frame.attempted) attempts.push_back(frame);
    return attempts;
}

// A straight route of five pins 0.25 apart along x, travelled from x = 1 (percent 1) toward
// x = 0, seen from above by the main camera; below it a colour button, beside it a board pin
// and a bare collider without a renderer. The scene has run for a second with the pointer up.
class DispenserFollowerTest : public testing::Test {
protected:
    DispenserFollowerTest() {
        log = engine::LogCapture::Install();
        scene.input().SetScreenSize(540, 960);
        GameObject& eye = scene.CreateObject("camera");
        eye.SetTag(Tags::MainCamera);
        eye.transform().SetPosition({0.5f, 10, 0});
        eye.transform().SetEulerAngles({90, 0, 0});  // looking down, screen up along +z
        eye.AddComponent<engine::Camera>().orthographic = true;

        manager = &scene.CreateObject("GameManager").AddComponent<GameManager>();
        finger = &scene.CreateObject("finger");
        finger->transform().SetPosition({-1, 1, -4});
        cone = &scene.CreateObject("cone");
        manager->fingerObject = finger;
        manager->indicaterCone = cone;

        GameObject& dispenser = scene.CreateObject("dispenser");
        dispenser.SetTag(Tags::Player);
        follower = &dispenser.AddComponent<DispenserFollower>();
        placement = &dispenser.AddComponent<PlayerScript>();
        // What the scene builder wires between these three.
        follower->_gameManager = manager;
        follower->_playerScript = placement;
        placement->_gameManager = manager;
        follower->followSpeed = kSpacing;
        follower->direction = PathDirection::Backward;
        path = std::make_shared<engine::Path>(std::vector<glm::vec3>{{0, 0, 0}, {1, 0, 0}});
        follower->SetPath(path);
        follower->SetPercent(1.0, false, false);

        button = &Touchable("button", Tags::Button, {0.5f, 0, -3}, Color::Blue());
        pin = &Touchable("pin", Tags::Pin, {2, 0, 2}, Color::Red());
        bare = &Touchable("bare", Tags::Untagged, {-1.5f, 0, 2}, std::nullopt);

        scene.Load();
        manager->levelState.SetValue(State::start);
        scene.Advance(1.0, kFrame);
        log->Clear();
    }
    ~DispenserFollowerTest() override { log->Uninstall(); }

    GameObject& Touchable(const std::string& name, const char* tag, glm::vec3 at,
                          std::optional<Color> colour) {
        GameObject& object = scene.CreateObject(name);
        object.SetTag(tag);
        object.transform().SetPosition(at);
        auto& box = object.AddComponent<engine::BoxCollider>();
        box.SetSize({0.4f, 0.2f, 0.4f});
        box.SetIsTrigger(std::string(tag) == Tags::Pin);
        if (colour)
            object.AddComponent<engine::MeshRenderer>().SetSharedMaterial(
                std::make_shared<engine::Material>(name, *colour));
        return object;
    }

    double now() const { return scene.clock().time(); }

    // The frame indices (0 = the first frame run) on which the dispenser stepped.
    static std::vector<int> StepFrames(const std::vector<FrameRecord>& frames) {
        std::vector<int> steps;
        for (std::size_t i = 0; i < frames.size(); ++i)
            if (frames[i].stepped) steps.push_back(static_cast<int>(i));
        return steps;
    }

    glm::vec2 ScreenPoint(const glm::vec3& world) {
        glm::vec3 screen = engine::Camera::main(scene)->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    void PressAt(const glm::vec3& world) { scene.input().PressPointer(ScreenPoint(world)); }
    void PressOn(const GameObject& target) { PressAt(target.transform().position()); }
    // Lifts the finger and runs the frame of the release.
    void Release() {
        scene.input().ReleasePointer(scene.input().mousePosition());
        scene.Frame(frame);
    }
    // A press and release within one frame, leaving the pointer over the target.
    void Tap(const GameObject& target) {
        PressOn(target);
        Release();
    }

    // Runs frames for the given time, or until the given number of step attempts.
    std::vector<FrameRecord> Run(double seconds, std::size_t untilAttempts = SIZE_MAX) {
        std::vector<FrameRecord> frames;
        std::size_t attempts = 0;
        for (double end = now() + seconds; now() < end - 1e-9 && attempts < untilAttempts;) {
            double before = follower->percent();
            scene.Frame(frame);
            frames.push_back({now(), follower->lastClickTime == now(),
                              follower->percent() != before, follower->percent(),
                              follower->currentMoveTimeOut, cone->transform().position()});
            if (frames.back().attempted) ++attempts;
        }
        return frames;
    }

    std::shared_ptr<engine::LogCapture> log;
    // The time of each frame Run, Release and Tap run.
    double frame = kFrame;
    engine::Scene scene;
    GameManager* manager = nullptr;
    GameObject* finger = nullptr;
    GameObject* cone = nullptr;
    DispenserFollower* follower = nullptr;
    PlayerScript* placement = nullptr;
    std::shared_ptr<engine::Path> path;
    GameObject* button = nullptr;
    GameObject* pin = nullptr;
    GameObject* bare = nullptr;
};

TEST_F(DispenserFollowerTest, TheVeryFirstPressStepsOnItsSecondFrame) {
    PressOn(*button);
    std::vector<FrameRecord> frames = Run(2 * kFrame);
    EXPECT_FALSE(frames[0].stepped);
    EXPECT_EQ(frames[0].interval, follower->moveTimeOut);
    EXPECT_TRUE(frames[1].stepped);
    EXPECT_DOUBLE_EQ(follower->percent(), 0.75);
}

TEST_F(DispenserFollowerTest, AStepGoesOnePinFiresTheTriggersPassedAndLightsTheNextPin) {
    std::vector<engine::PathPass> passes;
    path->AddTrigger({0.875, engine::PathTriggerWhen::Both, "between",
                      [&](const engine::PathPass& pass) { passes.push_back(pass); }});
    PressOn(*button);
    Run(2 * kFrame);

    EXPECT_DOUBLE_EQ(follower->percent(), 0.75);
    EXPECT_NEAR(follower->transform().position().x, 0.75f, 1e-6f);
    EXPECT_NEAR(cone->transform().position().x, 0.5f, 1e-6f);
    ASSERT_EQ(passes.size(), 1u);
    EXPECT_EQ(passes[0].direction, PathDirection::Backward);
    EXPECT_EQ(passes[0].passer, &follower->gameObject());
    EXPECT_TRUE(log->Contains("Move true"));
}

TEST_F(DispenserFollowerTest, HoldingLongAfterAReleaseStepsAtOnceThenEverFaster) {
    PressAt(kEmptyArea);
    Run(kFrame);
    Release();
    Run(1.0);
    PressOn(*button);
    double pressedAt = now() + kFrame;
    std::vector<FrameRecord> frames = Run(1.5);

    EXPECT_TRUE(frames[0].stepped);
    // The interval starts at moveTimeOut + 0.2 and loses half of every held frame's time.
    for (std::size_t i = 0; i < frames.size() && frames[i].interval > 0.075 + 1e-9; ++i)
        EXPECT_NEAR(frames[i].interval, 0.275 - 0.5 * kFrame * (i + 1), 1e-9) << "frame " << i;

    // At the floor, each frame that would go below it is put back to it and makes no step.
    std::size_t resets = 0;
    for (const FrameRecord& frame : frames) {
        if (frame.interval != follower->moveTimeOut) continue;
        if (resets++ == 0) {
            EXPECT_NEAR(frame.time - pressedAt, 0.4, 2 * kFrame);
        }
        EXPECT_FALSE(frame.stepped) << "at " << frame.time;
    }
    EXPECT_GT(resets, 5u);

    std::vector<FrameRecord> steps = Steps(frames);
    ASSERT_GE(steps.size(), 4u);  // the route holds four steps
    EXPECT_LT(steps[1].time - steps[0].time, 0.275);
    EXPECT_LT(steps[2].time - steps[1].time, steps[1].time - steps[0].time);
}

// At 60 frames a second, where frame times are not exact in binary: an interval that has
// exactly passed must count as passed, as it does in exact arithmetic.
class SixtyFpsTest : public DispenserFollowerTest {
protected:
    SixtyFpsTest() {
        frame = 1.0 / 60;
        // A long route, so that the steps do not run out.
        path->SetNodes({{-9, 0, 0}, {1, 0, 0}});
        follower->SetPercent(1.0);
    }
};

TEST_F(SixtyFpsTest, AtTheFloorAHeldButtonStepsEveryFourFrames) {
    // A first press goes straight to the floor: the interval is put back to moveTimeOut on its
    // first frame, and from then on every other frame; in between, 4/60 s = 0.075 - 1/120 has
    // passed exactly every fourth frame.
    PressOn(*button);
    std::vector<int> steps = StepFrames(Run(2.0));
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps[0], 1);
    EXPECT_EQ(steps.size(), 30u) << "frames 1, 5, ..., 117 of 120";
    for (std::size_t i = 1; i < steps.size(); ++i)
        EXPECT_EQ(steps[i] - steps[i - 1], 4) << "step " << i << " on frame " << steps[i];
}

TEST_F(SixtyFpsTest, HeldStepsAfterAReleaseLandOnTheFramesOfExactArithmetic) {
    PressAt(kEmptyArea);
    Run(frame);
    Release();
    Run(1.0);
    PressOn(*button);
    std::vector<int> steps = StepFrames(Run(1.0));
    // Intervals 0.275 - k/120 from the press; at the floor 0.075 and 0.075 - 1/120 alternate.
    const std::vector<int> expected = {0, 11, 18, 23, 28, 32, 36, 40, 44, 48, 52, 56};
    EXPECT_EQ(steps, expected);
}

// With automatic stepping and the pointer up, the interval does not shrink: the dispenser
// steps every moveTimeOut + 0.2 after the release, while a colour button lies under the pointer.
class ReleaseIntervalTest : public DispenserFollowerTest,
                            public testing::WithParamInterface<double> {};

TEST_P(ReleaseIntervalTest, AutoMoveStepsOnceTheReleaseIntervalHasPassed) {
    follower->moveTimeOut = GetParam();
    follower->autoMove = true;
    double interval = GetParam() + 0.2;
    path->SetNodes({{-4, 0, 0}, {1, 0, 0}});
    follower->SetPercent(1.0);
    Tap(*button);
    double releasedAt = now();

    std::vector<FrameRecord> steps = Steps(Run(3 * (interval + kFrame)));
    ASSERT_GE(steps.size(), 3u);
    double previous = releasedAt;
    for (const FrameRecord& step : steps) {
        EXPECT_GE(step.time - previous, interval - 1e-9);
        EXPECT_LT(step.time - previous, interval + kFrame);
        previous = step.time;
    }

    scene.input().MovePointer(ScreenPoint(kEmptyArea));
    EXPECT_TRUE(Steps(Run(1.0)).empty());
}

INSTANTIATE_TEST_SUITE_P(MoveTimeOuts, ReleaseIntervalTest, testing::Values(0.075, 0.1, 0.025));

// What a held touch picks, by what lies under the finger.
struct TouchCase {
    std::string name;
    std::string target;  // an object of the fixture, or "" for the empty area
    bool autoPlay;
    bool steps;
    bool choosesColour;           // the chosen colour and position become the target's
    std::optional<Color> colour;  // the chosen colour afterwards; none for no material
    bool logsMoveTrue;
};
void PrintTo(const TouchCase& c, std::ostream* out) {
    *out << c.name;
}

class TouchTest : public DispenserFollowerTest, public testing::WithParamInterface<TouchCase> {
protected:
    GameObject* Target(const std::string& name) {
        if (name == "button") return button;
        if (name == "pin") return pin;
        if (name == "bare") return bare;
        return nullptr;
    }
};

TEST_P(TouchTest, PicksTheTouchedColourAndStepsOnlyForAButton) {
    const TouchCase& c = GetParam();
    placement->autoPlay = c.autoPlay;
    auto earlier = std::make_shared<engine::Material>("earlier", Color::Green());
    manager->lastClickedMat = earlier;
    manager->lastClickedPos = {9, 9, 9};
    glm::vec3 fingerBefore = finger->transform().position();
    GameObject* target = Target(c.target);

    if (target)
        PressOn(*target);
    else
        PressAt(kEmptyArea);
    std::vector<FrameRecord> frames = Run(0.5);

    std::vector<FrameRecord> attempts = Attempts(frames);
    ASSERT_FALSE(attempts.empty());
    EXPECT_EQ(follower->lastClickTime, attempts.back().time);
    EXPECT_EQ(!Steps(frames).empty(), c.steps);
    EXPECT_EQ(follower->percent() < 1.0, c.steps);
    EXPECT_EQ(log->Contains("Move true"), c.logsMoveTrue);

    if (c.choosesColour) {
        glm::vec3 at = target->transform().position();
        EXPECT_EQ(manager->lastClickedPos, at);
        EXPECT_EQ(finger->transform().position(), glm::vec3(at.x, fingerBefore.y, fingerBefore.z));
        if (c.colour) {
            ASSERT_NE(manager->lastClickedMat, nullptr);
            EXPECT_EQ(manager->lastClickedMat->color(), *c.colour);
            EXPECT_EQ(manager->lastClickedMat,
                      target->GetComponent<engine::Renderer>()->sharedMaterial());
        } else {
            EXPECT_EQ(manager->lastClickedMat, nullptr);
        }
    } else {
        EXPECT_EQ(manager->lastClickedMat, earlier);
        EXPECT_EQ(manager->lastClickedPos, glm::vec3(9, 9, 9));
        EXPECT_EQ(finger->transform().position(), fingerBefore);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Targets, TouchTest,
    testing::Values(TouchCase{"ColourButton", "button", false, true, true, Color::Blue(), true},
                    TouchCase{"BoardPin", "pin", false, false, true, Color::Red(), false},
                    TouchCase{"ColliderWithoutRenderer", "bare", false, false, true, std::nullopt,
                              false},
                    TouchCase{"EmptyArea", "", false, false, false, std::nullopt, false},
                    TouchCase{"EmptyAreaWithAutoPlay", "", true, true, false, std::nullopt, false}),
    [](const testing::TestParamInfo<TouchCase>& info) { return info.param.name; });

class OtherStateTest : public DispenserFollowerTest, public testing::WithParamInterface<State> {};

TEST_P(OtherStateTest, NothingHappensOutsideStartWhateverIsTouched) {
    manager->levelState.SetValue(GetParam());
    double before = follower->percent();
    PressOn(*button);
    std::vector<FrameRecord> frames = Run(1.0);
    EXPECT_TRUE(Attempts(frames).empty());
    EXPECT_EQ(follower->percent(), before);
    EXPECT_EQ(manager->lastClickedMat, nullptr);
}

INSTANTIATE_TEST_SUITE_P(States, OtherStateTest,
                         testing::Values(State::fail, State::pass, State::pause, State::restart,
                                         State::stageend),
                         [](const testing::TestParamInfo<State>& info) {
                             return std::string(ToString(info.param));
                         });

TEST_F(DispenserFollowerTest, AfterABounceItStaysBackWhileHeldAndReentersOnTheNextPress) {
    PressOn(*button);
    Run(2 * kFrame);
    ASSERT_DOUBLE_EQ(follower->percent(), 0.75);

    // What the placement controller does on a wrong contact.
    follower->locked = true;
    follower->StepBackward();
    ASSERT_DOUBLE_EQ(follower->percent(), 1.0);
    for (const FrameRecord& frame : Run(1.0)) {
        EXPECT_FALSE(frame.attempted);
        EXPECT_EQ(frame.interval, follower->moveTimeOut);
    }
    EXPECT_EQ(follower->percent(), 1.0);

    // The placement controller unlocks on the release.
    follower->locked = false;
    Release();
    PressOn(*button);
    std::vector<FrameRecord> steps = Steps(Run(0.5));
    ASSERT_FALSE(steps.empty());
    EXPECT_DOUBLE_EQ(steps[0].percent, 0.75);
}

TEST_F(DispenserFollowerTest, LockedIsOnlyHeededWhileThePointerIsHeld) {
    follower->locked = true;
    follower->autoMove = true;
    Tap(*button);
    EXPECT_FALSE(Steps(Run(1.0)).empty());
}

struct StepBackCase {
    PathDirection direction;
    double from;
    double to;
    float coneX;  // one pin on from `to` in the travel direction
};
void PrintTo(const StepBackCase& c, std::ostream* out) {
    *out << (c.direction == PathDirection::Forward ? "forward" : "backward") << " from " << c.from;
}

class StepBackwardTest : public DispenserFollowerTest,
                         public testing::WithParamInterface<StepBackCase> {};

TEST_P(StepBackwardTest, GoesOnePinTowardPercentOneWithoutTriggers) {
    follower->direction = GetParam().direction;
    int fired = 0;
    for (double at : {0.125, 0.375, 0.625, 0.875})
        path->AddTrigger({at, engine::PathTriggerWhen::Both, "", [&](auto&) { ++fired; }});
    follower->SetPercent(GetParam().from, false, false);
    follower->StepBackward();
    EXPECT_NEAR(follower->percent(), GetParam().to, 1e-9);
    EXPECT_NEAR(follower->transform().position().x, GetParam().to, 1e-6);
    EXPECT_NEAR(cone->transform().position().x, GetParam().coneX, 1e-6f);
    EXPECT_EQ(fired, 0);
}

INSTANTIATE_TEST_SUITE_P(Percents, StepBackwardTest,
                         testing::Values(StepBackCase{PathDirection::Backward, 0.5, 0.75, 0.5f},
                                         StepBackCase{PathDirection::Backward, 0.0, 0.25, 0.0f},
                                         StepBackCase{PathDirection::Backward, 1.0, 1.0, 0.75f},
                                         StepBackCase{PathDirection::Backward, 0.9, 1.0, 0.75f},
                                         // Toward percent 1 whatever the travel direction.
                                         StepBackCase{PathDirection::Forward, 0.25, 0.5, 0.75f},
                                         StepBackCase{PathDirection::Forward, 0.9, 1.0, 1.0f}));

struct WrapCase {
    std::string name;
    engine::PathWrapMode mode;
    std::vector<double> percents;  // after each of three attempts, from percent 0.25
    std::vector<float> coneX;
    PathDirection finalDirection;
};
void PrintTo(const WrapCase& c, std::ostream* out) {
    *out << c.name;
}

class WrapTest : public DispenserFollowerTest, public testing::WithParamInterface<WrapCase> {};

TEST_P(WrapTest, StepsOverTheRouteEnd) {
    const WrapCase& c = GetParam();
    follower->wrapMode = c.mode;
    follower->SetPercent(0.25, false, false);
    PressOn(*button);
    std::vector<FrameRecord> attempts = Attempts(Run(1.5, 3));
    ASSERT_EQ(attempts.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(attempts[i].percent, c.percents[i], 1e-9) << "attempt " << i;
        EXPECT_NEAR(attempts[i].cone.x, c.coneX[i], 1e-6f) << "attempt " << i;
    }
    EXPECT_EQ(follower->direction, c.finalDirection);
}

INSTANTIATE_TEST_SUITE_P(Modes, WrapTest,
                         testing::Values(WrapCase{"Default",
                                                  engine::PathWrapMode::Default,
                                                  {0, 0, 0},
                                                  {0, 0, 0},
                                                  PathDirection::Backward},
                                         WrapCase{"Loop",
                                                  engine::PathWrapMode::Loop,
                                                  {0, 0.75, 0.5},
                                                  {0, 0.5f, 0.25f},
                                                  PathDirection::Backward},
                                         WrapCase{"PingPong",
                                                  engine::PathWrapMode::PingPong,
                                                  {0, 0.25, 0.5},
                                                  {0, 0.5f, 0.75f},
                                                  PathDirection::Forward}),
                         [](const testing::TestParamInfo<WrapCase>& info) {
                             return info.param.name;
                         });

TEST_F(DispenserFollowerTest, RestartPlacesAtOnceWithoutTriggersAndTheFirstRunKeepsIt) {
    int fired = 0;
    path->AddTrigger({0.5, engine::PathTriggerWhen::Both, "", [&](auto&) { ++fired; }});
    manager->levelState.SetValue(State::pass);
    follower->Restart(0.0);
    EXPECT_FALSE(follower->started());
    EXPECT_EQ(follower->percent(), 0.0);
    EXPECT_NEAR(follower->transform().position().x, 0.0f, 1e-6f);
    Run(kFrame);
    EXPECT_TRUE(follower->started());
    EXPECT_EQ(follower->percent(), 0.0);
    EXPECT_EQ(fired, 0);

    follower->SetPercent(0.75, true, false);
    EXPECT_EQ(fired, 1);
}

}  // namespace
}  // namespace game

// --- on the real game scene ---------------------------------------------------------------------

namespace {

using namespace testing_support;

struct PlayTapCase {
    const char* why;
    // Makes the board PLAY starts; the start screen stands when it returns.
    void (*prepare)(GameTestScene& run);
};

void PrintTo(const PlayTapCase& c, std::ostream* os) {
    *os << c.why;
}

void TapOn(GameTestScene& run, const char* name) {
    engine::GameObject* target = run.scene().Find(name);
    ASSERT_NE(target, nullptr) << name;
    glm::vec2 centre = target->GetComponent<engine::RectTransform>()->screenRect().center();
    run.scene().input().PressPointer(centre);
    run.Frames(1);
    run.scene().input().ReleasePointer(centre);
    run.Frames(1);
}

// The frames, counted from the first held frame, in which the dispenser stepped.
std::vector<int> HeldStepFrames(GameTestScene& run, int frames) {
    game::DispenserFollower& dispenser = *run.game().follower();
    std::vector<int> steps;
    run.PressButton(0);
    for (int frame = 0; frame < frames; ++frame) {
        const double before = dispenser.percent();
        run.Frames(1);
        if (dispenser.percent() != before) steps.push_back(frame);
    }
    run.ReleasePointer();
    return steps;
}

struct FirstHoldAfterPlayTest : ::testing::TestWithParam<PlayTapCase> {};

TEST_P(FirstHoldAfterPlayTest, SeesTheReleaseOfThePlayTap) {
    GameTestOptions options;
    options.levels = {MakeLevel("Level_0", FilledPicture(8, 1, colours::Red)),
                      MakeLevel("Level_1", FilledPicture(8, 1, colours::Red))};
    GameTestScene run(std::move(options));
    GetParam().prepare(run);
    ASSERT_EQ(run.game().gameManager()->levelState.Value(), game::Enums::LevelState::pause);
    TapOn(run, "btnStart");
    ASSERT_EQ(run.game().gameManager()->levelState.Value(), game::Enums::LevelState::start);
    run.Frames(60);
    // At once, then 0.18 s later (the release interval of 0.275 s shrinking while held); without
    // the release the first step comes a frame late and the next ones every 0.08 s.
    std::vector<int> steps = HeldStepFrames(run, 14);
    EXPECT_EQ(steps, (std::vector<int>{0, 11}));
}

INSTANTIATE_TEST_SUITE_P(
    PlayTaps, FirstHoldAfterPlayTest,
    ::testing::Values(PlayTapCase{"the launch's first level", [](GameTestScene&) {}},
                      PlayTapCase{"a board built by the next-level flow",
                                  [](GameTestScene& run) {
                                      run.game().gameManager()->StartGame();
                                      run.game().gameManager()->StartNextLevel();
                                      run.Frames(1);
                                  }}),
    [](const ::testing::TestParamInfo<PlayTapCase>& info) {
        return info.index == 0 ? std::string("FirstLevelOfALaunch") : std::string("NextLevel");
    });

}  // namespace
