// Deferred destroys while hooks reshape the hierarchy, objects moved out from under a destroyed
// parent, and components destroyed before they ever ran. Run these under the asan preset too:
// most of the faults they guard against are a use after free that only the sanitizer sees.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/pool/object_pool.h"
#include "engine/scene/scene.h"

using namespace engine;

namespace {

using Journal = std::vector<std::string>;

// Notes every hook it receives, prefixed with its name; runs an optional action in one hook.
class Recorder : public Component {
public:
    // Keeps a reference to the journal, not a copy, so the journal must outlive the component,
    // whose disable and destroy hooks can still write while a scene is torn down.
    Recorder(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}
    // Empty unless a test assigns them. A test sets them on the reference AddComponent returns, so
    // onCreate is set in time only if the scene has not loaded yet; in a loaded scene the creation
    // hook has already run.
    std::function<void(Recorder&)> onCreate, onDisable, onDestroy;

    void OnCreate() override { Note("create", onCreate); }
    void OnStart() override { Note("start", {}); }
    void OnEnable() override { Note("enable", {}); }
    void OnDisable() override { Note("disable", onDisable); }
    void OnFrame() override { Note("frame", {}); }
    void OnDestroy() override { Note("destroy", onDestroy); }

private:
    // Writes the entry before running the action, so a hook's own entry comes ahead of whatever
    // its action causes. An empty function tests false and is skipped.
    void Note(const char* hook, const std::function<void(Recorder&)>& action) {
        journal_.push_back(name_ + ":" + hook);
        if (action) action(*this);
    }
    Journal& journal_;
    std::string name_;
};

// Matches whole entries, such as "moved:destroy", so the tests can tell a hook that ran twice from
// one that ran once.
int Count(const Journal& journal, const std::string& entry) {
    return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
}

// Matches the start of an entry: "late:" finds a hook of any kind from a recorder named "late",
// which lets one check prove that none of them ran.
bool Contains(const Journal& journal, const std::string& prefix) {
    return std::any_of(journal.begin(), journal.end(),
                       [&](const std::string& entry) { return entry.starts_with(prefix); });
}

struct DestroyFixture : ::testing::Test {
    Journal journal;  // outlives the scene, whose teardown still writes to it
    Scene scene;

    // The scene is already loaded in these tests, so on an active object the create and enable
    // entries are written before this returns.
    Recorder& Record(GameObject& object, std::string name) {
        return object.AddComponent<Recorder>(journal, std::move(name));
    }
    // Loading before the test body makes added components come to life at once instead of waiting
    // for a later Load.
    void SetUp() override { scene.Load(); }
};

}  // namespace

TEST_F(DestroyFixture, ObjectMovedUnderADestroyedParentAndThenDestroyedGoesOnce) {
    auto& parent = scene.CreateObject("parent");
    auto& moved = scene.CreateObject("moved");
    Record(moved, "moved");
    // Turns false once the object is gone, so it can be tested after the frame, when the plain
    // reference would dangle.
    ObjectRef movedRef(&moved);

    scene.Destroy(parent);
    // The object is now due to go for two reasons: its parent is marked, and the next line marks
    // it directly. The end of the frame must still destroy it only once.
    moved.SetParent(&parent);
    scene.Destroy(moved);
    scene.Frame(0.02);

    EXPECT_FALSE(movedRef);
    EXPECT_EQ(Count(journal, "moved:destroy"), 1);
    EXPECT_TRUE(scene.objects().empty());
}

TEST_F(DestroyFixture, ObjectMovedUnderADestroyedParentGoesWithItAtTheEndOfTheFrame) {
    auto& parent = scene.CreateObject("parent");
    auto& moved = scene.CreateObject("moved");
    Record(moved, "moved");
    scene.Destroy(parent);
    // Nothing destroys this object directly; joining a parent that is already marked is enough to
    // take it along.
    moved.SetParent(&parent);
    scene.Frame(0.02);
    EXPECT_EQ(Count(journal, "moved:disable"), 1);
    EXPECT_EQ(Count(journal, "moved:destroy"), 1);
    EXPECT_TRUE(scene.objects().empty());
}

