/*
 * Lifts the bottom row while a banner needs the space and lowers it again when the height returns
 * to zero. The resting heights are recorded at the first lift, and each later position is computed
 * from them, so repeated changes do not add up.
 */
#include "app/desktop/banner_room.h"

#include <cmath>

#include "engine/present/canvas_scaler.h"
#include "engine/present/ui_button.h"
#include "engine/scene/scene.h"
#include "game/ui/ui_manager.h"

namespace app {

std::vector<engine::GameObject*> BannerRoom::BottomRow(engine::Scene& scene) {
    std::vector<engine::GameObject*> row;
    auto* ui = scene.FindObjectOfType<game::UiManager>();
    if (!ui) return row;
    if (engine::GameObject* panel = ui->mainButtonsPanel.Get()) row.push_back(panel);
    for (engine::UiButton* button : {ui->btnStore.Get(), ui->btnRateUs.Get()})
        if (button) row.push_back(&button->gameObject());
    return row;
}

void BannerRoom::Update(engine::Scene& scene, float bannerPixels) {
    auto* scaler = scene.FindObjectOfType<engine::CanvasScaler>();
    float scale = scaler ? scaler->ScaleFactor() : 1;
    // Converts window pixels to canvas units: 100 pixels at a scale of 2 lift the row by 50.
    float wanted = scale > 0 ? bannerPixels / scale : 0;
    if (std::abs(wanted - lifted_) < 0.01f) return;
    // Each object's resting height is kept, so putting the row back is exact.
    if (resting_.empty())
        for (engine::GameObject* object : BottomRow(scene))
            resting_.emplace_back(engine::ObjectRef(object), object->transform().localPosition().y);
    for (auto& [object, restingY] : resting_) {
        if (!object) continue;
        glm::vec3 position = object->transform().localPosition();
        position.y = restingY + wanted;
        object->transform().SetLocalPosition(position);
    }
    lifted_ = wanted;
    // Forgetting the heights makes the next lift collect the row and its positions afresh.
    if (wanted == 0) resting_.clear();
}

}  // namespace app
