/*
 * Checks which collider pairs the physics step reports, how often, and in what order. The
 * PhysicsRig fixture builds spheres and boxes in a scene, each with a TouchLog that writes the
 * contacts its object receives into one shared log. A test moves or switches colliders, runs a
 * step, and compares TakeLog with the expected entries, so the position of an entry in the log is
 * the order of delivery. Colliders made earlier come first in that order, which is why the order
 * of the Sphere and Box calls matters in the expected lists.
 */
#include "engine/physics/physics_world.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/scene.h"

using namespace engine;

namespace {

// Serves both as the scene's fixed step and as the length of each frame, so the tests count one
// Frame as one physics step.
constexpr double kStep = 0.02;

// Writes "receiver<other" for each trigger contact, and may act on it.
class TouchLog : public Component {
public:
    // The log is kept by reference, so several components can write into one list and their
    // entries show the order of the calls between objects.
    TouchLog(std::vector<std::string>& log, std::function<void(Collider&)> react = {})
        : log_(log), react_(std::move(react)) {}
    void OnTriggerEnter(Collider& other) override {
        log_.push_back(gameObject().name() + "<" + other.gameObject().name());
        // The entry is written before the reaction runs, so the log shows the contact even when
        // the reaction disables or destroys something.
        if (react_) react_(other);
    }

private:
    std::vector<std::string>& log_;
    std::function<void(Collider&)> react_;
};

// Writes "step:name" in its physics-step hook and runs an action there.
class StepHook : public Component {
public:
    StepHook(std::vector<std::string>& log, std::function<void()> action)
        : log_(log), action_(std::move(action)) {}
    void OnPhysicsStep() override {
        log_.push_back("step:" + gameObject().name());
        // An empty action is allowed: a hook made with nullptr only leaves its mark in the log.
        if (action_) action_();
    }

private:
    std::vector<std::string>& log_;
    std::function<void()> action_;
};

struct PhysicsRig : testing::Test {
    Scene scene;
    std::vector<std::string> log;

    PhysicsRig() { scene.clock().SetFixedDeltaTime(kStep); }

    // Colliders are ordered by creation, so the sequence of these calls decides who comes first in
    // a contact and which contact comes first in a step.
    SphereCollider& Sphere(const std::string& name, glm::vec3 at, float radius, bool trigger) {
        GameObject& object = scene.CreateObject(name);
        object.transform().SetPosition(at);
        auto& collider = object.AddComponent<SphereCollider>();
        collider.SetRadius(radius);
        collider.SetIsTrigger(trigger);
        object.AddComponent<TouchLog>(log);
        return collider;
    }
    BoxCollider& Box(const std::string& name, glm::vec3 at, glm::vec3 size, bool trigger) {
        GameObject& object = scene.CreateObject(name);
        object.transform().SetPosition(at);
        auto& collider = object.AddComponent<BoxCollider>();
        collider.SetSize(size);
        collider.SetIsTrigger(trigger);
        object.AddComponent<TouchLog>(log);
        return collider;
    }
    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) scene.Frame(kStep);
    }
    // Hands over the entries and leaves the log empty, so each check sees only what came since the
    // last one.
    std::vector<std::string> TakeLog() { return std::exchange(log, {}); }
    using Log = std::vector<std::string>;
};

}  // namespace

TEST_F(PhysicsRig, AStartingOverlapRaisesOneContactOnEachSideAndThenNothing) {
    Sphere("pin", {0, 0, 0}, 0.1f, true);
    SphereCollider& player = Sphere("player", {5, 0, 0}, 0.1f, true);
    Step();
    EXPECT_TRUE(TakeLog().empty());

    // The radii add up to 0.2, so a distance of 0.15 is an overlap while the 5 of the first step
    // was not.
    player.transform().SetPosition({0.15f, 0, 0});
    Step();
    EXPECT_EQ(TakeLog(), (Log{"pin<player", "player<pin"}));
    for (float x : {0.12f, 0.05f, 0.0f}) {
        player.transform().SetPosition({x, 0, 0});
        Step();
    }
    Step(5);
    EXPECT_TRUE(TakeLog().empty()) << "a pair that keeps overlapping raises nothing more";
}

