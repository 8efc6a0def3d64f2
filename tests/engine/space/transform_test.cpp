/*
 * Checks how a transform turns local values into world values and back, through parents that are
 * moved, turned and scaled. Most tests start from a parent and child with uneven placements,
 * change one of them through a setter, and read the result back through another route, so a setter
 * and a getter that disagree show up. Later tests cover what has to follow a change up the
 * hierarchy: change counts, cached placements and listeners.
 */
#include "engine/space/transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/scene/scene.h"
#include "support/test_support.h"

using namespace engine;

namespace {

using testing_support::ExpectNear;

// Two quaternions are the same rotation when they turn the three axes the same way.
void ExpectSameRotation(const glm::quat& actual, const glm::quat& expected,
                        float tolerance = 1e-4f) {
    // A quaternion and its negative are the same rotation, so comparing their components could
    // fail on equal rotations. Comparing the turned axes does not depend on the sign.
    for (glm::vec3 axis : {glm::vec3(1, 0, 0), glm::vec3(0, 1, 0), glm::vec3(0, 0, 1)})
        ExpectNear(actual * axis, expected * axis, tolerance);
}

// Counts the calls and nothing else, so a test can tell one notification per change from a
// repeated one.
class CountingListener : public TransformListener {
public:
    void OnTransformChanged(Transform&) override { ++calls; }
    int calls = 0;
};

// A parent with an uneven scale and turns about all three axes, so that a wrong order of scale,
// rotation and translation changes the result. The scene is declared before the objects that are
// created from it.
struct Family {
    Scene scene;
    GameObject& parent = scene.CreateObject("parent");
    GameObject& child = scene.CreateObject("child", &parent);
    Family() {
        parent.transform().SetLocalPosition({1, 2, 3});
        parent.transform().SetLocalEulerAngles({30, 45, 60});
        parent.transform().SetLocalScale({2, 3, 0.5f});
        child.transform().SetLocalPosition({0.5f, -1, 4});
        child.transform().SetLocalEulerAngles({10, 20, 30});
    }
};

}  // namespace

TEST(Transform, PointsRoundTripThroughARotatedScaledParent) {
    Family family;
    Transform& child = family.child.transform();
    for (glm::vec3 local : {glm::vec3(0), glm::vec3(1, 2, 3), glm::vec3(-4, 0.5f, 7)}) {
        glm::vec3 world = child.TransformPoint(local);
        ExpectNear(child.InverseTransformPoint(world), local, 1e-4f);
    }
    // The child's world position is its local position taken through the parent's whole placement,
    // so its own rotation plays no part.
    ExpectNear(child.position(), family.parent.transform().TransformPoint({0.5f, -1, 4}), 1e-4f);
}

TEST(Transform, WorldSettersUnderARotatedScaledParentReadBackAsSet) {
    Family family;
    Transform& child = family.child.transform();
    glm::quat wanted = Transform::EulerToQuat({-20, 75, 5});
    // The position is set first and checked after the rotation is set, so this also shows that
    // turning the child leaves its position where it was.
    child.SetPosition({7, -3, 2});
    child.SetRotation(wanted);
    ExpectNear(child.position(), {7, -3, 2}, 1e-4f);
    ExpectSameRotation(child.rotation(), wanted);
    // Takes the stored local position through the parent by hand, which shows that the setter
    // converted the world value instead of storing it as it came.
    ExpectNear(family.parent.transform().TransformPoint(child.localPosition()), {7, -3, 2}, 1e-4f);
}

TEST(Transform, DirectionsTurnWithoutScaleAndVectorsScale) {
    Family family;
    Transform& parent = family.parent.transform();
    glm::vec3 direction(0.3f, -0.2f, 0.9f);
    ExpectNear(parent.InverseTransformDirection(parent.TransformDirection(direction)), direction,
               1e-4f);
    EXPECT_NEAR(glm::length(parent.TransformDirection(direction)), glm::length(direction), 1e-5f);
    // The parent's local scale on x is 2 and it has no parent of its own, so its x unit vector
    // comes out twice as long as its right axis.
    ExpectNear(parent.TransformVector({1, 0, 0}), parent.right() * 2.0f, 1e-4f);
}

