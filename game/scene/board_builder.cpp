#include "game/scene/board_builder.h"

#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/present/animator.h"
#include "engine/present/audio_source.h"
#include "engine/present/mesh_filter.h"
#include "engine/present/mesh_renderer.h"
#include "engine/present/particle_effect.h"
#include "engine/scene/scene.h"
#include "engine/space/camera.h"
#include "engine/space/virtual_camera.h"
#include "game/board/board_geometry.h"
#include "game/core/board_framing.h"
#include "game/core/camera_manager.h"
#include "game/core/dispenser_follower.h"
#include "game/core/iron_press_sound.h"
#include "game/core/pipe_manager.h"
#include "game/core/player_script.h"
#include "game/core/target_frame.h"
#include "game/shared/object_names.h"
#include "game/shared/sound_clips.h"
#include "game/shared/tags.h"

namespace game {

namespace {

glm::quat AboutX(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(1, 0, 0));
}

// The iron's block; the framing grows its sole with the board.
constexpr glm::vec3 kIronSize{0.6f, 0.25f, 0.35f};
constexpr float kPaperSide = 4.4f;
// Until a board is shown the props are framed for the largest board they were first drawn for.
constexpr int kFirstFramedBoardSide = 16;
// The dispenser's nozzle and the guide cone are sized by the pin spacing.
constexpr float kNozzleRadius = 0.32f * BoardGeometry::kPinSpacing;
constexpr float kNozzleLength = 1.2f * BoardGeometry::kPinSpacing;
constexpr float kConeRadius = 0.24f * BoardGeometry::kPinSpacing;
constexpr float kConeLength = 0.48f * BoardGeometry::kPinSpacing;
// The finger rests a little above and in front of the buttons, in the row's own space.
constexpr glm::vec3 kFingerInRow{0, 0.4f, -0.3f};

}  // namespace

engine::GameObject& BoardBuilder::MakeDrawn(const std::string& name, engine::GameObject* parent,
                                            const engine::Mesh& mesh, const engine::Color& colour) {
    engine::GameObject& object = scene_.CreateObject(name, parent);
    object.AddComponent<engine::MeshFilter>(std::make_shared<const engine::Mesh>(mesh));
    object.AddComponent<engine::MeshRenderer>().material().SetColor(colour);
    return object;
}

void BoardBuilder::Build() {
    BuildCamera();
    BuildViewFitting();
    BuildColourButtons();
    BuildDispenser();
    BuildGuides();
    BuildIron();
    BuildPaper();
    BuildBackPinObject();
    BuildLevelCompleteParticle();
    BuildFraming();
}

void BoardBuilder::BuildCamera() {
    engine::GameObject& object = scene_.CreateObject("Main Camera");
    object.SetTag(Tags::MainCamera);
    // Straight down, with +z toward the top of the screen.
    object.transform().SetPosition({0, 7.0f, -0.3f});
    object.transform().SetRotation(AboutX(90));
    auto& camera = object.AddComponent<engine::Camera>();
    camera.fieldOfView = 60;
    camera.nearClip = 0.3f;
    camera.farClip = 100;
    built_.mainCamera_ = &camera;
}

void BoardBuilder::BuildViewFitting() {
    const engine::Camera* camera = built_.mainCamera();
    if (!camera) return;
    // The virtual camera that drives the main one, with its lens.
    engine::GameObject& driver = scene_.CreateObject("CM vcam1");
    driver.transform().SetPositionAndRotation(camera->transform().position(),
                                              camera->transform().rotation());
    auto& virtualCamera = driver.AddComponent<engine::VirtualCamera>();
    virtualCamera.lens = {camera->fieldOfView, camera->orthographicSize, camera->nearClip,
                          camera->farClip};
    // The fitting's reference: never drawn, only its box is seen or not. The framing places it.
    engine::GameObject& reference = scene_.CreateObject("CameraReference");
    reference.AddComponent<engine::MeshFilter>(
        std::make_shared<const engine::Mesh>(engine::Mesh::Box()));
    auto& referenceRenderer = reference.AddComponent<engine::MeshRenderer>();
    referenceRenderer.SetEnabled(false);

    engine::GameObject& manager = scene_.CreateObject("CameraManager");
    auto& fitting = manager.AddComponent<CameraManager>();
    fitting.cameraVM = &virtualCamera;
    fitting.referanceObject = &referenceRenderer;
    manager.AddComponent<TargetFrame>();
    virtualCamera_ = &virtualCamera;
    referenceMarker_ = &reference;
}