TEST_F(PhysicsRig, OnlyPairsWithATriggerRaiseContacts) {
    struct Case {
        bool firstTrigger, secondTrigger, raises;
    };
    for (Case c : {Case{false, false, false}, Case{true, false, true}, Case{false, true, true}}) {
        Scene fresh;
        std::swap(scene.clock(), fresh.clock());
        std::vector<std::string> caseLog;
        auto make = [&](const char* name, glm::vec3 at, bool trigger) -> SphereCollider& {
            GameObject& object = fresh.CreateObject(name);
            object.transform().SetPosition(at);
            auto& collider = object.AddComponent<SphereCollider>();
            // The radius stays at its default. The raising cases need two such spheres 0.5 apart
            // to overlap, so they hold only for a default radius of at least 0.25.
            collider.SetIsTrigger(trigger);
            object.AddComponent<TouchLog>(caseLog);
            return collider;
        };
        make("a", {0, 0, 0}, c.firstTrigger);
        SphereCollider& b = make("b", {3, 0, 0}, c.secondTrigger);
        fresh.Frame(kStep);
        b.transform().SetPosition({0.5f, 0, 0});
        fresh.Frame(kStep);
        EXPECT_EQ(caseLog.size(), c.raises ? 2u : 0u) << c.firstTrigger << c.secondTrigger;
    }
}

TEST_F(PhysicsRig, APairThatSeparatedRaisesAgainWhenItOverlapsAgain) {
    Sphere("pin", {0, 0, 0}, 0.1f, true);
    SphereCollider& player = Sphere("player", {0.1f, 0, 0}, 0.1f, false);
    Step();
    EXPECT_EQ(TakeLog().size(), 2u);
    // The step at this distance is needed: the world compares positions step by step, and a move
    // away and back between two steps would show it no separation.
    player.transform().SetPosition({1, 0, 0});
    Step();
    player.transform().SetPosition({0.1f, 0, 0});
    Step();
    EXPECT_EQ(TakeLog(), (Log{"pin<player", "player<pin"}));
}

