/*
 * Draws shapes and text through an SDL renderer in one of two ways, chosen once in the
 * constructor. On a GPU renderer, triangles collect in gathered_ for as long as the texture stays
 * the same, and Flush sends them as one call. On a software renderer each shape goes out at once.
 * Text, clip changes and clearing act on the renderer directly, so they flush first to keep the
 * drawing order.
 */
#include "app/desktop/sdl_canvas.h"

#include <algorithm>
#include <cmath>

namespace app {

SDL_Color ToSdl(const engine::Color& color) {
    auto bytes = color.ToBytes();
    return SDL_Color{bytes.r, bytes.g, bytes.b, bytes.a};
}

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, std::string fontPath)
    : renderer_(renderer), text_(renderer, std::move(fontPath)) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    // If SDL cannot describe the renderer, shapes are sent one by one, and the shape cache stays
    // off with the gathering.
    gathers_ = SDL_GetRendererInfo(renderer_, &info) == 0 && !(info.flags & SDL_RENDERER_SOFTWARE);
    shapes_.SetEnabled(gathers_);
}

SdlCanvas::~SdlCanvas() = default;

void SdlCanvas::Clear(const engine::Color& color) {
    // A run left waiting goes out before the clear, which paints over it; kept back, it would land
    // on the new frame.
    Flush();
    text_.NextFrame();
    shapes_.NextFrame();
    SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
}

void SdlCanvas::Triangles(const std::vector<CanvasVertex>& vertices) {
    if (vertices.empty()) return;
    converted_.clear();
    converted_.reserve(vertices.size());
    for (const auto& v : vertices)
        converted_.push_back(SDL_Vertex{{v.x, v.y}, ToSdl(v.color), {0, 0}});
    if (gathers_) return Gather(nullptr, converted_.data(), converted_.size());
    SDL_RenderGeometry(renderer_, nullptr, converted_.data(), static_cast<int>(converted_.size()),
                       nullptr, 0);
}

void SdlCanvas::Gather(SDL_Texture* texture, const SDL_Vertex* vertices, std::size_t count) {
    // Flush resets gatheredTexture_, so the new texture is recorded after it. The vertices must
    // not point into gathered_ itself, since the insert may move that storage.
    if (texture != gatheredTexture_) Flush();
    gatheredTexture_ = texture;
    gathered_.insert(gathered_.end(), vertices, vertices + count);
}

void SdlCanvas::Flush() {
    if (!gathered_.empty())
        SDL_RenderGeometry(renderer_, gatheredTexture_, gathered_.data(),
                           static_cast<int>(gathered_.size()), nullptr, 0);
    gathered_.clear();
    gatheredTexture_ = nullptr;
}

void SdlCanvas::FillRect(float x, float y, float width, float height, const engine::Color& color) {
    Triangles({{x, y, color},
               {x + width, y, color},
               {x + width, y + height, color},
               {x, y, color},
               {x + width, y + height, color},
               {x, y + height, color}});
}

void SdlCanvas::FillPixelRect(float x, float y, float width, float height,
                              const engine::Color& color) {
    // The edges are rounded, not the size, so neighbours sharing an edge meet without a gap: x
    // 10.4 and width 5.3 fill from 10 to 16. A box that rounds to nothing is dropped.
    int x0 = int(std::lround(x)), y0 = int(std::lround(y));
    int x1 = int(std::lround(x + width)), y1 = int(std::lround(y + height));
    if (x1 <= x0 || y1 <= y0) return;
    SDL_Color c = ToSdl(color);
    if (gathers_) {
        // The same whole pixels as the renderer's fill (an opaque colour blends to itself).
        float left = float(x0), top = float(y0), right = float(x1), bottom = float(y1);
        SDL_Vertex a{{left, top}, c, {0, 0}}, b{{right, top}, c, {0, 0}},
            d{{right, bottom}, c, {0, 0}}, e{{left, bottom}, c, {0, 0}};
        const SDL_Vertex quad[] = {a, b, d, a, d, e};
        return Gather(nullptr, quad, 6);
    }
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_Rect rect{x0, y0, x1 - x0, y1 - y0};
    // An opaque fill needs no blending, which a software renderer then does as a plain copy.
    if (c.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer_, &rect);
    // Blending is the state set in the constructor, and other drawing relies on finding it on.
    if (c.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlCanvas::DrawText(const CachedText& text, float cx, float cy,
                         const engine::Color& color) {
    // The copy below goes straight to the renderer, so shapes gathered earlier must be sent first
    // or they would cover the text.
    Flush();
    SDL_Color c = ToSdl(color);
    // The tint stays on the cached texture between draws, and a shadow and its text share one
    // texture, so colour and alpha are set each time.
    SDL_SetTextureColorMod(text.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(text.texture, c.a);
    // Whole-pixel corners keep the glyphs sharp: a text 101 wide centred at 200 starts at 150, not
    // 149.5.
    SDL_FRect target{std::round(cx - text.width / 2.0f), std::round(cy - text.height / 2.0f),
                     float(text.width), float(text.height)};
    SDL_RenderCopyF(renderer_, text.texture, nullptr, &target);
}

int SdlCanvas::FitSize(const std::string& text, float maxWidth, float maxHeight, int pixelSize) {
    int width = 0, height = 0;
    // A text that cannot be measured keeps the size asked for.
    if (!text_.Measure(text, pixelSize, width, height) || width <= 0) return pixelSize;
    float ratio = std::min(maxWidth / float(width), maxHeight / float(height));
    if (ratio >= 1) return pixelSize;
    // Scales from a single measurement and rounds down: size 40 measured 300 wide for a space of
    // 200 gives 26, if the height fits. The result is at least 1, even for a space of no size.
    return std::max(1, int(float(pixelSize) * ratio));
}

int SdlCanvas::FittedText(const std::string& text, float cx, float cy, float maxWidth,
                          float maxHeight, int pixelSize, const engine::Color& color,
                          const engine::Color& shadow, float shadowDrop) {
    if (text.empty() || pixelSize <= 0) return 0;
    int size = FitSize(text, maxWidth, maxHeight, pixelSize);
    const CachedText* cached = text_.Get(text, size);
    if (!cached) return 0;
    if (shadow.a > 0 && shadowDrop > 0) DrawText(*cached, cx, cy + shadowDrop, shadow);
    DrawText(*cached, cx, cy, color);
    return size;
}

void SdlCanvas::Clip(float x, float y, float width, float height) {
    // Waiting triangles belong to the old clip, so they go out before it changes.
    Flush();
    SDL_Rect rect{int(std::floor(x)), int(std::floor(y)), int(std::ceil(width)),
                  int(std::ceil(height))};
    if (rect.w <= 0 || rect.h <= 0) rect = {0, 0, 0, 0};
    SDL_RenderSetClipRect(renderer_, &rect);
}

void SdlCanvas::Unclip() {
    Flush();
    SDL_RenderSetClipRect(renderer_, nullptr);
}

// --- Textured geometry -----------------------------------------------------------------------

void SdlCanvas::TexturedTriangles(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices) {
    if (vertices.empty()) return;
    if (gathers_) return Gather(texture, vertices.data(), vertices.size());
    SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()),
                       nullptr, 0);
}

}  // namespace app
