/*
 * Takes the material of the image on its own object at start, giving the image a new one if it has
 * none, and writes the shine position into it each frame; without an image nothing is written.
 */
#include "game/ui/behaviours/shine_ui_anim.h"

#include <cmath>

#include "engine/present/material.h"
#include "engine/present/ui_image.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace game {

int ShineUIAnim::ShineLocation() {
    static const int id = engine::Material::PropertyToId(kShineParameter);
    return id;
}

float ShineUIAnim::ShineAt(double gameTime, float speed) {
    // The remainder is taken in double, before narrowing, so long game times keep their precision:
    // time 5 at speed 1 gives 1.
    return static_cast<float>(std::fmod(gameTime * static_cast<double>(speed), 2.0));
}

void ShineUIAnim::OnStart() {
    engine::UiImage* image = gameObject().GetComponent<engine::UiImage>();
    if (!image) return;
    if (!image->material()) image->SetMaterial(std::make_shared<engine::Material>("Shine"));
    mat = image->material();
}

void ShineUIAnim::OnFrame() {
    if (mat) mat->SetFloat(ShineLocation(), ShineAt(scene().clock().time(), speed));
}

}  // namespace game
