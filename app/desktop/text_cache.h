#pragma once
// Rendered text kept as textures, so a label costs one texture copy a frame rather than a font
// rendering. Texts are rendered white and tinted when drawn, so one texture serves every colour
// of the same text and size. Entries unused for a while are dropped once the cache grows.

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

namespace app {

struct CachedText {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    uint64_t lastUsed = 0;
};

class TextCache {
public:
    TextCache(SDL_Renderer* renderer, std::string fontPath);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The texture of `text` at this pixel size (null when there is no font or no text).
    const CachedText* Get(const std::string& text, int pixelSize);
    // The size the text would take, without rendering it.
    bool Measure(const std::string& text, int pixelSize, int& width, int& height);
    void NextFrame() { ++frame_; }
    size_t size() const { return entries_.size(); }
    // How many texts have been rendered by the font so far.
    uint64_t renders() const { return renders_; }
    bool hasFont() const { return !fontPath_.empty(); }

private:
    TTF_Font* Font(int pixelSize);
    void DropStale();

    SDL_Renderer* renderer_;
    std::string fontPath_;
    std::map<int, TTF_Font*> fonts_;
    std::unordered_map<std::string, CachedText> entries_;
    uint64_t frame_ = 0;
    uint64_t renders_ = 0;
};

}  // namespace app