// Destroy hooks that add to or move things in the hierarchy being taken down: each row must end
// with every object of the dying tree gone, once, and nothing made there brought to life.
TEST_F(DestroyFixture, DestroyHooksThatReshapeTheDyingTreeNeitherCrashNorLeaveAnythingBehind) {
    struct Row {
        const char* name;
        // Runs inside the destroy hook of "first"; the sibling passed in is "second", the other
        // child of the same dying root.
        std::function<void(Scene&, Journal&, Recorder&, GameObject& sibling)> onDestroy;
    };
    std::vector<Row> rows = {
        {"adds a component to its own object",
         [](Scene&, Journal& journal, Recorder& self, GameObject&) {
             // Several, so the list being walked has to grow.
             for (int i = 0; i < 8; ++i) self.gameObject().AddComponent<Recorder>(journal, "late");
         }},
        {"makes a child under its own object",
         [](Scene& scene, Journal& journal, Recorder& self, GameObject&) {
             scene.CreateObject("late child", &self.gameObject())
                 .AddComponent<Recorder>(journal, "late");
         }},
        {"moves a sibling under its own object",
         [](Scene&, Journal&, Recorder& self, GameObject& sibling) {
             sibling.SetParent(&self.gameObject());
         }},
        {"moves a sibling out of the tree",
         [](Scene&, Journal&, Recorder&, GameObject& sibling) { sibling.SetParent(nullptr); }},
        {"destroys its sibling",
         [](Scene& scene, Journal&, Recorder&, GameObject& sibling) { scene.Destroy(sibling); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Declared outside the inner block so that it outlives the scene, whose teardown at the
        // closing brace may still write to it.
        Journal local;
        {
            Scene dying;
            dying.Load();
            auto& root = dying.CreateObject("root");
            auto& first = dying.CreateObject("first", &root);
            auto& second = dying.CreateObject("second", &root);
            second.AddComponent<Recorder>(local, "second");
            auto& recorder = first.AddComponent<Recorder>(local, "first");
            // Captures by reference are enough here: the hook can run only during the frame or the
            // scene's teardown, and the row, the scene, the journal and the sibling's reference
            // are all declared before the recorder's scene goes.
            recorder.onDestroy = [&](Recorder& self) { row.onDestroy(dying, local, self, second); };
            ObjectRef firstRef(&first);
            // Only the root is destroyed by name; both children are to go because they hang under
            // it.
            dying.Destroy(root);
            dying.Frame(0.02);
            EXPECT_FALSE(firstRef);
            EXPECT_EQ(Count(local, "first:destroy"), 1);
            // At most one, not exactly one: the row that moves the sibling to the top level may
            // leave it alive at this point.
            EXPECT_LE(Count(local, "second:destroy"), 1);
            EXPECT_FALSE(Contains(local, "late:")) << "nothing made in a dying tree comes to life";
            // Whatever survives must stand on its own: no link to a parent that was freed, and no
            // mark left over from the dying tree.
            for (GameObject* left : dying.objects()) {
                EXPECT_EQ(left->parent(), nullptr) << left->name();
                EXPECT_FALSE(left->isDestroyPending()) << left->name();
            }
        }
    }
}

TEST_F(DestroyFixture, ComponentAddedByADestroyHookToItsDyingObjectNeverComesToLife) {
    auto& object = scene.CreateObject("object");
    Record(object, "own").onDestroy = [this](Recorder& self) {
        self.gameObject().AddComponent<Recorder>(journal, "late");
    };
    ObjectRef ref(&object);
    scene.Destroy(object);
    scene.Frame(0.02);
    // The whole object is going here, so the late component must go with it without a single hook,
    // not even create.
    EXPECT_FALSE(ref);
    EXPECT_FALSE(Contains(journal, "late:")) << "a component added to a dying object is not run";
}

TEST_F(DestroyFixture, DestroyHookAddingAComponentToItsOwnKeptObjectLeavesItLive) {
    auto& object = scene.CreateObject("object");
    auto& first = Record(object, "first");
    first.onDestroy = [this](Recorder& self) {
        self.gameObject().AddComponent<Recorder>(journal, "late");
    };
    // Destroys the component alone. The object stays, which is why the late component is brought
    // to life here, unlike in the test above.
    scene.Destroy(first);
    scene.Frame(0.02);
    EXPECT_EQ(Count(journal, "late:create"), 1);
    // One component is left: "first" has gone and "late" has taken its place.
    EXPECT_EQ(object.components().size(), 1u);
}

TEST(SceneTeardown, HooksThatMakeObjectsWhileTheSceneGoesNeitherCrashNorLeak) {
    // Declared before the block that holds the scene, since the hooks write to it while the scene
    // is being destroyed.
    Journal journal;
    int made = 0;
    {
        Scene scene;
        for (int i = 0; i < 3; ++i) {
            auto& recorder = scene.CreateObject("o" + std::to_string(i))
                                 .AddComponent<Recorder>(journal, "o" + std::to_string(i));
            // Enough new objects to make the scene's lists grow while they are walked.
            recorder.onDisable = [&](Recorder& self) {
                for (int k = 0; k < 64; ++k) {
                    auto& extra = self.scene().CreateObject("extra");
                    extra.AddComponent<Recorder>(journal, "extra");
                    ++made;
                }
            };
            recorder.onDestroy = [&](Recorder& self) {
                self.gameObject().AddComponent<Recorder>(journal, "late");
                self.scene().CreateObject("after");
            };
        }
        scene.Load();
        scene.Frame(0.02);
    }
    // Three recorders making 64 objects each gives 192. The exact total shows that each disable
    // hook ran once and that its loop reached the end.
    EXPECT_EQ(made, 3 * 64);
    EXPECT_EQ(
        Count(journal, "o0:destroy") + Count(journal, "o1:destroy") + Count(journal, "o2:destroy"),
        3);
    EXPECT_FALSE(Contains(journal, "extra:")) << "nothing comes to life while the scene goes";
    EXPECT_FALSE(Contains(journal, "late:"));
}

// A child of a destroyed object taken away before the end of the frame (a pool's Return) stays.
TEST_F(DestroyFixture, ChildMovedOutFromUnderADestroyedParentStaysAndIsDisabledIfDeactivated) {
    auto& board = scene.CreateObject("board");
    auto& shelf = scene.CreateObject("shelf");
    auto& kept = scene.CreateObject("kept", &board);
    Record(kept, "kept");
    // Lets the component start and run first, so that the entries checked later come only from the
    // destroy and the move.
    scene.Frame(0.02);
    ObjectRef keptRef(&kept), boardRef(&board);

    scene.Destroy(board);
    EXPECT_TRUE(kept.isDestroyPending());
    // Deactivating and moving must both happen before the frame ends, while the board is only
    // marked and its child still exists.
    kept.SetActive(false);
    kept.SetParent(&shelf, false);
    // Cleared after the deactivation, so the disable entry expected below has to be written by the
    // frame, not by SetActive.
    journal.clear();
    scene.Frame(0.02);

    EXPECT_FALSE(boardRef);
    ASSERT_TRUE(keptRef);
    // Leaving the marked parent lifts the mark that the child had only through it.
    EXPECT_FALSE(kept.isDestroyPending());
    EXPECT_EQ(journal, (Journal{"kept:disable"})) << "deactivated on the way out, never destroyed";

    kept.SetActive(true);
    scene.Frame(0.02);
    EXPECT_EQ(scene.Find("kept"), &kept);
    EXPECT_EQ(Count(journal, "kept:enable"), 1);
    EXPECT_EQ(Count(journal, "kept:frame"), 1);
}

TEST_F(DestroyFixture, ChildMovedOutWhileActiveGoesOnRunningAndCanStartRoutines) {
    auto& board = scene.CreateObject("board");
    auto& kept = scene.CreateObject("kept", &board);
    auto& recorder = Record(kept, "kept");
    scene.Frame(0.02);
    scene.Destroy(board);
    // Moves the child to the top level while it is still active, so it should carry on with no
    // disable and no second enable.
    kept.SetParent(nullptr);
    scene.Frame(0.02);
    EXPECT_EQ(Count(journal, "kept:disable"), 0);
    // The frame in which the child was marked is checked only for a missing disable. Clearing here
    // lets the next frame be compared exactly: one frame call, no repeated start.
    journal.clear();
    scene.Frame(0.02);
    EXPECT_EQ(journal, (Journal{"kept:frame"}));
    // The co_await makes the lambda a coroutine. It captures nothing, so the routine holds no
    // reference to the lambda object.
    auto idle = []() -> Routine { co_await NextFrame{}; };
    EXPECT_NE(recorder.StartRoutine(idle()), 0u);
}

TEST_F(DestroyFixture, StartOfAComponentOnAChildMovedOutWaitsForTheEndOfTheFrameThenRuns) {
    auto& board = scene.CreateObject("board");
    auto& kept = scene.CreateObject("kept", &board);
    scene.Destroy(board);
    // Added after the board was destroyed, so the component joins an object that is already marked
    // through its parent.
    Record(kept, "kept");
    kept.SetParent(nullptr);
    scene.Frame(0.02);
    EXPECT_EQ(Count(journal, "kept:start"), 0) << "no start while it was marked";
    scene.Frame(0.02);
    // The count covers both frames: the component is created once in all, and its delayed start
    // must not create it again.
    EXPECT_EQ(Count(journal, "kept:create"), 1);
    EXPECT_EQ(Count(journal, "kept:start"), 1);
}

TEST_F(DestroyFixture, ChildTakenBackByItsPoolFromADestroyedBoardIsHandedOutAgain) {
    auto& pools = scene.GetSystem<ObjectPool>();
    auto makePin = [](Scene& s, GameObject& parent) -> GameObject& {
        return s.CreateObject("Pin", &parent);
    };
    ASSERT_TRUE(pools.Define({"Pin", 1, makePin, true, 0}));
    auto& board = scene.CreateObject("board");
    GameObject* pin = pools.Get("Pin", {0, 0, 0});
    ASSERT_NE(pin, nullptr);
    // Puts the pooled object under the board, so that destroying the board marks it as well.
    pin->SetParent(&board);

    scene.Destroy(board);
    // Has to come before the frame, because the object would go with the board at the frame's end.
    pools.Return(*pin);
    scene.Frame(0.02);

    EXPECT_EQ(pools.Count("Pin"), 1u) << "the pool did not lose its object";
    GameObject* again = pools.Get("Pin", {1, 0, 0});
    // The same address shows that the pool reused its object and did not make a replacement.
    EXPECT_EQ(again, pin);
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->isDestroyPending());
    EXPECT_TRUE(again->activeInHierarchy());
}

TEST_F(DestroyFixture, ObjectDestroyedItselfStaysDestroyedWhenMovedOut) {
    auto& board = scene.CreateObject("board");
    auto& child = scene.CreateObject("child", &board);
    ObjectRef childRef(&child);
    scene.Destroy(board);
    // Marks the child in its own right. Moving it out lifts only a mark that comes from the
    // parent, so this one holds and the child goes with the board.
    scene.Destroy(child);
    child.SetParent(nullptr);
    scene.Frame(0.02);
    EXPECT_FALSE(childRef);
    EXPECT_TRUE(scene.objects().empty());
}

// A component that destroys its object (or itself) in its creation hook, as a duplicate
// single-instance manager does, gets no enable and no start; its destroy hook still runs.
TEST(SceneDestroyInCreation, ComponentDestroyedInItsCreationHookNeverEnablesOrStarts) {
    struct Duplicate : Recorder {
        Duplicate(Journal& journal, bool whole) : Recorder(journal, "dup"), whole(whole) {}
        void OnCreate() override {
            // The base hook writes "dup:create" before the destroy is asked for, which fixes the
            // order of the two expected entries.
            Recorder::OnCreate();
            if (whole)
                scene().Destroy(gameObject());
            else
                scene().Destroy(*this);
        }
        bool whole;
    };
    struct Row {
        const char* name;
        bool wholeObject;
        bool addedAfterLoad;
    };
    // Crosses the two things that can be destroyed with the two moments of creation: inside Load,
    // or inside AddComponent on a loaded scene.
    for (Row row :
         {Row{"object, at load", true, false}, Row{"object, added later", true, true},
          Row{"itself, at load", false, false}, Row{"itself, added later", false, true}}) {
        SCOPED_TRACE(row.name);
        Journal journal;
        Scene scene;
        if (row.addedAfterLoad) scene.Load();
        scene.CreateObject("duplicate").AddComponent<Duplicate>(journal, row.wholeObject);
        // In the rows that loaded above this is a second Load, and the exact journal below
        // requires it to add no hook calls.
        scene.Load();
        scene.Frame(0.02);
        // The first frame carries out the destroy; the second shows that no hook follows it.
        scene.Frame(0.02);
        EXPECT_EQ(journal, (Journal{"dup:create", "dup:destroy"}));
    }
}

TEST(SceneDestroyInCreation, LaterComponentsOfAnObjectDestroyedAtLoadAreNeverCreated) {
    Journal journal;
    Scene scene;
    auto& object = scene.CreateObject("duplicate");
    // The scene has not loaded, so the creation hook has not run yet and can still be given its
    // action here.
    object.AddComponent<Recorder>(journal, "first").onCreate = [&](Recorder& self) {
        scene.Destroy(self.gameObject());
    };
    object.AddComponent<Recorder>(journal, "second");
    scene.Load();
    scene.Frame(0.02);
    // "second" has no entry at all: a component that was never created gets no destroy hook
    // either.
    EXPECT_EQ(journal, (Journal{"first:create", "first:destroy"}));
}
