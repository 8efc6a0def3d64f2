/*
 * Copies a text's content, colour, font size and raycast setting onto another object.
 */
#include "engine/present/ui_text.h"

#include "engine/scene/game_object.h"

namespace engine {

void UiText::CloneOnto(GameObject& target) const {
    auto& copy = target.AddComponent<UiText>(text_);
    copy.SetColor(color_);
    copy.SetFontSize(fontSize_);
    copy.SetRaycastTarget(raycastTarget());
}

}  // namespace engine
