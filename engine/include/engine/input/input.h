#pragma once
// Pointer and keyboard state for one frame, filled by a front-end or by a script.
// Screen positions are in pixels with the origin at the lower left.

#include <glm/vec2.hpp>
#include <set>

namespace engine {

// Key codes are the lower-case ASCII letters and digits; other keys use the values below.
enum Key : int { KeyEscape = 27, KeySpace = 32, KeyReturn = 13 };

class Input {
public:
    // Pointer button 0.
    bool GetMouseButtonDown() const { return pressedThisFrame_; }
    bool GetMouseButton() const { return held_; }
    bool GetMouseButtonUp() const { return releasedThisFrame_; }
    glm::vec2 mousePosition() const { return position_; }

    bool GetKeyDown(int key) const { return keysDown_.count(key) > 0; }
    // Every key pressed this frame.
    const std::set<int>& keysDown() const { return keysDown_; }
    // The mouse wheel's turn this frame, in notches: positive away from the player (up).
    float scrollDelta() const { return scroll_; }

    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }

    // Feeding, from the front-end or a script.
    void SetScreenSize(int width, int height);
    void MovePointer(glm::vec2 position) { position_ = position; }
    void PressPointer(glm::vec2 position);
    void ReleasePointer(glm::vec2 position);
    void PressKey(int key) { keysDown_.insert(key); }
    void Scroll(float notches) { scroll_ += notches; }

    // Clears the this-frame edges; the scene calls it at the end of each frame.
    void EndFrame();

private:
    bool pressedThisFrame_ = false;
    bool releasedThisFrame_ = false;
    bool held_ = false;
    glm::vec2 position_{0, 0};
    std::set<int> keysDown_;
    float scroll_ = 0;
    int screenWidth_ = 540;
    int screenHeight_ = 960;
};

}  // namespace engine
