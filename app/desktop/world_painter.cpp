/*
 * Draws one frame of the world. The scene is first sorted into world_, which the cell size and
 * then the painters read, so the scan has to come first. The painters share one canvas and one
 * projection, and later ones cover earlier ones. Without a main camera or a positive screen size
 * nothing is scanned or drawn.
 */
#include "app/desktop/world_painter.h"

#include "engine/scene/scene.h"
#include "engine/space/camera.h"
#include "game/board/board_geometry.h"

namespace app {

void WorldPainter::Release() {
    beads_.Release();
    layer_.Release();
    tools_.Release();
}

// One pin spacing in pixels, measured at a pin, else at a resting bead, else at the first plate's
// centre. Flying beads are passed over because they are off the board.
float WorldPainter::CellPixels(const ScreenProjection& view) const {
    constexpr float spacing = game::BoardGeometry::kPinSpacing;
    if (!world_.pins.empty()) return view.PixelsAcross(world_.pins.front().position, spacing);
    for (const auto& bead : world_.beads)
        if (!bead.flying) return view.PixelsAcross(bead.position, spacing);
    if (!world_.plates.empty())
        return view.PixelsAcross(world_.plates.front().bounds.center, spacing);
    return kDefaultCellPixels;
}

void WorldPainter::Paint(engine::Scene& scene, SdlCanvas& canvas, int windowHeight) {
    engine::Camera* camera = engine::Camera::main(scene);
    if (!camera) return;
    int width = scene.input().screenWidth(), height = windowHeight;
    if (width <= 0 || height <= 0) return;
    ScreenProjection view(*camera, windowHeight);
    scan_.Scan(scene, world_);
    const float cellPixels = CellPixels(view);
    // The layer is told when the sprites were repainted, since it holds pins and beads drawn with
    // them.
    bool repainted = beads_.Ensure(canvas.renderer(), cellPixels);
    layer_.SetMood(MoodBackdrop::Of(scene, width, height));
    layer_.Paint(world_, view, beads_, repainted, canvas, width, height);
    symbols_.PaintOnBoard(world_, view, cellPixels, canvas);
    meshes_.Paint(world_.otherMeshes, world_.otherSprites, *camera, canvas, windowHeight);
    tools_.PaintOnBoard(world_, view, beads_, canvas);
    flights_.Paint(world_, view, beads_, canvas, width, height);
    tools_.PaintAbove(world_, view, beads_, canvas);
    symbols_.PaintOnButtons(world_, view, canvas);
    symbols_.PaintWrongMarks(world_, view, cellPixels, canvas);
    canvas.Flush();
}

}  // namespace app
