/*
 * Recomputes the layout's local x from the current window size on every frame, so a resize needs
 * no event; y and z stay as they are.
 */
#include "game/scene/screen_centring.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/present/canvas_scaler.h"
#include "engine/scene/game_object.h"

namespace game {

float ScreenCentring::OffsetFor(float screenWidth, float screenHeight) const {
    const engine::CanvasScaler* scaler = engine::CanvasScaler::Above(gameObject());
    if (!scaler) return 0;
    float scale = scaler->ScaleFactor({screenWidth, screenHeight});
    // Guards the division below; the layout then sits at offset 0.
    if (scale <= 0) return 0;
    // With a design width of 1080 and scale 1, a 1920 wide screen gives 420 and a 900 wide one
    // gives -90.
    return (screenWidth / scale - designWidth_) / 2;
}

void ScreenCentring::Centre() {
    const engine::Input& screen = input();
    float x = OffsetFor(float(screen.screenWidth()), float(screen.screenHeight()));
    glm::vec3 position = gameObject().transform().localPosition();
    if (std::abs(position.x - x) < 0.01f) return;
    position.x = x;
    gameObject().transform().SetLocalPosition(position);
}

}  // namespace game
