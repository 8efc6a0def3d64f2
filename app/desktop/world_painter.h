#pragma once
// Draws the game world as seen from the main camera, each of the game's pieces with its own look:
// the backdrop and pegboard plate, the pins and resting beads (kept in one still layer), then
// the paper, the guide ring and the dispenser, the beads in flight with their trails and bursts,
// the iron, the colour buttons and the finger. Renderers of anything else get the plain drawing.
//
// The looks are textures of the renderer the canvas draws with: call Release() before that
// renderer goes.

#include "app/desktop/bead_sprites.h"
#include "app/desktop/board_layer.h"
#include "app/desktop/flight_painter.h"
#include "app/desktop/mesh_painter.h"
#include "app/desktop/sdl_canvas.h"
#include "app/desktop/symbol_painter.h"
#include "app/desktop/tool_painter.h"
#include "game/view/world_view.h"

namespace engine {
class Scene;
}

namespace app {

class WorldPainter {
public:
    // The pin size used before any pin is shown.
    static constexpr float kDefaultCellPixels = 24.0f;

    ~WorldPainter() { Release(); }

    void Paint(engine::Scene& scene, SdlCanvas& canvas, int windowHeight);
    void Release();

    // The backdrop's picture is painted on a worker thread; frames before it is ready show its
    // plain gradient.
    void PaintBackdropInBackground(bool on) { layer_.PaintBackdropInBackground(on); }
    // Waits for what is being painted in the background: the next Paint() draws all of it.
    void FinishLooks() { layer_.FinishBackdrop(); }

    const game::WorldPicture& lastWorld() const { return world_; }
    const BoardLayer& boardLayer() const { return layer_; }

private:
    float CellPixels(const ScreenProjection& view) const;

    game::WorldView scan_;
    game::WorldPicture world_;
    BeadSprites beads_;
    BoardLayer layer_;
    MeshPainter meshes_;
    ToolPainter tools_;
    FlightPainter flights_;
    SymbolPainter symbols_;
};

}  // namespace app
