/*
 * Copies the colour state of the scene's AmbianceManager into a plain value. Of finds the manager,
 * takes the chosen entry's name and colours, lets the background's material replace two of them,
 * then has AddShapes append both gradient lists to one vector. The result is a snapshot and does
 * not follow later changes.
 */
#include "game/view/mood_view.h"

#include "engine/present/material.h"
#include "engine/present/rect_transform.h"
#include "engine/present/ui_image.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/ui/ambiance/ambiance_manager.h"

namespace game {

namespace {

void AddShapes(const std::vector<engine::ComponentRef<engine::UiImage>>& images,
               std::vector<MoodView::Shape>& shapes) {
    for (const auto& ref : images) {
        const engine::UiImage* image = ref.Get();
        // A dead reference or a hidden image adds nothing, so an index into the shapes need not
        // match one in the manager's list.
        if (!image || !image->gameObject().activeInHierarchy()) continue;
        const auto* rect = image->gameObject().GetComponent<engine::RectTransform>();
        const glm::vec3 place = image->gameObject().transform().localPosition();
        // An image without a RectTransform is still listed, with size zero.
        shapes.push_back({{place.x, place.y}, rect ? rect->size() : glm::vec2(0), image->color()});
    }
}

}  // namespace

std::optional<MoodView::Mood> MoodView::Of(engine::Scene& scene) {
    const AmbianceManager* manager = scene.FindObjectOfType<AmbianceManager>();
    if (!manager || !manager->currentIndex()) return std::nullopt;
    const int index = *manager->currentIndex();
    const Ambiance& chosen = manager->ambiances[static_cast<std::size_t>(index)];
    Mood mood{index,
              chosen.name,
              chosen.topBackgroundColor,
              chosen.bottomBackgroundColor,
              chosen.gradientColor,
              chosen.gradientColorTwo,
              {}};
    // What the background's surface really carries.
    if (const engine::UiImage* background = manager->background.Get())
        if (const auto& surface = background->material()) {
            // Without a background image or material the chosen entry's own two colours stay.
            mood.top = surface->GetColor(AmbianceManager::kTopColor);
            mood.bottom = surface->GetColor(AmbianceManager::kBotColor);
        }
    AddShapes(manager->firstGradients, mood.shapes);
    AddShapes(manager->secondGradients, mood.shapes);
    return mood;
}

}  // namespace game
