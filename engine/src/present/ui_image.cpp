/*
 * Holds an image's drawing settings, keeps its fill within 0 to 1 and copies those settings onto
 * another object.
 */
#include "engine/present/ui_image.h"

#include <algorithm>

#include "engine/scene/game_object.h"

namespace engine {

void UiImage::SetFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

void UiImage::CloneOnto(GameObject& target) const {
    auto& copy = target.AddComponent<UiImage>(sprite_, color_);
    copy.SetMaterial(material_);
    copy.SetFillAmount(fillAmount_);
    copy.SetRaycastTarget(raycastTarget());
}

}  // namespace engine
