/*
 * Keeps a decoder and one texture in step with a video player and draws the current picture into a
 * box. Paint drives it: a changed start count or url goes through Restart, the decoder is advanced
 * to the time elapsed since then, and Upload refreshes the texture when needed before the quad is
 * drawn.
 */
#include "app/desktop/video_painter.h"

#include <algorithm>

#include "app/desktop/sdl_canvas.h"
#include "engine/present/video_player.h"

namespace app {

VideoPainter::~VideoPainter() {
    if (texture_) SDL_DestroyTexture(texture_);
}

void VideoPainter::Restart(const engine::VideoPlayer& player, double now) {
    starts_ = player.starts();
    startedAt_ = now;
    if (player.url() == url_ && decoder_.isOpen()) return;
    url_ = player.url();
    failed_ = !decoder_.Open(url_);
    // Zero makes Paint call Upload, which sizes the texture anew before the scale divides by
    // these.
    textureWidth_ = textureHeight_ = 0;  // a new picture size may follow
}

bool VideoPainter::Upload(SDL_Renderer* renderer) {
    const int width = decoder_.width(), height = decoder_.height();
    if (width <= 0 || height <= 0 || decoder_.pixels().empty()) return false;
    if (!texture_ || textureRenderer_ != renderer || width != textureWidth_ ||
        height != textureHeight_) {
        if (texture_) SDL_DestroyTexture(texture_);
        texture_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                     width, height);
        if (!texture_) return false;
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
        textureRenderer_ = renderer;
        textureWidth_ = width;
        textureHeight_ = height;
    }
    SDL_UpdateTexture(texture_, nullptr, decoder_.pixels().data(), width * 4);
    return true;
}

void VideoPainter::Paint(SdlCanvas& canvas, const engine::VideoPlayer& player, Box box, double now,
                         float alpha) {
    // Leaving here also puts off Restart, so the clock starts at the first paint that gets past
    // this line.
    if (!player.isPlaying() || box.width <= 0 || box.height <= 0) return;
    const bool fresh = player.starts() != starts_ || player.url() != url_;
    if (fresh) Restart(player, now);
    if (failed_) return;
    const bool changed = decoder_.AdvanceTo(std::max(0.0, now - startedAt_));
    // Open converts the first picture itself, so AdvanceTo may report no change; fresh still gets
    // it uploaded.
    if ((changed || fresh || !texture_ || textureWidth_ == 0) && !Upload(canvas.renderer())) return;
    // The picture fills the box, its own shape kept, centred.
    const float scale =
        std::min(box.width / float(textureWidth_), box.height / float(textureHeight_));
    // A 1280 by 720 picture in a 400 by 400 box gets scale 0.3125: 400 by 225, starting 87.5 below
    // the box's top.
    const SDL_FRect target{box.centre().x - textureWidth_ * scale / 2,
                           box.centre().y - textureHeight_ * scale / 2, textureWidth_ * scale,
                           textureHeight_ * scale};
    canvas.Flush();
    SDL_SetTextureAlphaMod(texture_, static_cast<Uint8>(std::clamp(alpha, 0.0f, 1.0f) * 255));
    SDL_RenderCopyF(canvas.renderer(), texture_, nullptr, &target);
}

}  // namespace app