void BoardBuilder::BuildColourButtons() {
    engine::GameObject& root = scene_.CreateObject("ColorButtons");
    root.transform().SetPosition({0, 0.05f, kButtonRowZ});
    buttonsRoot_ = &root;
    engine::Mesh mesh = engine::Mesh::Box({kButtonSize, 0.1f, kButtonSize});
    for (int i = 0; i < kColourButtonCount; ++i) {
        engine::GameObject& button =
            MakeDrawn("ColorButton" + std::to_string(i + 1), &root, mesh, engine::Color::White());
        button.SetTag(Tags::Button);
        float x = (static_cast<float>(i) - (kColourButtonCount - 1) / 2.0f) * kButtonSpacing;
        button.transform().SetLocalPosition({x, 0, 0});
        button.AddComponent<engine::BoxCollider>().SetSize({kButtonSize, 0.1f, kButtonSize});
        built_.colourButtons_.push_back(&button);
    }
}

void BoardBuilder::BuildDispenser() {
    engine::GameObject& dispenser = scene_.CreateObject("Player");
    dispenser.SetTag(Tags::Player);
    auto& follower = dispenser.AddComponent<DispenserFollower>();
    follower.followSpeed = tuning_.followSpeed;
    follower.moveTimeOut = tuning_.moveTimeOut;
    follower.direction = engine::PathDirection::Backward;
    follower.wrapMode = engine::PathWrapMode::Default;
    follower.startPercent = 1.0;
    auto& trigger = dispenser.AddComponent<engine::SphereCollider>();
    trigger.SetRadius(kDispenserTriggerRadius);
    trigger.SetIsTrigger(true);
    dispenser.AddComponent<engine::AudioSource>(SoundClips::kBeadLaid.Make());
    auto& player = dispenser.AddComponent<PlayerScript>();
    player.defaultHealth = tuning_.defaultHealth;
    player.minHealth = tuning_.minHealth;
    BuildBeadFlight(dispenser);
    player.bounceSound = &scene_.CreateObject("BounceSound", &dispenser)
                              .AddComponent<engine::AudioSource>(SoundClips::kBounce.Make());
    // The nozzle is drawn above the pin the dispenser stands on.
    MakeDrawn(ObjectNames::Nozzle, &dispenser, engine::Mesh::Cylinder(kNozzleRadius, kNozzleLength, 12),
              {0.3f, 0.3f, 0.35f, 1})
        .transform()
        .SetLocalPosition({0, kNozzleLength, 0});
    built_.dispenser_ = &dispenser;
    built_.follower_ = &follower;
    built_.player_ = &player;
}

void BoardBuilder::BuildBeadFlight(engine::GameObject& dispenser) {
    // The burst where a bead lands; the flight moves it onto each pin filled.
    engine::GameObject& burst = scene_.CreateObject(ObjectNames::BeadFitBurst);
    auto& particle = burst.AddComponent<engine::ParticleEffect>(kPipeFitBurstSeconds);
    dispenser.AddComponent<PipeManager>().pipeFitParticle = &particle;
}

