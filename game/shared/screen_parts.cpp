/*
 * Assembles interface objects in layers: Element creates an object with its position and
 * rectangle, and the other parts add images, text, buttons or panel behaviour on top of it. A
 * parent must exist before its children, since each call takes it by reference. Only the scene is
 * kept here, so a caller works on through the returned reference.
 */
#include "game/shared/screen_parts.h"

#include "engine/present/rect_transform.h"
#include "engine/present/ui_button.h"
#include "engine/present/ui_image.h"
#include "engine/present/ui_panel.h"
#include "engine/present/ui_text.h"
#include "engine/scene/scene.h"

namespace game {

using namespace screen;

engine::GameObject& ScreenParts::Element(const char* name, engine::GameObject& parent,
                                         glm::vec2 position, glm::vec2 size) {
    engine::GameObject& object = scene_.CreateObject(name, &parent);
    object.transform().SetLocalPosition({position, 0});
    object.AddComponent<engine::RectTransform>(size);
    return object;
}

engine::UiImage& ScreenParts::Image(const char* name, engine::GameObject& parent,
                                    glm::vec2 position, glm::vec2 size, const char* sprite,
                                    engine::Color colour) {
    return Element(name, parent, position, size).AddComponent<engine::UiImage>(sprite, colour);
}

engine::UiText& ScreenParts::Label(const char* name, engine::GameObject& parent,
                                   glm::vec2 position, const char* text, int fontSize,
                                   float width) {
    // The box height follows the font size: size 40 gives a box 64 units high.
    engine::GameObject& object = Element(name, parent, position, {width, fontSize * 1.6f});
    auto& label = object.AddComponent<engine::UiText>(text);
    label.SetFontSize(fontSize);
    label.SetColor(kInk);
    return label;
}

engine::UiButton& ScreenParts::Button(const char* name, engine::GameObject& parent,
                                      glm::vec2 position, glm::vec2 size, const char* text,
                                      int textSize) {
    engine::GameObject& button = Element(name, parent, position, size);
    button.AddComponent<engine::UiImage>("rounded", kGo);
    auto& control = button.AddComponent<engine::UiButton>();
    // The label sits at the button's centre and takes 90% of its width, so a 400-wide button
    // leaves 20 units on each side. White replaces the ink colour that Label sets.
    Label("Label", button, {0, 0}, text, textSize, size.x * 0.9f).SetColor(kWhite);
    return control;
}

engine::UiButton& ScreenParts::RoundButton(const char* name, engine::GameObject& parent,
                                           glm::vec2 position, float diameter, const char* icon,
                                           engine::Color face) {
    engine::GameObject& object = Element(name, parent, position, {diameter, diameter});
    object.AddComponent<engine::UiImage>(icon, face);
    return object.AddComponent<engine::UiButton>();
}

engine::UiButton& ScreenParts::CloseButton(const char* name, engine::GameObject& card,
                                           glm::vec2 cardSize) {
    // On a 900 x 1040 card the centre lands at (420, 490); with a radius of 60 the control reaches
    // 30 units past the card's top and right edges.
    return RoundButton(name, card, {cardSize.x / 2 - 30, cardSize.y / 2 - 30}, 120, "icon_close",
                       kWhite);
}

engine::GameObject& ScreenParts::Panel(const char* name, engine::GameObject& canvas) {
    // The position is a canvas point, (540, 960), so the parent has to be the canvas itself; under
    // a centred panel it would be shifted by half a screen.
    engine::GameObject& panel = Element(name, canvas, kCentre, {kWidth, kHeight});
    panel.AddComponent<engine::UiPanel>();
    panel.SetActive(false);
    return panel;
}

engine::GameObject& ScreenParts::CoveringPanel(const char* name, engine::GameObject& canvas) {
    engine::GameObject& panel = Panel(name, canvas);
    // The raycast target is left untouched, unlike in Backdrop, so this image stops presses.
    panel.AddComponent<engine::UiImage>("scrim", kWhite);
    return panel;
}

void ScreenParts::Backdrop(engine::GameObject& panel, const char* sprite, engine::Color colour) {
    // Drawn behind the panel's content; presses still reach what lies behind.
    panel.AddComponent<engine::UiImage>(sprite, colour).SetRaycastTarget(false);
}

engine::GameObject& ScreenParts::Card(engine::GameObject& panel, const char* title,
                                      glm::vec2 centre, glm::vec2 size) {
    engine::GameObject& card = Element("Card", panel, centre, size);
    card.AddComponent<engine::UiImage>("card", kWhite);
    // Centred on the card's top edge, half the ribbon stands above it: on a 1040-high card it
    // spans 455 to 585 from the card's centre.
    engine::GameObject& ribbon =
        Image("Ribbon", card, {0, size.y / 2}, kRibbonSize, "ribbon", kRibbon).gameObject();
    Label("Text", ribbon, {0, 4}, title, 64, kRibbonSize.x * 0.88f).SetColor(kWhite);
    return card;
}

}  // namespace game
