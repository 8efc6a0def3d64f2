#include "game/scene/board_pools.h"

#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/pool/object_pool.h"
#include "game/core/game_manager.h"
#include "game/core/level.h"
#include "game/core/pipe_manager.h"
#include "game/core/pipe_script.h"
#include "game/shared/tags.h"
#include "game/scene/game_test_scene.h"

using namespace testing_support;

namespace {

struct BoardPoolsTest : GameTest {};

// Every bead shape sold in the store flies onto its pin and has a trigger of its own (by which
// the iron and the tutorial arrows meet it) that the dispenser does not take for a pin.
TEST_F(BoardPoolsTest, EveryBeadShapeFliesOntoItsPinWithATriggerOfItsOwn) {
    GameTestScene run(Levels(1));
    game::GameManager& manager = *run.game().gameManager();
    manager.StartGame();
    engine::GameObject& pin = *run.game().levels()[0]->pinParent->children()[0];
    glm::vec3 target = pin.transform().position() + glm::vec3(0, 0.05f, 0);
    for (game::Pools shape : {game::Pools::BoxPin, game::Pools::ConePin, game::Pools::DiamondPin,
                              game::Pools::HearthPin, game::Pools::Pin, game::Pools::StarPin}) {
        SCOPED_TRACE(std::string(game::ToString(shape)));
        engine::GameObject* bead = run.scene().GetSystem<engine::ObjectPool>().Get(
            game::ToString(shape), run.game().colourButtons()[0]->transform().position(),
            game::Level::BeadRotation());
        ASSERT_NE(bead, nullptr);
        run.game().dispenser()->GetComponent<game::PipeManager>()->Launch(*bead, pin);
        run.Frames(60);
        EXPECT_NEAR(glm::distance(bead->transform().position(), target), 0, 1e-4);
        auto* trigger = bead->GetComponent<engine::Collider>();
        ASSERT_NE(trigger, nullptr);
        EXPECT_TRUE(trigger->isTrigger());
        EXPECT_FALSE(bead->CompareTag(game::Tags::Pin));
    }
}

}  // namespace