void BoardBuilder::BuildGuides() {
    engine::GameObject& cone =
        MakeDrawn(ObjectNames::GuideCone, nullptr, engine::Mesh::Cylinder(kConeRadius, kConeLength, 10),
                  {1, 0.85f, 0.2f, 1});
    cone.transform().SetRotation(AboutX(-90));
    built_.guideCone_ = &cone;
    // Under the buttons' root: the finger points at the buttons wherever the row is placed.
    engine::GameObject& finger = MakeDrawn(ObjectNames::Finger, buttonsRoot_.Get(),
                                           engine::Mesh::Box({0.14f, 0.08f, 0.3f}),
                                           {1, 0.8f, 0.7f, 1});
    finger.transform().SetLocalPosition(kFingerInRow);
    built_.finger_ = &finger;
}

void BoardBuilder::BuildIron() {
    engine::GameObject& iron =
        MakeDrawn("Iron", nullptr, engine::Mesh::Box(kIronSize), {0.75f, 0.75f, 0.8f, 1});
    iron.SetTag(Tags::Iron);
    // Beads meet the iron by their triggers; the iron's covers its whole sole.
    auto& sole = iron.AddComponent<engine::BoxCollider>();
    sole.SetSize(kIronSize);
    sole.SetIsTrigger(true);
    // Its rest place and the tutorial sweep across the board ("IronTutorial") are set by the
    // framing for each board.
    auto& animator = iron.AddComponent<engine::Animator>();
    iron.AddComponent<engine::AudioSource>(SoundClips::kIronPress.Make());
    iron.AddComponent<IronPressSound>();
    iron.SetActive(false);
    built_.iron_ = &iron;
    built_.ironAnimator_ = &animator;
}

void BoardBuilder::BuildPaper() {
    engine::GameObject& paper =
        MakeDrawn(ObjectNames::Paper, nullptr, engine::Mesh::Quad(kPaperSide, kPaperSide),
                  {0.97f, 0.96f, 0.92f, 1});
    // The quad faces -z; turned about x it lies flat, facing up.
    paper.transform().SetRotation(AboutX(90));
    // Its size and its slides in ("MovePaper") and back out ("MoveBack") are set by the
    // framing for each board.
    auto& animator = paper.AddComponent<engine::Animator>();
    paper.SetActive(false);
    built_.paper_ = &paper;
    built_.paperAnimator_ = &animator;
}

void BoardBuilder::BuildBackPinObject() {
    engine::GameObject& object = scene_.CreateObject("BackPins");
    object.AddComponent<engine::MeshFilter>();
    object.AddComponent<engine::MeshRenderer>();
    backPinObject_ = &object;
}

void BoardBuilder::BuildLevelCompleteParticle() {
    engine::GameObject& object = scene_.CreateObject(ObjectNames::LevelCompleteBurst);
    // Placed over the middle of each board by the framing.
    object.AddComponent<engine::ParticleEffect>(1.5);
    particle_ = &object;
}

void BoardBuilder::BuildFraming() {
    engine::Camera* camera = built_.mainCamera();
    if (!camera) return;
    auto& framing = camera->gameObject().AddComponent<BoardFraming>();
    framing.camera = camera;
    framing.virtualCamera = virtualCamera_;
    framing.referenceMarker = referenceMarker_;
    framing.buttonsRoot = buttonsRoot_;
    framing.buttons = built_.colourButtons_;
    framing.buttonSize = kButtonSize;
    framing.iron = built_.iron();
    framing.ironSize = kIronSize;
    framing.ironAnimator = built_.ironAnimator();
    framing.paper = built_.paper();
    framing.paperSide = kPaperSide;
    framing.paperAnimator = built_.paperAnimator();
    framing.levelCompleteBurst = particle_;
    framing.Frame(kFirstFramedBoardSide, kFirstFramedBoardSide);
    built_.boardFraming_ = &framing;
}

engine::ParticleEffect* BoardBuilder::levelCompleteParticle() const {
    engine::GameObject* object = particle_.Get();
    return object ? object->GetComponent<engine::ParticleEffect>() : nullptr;
}

}  // namespace game
