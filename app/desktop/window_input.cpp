#include "app/desktop/window_input.h"

#include <algorithm>
#include <cctype>

#include "app/desktop/ad_painter.h"
#include "app/desktop/audio_ad_painter.h"
#include "app/desktop/review_sheet_painter.h"
#include "engine/scene/scene.h"

namespace app {

void WindowInput::SetSizes(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight) {
    windowWidth_ = std::max(1, windowWidth);
    windowHeight_ = std::max(1, windowHeight);
    pixelWidth_ = std::max(1, pixelWidth);
    pixelHeight_ = std::max(1, pixelHeight);
}

glm::vec2 WindowInput::PixelsOfPoint(float x, float y) const {
    return {x * float(pixelWidth_) / float(windowWidth_),
            y * float(pixelHeight_) / float(windowHeight_)};
}

glm::vec2 WindowInput::PixelsOfTouch(float x, float y) const {
    return {x * float(pixelWidth_), y * float(pixelHeight_)};
}

glm::vec2 WindowInput::ToGame(glm::vec2 pixels) const {
    return {pixels.x, float(pixelHeight_) - pixels.y};
}

void WindowInput::Press(glm::vec2 pixels, engine::Scene& scene, AdPainter& ads) {
    if (AudioAdPainter::TakePress(scene, pixels, pixelHeight_)) return;
    if (ReviewSheetPainter::TakePress(scene, pixels, pixelWidth_, pixelHeight_)) return;
    if (ads.TakePress(scene, pixels, pixelWidth_, pixelHeight_)) return;
    scene.input().PressPointer(ToGame(pixels));
}

void WindowInput::Move(glm::vec2 pixels, engine::Scene& scene) const {
    scene.input().MovePointer(ToGame(pixels));
}

void WindowInput::Release(glm::vec2 pixels, engine::Scene& scene) {
    scene.input().ReleasePointer(ToGame(pixels));
}

bool WindowInput::Feed(const SDL_Event& event, engine::Scene& scene, AdPainter& ads) {
    switch (event.type) {
        // SDL also makes mouse events out of touches: the touch itself is fed, not its copy.
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
                finger_)
                break;
            mouseDown_ = true;
            Press(PixelsOfPoint(float(event.button.x), float(event.button.y)), scene, ads);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
                !mouseDown_)
                break;
            mouseDown_ = false;
            Release(PixelsOfPoint(float(event.button.x), float(event.button.y)), scene);
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID || finger_) break;
            Move(PixelsOfPoint(float(event.motion.x), float(event.motion.y)), scene);
            break;
        case SDL_MOUSEWHEEL:
            if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
            scene.input().Scroll(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED
                                     ? -float(event.wheel.y)
                                     : float(event.wheel.y));
            break;
        case SDL_FINGERDOWN:
            if (finger_ || mouseDown_) break;
            finger_ = event.tfinger.fingerId;
            Press(PixelsOfTouch(event.tfinger.x, event.tfinger.y), scene, ads);
            break;
        case SDL_FINGERMOTION:
            if (finger_ != event.tfinger.fingerId) break;
            Move(PixelsOfTouch(event.tfinger.x, event.tfinger.y), scene);
            break;
        case SDL_FINGERUP:
            if (finger_ != event.tfinger.fingerId) break;
            finger_.reset();
            Release(PixelsOfTouch(event.tfinger.x, event.tfinger.y), scene);
            break;
        case SDL_KEYDOWN: {
            if (event.key.repeat) break;
            SDL_Keycode key = event.key.keysym.sym;
            // A phone's back key is Escape here; the game has no back handling of its own, so
            // it leaves the app as the window's close button does.
            if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) return true;
            // The developer keys (A: the dispenser's autoplay, M: merge the back meshes, S: end
            // the combo, X: the dispenser steps on its own) and every other letter or digit, as
            // the game reads them: lower case.
            if (key < 128 && std::isalnum(int(key))) scene.input().PressKey(std::tolower(int(key)));
            break;
        }
        default:
            break;
    }
    return false;
}

}  // namespace app
