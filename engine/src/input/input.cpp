/*
 * Keeps pointer press and release flags until EndFrame clears them, so a tap that starts and ends
 * within one frame still shows both.
 */
#include "engine/input/input.h"

namespace engine {

void Input::SetScreenSize(int width, int height) {
    if (width > 0) screenWidth_ = width;
    if (height > 0) screenHeight_ = height;
}

void Input::PressPointer(glm::vec2 position) {
    position_ = position;
    // A repeat while held is no new press.
    if (!held_) pressedThisFrame_ = true;
    held_ = true;
}

void Input::ReleasePointer(glm::vec2 position) {
    position_ = position;
    if (held_) releasedThisFrame_ = true;
    held_ = false;
}

void Input::EndFrame() {
    pressedThisFrame_ = false;
    releasedThisFrame_ = false;
    keysDown_.clear();
    scroll_ = 0;
}

}  // namespace engine
