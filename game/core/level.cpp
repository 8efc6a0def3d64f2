#include "game/core/level.h"

#include <charconv>

#include "engine/log/log.h"
#include "engine/path/path_follower.h"
#include "engine/physics/collider.h"
#include "engine/pool/object_pool.h"
#include "engine/present/mesh_filter.h"
#include "engine/present/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/core/game_manager.h"
#include "game/core/ironing_step.h"
#include "game/core/level_manager.h"
#include "game/core/level_state_manager.h"
#include "game/core/pipe_script.h"
#include "game/core/player_script.h"
#include "game/shared/tags.h"
#include "game/board/level_path_builder.h"
#include "game/shared/number_text.h"

namespace game {

namespace {

constexpr const char* kBackPinPool = "BackPin";

engine::Color ToColor(const Rgba8& pixel) {
    return engine::Color::FromBytes(pixel.r, pixel.g, pixel.b, pixel.a);
}

void SetColour(engine::GameObject& object, const engine::Color& colour) {
    if (auto* renderer = object.GetComponent<engine::Renderer>())
        renderer->material().SetColor(colour);
}

void SetTriggerEnabled(engine::GameObject& pin, bool enabled) {
    if (auto* trigger = pin.GetComponent<engine::Collider>()) trigger->SetEnabled(enabled);
}

bool Contains(const std::vector<engine::Color>& colours, const engine::Color& colour) {
    for (const engine::Color& known : colours)
        if (known == colour) return true;
    return false;
}

}  // namespace

void Level::SetDefaultVariables() {
    // Found at creation unless the scene builder handed it in.
    if (_playerScript) return;
    if (engine::GameObject* player = scene().FindWithTag(Tags::Player))
        _playerScript = player->GetComponent<PlayerScript>();
}

void Level::OnFrame() {
    if (input().GetKeyDown('m')) CombineBackMeshes();
}

int Level::totalPins() const {
    engine::GameObject* parent = pinParent.Get();
    if (!parent) return 0;
    // Returned pins stay under the parent, inactive, until the pool hands them out again; only
    // the pins standing on the board count.
    int pins = 0;
    for (const engine::GameObject* pin : parent->children())
        if (pin->activeSelf()) ++pins;
    return pins;
}

glm::vec3 Level::PinPosition(PixelCell cell) const {
    return LevelPathBuilder::PinCentre(cell, levelImage.width, levelImage.height);
}

glm::quat Level::PinRotation() {
    return glm::angleAxis(glm::radians(-90.0f), glm::vec3(1, 0, 0));
}

glm::quat Level::BeadRotation() {
    return glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0));
}

void Level::StartLevel() {
    currentStage = 1;
    // The old pins must be back in the pool first: totalPins counts every active child of the
    // parent, so leftovers would be counted with the new board.
    ClearLevel();
    const GameManager* game = _gameManager.Get();
    GenerateLevel(game && game->enebleSaveGame);
    PlayerScript* player = _playerScript.Get();
    if (engine::PathFollower* dispenser = player ? player->follower() : nullptr)
        dispenser->SetPath(levelSpline);
    ShowDispenser(true);
}

void Level::ShowDispenser(bool shown) {
    // Only the children are switched, so the dispenser object itself is not deactivated here and
    // its PlayerScript can go on running the ironing step.
    if (PlayerScript* player = _playerScript.Get())
        for (engine::GameObject* part : player->gameObject().children()) part->SetActive(shown);
    const GameManager* game = _gameManager.Get();
    if (engine::GameObject* cone = game ? game->indicaterCone.Get() : nullptr)
        cone->SetActive(shown);
}

