/*
 * Passes the address to SDL and returns whether SDL accepted it, logging SDL's error if not.
 */
#include "app/desktop/sdl_url_opener.h"

#include <SDL.h>

#include "engine/log/log.h"

namespace app {

bool SdlUrlOpener::Open(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    engine::Log::Warning(std::string("SDL_OpenURL failed: ") + SDL_GetError());
    return false;
}

}  // namespace app
