/*
 * Shifts the layout by half the room the design leaves in the window, measured again at creation
 * and every frame.
 */
#include "game/scene/screen_centring.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/present/canvas_scaler.h"
#include "engine/scene/game_object.h"

namespace game {

glm::vec2 ScreenCentring::OffsetFor(float screenWidth, float screenHeight) const {
    const engine::CanvasScaler* scaler = engine::CanvasScaler::Above(gameObject());
    if (!scaler) return {0, 0};
    float scale = scaler->ScaleFactor({screenWidth, screenHeight});
    if (scale <= 0) return {0, 0};
    // At scale 0.5 a 1000 x 960 window spans 2000 x 1920 units, so a 1080 x 1920 design moves
    // right by 460.
    return (glm::vec2(screenWidth, screenHeight) / scale - designSize_) / 2.0f;
}

void ScreenCentring::Centre() {
    const engine::Input& screen = input();
    glm::vec2 offset = OffsetFor(float(screen.screenWidth()), float(screen.screenHeight()));
    glm::vec3 position = gameObject().transform().localPosition();
    // Spares the transform a write while the offset holds.
    if (std::abs(position.x - offset.x) < 0.01f && std::abs(position.y - offset.y) < 0.01f) return;
    gameObject().transform().SetLocalPosition({offset.x, offset.y, position.z});
}

}  // namespace game
