#pragma once
// Draws a named picture as a flat rectangle in the object's x-y plane, tinted by a colour.

#include <glm/vec2.hpp>
#include <string>

#include "engine/present/color.h"
#include "engine/present/renderer.h"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::string sprite, glm::vec2 size = {1, 1})
        : sprite_(std::move(sprite)), size_(size) {}

    // The picture's name as the front-end loads it; empty draws nothing.
    const std::string& sprite() const { return sprite_; }
    void SetSprite(std::string sprite) { sprite_ = std::move(sprite); }
    const Color& color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    // Size in the object's own units, centred on its position.
    glm::vec2 size() const { return size_; }
    void SetSize(glm::vec2 size) { size_ = size; }

    Bounds localBounds() const override {
        return Bounds{glm::vec3(0), glm::vec3(size_.x / 2, size_.y / 2, 0)};
    }

private:
    std::string sprite_;
    Color color_ = Color::White();
    glm::vec2 size_{1, 1};
};

}  // namespace engine