void Level::GenerateLevel(bool useSaveFile) {
    LevelStateManager* saves = _levelStateManager.Get();
    LevelSaveFile save = saves ? saves->LoadLevelSave() : LevelSaveFile{};
    // Only a build that uses the save may take its bead count and route place.
    if (!useSaveFile) save = LevelSaveFile{};
    PlayerScript* player = _playerScript.Get();
    // A new board starts its counts from nothing (or from the save restored below), whatever
    // the last board left: a skip or a return to the menu does not reset them.
    if (player) player->ClearBoard();

    std::vector<engine::Color> colours;
    const int pins = levelImage.width * levelImage.height;
    // A board larger than the pin pool grows it once rather than a pin at a time.
    scene().GetSystem<engine::ObjectPool>().Reserve(kBackPinPool, static_cast<std::size_t>(pins));
    // The beads the board will take are made over the coming frames, ahead of the dispenser,
    // rather than in one growth in the middle of play.
    if (player)
        scene().GetSystem<engine::ObjectPool>().Prepare(ToString(player->activeHamaPool),
                                                        static_cast<std::size_t>(pins));
    // The same line for every pin: made once.
    const std::string savedItemLine = "Saved İtem" + std::to_string(save.itemCount);
    for (int k = 0; k < pins; ++k) {
        PixelCell cell = LevelPathBuilder::CellOfPin(k, levelImage.width, levelImage.height);
        engine::Color colour = ToColor(levelImage.Pixel(cell.column, cell.row));
        if (!Contains(colours, colour)) colours.push_back(colour);
        engine::GameObject* pin = PlacePin(cell, colour);
        engine::Log::Info(savedItemLine);
        if (pin && player && k < save.itemCount) RestoreBead(k, {pin, colour}, save);
    }

    if (player) player->currentIndex = save.itemCount;
    int currentIndex = player ? player->currentIndex : save.itemCount;
    engine::Log::Info("Save Item Count" + std::to_string(save.itemCount) + " " +
                      std::to_string(currentIndex));
    engine::Log::Info("Percent X " + NumberText(save.followerPercent));
    PlaceDispenser(save.followerPercent);
    engine::Log::Info("Colors" + std::to_string(colours.size()));
    ShowColourButtons(colours);
}

engine::GameObject* Level::PlacePin(PixelCell cell, const engine::Color& colour) {
    engine::ObjectPool& pool = scene().GetSystem<engine::ObjectPool>();
    engine::GameObject* parent = pinParent.Get();
    engine::GameObject* pin =
        parent ? pool.GetUnder(kBackPinPool, *parent, PinPosition(cell), PinRotation())
               : pool.Get(kBackPinPool, PinPosition(cell), PinRotation());
    if (!pin) return nullptr;
    SetColour(*pin, colour);
    return pin;
}

void Level::RestoreBead(int pinIndex, BuiltPin pin, const LevelSaveFile& save) {
    // The caller has checked that the player and the pin exist; both are used here without a test.
    PlayerScript& player = *_playerScript.Get();
    engine::Collider* trigger = pin.pin->GetComponent<engine::Collider>();
    // A pin that holds a bead must not react to the dispenser again; ClearLevel switches the
    // trigger back on before the pin is reused.
    if (trigger) trigger->SetEnabled(false);
    glm::vec3 at = pin.pin->transform().position();
    at.y = kRestoredBeadHeight;
    engine::GameObject* bead = scene().GetSystem<engine::ObjectPool>().Get(
        ToString(player.activeHamaPool), at, BeadRotation());
    if (!bead) return;
    // Put back where it was laid: no flight, no burst.
    if (auto* flight = bead->GetComponent<PipeScript>()) flight->StandOnPin();
    SetColour(*bead, pin.colour);
    if (save.wrongItems) {
        engine::Log::Info(std::to_string(save.wrongItems->size()) + " wrong count");
        // Assigned, not added to, because this runs for each restored bead: two wrong beads among
        // ten restored give 2, not 20.
        player.WrongNumber = static_cast<int>(save.wrongItems->size());
        auto wrong = save.wrongItems->find(pinIndex);
        // The save was checked against the board when it was read: its colours are RRGGBB.
        if (wrong != save.wrongItems->end())
            SetColour(*bead, engine::Color::ParseHex(wrong->second).value_or(pin.colour));
    }
    if (trigger) player.AddHamaToQueue(*trigger, *bead);
}

void Level::PlaceDispenser(double percent) {
    PlayerScript* player = _playerScript.Get();
    // The false is checkTriggers: going to the saved place is not play and must not set off
    // triggers on the route.
    if (engine::PathFollower* dispenser = player ? player->follower() : nullptr)
        dispenser->SetPercent(percent, false);
}

void Level::ShowColourButtons(const std::vector<engine::Color>& colours) {
    const LevelManager* levels = _levelManager.Get();
    if (!levels) return;
    const std::vector<engine::ObjectRef>& buttons = levels->colorButtons;
    // All are switched off first, as the last board may have had more colours than this one.
    for (const engine::ObjectRef& button : buttons)
        if (button) button->SetActive(false);
    for (std::size_t k = 0; k < colours.size(); ++k) {
        if (k >= buttons.size()) {
            // With 10 colours and 8 buttons, the first 8 colours are handled and one error is
            // logged for the rest.
            engine::Log::Error(gameObject().name() + " has " + std::to_string(colours.size()) +
                               " colours but there are only " + std::to_string(buttons.size()) +
                               " colour buttons");
            return;
        }
        if (engine::GameObject* button = buttons[k].Get()) {
            button->SetActive(true);
            SetColour(*button, colours[k]);
        }
    }
}

