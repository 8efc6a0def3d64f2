/*
 * Turns the health into a count of full and empty hearts, then shows, skins and lines them up.
 * Each health value the flow reports goes to Show, which takes the look from LookOf and places
 * everything by it. The start health must be known first, since it sets how many empty hearts
 * appear.
 */
#include "game/ui/health_hearts.h"

#include <algorithm>

#include "engine/present/ui_image.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/flow/wiring.h"

namespace game {

// With a start health of 3, health 2 gives 2 full and 1 empty, 4 gives 4 full and none empty, -1
// gives 3 empty, and 6 gives the counted heart. At least one slot is kept, so 0 of 0 is one empty
// heart.
HealthHearts::Look HealthHearts::LookOf(int health, int startHealth) {
    if (health > kMostHearts) return {1, 0, true};
    const int full = std::max(health, 0);
    const int slots = std::clamp(std::max(full, startHealth), 1, kMostHearts);
    return {full, slots - full, false};
}

void HealthHearts::OnStart() {
    LevelFlow* flow = _flow.Get();
    if (!flow) {
        Unwired("HealthHearts", "_flow", "the hearts show the starting health");
        Show(startHealth_);
        return;
    }
    startHealth_ = flow->defaultHealth();
    subscriptions_.Add(flow->health().Subscribe([this](const int& health) { Show(health); }));
}

void HealthHearts::Show(int health) {
    shown_ = LookOf(health, startHealth_);
    const int row = shown_.counted ? 0 : shown_.full + shown_.empty;
    for (int k = 0; k < static_cast<int>(hearts.size()); ++k) {
        engine::UiImage* heart = hearts[static_cast<std::size_t>(k)].Get();
        if (!heart) continue;
        heart->gameObject().SetActive(k < row);
        heart->SetSprite(k < shown_.full ? kFullHeart : kEmptyHeart);
    }
    if (engine::GameObject* counted = countedHeart.Get()) counted->SetActive(shown_.counted);

    // The hearts and the control after them are centred together on this object.
    const int across = shown_.counted ? 1 : row;
    // With 3 hearts, pitch 100 and gap 80 the span is 280: the hearts stand at -140, -40 and 60
    // and the control at 140.
    const float first = -(static_cast<float>(across - 1) * heartPitch + buttonGap) / 2.0f;
    for (int k = 0; k < row; ++k)
        if (engine::UiImage* heart = hearts[static_cast<std::size_t>(k)].Get())
            PlaceAt(heart->gameObject(), first + static_cast<float>(k) * heartPitch);
    if (engine::GameObject* counted = countedHeart.Get()) PlaceAt(*counted, first);
    if (engine::GameObject* button = addButton.Get())
        PlaceAt(*button, first + static_cast<float>(across - 1) * heartPitch + buttonGap);
}

void HealthHearts::PlaceAt(engine::GameObject& object, float x) {
    glm::vec3 at = object.transform().localPosition();
    object.transform().SetLocalPosition({x, at.y, at.z});
}

}  // namespace game
