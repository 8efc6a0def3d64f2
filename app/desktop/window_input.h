#pragma once
// Hands the window's mouse, touch and keys to the game's input as its one finger. SDL gives the
// mouse in window points and touches in shares of the window; the game counts drawable pixels
// from the lower left, so on a high-DPI screen a point is several pixels.

#include <SDL.h>

#include <glm/vec2.hpp>
#include <optional>

namespace engine {
class Scene;
}

namespace app {

class AdPainter;

class WindowInput {
public:
    // The window's size in points and its drawable size in pixels.
    void SetSizes(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);
    // Feeds one event to the scene's input (a press an ad takes goes to the ad only).
    // Returns true when the player asked to leave (Escape).
    bool Feed(const SDL_Event& event, engine::Scene& scene, AdPainter& ads);

    // Window points (origin top left) to drawable pixels (origin top left).
    glm::vec2 PixelsOfPoint(float x, float y) const;

private:
    void Press(glm::vec2 pixels, engine::Scene& scene, AdPainter& ads);
    void Move(glm::vec2 pixels, engine::Scene& scene) const;
    void Release(glm::vec2 pixels, engine::Scene& scene);
    glm::vec2 PixelsOfTouch(float x, float y) const;
    glm::vec2 ToGame(glm::vec2 pixels) const;

    int windowWidth_ = 1, windowHeight_ = 1;
    int pixelWidth_ = 1, pixelHeight_ = 1;
    // The finger now down (the first touch, or the mouse); later fingers are ignored.
    std::optional<SDL_FingerID> finger_;
    bool mouseDown_ = false;
};

}  // namespace app
