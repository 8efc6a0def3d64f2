#include "app/desktop/sdl_canvas.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {
SDL_Color ToSdl(const engine::Color& color) {
    auto bytes = color.ToBytes();
    return SDL_Color{bytes.r, bytes.g, bytes.b, bytes.a};
}
}  // namespace

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, std::string fontPath)
    : renderer_(renderer), fontPath_(std::move(fontPath)) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlCanvas::~SdlCanvas() {
    for (auto& [size, font] : fonts_) TTF_CloseFont(font);
}

void SdlCanvas::Clear(const engine::Color& color) {
    SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
}

void SdlCanvas::Triangles(const std::vector<CanvasVertex>& vertices) {
    if (vertices.empty()) return;
    std::vector<SDL_Vertex> sdl;
    sdl.reserve(vertices.size());
    for (const auto& v : vertices) sdl.push_back(SDL_Vertex{{v.x, v.y}, ToSdl(v.color), {0, 0}});
    SDL_RenderGeometry(renderer_, nullptr, sdl.data(), static_cast<int>(sdl.size()), nullptr, 0);
}

void SdlCanvas::FillRect(float x, float y, float width, float height, const engine::Color& color) {
    Triangles({{x, y, color},
               {x + width, y, color},
               {x + width, y + height, color},
               {x, y, color},
               {x + width, y + height, color},
               {x, y + height, color}});
}

void SdlCanvas::FillRoundedRect(float x, float y, float width, float height, float radius,
                                const engine::Color& color) {
    radius = std::min({radius, width / 2, height / 2});
    if (radius <= 1) return FillRect(x, y, width, height, color);
    FillRect(x + radius, y, width - 2 * radius, height, color);
    FillRect(x, y + radius, radius, height - 2 * radius, color);
    FillRect(x + width - radius, y + radius, radius, height - 2 * radius, color);
    for (auto [cx, cy] : {std::pair{x + radius, y + radius},
                          {x + width - radius, y + radius},
                          {x + radius, y + height - radius},
                          {x + width - radius, y + height - radius}})
        FillCircle(cx, cy, radius, color, 12);
}

void SdlCanvas::FillCircle(float cx, float cy, float radius, const engine::Color& color,
                           int segments) {
    std::vector<CanvasVertex> fan;
    fan.reserve(segments * 3);
    const float step = 2.0f * float(M_PI) / float(segments);
    for (int i = 0; i < segments; ++i) {
        float a0 = step * float(i), a1 = step * float(i + 1);
        fan.push_back({cx, cy, color});
        fan.push_back({cx + radius * std::cos(a0), cy + radius * std::sin(a0), color});
        fan.push_back({cx + radius * std::cos(a1), cy + radius * std::sin(a1), color});
    }
    Triangles(fan);
}

TTF_Font* SdlCanvas::Font(int pixelSize) {
    pixelSize = std::clamp(pixelSize, 6, 200);
    auto it = fonts_.find(pixelSize);
    if (it != fonts_.end()) return it->second;
    TTF_Font* font = fontPath_.empty() ? nullptr : TTF_OpenFont(fontPath_.c_str(), pixelSize);
    fonts_[pixelSize] = font;
    return font;
}

void SdlCanvas::Text(const std::string& text, float cx, float cy, int pixelSize,
                     const engine::Color& color) {
    if (text.empty()) return;
    TTF_Font* font = Font(pixelSize);
    if (!font) return;
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), ToSdl(color));
    if (!surface) return;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FRect target{cx - surface->w / 2.0f, cy - surface->h / 2.0f, float(surface->w),
                     float(surface->h)};
    SDL_FreeSurface(surface);
    if (!texture) return;
    SDL_RenderCopyF(renderer_, texture, nullptr, &target);
    SDL_DestroyTexture(texture);
}

// --- Textured geometry -----------------------------------------------------------------------

void SdlCanvas::TexturedTriangles(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices) {
    if (vertices.empty()) return;
    SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()),
                       nullptr, 0);
}

}  // namespace app
