#pragma once
// Thin drawing surface over an SDL renderer: coloured triangles, rectangles and text.
// Coordinates are window pixels with the origin at the top left, as SDL has them.
//
// On a GPU renderer each draw call costs far more than its pixels, so shapes and sprites that
// follow one another are gathered and sent as one call per run (of one texture, or none) when
// something else is drawn, the clip changes or Flush() is called; a software renderer gets each
// shape as it comes (it turns flat rectangles into fast fills). Call Flush() before drawing on
// the renderer directly, presenting or reading it back.

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>
#include <string>
#include <vector>

#include "app/desktop/shape_cache.h"
#include "app/desktop/text_cache.h"
#include "engine/present/color.h"

namespace app {

SDL_Color ToSdl(const engine::Color& color);

struct CanvasVertex {
    float x, y;
    engine::Color color;
};

class SdlCanvas {
public:
    SdlCanvas(SDL_Renderer* renderer, std::string fontPath);
    ~SdlCanvas();
    SdlCanvas(const SdlCanvas&) = delete;
    SdlCanvas& operator=(const SdlCanvas&) = delete;

    // Also starts a new frame for the text cache, which drops texts unused for a while, and for
    // the shape cache.
    void Clear(const engine::Color& color);
    // Every three vertices make one triangle; all are sent in one call.
    void Triangles(const std::vector<CanvasVertex>& vertices);
    void FillRect(float x, float y, float width, float height, const engine::Color& color);
    // A flat rectangle through the renderer's own fill, snapped to whole pixels: much cheaper
    // than triangles on a software renderer for large areas.
    void FillPixelRect(float x, float y, float width, float height, const engine::Color& color);
    // Text centred on (cx, cy), shrunk until it fits maxWidth x maxHeight; with a shadow of
    // `shadow` colour dropped by `shadowDrop` pixels when the shadow is not clear. Returns the
    // pixel size used (0 when nothing was drawn).
    int FittedText(const std::string& text, float cx, float cy, float maxWidth, float maxHeight,
                   int pixelSize, const engine::Color& color,
                   const engine::Color& shadow = engine::Color{0, 0, 0, 0}, float shadowDrop = 0);
    // The largest pixel size up to `pixelSize` at which the text fits.
    int FitSize(const std::string& text, float maxWidth, float maxHeight, int pixelSize);
    bool hasFont() const { return text_.hasFont(); }
    TextCache& textCache() { return text_; }
    // Kept pictures of finished shapes; on by default on a GPU renderer, where each triangle
    // costs more than a textured pixel.
    ShapeCache& shapeCache() { return shapes_; }
    SDL_Renderer* renderer() const { return renderer_; }
    // Limits drawing to a rectangle in window pixels; an empty box lifts the limit.
    void Clip(float x, float y, float width, float height);
    void Unclip();
    // Sends the gathered triangles to the renderer.
    void Flush();
    // True when triangles are gathered (see above).
    bool gathers() const { return gathers_; }

    // --- Textured geometry (the world's sprites) ---
    // Every three vertices make one triangle of `texture`, tinted by the vertices' colours; all
    // are sent in one call.
    void TexturedTriangles(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices);

private:
    void DrawText(const CachedText& text, float cx, float cy, const engine::Color& color);
    // Adds triangles to the run waiting to be sent, first sending a run of another texture.
    void Gather(SDL_Texture* texture, const SDL_Vertex* vertices, std::size_t count);

    SDL_Renderer* renderer_;
    TextCache text_;
    ShapeCache shapes_;
    bool gathers_ = false;
    SDL_Texture* gatheredTexture_ = nullptr;
    std::vector<SDL_Vertex> gathered_;
    std::vector<SDL_Vertex> converted_;
};

}  // namespace app
