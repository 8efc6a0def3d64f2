/*
 * Checks that a pooled object carrying ReturnObjectToPool goes back to its pool once its delay has
 * passed, and that the same component leaves an object made outside the pool active. The fixture
 * defines a two-object pool and loads the scene first; the tests then step time by hand in whole
 * frames.
 */
#include "game/ui/guides/return_object_to_pool.h"

#include <gtest/gtest.h>

#include "engine/pool/object_pool.h"
#include "engine/scene/scene.h"

namespace game {
namespace {

constexpr double kFrame = 1.0 / 64;  // exact in binary, so sums of frames are exact
constexpr const char* kPool = "Effect";

// A pool of effects that go back 0.25 s after each take, and a holder one of them is hung on.
struct ReturnObjectToPoolTest : testing::Test {
    // Must stay the first member: pools and holder are references initialised from it, in
    // declaration order.
    engine::Scene scene;
    engine::ObjectPool& pools = scene.GetSystem<engine::ObjectPool>();
    engine::GameObject& holder = scene.CreateObject("holder");

    ReturnObjectToPoolTest() {
        engine::PoolDefinition definition;
        definition.name = kPool;
        definition.size = 2;
        definition.build = [](engine::Scene& s, engine::GameObject& parent) -> engine::GameObject& {
            engine::GameObject& effect = s.CreateObject(kPool, &parent);
            effect.AddComponent<ReturnObjectToPool>().returnAfterSec = 0.25;
            return effect;
        };
        pools.Define(std::move(definition));
        scene.Load();
    }
};

TEST_F(ReturnObjectToPoolTest, EveryTakeGoesBackOnTimeLeftWhereItHangs) {
    // The second pass shows that the delay starts afresh for a later take.
    for (int take = 0; take < 2; ++take) {
        SCOPED_TRACE(take);
        engine::GameObject* effect = pools.GetUnder(kPool, holder, {1, 2, 3}, {1, 0, 0, 0});
        ASSERT_NE(effect, nullptr);
        // 0.25 s is 16 frames of 1/64 s, so this runs 15 and the next call ends on the 17th.
        scene.Advance(0.25 - kFrame, kFrame);
        EXPECT_TRUE(effect->activeSelf()) << "still out a frame before its time";
        scene.Advance(2 * kFrame, kFrame);
        EXPECT_FALSE(effect->activeSelf()) << "back at its time";
        EXPECT_EQ(pools.ActiveCount(kPool), 0u);
        EXPECT_EQ(effect->parent(), &holder) << "not moved to another parent";
    }
}

TEST_F(ReturnObjectToPoolTest, AnObjectOutsideEveryPoolIsLeftAlone) {
    engine::GameObject& stranger = scene.CreateObject("stranger");
    stranger.AddComponent<ReturnObjectToPool>().returnAfterSec = 0.1;
    // 32 frames, five times the delay, so a return would have happened by now.
    scene.Advance(0.5, kFrame);
    EXPECT_TRUE(stranger.activeSelf());
}

}  // namespace
}  // namespace game
