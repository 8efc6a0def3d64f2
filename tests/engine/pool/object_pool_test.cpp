/*
 * Checks how ObjectPool makes, hands out, resets and takes back scene objects. The fixture defines
 * two pools of two objects each, both filled by MakeBead, and loads the scene; Take then wraps Get
 * for the tests. An object goes from resting under its pool's root to active at the place asked
 * for, and back through Return, which can also leave it under its current parent. The Bead
 * component notes its position when enabled and moves itself when disabled, which shows at what
 * point the pool runs those hooks. The captured log shows when a pool had to grow or refused a
 * call.
 */
#include "engine/pool/object_pool.h"

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/present/tween_system.h"
#include "engine/scene/scene.h"
#include "support/test_support.h"

namespace engine {
namespace {

using testing_support::ExpectNear;

// Behaves like a bead: notes where it was when it came into use, parks below the board when
// it goes back.
class Bead : public Component {
public:
    // The start value is a place no test asks for, so a check of placedAt passes only if OnEnable
    // ran with the object already in position.
    glm::vec3 placedAt{-100};
    void OnEnable() override { placedAt = transform().position(); }
    void OnDisable() override { transform().SetPosition({0, -1, 0}); }
};

// Has no behaviour of its own; the tests use its enabled flag to see whether a pool restores
// component state.
class Glow : public Component {};

// The pools call this for each object they make, passing the parent to hang it under. Its tag,
// scale and child are the template state a reused object must come back to.
GameObject& MakeBead(Scene& scene, GameObject& parent) {
    GameObject& bead = scene.CreateObject("Bead", &parent);
    bead.SetTag("Bead");
    bead.transform().SetLocalScale(glm::vec3(0.5f));
    bead.AddComponent<Bead>();
    bead.AddComponent<Glow>();
    scene.CreateObject("Shine", &bead);
    return bead;
}

class ObjectPoolTest : public ::testing::Test {
protected:
    ObjectPoolTest() : pools(scene.GetSystem<ObjectPool>()) {
        // The two pools differ in their name and in the fourth value, which says whether CleanUp
        // takes back the pool's objects. The last value is the least number of objects a growth
        // adds.
        pools.Define({"Pin", 2, MakeBead, true, 1});
        pools.Define({"BackPin", 2, MakeBead, false, 1});
        scene.Load();
    }

    GameObject& Take(const std::string& name, glm::vec3 at = {1, 2, 3}) {
        // The quaternion takes w first, so 1, 0, 0, 0 is no rotation.
        GameObject* object = pools.Get(name, at, glm::quat(1, 0, 0, 0));
        EXPECT_NE(object, nullptr);
        return *object;
    }

    Scene scene;
    // Bound in the constructor from the scene, so the scene must be declared before it.
    ObjectPool& pools;
    // Members are set up before the constructor body runs, so messages from Define and Load are
    // captured too.
    std::shared_ptr<LogCapture> log = LogCapture::Install();
};

TEST_F(ObjectPoolTest, MakesItsObjectsUpFrontResting) {
    EXPECT_EQ(pools.Count("Pin"), 2u);
    EXPECT_EQ(pools.ActiveCount("Pin"), 0u);
    for (GameObject* child : pools.Root("Pin")->children()) {
        EXPECT_FALSE(child->activeSelf());
        EXPECT_FALSE(child->GetComponent<Bead>()->isCreated()) << "nothing comes to life at build";
    }
}

TEST_F(ObjectPoolTest, GetActivatesTheObjectInPlaceBeforeItsEnableHooksRun) {
    // A quarter turn around x takes the up direction from +y to +z, so a rotation that was not
    // applied would show.
    glm::quat turned = glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0));
    GameObject* bead = pools.Get("Pin", {1, 2, 3}, turned);
    ASSERT_NE(bead, nullptr);
    EXPECT_TRUE(bead->activeInHierarchy());
    EXPECT_EQ(bead->parent(), pools.Root("Pin"));
    ExpectNear(bead->transform().position(), {1, 2, 3});
    ExpectNear(bead->transform().up(), turned * glm::vec3(0, 1, 0));
    ExpectNear(bead->GetComponent<Bead>()->placedAt, {1, 2, 3});
    EXPECT_EQ(pools.PoolOf(*bead), "Pin");
}

TEST_F(ObjectPoolTest, ReturnDeactivatesRunsDisableHooksAndHangsItBackUnderTheRoot) {
    GameObject& bead = Take("Pin");
    GameObject& board = scene.CreateObject("board");
    bead.SetParent(&board);
    pools.Return(bead);
    EXPECT_FALSE(bead.activeSelf());
    EXPECT_EQ(bead.parent(), pools.Root("Pin"));
    // This is where OnDisable parked the bead, so the hook has run and the pool has not moved the
    // bead afterwards.
    ExpectNear(bead.transform().position(), {0, -1, 0});
    EXPECT_EQ(pools.ActiveCount("Pin"), 0u);
}

