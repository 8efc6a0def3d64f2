#pragma once
// What the scene builder hands a feature kit: where its screen piece goes, and, once the level
// flow is built, what its controller is wired to.

#include "engine/scene/object_ref.h"
#include "game/flow/level_flow.h"
#include "game/flow/wallet.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {

class ScreenParts;

// The screen piece's place: its parts, the canvas it stands on (the kits' pieces are built in
// the panels' place, over the main screen's panels, the wheel's last of them; the start
// screen's pieces right after the start screen, under the game's panels) and the object its
// controller lives on.
struct ScreenSite {
    ScreenParts& parts;
    engine::GameObject& canvas;
    engine::GameObject& host;
};

// The wiring: the scene, the object the screen piece's controller lives on, the flow and the
// wallet.
struct FeatureSite {
    engine::Scene& scene;
    engine::GameObject& host;
    engine::ComponentRef<LevelFlow> flow;
    // The currencies, for the kits that pay or are paid.
    engine::ComponentRef<Wallet> wallet;
};

}  // namespace game
