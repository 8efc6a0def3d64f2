#pragma once
// The physical props around the pegboard: the dispenser (tagged "Player") with its stepping
// follower, trigger, placement controller and bead flight (with the landing burst); the row of
// colour buttons below the board; the guide cone and the finger pointer; the iron and the paper
// with their animations; the object that receives merged pin meshes; the level-complete effect; and
// the main camera looking down on the board with the buttons in view, driven by a virtual camera
// whose lens the view's fitting steps once at start-up (CameraManager, with the frame-rate floor
// TargetFrame beside it).
//
// The board lies in the x-z plane, +z toward the top of the screen. The camera's place, the
// buttons row's place and size, the iron's and the paper's sizes and slides follow the board
// shown and the screen: the framing component on the camera (BoardFraming) sets them.

#include <vector>

#include "engine/present/color.h"
#include "engine/present/mesh.h"
#include "engine/scene/object_ref.h"
#include "game/scene/game_scene.h"
#include "game/scene/game_tuning.h"

namespace engine {
class GameObject;
class ParticleEffect;
class Scene;
class VirtualCamera;
}  // namespace engine

namespace game {

class BoardBuilder {
public:
    static constexpr int kColourButtonCount = 8;
    static constexpr float kButtonSpacing = 0.45f;
    static constexpr float kButtonRowZ = -2.35f;
    static constexpr float kButtonSize = 0.36f;
    static constexpr float kDispenserTriggerRadius = 0.05f;
    static constexpr double kPipeFitBurstSeconds = 0.5;

    BoardBuilder(engine::Scene& scene, GameScene& built, const GameTuning& tuning)
        : scene_(scene), built_(built), tuning_(tuning) {}

    void Build();

    engine::GameObject* colourButtonsRoot() const { return buttonsRoot_.Get(); }
    engine::GameObject* backPinObject() const { return backPinObject_.Get(); }
    engine::ParticleEffect* levelCompleteParticle() const;

private:
    void BuildCamera();
    void BuildViewFitting();
    void BuildColourButtons();
    void BuildDispenser();
    void BuildBeadFlight(engine::GameObject& dispenser);
    void BuildGuides();
    void BuildIron();
    void BuildPaper();
    void BuildBackPinObject();
    void BuildLevelCompleteParticle();
    void BuildFraming();
    engine::GameObject& MakeDrawn(const std::string& name, engine::GameObject* parent,
                                  const engine::Mesh& mesh, const engine::Color& colour);

    engine::Scene& scene_;
    GameScene& built_;
    const GameTuning& tuning_;
    engine::ObjectRef buttonsRoot_;
    engine::ObjectRef backPinObject_;
    engine::ObjectRef particle_;
    engine::ComponentRef<engine::VirtualCamera> virtualCamera_;
    engine::ObjectRef referenceMarker_;
};

}  // namespace game