TEST(Transform, EulerAnglesInDegreesReadBackAsTheSameRotation) {
    struct Case {
        glm::vec3 set, readBack;
    };
    // The angles read back in the range from 0 up to 360: -10 gives 350, 400 gives 40 and -89.5
    // gives 270.5. The cases at 89.5 stay just short of straight up or down, where y and z can
    // still be told apart.
    std::vector<Case> cases = {
        {{0, 0, 0}, {0, 0, 0}},
        {{10, 20, 30}, {10, 20, 30}},
        {{-10, -20, -30}, {350, 340, 330}},
        {{0, 90, 0}, {0, 90, 0}},
        {{45, 400, 0}, {45, 40, 0}},
        {{89.5f, 30, 40}, {89.5f, 30, 40}},
        {{-89.5f, 200, 10}, {270.5f, 200, 10}},
    };
    Scene scene;
    Transform& transform = scene.CreateObject("turned").transform();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.set.x << " " << c.set.y << " " << c.set.z);
        transform.SetEulerAngles(c.set);
        ExpectNear(transform.eulerAngles(), c.readBack, 2e-3f);
        ExpectSameRotation(Transform::EulerToQuat(transform.eulerAngles()),
                           Transform::EulerToQuat(c.set));
    }
}

TEST(Transform, EulerAnglesStraightUpOrDownKeepTheRotation) {
    // At x 90 or -90 the y and z turns share one axis, so many triples give the same rotation.
    // 120, 15, 25 is also the same rotation as 60, 195, 205. The angles themselves are therefore
    // checked for range, and equality is checked on the rotation.
    for (glm::vec3 set : {glm::vec3(90, 30, 40), glm::vec3(-90, 10, 70), glm::vec3(120, 15, 25)}) {
        SCOPED_TRACE(testing::Message() << set.x << " " << set.y << " " << set.z);
        glm::quat rotation = Transform::EulerToQuat(set);
        glm::vec3 degrees = Transform::QuatToEuler(rotation);
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(degrees[i], 0.0f);
            EXPECT_LT(degrees[i], 360.0f);
        }
        ExpectSameRotation(Transform::EulerToQuat(degrees), rotation, 1e-3f);
    }
}

TEST(Transform, EulerOrderTurnsAboutZThenXThenY) {
    // With y turned first, forward would go to +x and the x turn would leave it there, so the
    // result tells the two orders apart.
    glm::quat rotation = Transform::EulerToQuat({90, 90, 0});
    // x by 90 takes forward to down; y by 90 leaves down as it is.
    ExpectNear(rotation * glm::vec3(0, 0, 1), {0, -1, 0}, 1e-4f);
    ExpectNear(Transform::EulerToQuat({0, 90, 0}) * glm::vec3(0, 0, 1), {1, 0, 0}, 1e-4f);
    ExpectNear(Transform::EulerToQuat({0, 0, 90}) * glm::vec3(1, 0, 0), {0, 1, 0}, 1e-4f);
}

TEST(Transform, ChangeCountGrowsWithOwnAncestorAndParentChangesOnly) {
    Scene scene;
    GameObject& grand = scene.CreateObject("grand");
    GameObject& parent = scene.CreateObject("parent", &grand);
    GameObject& child = scene.CreateObject("child", &parent);
    GameObject& other = scene.CreateObject("other");
    Transform& watched = child.transform();

    // Each step below takes a new reading first, so an earlier change cannot make a later check
    // pass.
    auto before = watched.changeCount();
    (void)watched.position();
    (void)watched.localToWorldMatrix();
    EXPECT_EQ(watched.changeCount(), before) << "reads change nothing";

    watched.SetLocalScale({2, 2, 2});
    EXPECT_GT(watched.changeCount(), before);
    before = watched.changeCount();
    grand.transform().SetLocalPosition({0, 5, 0});
    EXPECT_GT(watched.changeCount(), before) << "an ancestor moved";
    before = watched.changeCount();
    // Passing false keeps the local placement. The grandparent now moves without the watched
    // transform below it, which the last check relies on.
    parent.SetParent(&other, false);
    EXPECT_GT(watched.changeCount(), before) << "the parent changed";
    before = watched.changeCount();
    grand.transform().SetLocalPosition({0, 9, 0});
    EXPECT_EQ(watched.changeCount(), before) << "no longer an ancestor";
}