TEST_F(ObjectPoolTest, ReturnCanLeaveTheObjectWhereItHangs) {
    GameObject& pin = Take("BackPin");
    GameObject& board = scene.CreateObject("board");
    pin.SetParent(&board);
    pools.Return(pin, true);
    EXPECT_FALSE(pin.activeSelf());
    EXPECT_EQ(pin.parent(), &board);
}

TEST_F(ObjectPoolTest, AnObjectLeftUnderAHiddenParentComesBackActiveInTheHierarchy) {
    GameObject& hiddenBoard = scene.CreateObject("old board");
    GameObject& first = Take("BackPin");
    GameObject& second = Take("BackPin");
    // Both objects of the pool go under the board that is hidden later. Whichever one Get picks,
    // it has to leave that parent to be active in the hierarchy.
    first.SetParent(&hiddenBoard);
    second.SetParent(&hiddenBoard);
    pools.Return(first, true);
    pools.Return(second, true);
    hiddenBoard.SetActive(false);
    GameObject& again = Take("BackPin", {4, 0, 0});
    EXPECT_TRUE(again.activeInHierarchy());
    ExpectNear(again.GetComponent<Bead>()->placedAt, {4, 0, 0});
}

TEST_F(ObjectPoolTest, APooledObjectStartsEveryUseFromItsTemplateState) {
    GameObject& bead = Take("Pin");
    bead.transform().SetLocalScale(glm::vec3(3));
    bead.transform().SetEulerAngles({0, 45, 0});
    bead.SetName("used");
    bead.SetTag("Pressed");
    bead.SetLayer(7);
    bead.GetComponent<Glow>()->SetEnabled(false);
    bead.children().front()->SetActive(false);
    bead.children().front()->transform().SetLocalPosition({0, 9, 0});
    pools.Return(bead);
    GameObject& reused = Take("Pin", {5, 0, 0});
    // The pool holds a second bead that was never changed and would pass all the checks below, so
    // the test must first be sure it got the used one.
    ASSERT_EQ(&reused, &bead);

    ExpectNear(reused.transform().localScale(), glm::vec3(0.5f));
    ExpectNear(reused.transform().forward(), {0, 0, 1});
    EXPECT_EQ(reused.name(), "Bead");
    EXPECT_EQ(reused.tag(), "Bead");
    EXPECT_EQ(reused.layer(), 0);
    EXPECT_TRUE(reused.GetComponent<Glow>()->isActiveAndEnabled());
    EXPECT_TRUE(reused.children().front()->activeSelf());
    ExpectNear(reused.children().front()->transform().localPosition(), {0, 0, 0});
}

TEST_F(ObjectPoolTest, ReturningEndsTheTweensStillMovingTheObject) {
    GameObject& bead = Take("Pin", {0, 0, 0});
    // Two frames of 0.25 bring the one-second move halfway. A tween that outlived Return would
    // have time to finish in the Advance below and pull the reused bead to x = 10.
    scene.GetSystem<TweenSystem>().Move(bead, {10, 0, 0}, 1.0);
    scene.Frame(0.25);
    scene.Frame(0.25);
    pools.Return(bead);
    GameObject& reused = Take("Pin", {2, 0, 0});
    ASSERT_EQ(&reused, &bead);
    scene.Advance(1.0, 0.25);
    ExpectNear(reused.transform().position(), {2, 0, 0});
}

TEST_F(ObjectPoolTest, ADryPoolGrowsAndWarns) {
    Take("Pin");
    Take("Pin");
    EXPECT_TRUE(log->Texts(LogLevel::Warning).empty());
    GameObject& third = Take("Pin");
    // The growth doubles the pool from 2 to 4, although the definition asks for at least 1 more.
    EXPECT_EQ(pools.Count("Pin"), 4u);
    EXPECT_EQ(pools.ActiveCount("Pin"), 3u);
    EXPECT_TRUE(third.activeInHierarchy());
    EXPECT_EQ(log->Texts(LogLevel::Warning),
              std::vector<std::string>{"Object pool \"Pin\" ran dry and grew to 4 objects"});
}

