#pragma once
// The built game scene: the objects and managers the game plays with, for the front-ends and
// the tests. It holds references only; the scene owns everything, and an accessor answers null
// once its object is gone.

#include <glm/glm.hpp>
#include <vector>

#include "engine/scene/object_ref.h"

namespace engine {
class Animator;
class Camera;
class GameObject;
class Scene;
}  // namespace engine

namespace game {

class AdManager;
class AdSettings;
class BoardFraming;
class ConnectionChecker;
class ATTManager;
class DispenserFollower;
class Economy;
class GA_AB_Manager;
class GameManager;
class Level;
class LevelManager;
class LevelStateManager;
class LogManager;
class PlayerScript;
class RateManager;
class RewardManager;
class UiManager;

class GameScene {
public:
    explicit GameScene(engine::Scene& scene) : scene_(&scene) {}

    engine::Scene& scene() const { return *scene_; }

    GameManager* gameManager() const { return gameManager_.Get(); }
    LevelManager* levelManager() const { return levelManager_.Get(); }
    LevelStateManager* levelStateManager() const { return levelStateManager_.Get(); }
    Economy* economy() const { return economy_.Get(); }
    RewardManager* rewardManager() const { return rewardManager_.Get(); }
    UiManager* uiManager() const { return uiManager_.Get(); }
    AdManager* adManager() const { return adManager_.Get(); }
    AdSettings* adSettings() const { return adSettings_.Get(); }
    LogManager* logManager() const { return logManager_.Get(); }
    RateManager* rateManager() const { return rateManager_.Get(); }
    ConnectionChecker* connectionChecker() const { return connectionChecker_.Get(); }
    ATTManager* attManager() const { return attManager_.Get(); }
    GA_AB_Manager* abManager() const { return abManager_.Get(); }

    // The dispenser, tagged "Player".
    engine::GameObject* dispenser() const { return dispenser_.Get(); }
    PlayerScript* player() const { return player_.Get(); }
    DispenserFollower* follower() const { return follower_.Get(); }
    engine::Camera* mainCamera() const { return mainCamera_.Get(); }
    // On the main camera: frames the board shown and lays out the buttons row.
    BoardFraming* boardFraming() const { return boardFraming_.Get(); }
    engine::GameObject* guideCone() const { return guideCone_.Get(); }
    engine::GameObject* finger() const { return finger_.Get(); }
    engine::GameObject* iron() const { return iron_.Get(); }
    engine::GameObject* paper() const { return paper_.Get(); }
    engine::Animator* ironAnimator() const { return ironAnimator_.Get(); }
    engine::Animator* paperAnimator() const { return paperAnimator_.Get(); }

    // The colour buttons in screen order, left to right.
    std::vector<engine::GameObject*> colourButtons() const;
    // The catalogue in play order.
    std::vector<Level*> levels() const;

    // Where a world point shows on the screen through the main camera, in pixels with the origin
    // at the lower left (the pointer's coordinates).
    glm::vec2 ScreenPointOf(const glm::vec3& world) const;
    glm::vec2 ScreenPointOfButton(int index) const;

private:
    friend class GameSceneBuilder;
    friend class FeatureInstalls;
    friend class BoardBuilder;

    engine::Scene* scene_;
    engine::ComponentRef<GameManager> gameManager_;
    engine::ComponentRef<LevelManager> levelManager_;
    engine::ComponentRef<LevelStateManager> levelStateManager_;
    engine::ComponentRef<Economy> economy_;
    engine::ComponentRef<RewardManager> rewardManager_;
    engine::ComponentRef<UiManager> uiManager_;
    engine::ComponentRef<AdManager> adManager_;
    engine::ComponentRef<AdSettings> adSettings_;
    engine::ComponentRef<LogManager> logManager_;
    engine::ComponentRef<RateManager> rateManager_;
    engine::ComponentRef<ConnectionChecker> connectionChecker_;
    engine::ComponentRef<ATTManager> attManager_;
    engine::ComponentRef<GA_AB_Manager> abManager_;
    engine::ObjectRef dispenser_;
    engine::ComponentRef<PlayerScript> player_;
    engine::ComponentRef<DispenserFollower> follower_;
    engine::ComponentRef<engine::Camera> mainCamera_;
    engine::ComponentRef<BoardFraming> boardFraming_;
    engine::ObjectRef guideCone_;
    engine::ObjectRef finger_;
    engine::ObjectRef iron_;
    engine::ObjectRef paper_;
    engine::ComponentRef<engine::Animator> ironAnimator_;
    engine::ComponentRef<engine::Animator> paperAnimator_;
    std::vector<engine::ObjectRef> colourButtons_;
    std::vector<engine::ComponentRef<Level>> levels_;
};

}  // namespace game
