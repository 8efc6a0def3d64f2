/*
 * Keeps a label's string, colour and font size as plain state; the setters only store, so whoever
 * draws it must read the values again.
 */
#pragma once
// A text label. It lets the pointer through unless made a raycast target.

#include <string>

#include "engine/present/color.h"
#include "engine/present/ui_widget.h"

namespace engine {

class UiText : public UiWidget {
public:
    UiText() : UiWidget(false) {}
    explicit UiText(std::string text) : UiWidget(false), text_(std::move(text)) {}

    // The reference is to the member itself, so a later SetText changes what it refers to; copy it
    // to keep the old text.
    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    const Color& color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size; }

    void CloneOnto(GameObject& target) const override;

private:
    std::string text_;
    Color color_ = Color::White();
    int fontSize_ = 36;
};

}  // namespace engine
