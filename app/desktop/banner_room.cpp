/*
 * Raises the bottom row of buttons over a banner and puts it back, acting only when the wanted
 * lift differs from the current one. Resting heights are captured as the row first leaves its
 * place and dropped once it is back, so the next lift gathers the row anew.
 */
#include "app/desktop/banner_room.h"

#include <cmath>

#include "engine/present/canvas_scaler.h"
#include "engine/present/ui_button.h"
#include "engine/scene/scene.h"
#include "game/view/screen_fields.h"

namespace app {

std::vector<engine::GameObject*> BannerRoom::BottomRow(engine::Scene& scene) {
    return game::ScreenFields::Of(scene).BottomRow();
}

void BannerRoom::Update(engine::Scene& scene, float bannerPixels) {
    auto* scaler = scene.FindObjectOfType<engine::CanvasScaler>();
    float scale = scaler ? scaler->ScaleFactor() : 1;
    // Turns window pixels into canvas units: 60 pixels at a scale of 1.5 lift the row by 40.
    float wanted = scale > 0 ? bannerPixels / scale : 0;
    if (std::abs(wanted - lifted_) < 0.01f) return;
    // Each object's resting height is kept, so putting the row back is exact.
    if (resting_.empty())
        for (engine::GameObject* object : BottomRow(scene))
            resting_.emplace_back(engine::ObjectRef(object), object->transform().localPosition().y);
    for (auto& [object, restingY] : resting_) {
        if (!object) continue;
        glm::vec3 position = object->transform().localPosition();
        // Set from the resting height, not added to the current one, so changes of banner height
        // do not pile up.
        position.y = restingY + wanted;
        object->transform().SetLocalPosition(position);
    }
    lifted_ = wanted;
    if (wanted == 0) resting_.clear();
}

}  // namespace app
