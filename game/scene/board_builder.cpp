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
#include "game/core/dispenser_follower.h"
#include "game/core/pipe_manager.h"
#include "game/core/player_script.h"
#include "game/shared/sound_clips.h"
#include "game/shared/tags.h"

namespace game {

namespace {

glm::quat AboutX(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(1, 0, 0));
}

engine::AnimationClip Slide(const glm::vec3& from, const glm::vec3& to, double seconds,
                            engine::Ease ease) {
    engine::AnimationClip clip;
    clip.tracks.push_back(engine::AnimationTrack::Tween(engine::TrackProperty::LocalPosition, from,
                                                        to, seconds, ease));
    return clip;
}

// The paper rests over the board; it slides in from beyond the top edge and back out.
constexpr glm::vec3 kPaperOnBoard{0, 0.15f, 0.25f};
constexpr glm::vec3 kPaperAway{0, 0.15f, 6.5f};
constexpr glm::vec3 kIronRest{0, 0.4f, -3.2f};
constexpr glm::vec3 kIronSize{0.6f, 0.25f, 0.35f};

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
    BuildColourButtons();
    BuildDispenser();
    BuildGuides();
    BuildIron();
    BuildPaper();
    BuildBackPinObject();
    BuildLevelCompleteParticle();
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
    // The nozzle is drawn above the pin the dispenser stands on.
    MakeDrawn("Nozzle", &dispenser, engine::Mesh::Cylinder(0.08f, 0.3f, 12), {0.3f, 0.3f, 0.35f, 1})
        .transform()
        .SetLocalPosition({0, 0.3f, 0});
    built_.dispenser_ = &dispenser;
    built_.follower_ = &follower;
    built_.player_ = &player;
}

void BoardBuilder::BuildBeadFlight(engine::GameObject& dispenser) {
    // The burst where a bead lands; the flight moves it onto each pin filled.
    engine::GameObject& burst = scene_.CreateObject("PipeFitParticle");
    auto& particle = burst.AddComponent<engine::ParticleEffect>(kPipeFitBurstSeconds);
    dispenser.AddComponent<PipeManager>().pipeFitParticle = &particle;
}

void BoardBuilder::BuildGuides() {
    engine::GameObject& cone = MakeDrawn(
        "IndicaterCone", nullptr, engine::Mesh::Cylinder(0.06f, 0.12f, 10), {1, 0.85f, 0.2f, 1});
    cone.transform().SetRotation(AboutX(-90));
    built_.guideCone_ = &cone;
    engine::GameObject& finger =
        MakeDrawn("Finger", nullptr, engine::Mesh::Box({0.14f, 0.08f, 0.3f}), {1, 0.8f, 0.7f, 1});
    finger.transform().SetPosition({0, 0.45f, kButtonRowZ - 0.3f});
    built_.finger_ = &finger;
}

void BoardBuilder::BuildIron() {
    engine::GameObject& iron =
        MakeDrawn("Iron", nullptr, engine::Mesh::Box(kIronSize), {0.75f, 0.75f, 0.8f, 1});
    iron.SetTag(Tags::Iron);
    iron.transform().SetPosition(kIronRest);
    // Beads meet the iron by their triggers; the iron's covers its whole sole.
    auto& sole = iron.AddComponent<engine::BoxCollider>();
    sole.SetSize(kIronSize);
    sole.SetIsTrigger(true);
    auto& animator = iron.AddComponent<engine::Animator>();
    // The tutorial sweeps the iron across the board and back until the player takes over.
    engine::AnimationClip sweep;
    engine::AnimationTrack track =
        engine::AnimationTrack::Tween(engine::TrackProperty::LocalPosition, {-1.2f, 0.4f, 0.25f},
                                      {1.2f, 0.4f, 0.25f}, 1.0, engine::Ease::InOutSine);
    track.Then({-1.2f, 0.4f, 0.25f}, 1.0, engine::Ease::InOutSine);
    sweep.tracks.push_back(track);
    sweep.loop = true;
    animator.AddState("IronTutorial", sweep);
    iron.SetActive(false);
    built_.iron_ = &iron;
    built_.ironAnimator_ = &animator;
}

void BoardBuilder::BuildPaper() {
    engine::GameObject& paper =
        MakeDrawn("Paper", nullptr, engine::Mesh::Quad(4.4f, 4.4f), {0.97f, 0.96f, 0.92f, 1});
    // The quad faces -z; turned about x it lies flat, facing up.
    paper.transform().SetRotation(AboutX(90));
    paper.transform().SetPosition(kPaperAway);
    auto& animator = paper.AddComponent<engine::Animator>();
    animator.AddState("MovePaper", Slide(kPaperAway, kPaperOnBoard, 0.8, engine::Ease::OutQuad));
    animator.AddState("MoveBack", Slide(kPaperOnBoard, kPaperAway, 0.8, engine::Ease::InQuad));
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
    engine::GameObject& object = scene_.CreateObject("LevelCompleteParticle");
    object.transform().SetPosition({0, 1.0f, 0.25f});
    object.AddComponent<engine::ParticleEffect>(1.5);
    particle_ = &object;
}

engine::ParticleEffect* BoardBuilder::levelCompleteParticle() const {
    engine::GameObject* object = particle_.Get();
    return object ? object->GetComponent<engine::ParticleEffect>() : nullptr;
}

}  // namespace game
