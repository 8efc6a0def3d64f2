/*
 * Maps a text and its clamped pixel size to a white texture, rendering through SDL_ttf on the
 * first request and answering later ones from the map. Fonts are opened on demand, one per size,
 * and stay open until the cache is destroyed. NextFrame moves the clock that Get stamps on entries
 * and DropStale compares against, so it has to be called once a frame for ages to mean anything.
 */
#include "app/desktop/text_cache.h"

#include <algorithm>

namespace app {

namespace {

constexpr int kMinPixelSize = 6;
constexpr int kMaxPixelSize = 220;
// Past this many textures, those not drawn for a few seconds go.
constexpr size_t kSoftLimit = 600;
constexpr uint64_t kStaleFrames = 180;

// The separator keeps size and text apart: without it, size 12 with "0x" and size 120 with "x"
// would both give "120x".
std::string Key(const std::string& text, int pixelSize) {
    return std::to_string(pixelSize) + '\x1f' + text;
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, std::string fontPath)
    : renderer_(renderer), fontPath_(std::move(fontPath)) {}

// Has to run while the renderer and SDL_ttf are still up, as both kinds of handle depend on them.
TextCache::~TextCache() {
    for (auto& [key, entry] : entries_) SDL_DestroyTexture(entry.texture);
    for (auto& [size, font] : fonts_)
        if (font) TTF_CloseFont(font);
}

TTF_Font* TextCache::Font(int pixelSize) {
    pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    auto it = fonts_.find(pixelSize);
    if (it != fonts_.end()) return it->second;
    TTF_Font* font = fontPath_.empty() ? nullptr : TTF_OpenFont(fontPath_.c_str(), pixelSize);
    if (font) TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    // A failed open is stored as null, so the file is not tried again for this size.
    fonts_[pixelSize] = font;
    return font;
}

bool TextCache::Measure(const std::string& text, int pixelSize, int& width, int& height) {
    TTF_Font* font = text.empty() ? nullptr : Font(pixelSize);
    return font && TTF_SizeUTF8(font, text.c_str(), &width, &height) == 0;
}

const CachedText* TextCache::Get(const std::string& text, int pixelSize) {
    if (text.empty()) return nullptr;
    // Clamped before the key is built, so sizes 220 and 300 share one entry.
    pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    std::string key = Key(text, pixelSize);
    if (auto it = entries_.find(key); it != entries_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture ? &it->second : nullptr;
    }
    // Runs before the new entry goes in. The limit is soft: if nothing is stale, the map grows
    // past it.
    if (entries_.size() >= kSoftLimit) DropStale();
    CachedText entry;
    entry.lastUsed = frame_;
    if (TTF_Font* font = Font(pixelSize)) {
        ++renders_;
        SDL_Surface* surface =
            TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
        if (surface) {
            entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
            entry.width = surface->w;
            entry.height = surface->h;
            SDL_FreeSurface(surface);
            if (entry.texture) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        }
    }
    // A text that cannot be rendered is remembered too, so it is not retried every frame.
    auto& stored = entries_[key] = entry;
    return stored.texture ? &stored : nullptr;
}

void TextCache::DropStale() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // An entry 180 frames old stays and one of 181 goes. Failed texts age out as well, and are
        // tried afresh when next asked for.
        if (frame_ - it->second.lastUsed > kStaleFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace app
