/*
 * Drives the pointer so that the button matching the marked pin's colour is held. The constructor
 * records which button has which colour, and BeforeFrame, called ahead of each scene frame,
 * compares the wanted button with held_ and presses or lifts. Lift resets held_ for a caller that
 * restarts the board.
 */
#include "bench_finger.h"

#include <algorithm>
#include <cmath>

#include "engine/present/renderer.h"
#include "engine/scene/scene.h"
#include "game/board/level_path_builder.h"
#include "game/core/dispenser_follower.h"
#include "game/core/level_manager.h"

namespace bench {

void MoveColourButtonsBelowTheBoard(game::GameScene& game, const game::LevelImage& picture) {
    // Rows lie below zero by a tenth per pin: a height of 16 gives -1.6, so the buttons end at
    // -2.35 or stay where they are if already lower.
    const float lowestRow = -picture.height / 10.0f;
    engine::GameObject& buttons = *game.levelManager()->colorButtonsRoot.Get();
    glm::vec3 at = buttons.transform().position();
    buttons.transform().SetPosition({at.x, at.y, std::min(at.z, lowestRow - 0.75f)});
}

Finger::Finger(game::GameScene& game, const game::LevelImage& picture)
    : game_(game), picture_(picture) {
    auto buttons = game.colourButtons();
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
        if (!buttons[i]->activeSelf()) continue;
        engine::Color32 c =
            buttons[i]->GetComponent<engine::Renderer>()->sharedMaterial()->color().ToBytes();
        // The key is the exact bytes, as the lookup uses the picture's pixel; if two active
        // buttons share a colour, the later one wins.
        buttonOf_[{c.r, c.g, c.b, c.a}] = i;
    }
}

void Finger::BeforeFrame() {
    engine::Input& input = game_.scene().input();
    int wanted = ButtonForMarkedPin();
    // After a bounce the dispenser waits for a lift, as a player would give it.
    if (held_ >= 0 && (wanted != held_ || game_.follower()->locked)) {
        input.ReleasePointer(input.mousePosition());
        held_ = -1;
        return;  // a lift takes a frame of its own
    }
    if (wanted >= 0 && held_ < 0) {
        input.PressPointer(game_.ScreenPointOfButton(wanted));
        held_ = wanted;
    }
}

void Finger::Lift() {
    engine::Input& input = game_.scene().input();
    input.ReleasePointer(input.mousePosition());
    held_ = -1;
}

int Finger::ButtonForMarkedPin() const {
    glm::vec3 mark = game_.guideCone()->transform().position();
    const float spacing = game::LevelPathBuilder::kPinSpacing;
    // Undoes the board layout, with rounding to absorb float error: for width 16, x = 0 gives
    // column 8, and z = -height / 10 gives row 0.
    int column = static_cast<int>(std::lround((mark.x + spacing * (picture_.width / 2)) / spacing));
    int row = static_cast<int>(std::lround((mark.z + picture_.height / 10.0f) / spacing));
    if (column < 0 || column >= picture_.width || row < 0 || row >= picture_.height) return -1;
    game::Rgba8 p = picture_.Pixel(column, row);
    auto found = buttonOf_.find({p.r, p.g, p.b, p.a});
    return found == buttonOf_.end() ? -1 : found->second;
}

}  // namespace bench