TEST(Transform, CachedWorldPlacementFollowsAnAncestorThatMoves) {
    Family family;
    Transform& child = family.child.transform();
    // Reading the position before the move gives a cache the chance to hold the old value. The
    // parent's x then goes from 1 to 11, so the child has to shift by 10.
    glm::vec3 before = child.position();
    family.parent.transform().SetLocalPosition({11, 2, 3});
    ExpectNear(child.position(), before + glm::vec3(10, 0, 0), 1e-4f);
    // Without a parent, the local position that was kept is the world position.
    family.child.SetParent(nullptr, false);
    ExpectNear(child.position(), {0.5f, -1, 4}, 1e-4f);
}

TEST(Transform, CachedRotationAndInverseFollowAnAncestorThatTurns) {
    Family family;
    GameObject& grandchild = family.scene.CreateObject("grandchild", &family.child);
    Transform& deepest = grandchild.transform();
    glm::vec3 world(4, 5, 6);
    // Uses both directions before the turn, so that a matrix or inverse kept from here would be
    // stale at the same check further down.
    ExpectNear(deepest.TransformPoint(deepest.InverseTransformPoint(world)), world, 1e-3f);
    glm::quat before = deepest.rotation();
    glm::quat turn = Transform::EulerToQuat({0, 90, 0});
    // The parent has no parent, so its local rotation is its world rotation. Putting the turn in
    // front of it puts the same turn in front of the world rotation of everything below.
    family.parent.transform().SetLocalRotation(turn * family.parent.transform().localRotation());
    ExpectSameRotation(deepest.rotation(), turn * before);
    ExpectNear(deepest.TransformPoint(deepest.InverseTransformPoint(world)), world, 1e-3f);
    family.child.SetParent(nullptr, false);
    // The grandchild was given no rotation of its own, so once the child has no parent the two
    // agree.
    ExpectSameRotation(deepest.rotation(), family.child.transform().localRotation());
    ExpectNear(family.child.transform().InverseTransformPoint({0.5f, -1, 4}), {0, 0, 0}, 1e-4f);
}

TEST(Transform, ListenersHearOwnAndAncestorChangesUntilRemoved) {
    Family family;
    CountingListener listener;
    family.child.transform().AddListener(listener);
    // Counting both additions would give 4 calls for the two changes below instead of 2. One
    // removal is also enough to end the calls.
    family.child.transform().AddListener(listener);
    family.child.transform().SetLocalPosition({0, 0, 1});
    family.parent.transform().SetLocalEulerAngles({0, 10, 0});
    EXPECT_EQ(listener.calls, 2) << "once per change, even when added twice";
    family.child.transform().RemoveListener(listener);
    family.parent.transform().SetLocalScale({1, 1, 1});
    EXPECT_EQ(listener.calls, 2);
}

TEST(Transform, ReparentingKeepsTheWorldPlacement) {
    Family family;
    GameObject& loose = family.scene.CreateObject("loose");
    loose.transform().SetPosition({3, -2, 8});
    loose.transform().SetEulerAngles({0, 30, 0});
    glm::quat rotation = loose.transform().rotation();
    // Without the second argument the world placement is kept, so the local values have to be
    // worked out anew from the parent.
    loose.SetParent(&family.parent);
    ExpectNear(loose.transform().position(), {3, -2, 8}, 1e-4f);
    ExpectSameRotation(loose.transform().rotation(), rotation);
}

TEST(Transform, LookAtPointsForwardAtTheTargetWithUpKeptUp) {
    Scene scene;
    Transform& eye = scene.CreateObject("eye").transform();
    eye.SetPosition({0, 10, -10});
    eye.LookAt({0, 0, 0});
    // From (0, 10, -10) the way to the origin is (0, -10, 10), 45 degrees down. A right axis that
    // stays level shows there is no roll.
    ExpectNear(eye.forward(), glm::normalize(glm::vec3(0, -10, 10)), 1e-4f);
    EXPECT_GT(eye.up().y, 0.0f);
    EXPECT_NEAR(eye.right().y, 0.0f, 1e-5f);
    ExpectNear(eye.right(), {1, 0, 0}, 1e-4f);
}
