#pragma once
// Paints a scene's video player into a rectangle of the window: the player's file decoded by
// VideoDecoder, looping from the moment it was (re)started, muted, uploaded to one streaming
// texture only when a new picture is due (15 a second for the promotion's clips), so a frame
// without a new picture costs one textured quad.

#include <SDL.h>

#include <string>

#include "app/desktop/shape_brush.h"
#include "app/desktop/video_decoder.h"

namespace engine {
class VideoPlayer;
}

namespace app {

class SdlCanvas;

class VideoPainter {
public:
    VideoPainter() = default;
    ~VideoPainter();
    VideoPainter(const VideoPainter&) = delete;
    VideoPainter& operator=(const VideoPainter&) = delete;

    // `now` is the scene's unscaled time in seconds; `alpha` fades the picture.
    void Paint(SdlCanvas& canvas, const engine::VideoPlayer& player, Box box, double now,
               float alpha);

private:
    void Restart(const engine::VideoPlayer& player, double now);
    bool Upload(SDL_Renderer* renderer);

    VideoDecoder decoder_;
    SDL_Texture* texture_ = nullptr;
    SDL_Renderer* textureRenderer_ = nullptr;
    int textureWidth_ = 0, textureHeight_ = 0;
    std::string url_;
    int starts_ = -1;
    double startedAt_ = 0;
    bool failed_ = false;
};

}  // namespace app