void Level::ClearLevel() {
    engine::GameObject* parent = pinParent.Get();
    if (!parent) return;
    engine::Log::Info(std::to_string(parent->children().size()));
    engine::ObjectPool& pool = scene().GetSystem<engine::ObjectPool>();
    // Returned before its trigger is enabled again: enabling the trigger of a pin still standing
    // would put it back into the physics world only for the return to take it out. A pin
    // returned keeps its place under the parent, so the list is walked as it stands (a copy
    // of a board's worth of pins is a fresh allocation every time).
    const std::vector<engine::GameObject*>& pins = parent->children();
    for (std::size_t i = 0; i < pins.size(); ++i) {
        if (!pins[i]) continue;
        engine::GameObject& pin = *pins[i];
        if (pin.activeSelf()) pool.Return(pin, true);
        SetTriggerEnabled(pin, true);
    }
}

void Level::EndLevel() {
    ShowDispenser(false);
    ClearLevel();
    ForgetBoardBookkeeping();
    gameObject().SetActive(false);
}

void Level::ForgetBoardBookkeeping() {
    // Every way off a board (skip, menu, next level, restart, another level picked) comes here;
    // a save written before the next board is built must find none of this board's beads.
    if (PlayerScript* player = _playerScript.Get()) player->ClearBoard();
    if (LevelStateManager* saves = _levelStateManager.Get()) saves->ForgetBoard();
}

void Level::StartIronStage() {
    if (const LevelManager* levels = _levelManager.Get()) {
        // The sweep plays only on the level with index 1, while the paper does not depend on the
        // index. The state name is the constant that IroningStep::FollowDrag checks when a press
        // has to stop the sweep.
        if (levels->currentLevelIndex.Value() == 1 && levels->ironAnimator)
            levels->ironAnimator->Play(IroningStep::kIronTutorialState);
        if (engine::Animator* paper = levels->paperAnimator.Get()) {
            paper->gameObject().SetActive(true);
            paper->Play("MovePaper");
        }
    }
    // The dispenser is parked for the ironing; on a big board its parking place is on the board.
    ShowDispenser(false);
    currentStage = 2;
}

// Goes column by column, while GenerateLevel goes along the route, so the same colours can come
// out in another order: an index into this list is not a button's index.
std::vector<engine::Color> Level::GetLevelColors() const {
    std::vector<engine::Color> colours;
    for (int c = 0; c < levelImage.width; ++c)
        for (int y = 0; y < levelImage.height; ++y) {
            engine::Color colour = ToColor(levelImage.Pixel(c, y));
            if (!Contains(colours, colour)) colours.push_back(colour);
        }
    return colours;
}

void Level::CombineBackMeshes() {
    engine::GameObject* parent = pinParent.Get();
    const LevelManager* levels = _levelManager.Get();
    engine::GameObject* target = levels ? levels->backPinObject.Get() : nullptr;
    if (!parent || !target) return;
    auto* targetFilter = target->GetComponent<engine::MeshFilter>();
    if (!targetFilter) targetFilter = &target->AddComponent<engine::MeshFilter>();
    // Into the target's own space, so the merged board stands where the pins stood wherever the
    // target is placed.
    glm::mat4 intoTarget = target->transform().worldToLocalMatrix();
    std::vector<engine::Mesh::Placed> parts;
    for (engine::GameObject* pin : parent->children()) {
        if (!pin->activeSelf()) continue;
        auto* filter = pin->GetComponent<engine::MeshFilter>();
        if (!filter || !filter->mesh()) continue;
        // The product reads right to left: the pin's mesh goes to world space, then into the
        // target's. With a target at x 1, unturned and unscaled, a pin at x 1.75 gets x 0.75.
        parts.push_back({filter->mesh().get(), intoTarget * pin->transform().localToWorldMatrix()});
        // Hidden from view only: the pin's trigger keeps working.
        if (auto* renderer = pin->GetComponent<engine::Renderer>()) renderer->SetEnabled(false);
    }
    // Takes the place of any mesh merged earlier. Running it again on the same board merges the
    // same pins, as hiding them leaves them active and with their meshes.
    targetFilter->SetMesh(std::make_shared<engine::Mesh>(engine::Mesh::Merge(parts)));
}

}  // namespace game