TEST_F(PhysicsRig, ReEnablingAColliderOverTheSameOneMakesANewContact) {
    SphereCollider& pin = Sphere("pin", {0, 0, 0}, 0.1f, true);
    Sphere("player", {0.1f, 0, 0}, 0.1f, true);
    Step();
    TakeLog();

    pin.SetEnabled(false);
    Step();
    EXPECT_TRUE(TakeLog().empty()) << "a disabled collider raises nothing";
    pin.SetEnabled(true);
    Step();
    EXPECT_EQ(TakeLog(), (Log{"pin<player", "player<pin"}));

    // Off and on again between two steps re-arms it just the same.
    pin.SetEnabled(false);
    pin.SetEnabled(true);
    Step();
    EXPECT_EQ(TakeLog().size(), 2u);

    // Switching off the whole object ends the contact as disabling the collider does, so coming
    // back over the same player counts as a new one.
    pin.gameObject().SetActive(false);
    Step();
    pin.gameObject().SetActive(true);
    Step();
    EXPECT_EQ(TakeLog().size(), 2u);
    Step(3);
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(PhysicsRig, DisabledCollidersAreNotTouched) {
    SphereCollider& pin = Sphere("pin", {0, 0, 0}, 0.1f, true);
    SphereCollider& player = Sphere("player", {3, 0, 0}, 0.1f, true);
    pin.SetEnabled(false);
    Step();
    // The player lands exactly on the disabled pin, so only the pin's disabled state keeps this
    // pair from counting as an overlap.
    player.transform().SetPosition({0, 0, 0});
    Step(2);
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_EQ(scene.GetSystem<PhysicsWorld>().overlapCount(), 0u);
}

TEST_F(PhysicsRig, ContactsArriveAfterEveryPhysicsStepHookOfTheStep) {
    SphereCollider& player = Sphere("player", {3, 0, 0}, 0.1f, true);
    Sphere("pin", {0, 0, 0}, 0.1f, true);
    Step();
    // The move happens inside the step itself. The contact it causes still belongs to this step,
    // but is delivered only after the hook of "later" has run too.
    scene.CreateObject("mover").AddComponent<StepHook>(log, [&] {
        player.transform().SetPosition({0, 0, 0});
    });
    scene.CreateObject("later").AddComponent<StepHook>(log, nullptr);
    Step();
    EXPECT_EQ(TakeLog(), (Log{"step:mover", "step:later", "player<pin", "pin<player"}));
}

TEST_F(PhysicsRig, OverlapsMadeWhileDeliveringWaitForTheNextStep) {
    SphereCollider& player = Sphere("player", {3, 0, 0}, 0.1f, true);
    SphereCollider& cone = Sphere("cone", {3, 5, 0}, 0.1f, true);
    Sphere("pin", {0, 0, 0}, 0.1f, true);
    Sphere("next", {0.25f, 0, 0}, 0.1f, true);
    Step();
    // This is a second TouchLog on the player writing to the same log, so "player<pin" appears
    // twice in the expected list: both components receive the one contact.
    player.gameObject().AddComponent<TouchLog>(log, [&](Collider& other) {
        if (other.gameObject().name() == "pin") cone.transform().SetPosition({0.25f, 0, 0});
    });
    // At the origin the player is 0.25 from "next", more than the radii's 0.2, so it touches the
    // pin alone. The cone joins "next" only during the delivery, too late for this step's
    // contacts.
    player.transform().SetPosition({0, 0, 0});
    Step();
    EXPECT_EQ(TakeLog(), (Log{"player<pin", "player<pin", "pin<player"}));
    Step();
    EXPECT_EQ(TakeLog(), (Log{"cone<next", "next<cone"}));
}

TEST_F(PhysicsRig, AContactWhoseColliderAnEarlierContactDisabledIsDropped) {
    // The player touches two pins in one step and switches each pin it touches off; the second
    // pin's own handler switches the first one off before its turn.
    SphereCollider& player = Sphere("player", {3, 0, 0}, 0.3f, true);
    // The two pins are 0.25 apart with radii adding up to 0.2, so they never touch each other.
    // From z = 0.125 the player is 0.125 from both and touches them in the same step.
    SphereCollider& first = Sphere("first", {0, 0, 0}, 0.1f, true);
    SphereCollider& second = Sphere("second", {0, 0, 0.25f}, 0.1f, true);
    Step();
    std::vector<std::string> ignored;
    player.gameObject().AddComponent<TouchLog>(ignored,
                                               [](Collider& other) { other.SetEnabled(false); });
    player.transform().SetPosition({0, 0, 0.125f});
    // A contact that has begun reaches both sides: the player's reaction disables "first", and
    // "first<player" still arrives after it.
    Step();
    // player < first < second by serial: both contacts begin with the player.
    EXPECT_EQ(TakeLog(), (Log{"player<first", "first<player", "player<second", "second<player"}));
    EXPECT_FALSE(first.enabled());
    EXPECT_FALSE(second.enabled());

    first.SetEnabled(true);
    second.SetEnabled(true);
    ignored.clear();
    second.gameObject().AddComponent<TouchLog>(ignored, [&](Collider&) {});
    // Now first disables second while being touched: second's contact must not arrive.
    first.gameObject().AddComponent<TouchLog>(ignored,
                                              [&](Collider&) { second.SetEnabled(false); });
    // Index 1 is the player's reacting TouchLog, added after the one from Sphere. Left on, it
    // would disable the pins itself and hide what the reaction of "first" does.
    player.gameObject().GetComponents<TouchLog>()[1]->SetEnabled(false);
    // A step far away ends the old overlaps, so both pairs are new when the player returns. The
    // contact with "second" is then dropped for both sides: "player<second" is missing as well.
    player.transform().SetPosition({3, 0, 0});
    Step();
    player.transform().SetPosition({0, 0, 0.125f});
    Step();
    EXPECT_EQ(TakeLog(), (Log{"player<first", "first<player"}));
}

TEST_F(PhysicsRig, DestroyedOrDisabledReceiversGetNothing) {
    SphereCollider& player = Sphere("player", {3, 0, 0}, 0.2f, true);
    SphereCollider& pin = Sphere("pin", {0, 0, 0}, 0.1f, true);
    SphereCollider& doomed = Sphere("doomed", {0, 0, 0.25f}, 0.1f, true);
    Step();
    std::vector<std::string> ignored;
    pin.gameObject().AddComponent<TouchLog>(ignored,
                                            [&](Collider&) { scene.Destroy(doomed.gameObject()); });
    // Only the player's log is off; its collider still takes part, so the pin gets its side of the
    // contact and can destroy "doomed" before the next contact is delivered.
    player.gameObject().GetComponent<TouchLog>()->SetEnabled(false);
    player.transform().SetPosition({0, 0, 0.125f});
    Step();
    EXPECT_EQ(TakeLog(), (Log{"pin<player"})) << "the player's log is off; doomed is gone";
    EXPECT_EQ(scene.Find("doomed"), nullptr);
    EXPECT_EQ(scene.GetSystem<PhysicsWorld>().colliderCount(), 2u);
}

TEST_F(PhysicsRig, ContactsOfOneStepArriveInColliderOrderWhateverMovedFirst) {
    SphereCollider& a = Sphere("a", {10, 0, 0}, 0.1f, true);
    SphereCollider& b = Sphere("b", {20, 0, 0}, 0.1f, true);
    SphereCollider& c = Sphere("c", {30, 0, 0}, 0.1f, true);
    Step();
    // The last collider made moves first, and all three end within 0.1 of each other, so every
    // pair overlaps. The expected list follows creation: a with b, a with c, then b with c.
    c.transform().SetPosition({0, 0, 0});
    a.transform().SetPosition({0.05f, 0, 0});
    b.transform().SetPosition({0.1f, 0, 0});
    Step();
    EXPECT_EQ(TakeLog(), (Log{"a<b", "b<a", "a<c", "c<a", "b<c", "c<b"}));
}

TEST_F(PhysicsRig, TwoCollidersMovingOntoEachOtherMakeOneContact) {
    SphereCollider& a = Sphere("a", {-5, 0, 0}, 0.1f, true);
    SphereCollider& b = Sphere("b", {5, 0, 0}, 0.1f, true);
    Step();
    // Both sides move in the same step and end 0.1 apart. The pair could be found from either one,
    // but must be stored once; the two log entries are its two receivers.
    a.transform().SetPosition({-0.05f, 0, 0});
    b.transform().SetPosition({0.05f, 0, 0});
    Step();
    EXPECT_EQ(TakeLog(), (Log{"a<b", "b<a"}));
    EXPECT_EQ(scene.GetSystem<PhysicsWorld>().overlapCount(), 1u);
}

TEST_F(PhysicsRig, CollidersOnOneObjectNeverTouch) {
    SphereCollider& a = Sphere("body", {0, 0, 0}, 0.5f, true);
    // Both colliders are triggers, so it is their common object, not a missing trigger, that keeps
    // this pair silent.
    a.gameObject().AddComponent<BoxCollider>().SetIsTrigger(true);
    Step(2);
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(PhysicsRig, WorldShapesFollowParentsScaleAndRotation) {
    GameObject& parent = scene.CreateObject("parent");
    SphereCollider& ball = Sphere("ball", {0, 0, 0}, 0.5f, true);
    ball.gameObject().SetParent(&parent);
    Sphere("target", {5, 0, 1.4f}, 0.1f, false);
    // Along z the slab reaches only 0.1 from its centre, while "side" begins at 0.8 - 0.1 = 0.7.
    // Turned by 90 degrees it reaches 1 along z and overlaps.
    BoxCollider& slab = Box("slab", {0, 10, 0}, {2, 0.2f, 0.2f}, true);
    Sphere("side", {0, 10, 0.8f}, 0.1f, false);
    Step();
    EXPECT_TRUE(TakeLog().empty());

    parent.transform().SetPosition({5, 0, 0});
    // The scale is along y but the target lies along z: the largest axis scale widens the sphere
    // in every direction. 1.5 + 0.1 covers the 1.4 between the centres, where 0.5 + 0.1 did not.
    ball.transform().SetLocalScale({1, 3, 1});  // radius 0.5 * 3 reaches 1.4 away
    Step();
    EXPECT_EQ(TakeLog(), (Log{"ball<target", "target<ball"}));

    slab.transform().SetEulerAngles({0, 90, 0});  // the long side now lies along z
    Step();
    EXPECT_EQ(TakeLog(), (Log{"slab<side", "side<slab"}));
}

TEST_F(PhysicsRig, ShapeChangesAreSeenLikeMoves) {
    SphereCollider& grower = Sphere("grower", {0, 0, 0}, 0.1f, true);
    BoxCollider& box = Box("box", {2, 0, 0}, {0.5f, 0.5f, 0.5f}, false);
    Step();
    // The near face of the box is at 2 - 0.25 = 1.75, just inside the new radius of 1.8.
    grower.SetRadius(1.8f);
    Step();
    EXPECT_EQ(TakeLog().size(), 2u);
    // The centre is an offset from the object, so the box now stands at x = 5 with its near face
    // at 4.75. The step after it lets the pair separate, so that the next overlap is a new
    // contact.
    box.SetCenter({3, 0, 0});
    Step();
    // Half of 7 brings the near face to 5 - 3.5 = 1.5, inside the radius of 1.8 again.
    box.SetSize({7, 1, 1});
    Step();
    EXPECT_EQ(TakeLog().size(), 2u);
}

TEST_F(PhysicsRig, APlayerWalkingABoardTouchesEachPinOnceInTurn) {
    // A 16 x 16 board around the origin, spacing 0.25, walked row by row one pin per step.
    constexpr int kSide = 16;
    auto pinAt = [](int row, int column) {
        return glm::vec3((column - kSide / 2) * 0.25f, 0, (row - kSide / 2) * 0.25f);
    };
    for (int row = 0; row < kSide; ++row)
        for (int column = 0; column < kSide; ++column) {
            // The pins get no TouchLog, so each contact leaves just the player's entry in the log.
            GameObject& pin = scene.CreateObject("pin");
            pin.transform().SetPosition(pinAt(row, column));
            pin.AddComponent<SphereCollider>().SetRadius(0.1f);
            pin.GetComponent<SphereCollider>()->SetIsTrigger(true);
        }
    SphereCollider& player = Sphere("player", {-10, 0, 0}, 0.1f, true);
    Step();
    for (int row = 0; row < kSide; ++row)
        for (int column = 0; column < kSide; ++column) {
            // At 0.05 above its pin the player is about 0.255 from the nearest neighbours, more
            // than the radii's 0.2. Each step therefore leaves one pin and meets exactly one
            // other.
            player.transform().SetPosition(pinAt(row, column) + glm::vec3(0, 0.05f, 0));
            Step();
            ASSERT_EQ(TakeLog(), (Log{"player<pin"})) << row << "," << column;
        }
}

// Colliders enabled together (a board built at once), a moving one and a ray between the
// enabling and the step: every pair meets once, whoever came first.
TEST_F(PhysicsRig, NewcomersMeetEachOtherAndTheMovedOnesOnceEach) {
    SphereCollider& walker = Sphere("walker", {9, 0, 0}, 0.1f, true);
    Sphere("still", {0.3f, 0, 0}, 0.1f, false);
    Step();
    std::vector<GameObject*> pins;
    for (const char* name : {"p0", "p1", "p2"}) {
        GameObject& pin = Sphere(name, {0, 0, 0}, 0.1f, true).gameObject();
        // Switched off before the first step, the pins are newcomers to the world when they are
        // enabled together later.
        pin.SetActive(false);
        pins.push_back(&pin);
    }
    Step();
    for (int i = 0; i < 3; ++i) {
        pins[i]->transform().SetPosition({0.15f * static_cast<float>(i), 0, 0});
        pins[i]->SetActive(true);
    }
    walker.transform().SetPosition({0.0f, 0, 0});
    RaycastHit hit;
    // The ray goes down at x = 0.15. The spheres at 0 end at 0.1 and those at 0.3 begin at 0.2, so
    // p1 is the only one in its way.
    ASSERT_TRUE(scene.GetSystem<PhysicsWorld>().Raycast(Ray({0.15f, 5, 0}, {0, -1, 0}), hit));
    EXPECT_EQ(hit.gameObject, pins[1]) << "a newcomer is seen by a ray before the step";
    // The step must use this position, not the one the ray saw: at 0.3, p2 would be 0.15 from p1
    // and make a sixth pair.
    pins[2]->transform().SetPosition({0.45f, 0, 0});  // moved again after the ray
    Step();
    EXPECT_EQ(TakeLog(), (Log{"walker<p0", "p0<walker", "walker<p1", "p1<walker", "still<p1",
                              "p1<still", "still<p2", "p2<still", "p0<p1", "p1<p0"}));
    EXPECT_EQ(scene.GetSystem<PhysicsWorld>().overlapCount(), 5u);
    Step(3);
    EXPECT_TRUE(TakeLog().empty());
}

// A restart: a board's pins leave together (most of the world at once) and new ones stand in
// their place in the same frame. What left is touched by no ray and no contact, the count
// holds only what is there, and the new pins meet what overlaps them once.
TEST_F(PhysicsRig, ABoardThatLeavesTogetherIsGoneAndTheOneBuiltInItsPlaceIsMet) {
    Sphere("player", {0, 0, 0}, 0.1f, true);
    std::vector<GameObject*> oldPins, newPins;
    for (int i = 0; i < 20; ++i) {
        // Neighbours are 0.25 apart and the radii add up to 0.2, so pins of one board do not
        // touch, and the player at the origin overlaps index 0 alone.
        const glm::vec3 at{0.25f * float(i), 0, 0};
        oldPins.push_back(&Sphere("old" + std::to_string(i), at, 0.1f, true).gameObject());
        GameObject& fresh = Sphere("new" + std::to_string(i), at, 0.1f, true).gameObject();
        // Each new pin shares its place with an old one and is switched off before any step runs,
        // so the two boards never meet. The count of 21 is the player and the 20 old pins.
        fresh.SetActive(false);
        newPins.push_back(&fresh);
    }
    Step();
    EXPECT_EQ(TakeLog(), (Log{"player<old0", "old0<player"}));
    PhysicsWorld& world = scene.GetSystem<PhysicsWorld>();
    EXPECT_EQ(world.colliderCount(), 21u);

    // The count and the ray below must be right at once, with no step between the switching and
    // the questions.
    for (GameObject* pin : oldPins) pin->SetActive(false);
    EXPECT_EQ(world.colliderCount(), 1u);
    RaycastHit hit;
    EXPECT_FALSE(world.Raycast(Ray({0.5f, 5, 0}, {0, -1, 0}), hit)) << "a pin that left";
    for (GameObject* pin : newPins) pin->SetActive(true);
    EXPECT_EQ(world.colliderCount(), 21u);
    // x = 0.5 is the place of index 2, since 2 * 0.25 = 0.5.
    ASSERT_TRUE(world.Raycast(Ray({0.5f, 5, 0}, {0, -1, 0}), hit));
    EXPECT_EQ(hit.gameObject, newPins[2]);
    Step();
    EXPECT_EQ(TakeLog(), (Log{"player<new0", "new0<player"}));
    EXPECT_EQ(world.overlapCount(), 1u);
    Step(2);
    EXPECT_TRUE(TakeLog().empty());
}
