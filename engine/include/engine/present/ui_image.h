#pragma once
// A picture (by sprite name) tinted by a colour, optionally drawn with a material whose
// parameters the front-end reads (a fill rate, a shine). The material is shared as given: unlike
// a renderer's, an image's material is never copied, so images that share one change together.
// fillAmount (0 to 1) shows part of the picture.

#include <memory>
#include <string>

#include "engine/present/color.h"
#include "engine/present/material.h"
#include "engine/present/ui_widget.h"

namespace engine {

class UiImage : public UiWidget {
public:
    UiImage() : UiWidget(true) {}
    explicit UiImage(std::string sprite, Color color = Color::White())
        : UiWidget(true), sprite_(std::move(sprite)), color_(color) {}

    const std::string& sprite() const { return sprite_; }
    void SetSprite(std::string sprite) { sprite_ = std::move(sprite); }
    const Color& color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }

    const std::shared_ptr<Material>& material() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);  // clamped to 0..1

    void CloneOnto(GameObject& target) const override;

private:
    std::string sprite_;
    Color color_ = Color::White();
    std::shared_ptr<Material> material_;
    float fillAmount_ = 1;
};

}  // namespace engine
