#pragma once
// The screen's fields by the names the screen controller gives them, as a script or a dump names
// them: each field's scene object (null when it is unset or gone), its panels and its labels.

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Scene;
class UiSlider;
class UiText;
}  // namespace engine

namespace game {

class UiManager;

class ScreenFields {
public:
    // Without a screen controller every field answers null.
    explicit ScreenFields(const UiManager* ui) : ui_(ui) {}
    // The screen of the scene (its screen controller, if it has one).
    static ScreenFields Of(engine::Scene& scene);

    bool present() const { return ui_ != nullptr; }
    // The object of the field named so; null for an unknown name or an unset field.
    engine::GameObject* Object(const std::string& field) const;
    engine::UiText* Label(const std::string& field) const;
    engine::UiSlider* progressSlider() const;
    // The row along the bottom of the screen (the main buttons, the store's and the rating's
    // controls), which a banner lifts.
    std::vector<engine::GameObject*> BottomRow() const;

    static bool IsField(const std::string& field);
    // The fields that are panels, and those that are labels, in the controller's order.
    static const std::vector<std::string>& Panels();
    static const std::vector<std::string>& Labels();
    // The fields that are controls (named "btn...").
    static std::vector<std::string> Buttons();

private:
    const UiManager* ui_;
};

}  // namespace game