TEST_F(ObjectPoolTest, ADryPoolDoublesSoALargeFillWarnsOncePerGrowth) {
    // From 2 objects the pool runs dry at the 3rd, 5th, 9th and 17th Take and doubles each time:
    // 4, 8, 16, 32.
    for (int i = 0; i < 17; ++i) Take("Pin");
    EXPECT_EQ(pools.Count("Pin"), 32u);
    EXPECT_EQ(log->Texts(LogLevel::Warning),
              (std::vector<std::string>{"Object pool \"Pin\" ran dry and grew to 4 objects",
                                        "Object pool \"Pin\" ran dry and grew to 8 objects",
                                        "Object pool \"Pin\" ran dry and grew to 16 objects",
                                        "Object pool \"Pin\" ran dry and grew to 32 objects"}));
}

TEST_F(ObjectPoolTest, AGrowthMakesAtLeastTheDefinitionsGrowBy) {
    // Doubling one object would add only 1, so the definition's 5 decides: 1 + 5 = 6.
    pools.Define({"Chunky", 1, MakeBead, true, 5});
    Take("Chunky");
    Take("Chunky");
    EXPECT_EQ(pools.Count("Chunky"), 6u);
}

TEST_F(ObjectPoolTest, AnObjectPutToRestWithoutAReturnIsHandedOutBeforeThePoolGrows) {
    GameObject& first = Take("Pin");
    Take("Pin");
    // The object is switched off directly, so the pool has to notice by itself that it is free
    // again.
    first.SetActive(false);
    EXPECT_EQ(&Take("Pin"), &first);
    EXPECT_EQ(pools.Count("Pin"), 2u);
    EXPECT_TRUE(log->Texts(LogLevel::Warning).empty());
}

TEST_F(ObjectPoolTest, AnObjectTakenIntoUseOutsideThePoolIsNotHandedOutAgain) {
    // With one of the two objects woken behind the pool's back, the first Take gets the other one
    // and the second must come from a growth.
    GameObject& woken = *pools.Root("Pin")->children().back();
    woken.SetActive(true);
    GameObject& a = Take("Pin");
    GameObject& b = Take("Pin");
    EXPECT_NE(&a, &woken);
    EXPECT_NE(&b, &woken);
    EXPECT_NE(&a, &b);
}

TEST_F(ObjectPoolTest, EachObjectGoesBackToThePoolItCameFrom) {
    GameObject& bead = Take("Pin");
    GameObject& pin = Take("BackPin");
    pools.Return(bead);
    pools.Return(pin);
    EXPECT_EQ(bead.parent(), pools.Root("Pin"));
    EXPECT_EQ(pin.parent(), pools.Root("BackPin"));
    EXPECT_EQ(pools.PoolOf(pin), "BackPin");
    EXPECT_EQ(&Take("BackPin"), &pin);
    EXPECT_EQ(&Take("Pin"), &bead);
}

TEST_F(ObjectPoolTest, AnObjectOfAnotherScenesPoolIsNotTaken) {
    Scene other;
    ObjectPool& otherPools = other.GetSystem<ObjectPool>();
    // The other scene's pool has the same name, so the name cannot tell whose object it is.
    otherPools.Define({"Pin", 1, MakeBead, true, 1});
    other.Load();
    GameObject& foreign = *otherPools.Get("Pin", {0, 0, 0});
    EXPECT_FALSE(pools.IsPooled(foreign));
    pools.Return(foreign);
    EXPECT_TRUE(foreign.activeSelf());
    EXPECT_TRUE(otherPools.IsPooled(foreign));
}

TEST_F(ObjectPoolTest, ReservingMakesRestingObjectsAtOnceWithoutAWarning) {
    GameObject& busy = Take("Pin");
    // The number is the total wanted, counting the busy object: 6 leaves 5 at rest, which the five
    // takes below use up without a growth.
    EXPECT_TRUE(pools.Reserve("Pin", 6));
    EXPECT_EQ(pools.Count("Pin"), 6u);
    EXPECT_EQ(pools.ActiveCount("Pin"), 1u);
    EXPECT_TRUE(busy.activeInHierarchy());
    for (int i = 0; i < 5; ++i) Take("Pin");
    EXPECT_EQ(pools.Count("Pin"), 6u);
    EXPECT_TRUE(log->Texts(LogLevel::Warning).empty());
}

