/*
 * Checks the order in which a Scene creates, enables, starts, steps and destroys components, and
 * what lookups and references answer meanwhile. Most tests build objects, call Load, drive time
 * with Frame and compare a journal of hook calls. Creating and enabling happen on load, on
 * activation or when a component is added to a loaded scene; starting waits for a frame, and
 * destruction for the end of one. The remaining tests cover hierarchy changes, per-scene systems
 * and a hook that activates another hierarchy.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene.h"

using namespace engine;

namespace {

// Writes every hook it receives, prefixed with its name, to a shared journal.
class Recorder : public Component {
public:
    Recorder(std::vector<std::string>& journal, std::string name)
        : journal_(journal), name_(std::move(name)) {}
    void OnCreate() override { Note("create"); }
    void OnStart() override { Note("start"); }
    void OnEnable() override { Note("enable"); }
    void OnDisable() override { Note("disable"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnPhysicsStep() override { Note("physics"); }
    void OnDestroy() override { Note("destroy"); }

private:
    void Note(const char* hook) { journal_.push_back(name_ + ":" + hook); }
    std::vector<std::string>& journal_;
    std::string name_;
};

class Idle : public Component {};

// Keeps the entries of one hook in their original order: "start" keeps "a:start" and drops
// "a:frame".
std::vector<std::string> Only(const std::vector<std::string>& journal, const std::string& suffix) {
    std::vector<std::string> kept;
    for (const auto& entry : journal)
        if (entry.ends_with(suffix)) kept.push_back(entry);
    return kept;
}

}  // namespace

// Creation and enabling are paired per object, while start, physics, frame and late each finish
// for both objects before the next phase begins. The 0.02 s frame is exactly one fixed step long,
// so physics appears once, ahead of the frame hook.
TEST(SceneLifecycle, LoadRunsEveryCreationBeforeAnyStartAndStartsBeforeTheFirstFrame) {
    std::vector<std::string> journal;
    Scene scene;
    scene.CreateObject("a").AddComponent<Recorder>(journal, "a");
    scene.CreateObject("b").AddComponent<Recorder>(journal, "b");
    EXPECT_TRUE(journal.empty()) << "nothing comes to life before the scene loads";

    scene.Load();
    scene.Frame(0.02);

    std::vector<std::string> expected = {"a:create", "a:enable", "b:create",  "b:enable",
                                         "a:start",  "b:start",  "a:physics", "b:physics",
                                         "a:frame",  "b:frame",  "a:late",    "b:late"};
    EXPECT_EQ(journal, expected);
}

// In a loaded scene AddComponent runs create and enable before it returns, but start waits for the
// next Frame. Code that adds a component can therefore still set it up before its start hook runs.
TEST(SceneLifecycle, ComponentAddedAtRunTimeIsCreatedAtOnceAndStartedBeforeItsFirstFrame) {
    std::vector<std::string> journal;
    Scene scene;
    scene.Load();
    scene.Frame(0.02);
    auto& object = scene.CreateObject("late");
    object.AddComponent<Recorder>(journal, "c");
    EXPECT_EQ(journal, (std::vector<std::string>{"c:create", "c:enable"}));
    scene.Frame(0.02);
    EXPECT_EQ(journal[2], "c:start");
}

TEST(SceneLifecycle, InactiveObjectsGetNoFrameOrPhysicsCallsAndWakeWhenActivated) {
    std::vector<std::string> journal;
    Scene scene;
    auto& parent = scene.CreateObject("parent");
    auto& child = scene.CreateObject("child", &parent);
    child.AddComponent<Recorder>(journal, "child");
    // Switching off the parent holds back the child's component although the child's own flag
    // stays true: activeSelf is the object's own setting, activeInHierarchy also counts its
    // ancestors.
    parent.SetActive(false);
    scene.Load();
    scene.Frame(0.02);
    EXPECT_TRUE(journal.empty()) << "a component on an inactive object is not created";
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());

    // The hooks missed at load are caught up on first activation, with start ahead of the first
    // physics step.
    parent.SetActive(true);
    scene.Frame(0.02);
    EXPECT_EQ(journal, (std::vector<std::string>{"child:create", "child:enable", "child:start",
                                                 "child:physics", "child:frame", "child:late"}));

    journal.clear();
    parent.SetActive(false);
    scene.Frame(0.02);
    // Deactivation gives one disable and nothing from the frame that follows.
    EXPECT_EQ(journal, (std::vector<std::string>{"child:disable"}));
}

// Disabled differs from inactive: a disabled component on an active object is created at load but
// neither enabled nor started. Once enabled, a single frame brings both its start and its first
// frame hook.
TEST(SceneLifecycle, DisabledComponentGetsNoFrameAndItsStartWaitsUntilEnabled) {
    std::vector<std::string> journal;
    Scene scene;
    auto& recorder = scene.CreateObject("a").AddComponent<Recorder>(journal, "a");
    recorder.SetEnabled(false);
    scene.Load();
    scene.Frame(0.02);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:create"}));
    recorder.SetEnabled(true);
    scene.Frame(0.02);
    EXPECT_EQ(Only(journal, "start").size(), 1u);
    EXPECT_EQ(Only(journal, "frame").size(), 1u);
}

// Destruction has two stages. Destroy marks the object and its children, which hides them from
// lookups while references still answer; the next Frame runs the disable and destroy hooks and
// frees them, after which the references are null.
TEST(SceneLifecycle, DestroyWaitsForTheEndOfTheFrameAndLeavesNoDanglingReference) {
    std::vector<std::string> journal;
    Scene scene;
    auto& parent = scene.CreateObject("parent");
    auto& child = scene.CreateObject("child", &parent);
    auto& recorder = child.AddComponent<Recorder>(journal, "child");
    scene.Load();
    scene.Frame(0.02);
    ObjectRef parentRef(&parent), childRef(&child);
    ComponentRef<Recorder> recorderRef(&recorder);

    scene.Destroy(parent);
    EXPECT_TRUE(parentRef) << "destroy is deferred to the end of the frame";
    EXPECT_TRUE(child.isDestroyPending());
    EXPECT_EQ(scene.Find("child"), nullptr) << "lookups skip objects about to go";

    // Cleared after Destroy, so the entries compared below can only come from the frame.
    journal.clear();
    scene.Frame(0.02);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(recorderRef);
    EXPECT_EQ(journal, (std::vector<std::string>{"child:disable", "child:destroy"}))
        << "an object about to go gets no more frames";
    EXPECT_TRUE(scene.objects().empty());
}

TEST(SceneLifecycle, DestroyingOneComponentKeepsTheObject) {
    std::vector<std::string> journal;
    Scene scene;
    auto& object = scene.CreateObject("a");
    auto& recorder = object.AddComponent<Recorder>(journal, "a");
    object.AddComponent<Idle>();
    scene.Load();
    scene.Destroy(recorder);
    scene.Frame(0.02);
    EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
    EXPECT_NE(object.GetComponent<Idle>(), nullptr);
    // The destroy hook is the last thing the component reports: no frame hook follows it.
    EXPECT_EQ(journal.back(), "a:destroy");
}

TEST(SceneLifecycle, LookupsByTagAndTypeSeeActiveObjectsOnly) {
    Scene scene;
    // The hidden object is created first and has the same tag and component type, so a lookup that
    // ignored activity would return it instead of the shown one.
    auto& hidden = scene.CreateObject("hidden");
    hidden.SetTag("Player");
    hidden.AddComponent<Idle>();
    hidden.SetActive(false);
    auto& shown = scene.CreateObject("shown");
    shown.SetTag("Player");
    auto& idle = shown.AddComponent<Idle>();
    scene.Load();

    EXPECT_EQ(scene.FindWithTag("Player"), &shown);
    EXPECT_EQ(scene.FindAllWithTag("Player").size(), 1u);
    EXPECT_EQ(scene.FindObjectOfType<Idle>(), &idle);
    EXPECT_EQ(scene.FindWithTag("Button"), nullptr);
}

// Four watchers cover the cases: one there from the start, one disabled, one destroyed before the
// messages are sent, and one added after Load through a derived class. The first and the last must
// hear all three messages in order.
TEST(SceneLifecycle, AppPauseAndQuitReachRunningComponents) {
    struct AppWatcher : Component {
        std::vector<std::string> seen;
        void OnAppPause(bool paused) override { seen.push_back(paused ? "pause" : "resume"); }
        void OnAppQuit() override { seen.push_back("quit"); }
    };
    // The hooks are found through a class in between, and only on listening components.
    struct InheritedWatcher : AppWatcher {};
    Scene scene;
    auto& watcher = scene.CreateObject("w").AddComponent<AppWatcher>();
    auto& asleep = scene.CreateObject("asleep").AddComponent<AppWatcher>();
    asleep.SetEnabled(false);
    auto& gone = scene.CreateObject("gone").AddComponent<AppWatcher>();
    scene.Load();
    auto& inherited = scene.CreateObject("late").AddComponent<InheritedWatcher>();
    scene.Destroy(gone.gameObject());
    // Completes the destruction of "gone" before anything is sent, so its component no longer
    // exists when the messages go out. Its reference must not be read from here on.
    scene.Frame(0.02);
    scene.SendAppPause(true);
    scene.SendAppPause(false);
    scene.SendAppQuit();
    const std::vector<std::string> all{"pause", "resume", "quit"};
    EXPECT_EQ(watcher.seen, all);
    EXPECT_EQ(inherited.seen, all);
    EXPECT_TRUE(asleep.seen.empty());
}

// Accepting the new parent would make a cycle, and a walk up the parents would never end. The
// refused call leaves both links as they were.
TEST(SceneLifecycle, ReparentingUnderOwnChildIsRefused) {
    Scene scene;
    auto& parent = scene.CreateObject("parent");
    auto& child = scene.CreateObject("child", &parent);
    parent.SetParent(&child);
    EXPECT_EQ(parent.parent(), nullptr);
    EXPECT_EQ(child.parent(), &parent);
}

TEST(SceneLifecycle, FixedStepsFollowGameTime) {
    struct Counter : Component {
        int steps = 0;
        void OnPhysicsStep() override { ++steps; }
    };
    Scene scene;
    auto& counter = scene.CreateObject("c").AddComponent<Counter>();
    scene.Load();
    // A frame of 1/60 s is shorter than a 0.02 s step, so the leftover time has to carry over from
    // frame to frame: 60 frames make 1 s, and 1 / 0.02 = 50 steps, which leaves at least ten
    // frames without one.
    for (int i = 0; i < 60; ++i) scene.Frame(1.0 / 60.0);
    EXPECT_EQ(counter.steps, 50) << "one second of frames runs one second of 0.02 s steps";
    scene.clock().SetTimeScale(0);
    // At normal speed 0.5 s would hold 25 steps; at time scale 0 none may be added.
    scene.Frame(0.5);
    EXPECT_EQ(counter.steps, 50) << "a stopped clock runs no physics";
}

namespace engine {
namespace {

// Counts the frames it is given, so a system handed to the wrong scene shows up as a wrong count.
// It is constructed from a scene, which it ignores.
struct CountingSystem : SceneSystem {
    explicit CountingSystem(Scene&) {}
    int frames = 0;
    void Frame(Scene&) override { ++frames; }
};

// Systems belong to one scene: asking again returns the same instance, and a frame of the second
// scene leaves the first scene's count at 0.
TEST(SceneLifecycle, EachSceneHasItsOwnSystemsWhateverOrderTheyAreAskedIn) {
    auto first = std::make_unique<Scene>();
    auto second = std::make_unique<Scene>();
    CountingSystem& firstSystem = first->GetSystem<CountingSystem>();
    CountingSystem& secondSystem = second->GetSystem<CountingSystem>();
    EXPECT_NE(&firstSystem, &secondSystem);
    EXPECT_EQ(&first->GetSystem<CountingSystem>(), &firstSystem);
    EXPECT_EQ(&second->GetSystem<CountingSystem>(), &secondSystem);
    second->Frame(1.0 / 60);
    EXPECT_EQ(firstSystem.frames, 0);
    EXPECT_EQ(secondSystem.frames, 1);
    // A scene made where a freed one stood gets new systems, not the freed scene's.
    second.reset();
    auto third = std::make_unique<Scene>();
    // Runs before the third scene is asked for its system. A count of 0 afterwards shows that the
    // system is made on request, and that the second scene's system, which had counted one frame,
    // is not reused.
    third->Frame(1.0 / 60);
    EXPECT_EQ(third->GetSystem<CountingSystem>().frames, 0);
    EXPECT_EQ(&first->GetSystem<CountingSystem>(), &firstSystem);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// A base and a derived type, because a lookup by Marker must also find a SpecialMarker.
struct Marker : Component {};
struct SpecialMarker : Marker {};

// Asks the same question before and after each change, so an answer kept from an earlier lookup,
// including a null one, would be caught once it no longer holds.
TEST(SceneLifecycle, ComponentLookupsFollowAddedAndDestroyedComponents) {
    Scene scene;
    GameObject& object = scene.CreateObject("object");
    scene.Load();
    EXPECT_EQ(object.GetComponent<Marker>(), nullptr);
    auto& special = object.AddComponent<SpecialMarker>();
    EXPECT_EQ(object.GetComponent<Marker>(), &special) << "found once added";
    auto& plain = object.AddComponent<Marker>();
    EXPECT_EQ(object.GetComponent<Marker>(), &special) << "still the first of the kind";
    scene.Destroy(special);
    EXPECT_EQ(object.GetComponent<Marker>(), &plain) << "a component being destroyed is skipped";
    // The remaining component is a plain Marker, and a lookup by the derived type does not accept
    // its base.
    EXPECT_EQ(object.GetComponent<SpecialMarker>(), nullptr);
    scene.Frame(1.0 / 60);
    EXPECT_EQ(object.GetComponent<Marker>(), &plain);
    scene.Destroy(plain);
    scene.Frame(1.0 / 60);
    EXPECT_EQ(object.GetComponent<Marker>(), nullptr);
    auto& again = object.AddComponent<SpecialMarker>();
    EXPECT_EQ(object.GetComponent<SpecialMarker>(), &again);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(SceneLifecycle, ReferencesReadLiveAnswerNullOnceTheirObjectOrComponentGoes) {
    Scene scene;
    GameObject& kept = scene.CreateObject("kept");
    GameObject& gone = scene.CreateObject("gone");
    Marker& keptMarker = kept.AddComponent<Marker>();
    // Sits on the object that stays, so a component reference is tested against the loss of the
    // component alone.
    Marker& goneMarker = kept.AddComponent<Marker>();
    scene.Load();
    ObjectRef keptRef(&kept), goneRef(&gone);
    ComponentRef<Marker> keptMarkerRef(&keptMarker), goneMarkerRef(&goneMarker);
    for (int look = 0; look < 2; ++look) {  // a second look is answered without the table
        EXPECT_EQ(goneRef.Get(), &gone);
        EXPECT_EQ(goneMarkerRef.Get(), &goneMarker);
    }
    // Copied after the original has been read twice, so anything the original remembers from those
    // looks comes along. The copy must turn null all the same.
    ObjectRef copyRead = goneRef;
    scene.Destroy(gone);
    scene.Destroy(goneMarker);
    scene.Frame(1.0 / 60);
    EXPECT_EQ(goneRef.Get(), nullptr);
    EXPECT_EQ(copyRead.Get(), nullptr);
    EXPECT_EQ(goneMarkerRef.Get(), nullptr);
    EXPECT_EQ(keptRef.Get(), &kept);
    EXPECT_EQ(keptMarkerRef.Get(), &keptMarker);
}

}  // namespace
}  // namespace engine

namespace {
// Shows another object from its enable hook (a hook starting a second walk inside the first).
class ShowsOnEnable : public Component {
public:
    explicit ShowsOnEnable(GameObject& shown) : shown_(shown) {}
    void OnEnable() override { shown_.SetActive(true); }

private:
    GameObject& shown_;
};
}  // namespace

// Activating the board enables b1, whose second component then activates the other hierarchy in
// the middle of the walk. The inner walk has to finish o1 to o5 and the outer one then resume at
// b1x; if they shared their place or their list of objects, part of one hierarchy would be lost.
TEST(SceneLifecycle, AWalkStartedByAHookInsideAnotherReachesAllOfBothHierarchies) {
    std::vector<std::string> journal;
    Scene scene;
    GameObject& board = scene.CreateObject("board");
    GameObject& other = scene.CreateObject("other");
    other.SetActive(false);
    for (const char* name : {"b1", "b2", "b3"}) {
        GameObject& pin = scene.CreateObject(name, &board);
        pin.AddComponent<Recorder>(journal, name);
        GameObject& below = scene.CreateObject(std::string(name) + "x", &pin);
        below.AddComponent<Recorder>(journal, std::string(name) + "x");
    }
    // Added after b1's recorder, so "b1:enable" is written before the other hierarchy wakes.
    board.children()[0]->AddComponent<ShowsOnEnable>(other);
    for (const char* name : {"o1", "o2", "o3", "o4", "o5"})
        scene.CreateObject(name, &other).AddComponent<Recorder>(journal, name);
    // With both roots inactive at load, the recorders receive their first enable from the
    // activation below.
    board.SetActive(false);
    scene.Load();
    journal.clear();

    board.SetActive(true);
    // The order is depth first, a parent before its child, with the whole inner walk inserted
    // after b1.
    EXPECT_EQ(Only(journal, ":enable"),
              (std::vector<std::string>{"b1:enable", "o1:enable", "o2:enable", "o3:enable",
                                        "o4:enable", "o5:enable", "b1x:enable", "b2:enable",
                                        "b2x:enable", "b3:enable", "b3x:enable"}));
}
