/*
 * Checks the order and contents of a parent's child list while children move to another parent and
 * back, are detached or are destroyed. The fixture builds numbered children under one parent, the
 * tests reparent them through SetParent, and Names reads the list back for comparison. A child
 * that leaves loses its place and joins the end of whichever list it enters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/scene.h"

using namespace engine;

namespace {

struct ChildrenTest : ::testing::Test {
    // Declared first because the two references below are initialised from it.
    Scene scene;
    GameObject& parent = scene.CreateObject("parent");
    GameObject& other = scene.CreateObject("other");
    // Index i holds the object named "child" + i, as long as a test calls MakeChildren once. The
    // scene owns the objects.
    std::vector<GameObject*> made;

    void MakeChildren(int count) {
        for (int i = 0; i < count; ++i)
            made.push_back(&scene.CreateObject("child" + std::to_string(i), &parent));
    }
    std::vector<std::string> Names(const GameObject& object) const {
        std::vector<std::string> names;
        for (const GameObject* child : object.children()) names.push_back(child->name());
        return names;
    }
};

TEST_F(ChildrenTest, RemovalsKeepTheOrderOfTheOthersAndNewcomersGoLast) {
    MakeChildren(5);
    made[1]->SetParent(&other);
    made[4]->SetParent(&other);  // the last one
    made[0]->SetParent(&other);  // the first one
    EXPECT_EQ(Names(parent), (std::vector<std::string>{"child2", "child3"}));
    EXPECT_EQ(Names(other), (std::vector<std::string>{"child1", "child4", "child0"}));
    made[1]->SetParent(&parent);
    made[4]->SetParent(&parent);
    EXPECT_EQ(Names(parent), (std::vector<std::string>{"child2", "child3", "child1", "child4"}));
}

TEST_F(ChildrenTest, AChildTakenAwayAndBroughtBackBetweenReadsIsListedOnce) {
    MakeChildren(3);
    for (int round = 0; round < 3; ++round) {
        made[1]->SetParent(&other);
        made[1]->SetParent(&parent);
    }
    // child1 goes to the end in the first round; later rounds take it off the end and put it back
    // there.
    EXPECT_EQ(Names(parent), (std::vector<std::string>{"child0", "child2", "child1"}));
    EXPECT_TRUE(other.children().empty());
}

// The board's pattern: every child leaves and comes back in turn, the latest first, with no read
// of the list in between; each must come back exactly once.
TEST_F(ChildrenTest, EveryChildCyclingThroughAnotherParentComesBackOnceInItsNewOrder) {
    MakeChildren(100);
    for (int i = 99; i >= 0; --i) {
        made[i]->SetParent(&other);
        made[i]->SetParent(&parent);
    }
    ASSERT_EQ(parent.children().size(), 100u);
    // child99 moves first and so heads the new list, child98 follows, and child0 ends up at index
    // 99.
    for (int i = 0; i < 100; ++i) EXPECT_EQ(parent.children()[i], made[99 - i]) << i;
}

TEST_F(ChildrenTest, DestroyingAChildTakesItOffItsParentsList) {
    MakeChildren(3);
    scene.Destroy(*made[1]);
    // Destroy only marks the child; it leaves the list when the frame ends.
    scene.Frame(0.01);
    EXPECT_EQ(Names(parent), (std::vector<std::string>{"child0", "child2"}));
    made[0]->SetParent(nullptr);
    EXPECT_EQ(Names(parent), (std::vector<std::string>{"child2"}));
}

TEST_F(ChildrenTest, DeactivatingAParentReachesEveryChildLeftAfterRemovals) {
    MakeChildren(4);
    made[0]->SetParent(&other);
    made[2]->SetParent(&other);
    parent.SetActive(false);
    EXPECT_FALSE(made[1]->activeInHierarchy());
    EXPECT_FALSE(made[3]->activeInHierarchy());
    // made[0] now hangs under other, which is still active, so the old parent's state must not
    // reach it.
    EXPECT_TRUE(made[0]->activeInHierarchy());
}

}  // namespace
