/*
 * Checks coroutines that run as part of a component, along with its delayed and repeating calls. A
 * routine runs inside StartRoutine up to its first co_await, and frames driven by the test resume
 * it once the awaited condition holds. Routines write words into a journal, whose order shows when
 * each part ran. The rest of the tests cover endings: stopping by id, stopping from inside,
 * awaiting children, and disabling or destroying the component or its object.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/scene.h"

using namespace engine;

namespace {

class Host : public Component {};

struct RoutineFixture : ::testing::Test {
    Scene scene;
    // Points into the scene and is set in SetUp, before the scene loads.
    Host* host = nullptr;
    std::vector<std::string> journal;

    void SetUp() override {
        host = &scene.CreateObject("host").AddComponent<Host>();
        scene.Load();
    }
    void Frame(double dt = 0.1) { scene.Frame(dt); }
};

// The coroutine keeps the reference for as long as it exists, so the journal must outlive the
// routine.
Routine Waiter(std::vector<std::string>& journal, double seconds) {
    journal.push_back("begin");
    co_await WaitForSeconds{seconds};
    journal.push_back("end");
}

Routine Ticker(std::vector<std::string>& journal) {
    // Has no end of its own and runs until it is stopped from outside.
    for (int i = 0;; ++i) {
        journal.push_back("tick" + std::to_string(i));
        co_await NextFrame{};
    }
}

}  // namespace

TEST_F(RoutineFixture, RunsAtOnceUpToItsFirstWaitThenResumesWhenTheTimeHasPassed) {
    host->StartRoutine(Waiter(journal, 0.25));
    EXPECT_EQ(journal, (std::vector<std::string>{"begin"}));
    Frame();  // 0.1
    Frame();  // 0.2
    // Due at 0.25, so 0.2 is too early and 0.3 is the first frame past it.
    EXPECT_EQ(journal.size(), 1u);
    Frame();  // 0.3
    EXPECT_EQ(journal, (std::vector<std::string>{"begin", "end"}));
}

TEST_F(RoutineFixture, NextFrameResumesInTheFollowingFrameNotTheSameOne) {
    host->StartRoutine(Ticker(journal));
    EXPECT_EQ(journal.size(), 1u);
    Frame();
    Frame();
    // The first tick was written by StartRoutine itself, and each of the two frames adds one more.
    EXPECT_EQ(journal, (std::vector<std::string>{"tick0", "tick1", "tick2"}));
}

TEST_F(RoutineFixture, GameTimeWaitsStopWithTheTimeScaleButUnscaledWaitsGoOn) {
    // The journal is a parameter because a coroutine keeps its parameters in its own frame.
    // Captures stay in the lambda object, which would then have to outlive the routine.
    auto scaled = [](std::vector<std::string>& j) -> Routine {
        co_await WaitForSeconds{0.15};
        j.push_back("scaled");
    };
    auto unscaled = [](std::vector<std::string>& j) -> Routine {
        co_await WaitForUnscaledSeconds{0.15};
        j.push_back("unscaled");
    };
    host->StartRoutine(scaled(journal));
    host->StartRoutine(unscaled(journal));
    // Two frames bring unscaled time to 0.2, past the 0.15 wait, while game time stays at 0. The
    // two frames after the scale returns to 1 do the same for the other routine.
    scene.clock().SetTimeScale(0);
    Frame();
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"unscaled"}));
    scene.clock().SetTimeScale(1);
    Frame();
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"unscaled", "scaled"}));
}

TEST_F(RoutineFixture, EndOfFramePhysicsStepAndConditionWaits) {
    bool flag = false;
    // This routine reads its captures through the lambda object, so the lambda must be a named
    // local that lives through all the frames below.
    auto phases = [&]() -> Routine {
        co_await EndOfFrame{};
        journal.push_back("end-of-frame");
        co_await NextPhysicsStep{};
        journal.push_back("physics");
        co_await WaitUntil{[&] { return flag; }};
        journal.push_back("condition");
    };
    host->StartRoutine(phases());
    Frame(0.02);
    EXPECT_EQ(journal, (std::vector<std::string>{"end-of-frame"}));
    Frame(0.02);
    EXPECT_EQ(journal.back(), "physics");
    // The flag is still false, so this frame must add nothing to the two entries.
    Frame(0.02);
    EXPECT_EQ(journal.size(), 2u);
    flag = true;
    Frame(0.02);
    EXPECT_EQ(journal.back(), "condition");
}

TEST_F(RoutineFixture, AwaitingARoutineWaitsForItToEnd) {
    auto parent = [&]() -> Routine {
        co_await Waiter(journal, 0.15);
        journal.push_back("after child");
    };
    host->StartRoutine(parent());
    // The child's first part runs within the parent's start, with no frame in between.
    EXPECT_EQ(journal, (std::vector<std::string>{"begin"}));
    Frame();
    Frame();
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"begin", "end", "after child"}));
}

TEST_F(RoutineFixture, StoppedRoutineNeverResumes) {
    RoutineId id = host->StartRoutine(Ticker(journal));
    EXPECT_TRUE(host->IsRoutineRunning(id));
    host->StopRoutine(id);
    EXPECT_FALSE(host->IsRoutineRunning(id));
    Frame();
    EXPECT_EQ(journal.size(), 1u);
}

TEST_F(RoutineFixture, RoutineThatStopsItsOwnComponentsRoutinesEndsSafely) {
    auto selfStopping = [&]() -> Routine {
        co_await NextFrame{};
        // The routine stops itself while it is running. A coroutine may be destroyed only while
        // suspended, so it carries on to its next co_await, and the line after that is never
        // reached.
        host->StopAllRoutines();
        journal.push_back("still running until the next wait");
        co_await NextFrame{};
        journal.push_back("never");
    };
    host->StartRoutine(selfStopping());
    Frame();
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"still running until the next wait"}));
}

// Routines and delayed calls both end with their component; each way of ending is one row.
TEST_F(RoutineFixture, RoutinesAndDelayedCallsEndWhenTheirComponentIsDisabledOrDestroyed) {
    struct Ending {
        const char* name;
        std::function<void(Scene&, Host&)> end;
    };
    std::vector<Ending> endings = {
        {"component disabled", [](Scene&, Host& h) { h.SetEnabled(false); }},
        {"object deactivated", [](Scene&, Host& h) { h.gameObject().SetActive(false); }},
        {"parent deactivated",
         [](Scene& s, Host& h) {
             // The host's own object is never switched off here. It becomes inactive through its
             // parent alone, and that has to count as well.
             auto& parent = s.CreateObject("parent");
             h.gameObject().SetParent(&parent);
             parent.SetActive(false);
         }},
        {"component destroyed", [](Scene& s, Host& h) { s.Destroy(h); }},
        {"object destroyed", [](Scene& s, Host& h) { s.Destroy(h.gameObject()); }},
    };
    for (const auto& ending : endings) {
        // Each row needs a fresh scene, because the ending leaves the owner disabled or destroyed.
        Scene local;
        auto& owner = local.CreateObject("owner").AddComponent<Host>();
        local.Load();
        int ticks = 0, calls = 0, repeats = 0;
        auto counting = [&]() -> Routine {
            for (;;) {
                co_await NextFrame{};
                ++ticks;
            }
        };
        owner.StartRoutine(counting());
        owner.Invoke(
            "once", [&] { ++calls; }, 0.05);
        owner.InvokeRepeating(
            "again", [&] { ++repeats; }, 0.05, 0.05);
        // Comes before the first frame, when the routine has only reached its first wait and no
        // call is due, so all three counters are still 0.
        ending.end(local, owner);
        // Half a second is enough for the routine, the single call and the repeating one to raise
        // their counters if they had survived.
        for (int i = 0; i < 5; ++i) local.Frame(0.1);
        EXPECT_EQ(ticks + calls + repeats, 0) << ending.name;
    }
}

TEST_F(RoutineFixture, DelayedCallRunsOnceAndRepeatingCallRunsFirstAfterDelayThenEveryPeriod) {
    std::vector<double> onceAt, repeatAt;
    host->Invoke(
        "once", [&] { onceAt.push_back(scene.clock().time()); }, 0.3);
    host->InvokeRepeating(
        "poll", [&] { repeatAt.push_back(scene.clock().time()); }, 0.25, 0.5);
    EXPECT_TRUE(host->IsInvoking("poll"));
    // Runs to 1.4. The repeating call is due at 0.25, 0.75 and 1.25 and next at 1.75, so three
    // calls fit.
    for (int i = 0; i < 14; ++i) Frame(0.1);
    ASSERT_EQ(onceAt.size(), 1u);
    // Summing 0.1 in doubles is not exact, hence the tolerance.
    EXPECT_NEAR(onceAt[0], 0.3, 1e-9);
    ASSERT_EQ(repeatAt.size(), 3u);  // at 0.3 (first frame past 0.25), 0.8, 1.3
    EXPECT_NEAR(repeatAt[0], 0.3, 1e-9);
    EXPECT_NEAR(repeatAt[1], 0.8, 1e-9);
    EXPECT_NEAR(repeatAt[2], 1.3, 1e-9);
    host->CancelInvoke("poll");
    EXPECT_FALSE(host->IsInvoking("poll"));
    // Reaches 2.4, past the due times 1.75 and 2.25, so a call that was still scheduled would
    // show.
    Frame(1.0);
    EXPECT_EQ(repeatAt.size(), 3u);
}

TEST_F(RoutineFixture, InactiveComponentCannotStartARoutine) {
    host->SetEnabled(false);
    // An id of 0 means that nothing was started. The empty journal also shows that calling Ticker
    // only creates the routine and does not run its body.
    EXPECT_EQ(host->StartRoutine(Ticker(journal)), 0u);
    EXPECT_TRUE(journal.empty());
}

TEST_F(RoutineFixture, StoppingARoutineAlsoStopsTheRoutineItAwaits) {
    auto parent = [&]() -> Routine {
        // The child was started by this await and has no id of its own here, so it must end
        // together with its parent.
        co_await Ticker(journal);
        journal.push_back("never");
    };
    RoutineId id = host->StartRoutine(parent());
    Frame();
    ASSERT_EQ(journal, (std::vector<std::string>{"tick0", "tick1"}));
    host->StopRoutine(id);
    Frame();
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"tick0", "tick1"}));
    // Neither parent nor child may stay registered for the host. The silent journal alone would
    // not show a routine left suspended.
    EXPECT_EQ(scene.routines().RunningCount(host->serial()), 0u);
}

TEST_F(RoutineFixture, StoppingAWaiterLeavesARoutineItWaitedForByIdRunning) {
    RoutineId ticker = host->StartRoutine(Ticker(journal));
    auto waiter = [&]() -> Routine {
        // Waits for a routine that the host started separately. Stopping the waiter ends the wait
        // and leaves the ticker alone, unlike a child awaited directly.
        co_await WaitForRoutine{ticker};
        journal.push_back("after");
    };
    RoutineId waiting = host->StartRoutine(waiter());
    host->StopRoutine(waiting);
    Frame();
    EXPECT_TRUE(host->IsRoutineRunning(ticker))
        << "a routine waited for by id was started on its own and outlives its waiter";
}

// A component on its way out accepts no new work; each way of being on the way out is one row.
TEST_F(RoutineFixture, ComponentBeingDestroyedStartsNoRoutineAndDelaysNoCall) {
    struct Ending {
        const char* name;
        std::function<void(Scene&, Host&)> end;
    };
    std::vector<Ending> endings = {
        {"component destroyed", [](Scene& s, Host& h) { s.Destroy(h); }},
        {"object destroyed", [](Scene& s, Host& h) { s.Destroy(h.gameObject()); }},
        {"parent destroyed",
         [](Scene& s, Host& h) {
             auto& parent = s.CreateObject("parent");
             h.gameObject().SetParent(&parent);
             // The owner is marked only through its parent here, and that must already block new
             // work.
             s.Destroy(parent);
         }},
    };
    for (const auto& ending : endings) {
        SCOPED_TRACE(ending.name);
        Scene local;
        auto& owner = local.CreateObject("owner").AddComponent<Host>();
        local.Load();
        ending.end(local, owner);
        int ran = 0;
        auto body = [&]() -> Routine {
            ++ran;
            co_await NextFrame{};
            ++ran;
        };
        // The owner is still called after Destroy, so the object has to exist until the scene
        // removes it later. The refused body must not even reach its first increment, which stands
        // before any wait.
        EXPECT_EQ(owner.StartRoutine(body()), 0u);
        // With no delay this would be due in the very next frame, so the single frame below is
        // enough to reveal it.
        owner.Invoke(
            "once", [&] { ++ran; }, 0);
        owner.InvokeRepeating(
            "again", [&] { ++ran; }, 0, 0.01);
        EXPECT_FALSE(owner.IsInvoking("once"));
        local.Frame(0.1);
        EXPECT_EQ(ran, 0);
    }
}