TEST_F(ObjectPoolTest, PreparingMakesTheObjectsABatchEachFrameWithoutAWarning) {
    // With 2 objects there already, two full batches and 8 more are missing. The frames beyond
    // that must stop at the wanted total.
    const std::size_t wanted = 2 * ObjectPool::kPreparedPerFrame + 10;
    EXPECT_TRUE(pools.Prepare("Pin", wanted));
    EXPECT_EQ(pools.Count("Pin"), 2u) << "nothing is made until a frame ends";
    scene.Frame(0.02);
    EXPECT_EQ(pools.Count("Pin"), 2 + ObjectPool::kPreparedPerFrame);
    scene.Frame(0.02);
    scene.Frame(0.02);
    scene.Frame(0.02);
    EXPECT_EQ(pools.Count("Pin"), wanted);
    EXPECT_EQ(pools.ActiveCount("Pin"), 0u);
    EXPECT_EQ(pools.Count("BackPin"), 2u);
    EXPECT_TRUE(log->Texts(LogLevel::Warning).empty());
    EXPECT_FALSE(pools.Prepare("Nope", 3));
}

TEST_F(ObjectPoolTest, PreparedObjectsAreMadeWithoutMovingTheScenesListsInALaterFrame) {
    const std::size_t wanted = 40 * ObjectPool::kPreparedPerFrame;
    EXPECT_TRUE(pools.Prepare("Pin", wanted));
    // A vector that outgrows its storage moves to another address. The same address at the end
    // means the room was made before the frames that fill it.
    const GameObject* const* objects = scene.objects().data();
    GameObject* root = pools.Get("Pin", {})->parent();
    ASSERT_NE(root, nullptr);
    const GameObject* const* children = root->children().data();
    while (pools.Count("Pin") < wanted) scene.Frame(0.02);
    EXPECT_EQ(scene.objects().data(), objects);
    EXPECT_EQ(root->children().data(), children);
}

TEST_F(ObjectPoolTest, ReservingNoMoreThanThePoolHoldsMakesNothing) {
    EXPECT_TRUE(pools.Reserve("Pin", 1));
    EXPECT_TRUE(pools.Reserve("Pin", 2));
    EXPECT_EQ(pools.Count("Pin"), 2u);
    // An unknown name is the only call here that logs an error; the two Reserve calls that had
    // nothing to do leave none.
    EXPECT_FALSE(pools.Reserve("Nope", 3));
    EXPECT_EQ(log->Texts(LogLevel::Error),
              std::vector<std::string>{"No object pool named \"Nope\""});
}

TEST_F(ObjectPoolTest, AnUnknownPoolIsAnErrorAndGivesNothing) {
    EXPECT_EQ(pools.Get("Nope", {0, 0, 0}), nullptr);
    EXPECT_EQ(log->Texts(LogLevel::Error),
              std::vector<std::string>{"No object pool named \"Nope\""});
}

TEST_F(ObjectPoolTest, ASecondPoolOfOneNameIsRefused) {
    EXPECT_FALSE(pools.Define({"Pin", 5, MakeBead, true, 1}));
    // A refused definition leaves the first pool as it was: 2 objects, not 5.
    EXPECT_EQ(pools.Count("Pin"), 2u);
    EXPECT_FALSE(log->Texts(LogLevel::Error).empty());
}

TEST_F(ObjectPoolTest, CleanUpReturnsTheActiveObjectsUnderTheRootsOfCleanUpPoolsOnly) {
    GameObject& flying = Take("Pin");
    GameObject& laid = Take("Pin");
    GameObject& pin = Take("BackPin");
    GameObject& board = scene.CreateObject("board");
    // The three objects cover the cases: one under the root of a cleaned pool, one from that pool
    // hung elsewhere, and one from a pool defined without clean-up.
    laid.SetParent(&board);
    pools.CleanUp();
    EXPECT_FALSE(flying.activeSelf());
    EXPECT_TRUE(laid.activeSelf()) << "hangs elsewhere: its owner returns it";
    EXPECT_TRUE(pin.activeSelf()) << "its pool is not cleaned up";
}

TEST_F(ObjectPoolTest, AnObjectFromNoPoolIsNotTaken) {
    GameObject& stranger = scene.CreateObject("stranger");
    // Return refuses an object it did not make: it stays active and one warning is logged.
    pools.Return(stranger);
    EXPECT_TRUE(stranger.activeSelf());
    EXPECT_EQ(log->Texts(LogLevel::Warning).size(), 1u);
}

TEST_F(ObjectPoolTest, ADestroyedObjectIsNoLongerHandedOut) {
    GameObject& doomed = *pools.Root("Pin")->children().front();
    scene.Destroy(doomed);
    // The count is read after a frame has run on the destruction.
    scene.Frame(0.1);
    EXPECT_EQ(pools.Count("Pin"), 1u);
    // The first Take uses the one object left; the second finds the pool dry and doubles it from 1
    // to 2.
    Take("Pin");
    GameObject& next = Take("Pin");
    EXPECT_TRUE(next.activeInHierarchy());
    EXPECT_EQ(pools.Count("Pin"), 2u);
}

}  // namespace
}  // namespace engine
