// What the never-dangling references keep behind them as scenes come and go.

#include "engine/scene/object_ref.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/scene/live_registry.h"
#include "engine/scene/scene.h"

using namespace engine;

namespace {

// A scene of `count` objects, built and torn down whole, as every launch of the game does.
void BuildAndTearDown(int count) {
    auto scene = std::make_unique<Scene>();
    for (int k = 0; k < count; ++k) scene->CreateObject("Pin");
    scene.reset();
}

}  // namespace

TEST(ObjectRefTest, ScenesBuiltAndTornDownAgainAndAgainKeepNoRoomForTheGone) {
    BuildAndTearDown(20000);
    const std::size_t afterOne = detail::LiveTableBlocks();
    for (int launch = 0; launch < 30; ++launch) BuildAndTearDown(20000);
    EXPECT_LE(detail::LiveTableBlocks(), afterOne + 2)
        << "thirty more scenes of twenty thousand objects";
}

TEST(ObjectRefTest, AReferenceIntoARoomGivenBackAnswersNull) {
    auto scene = std::make_unique<Scene>();
    GameObject& first = scene->CreateObject("First");
    ObjectRef ref(&first);
    std::vector<GameObject*> filler;
    for (int k = 0; k < 10000; ++k) filler.push_back(&scene->CreateObject("Pin"));
    ASSERT_EQ(ref.Get(), &first);
    scene.reset();
    BuildAndTearDown(10000);
    EXPECT_EQ(ref.Get(), nullptr);
}
