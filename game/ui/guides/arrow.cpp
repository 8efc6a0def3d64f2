/*
 * Enabling the object shows its sprite again, even after an earlier hiding.
 */
#include "game/ui/guides/arrow.h"

#include "engine/present/sprite_renderer.h"

namespace game {

void Arrow::OnEnable() {
    if (auto* sprite = GetComponent<engine::SpriteRenderer>()) sprite->SetEnabled(true);
}

}  // namespace game
