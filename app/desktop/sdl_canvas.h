#pragma once
// Thin drawing surface over an SDL renderer: coloured triangles, rectangles and text.
// Coordinates are window pixels with the origin at the top left, as SDL has them.

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <vector>

#include "engine/present/color.h"

namespace app {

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

    void Clear(const engine::Color& color);
    // Every three vertices make one triangle; all are sent in one call.
    void Triangles(const std::vector<CanvasVertex>& vertices);
    void FillRect(float x, float y, float width, float height, const engine::Color& color);
    void FillRoundedRect(float x, float y, float width, float height, float radius,
                         const engine::Color& color);
    void FillCircle(float cx, float cy, float radius, const engine::Color& color,
                    int segments = 20);
    // Text centred on (cx, cy).
    void Text(const std::string& text, float cx, float cy, int pixelSize,
              const engine::Color& color);
    bool hasFont() const { return !fontPath_.empty(); }

    // --- Textured geometry (the world's sprites) ---
    SDL_Renderer* renderer() const { return renderer_; }
    // Every three vertices make one triangle of `texture`, tinted by the vertices' colours; all
    // are sent in one call.
    void TexturedTriangles(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices);

private:
    TTF_Font* Font(int pixelSize);

    SDL_Renderer* renderer_;
    std::string fontPath_;
    std::map<int, TTF_Font*> fonts_;
};

}  // namespace app
