#pragma once
// The screen controller's fields by name, as a script or a dump names them: each field's scene
// object (null when it is unset or gone), its panels and its labels.

#include <string>
#include <vector>

namespace engine {
class GameObject;
class UiText;
}  // namespace engine

namespace game {
class UiManager;
}

namespace app {

struct UiFields {
    // The object of the field named so; null for an unknown name or an unset field.
    static engine::GameObject* Object(const game::UiManager& ui, const std::string& field);
    static bool IsField(const std::string& field);
    // The fields that are panels, and those that are labels, in the controller's order.
    static const std::vector<std::string>& Panels();
    static const std::vector<std::string>& Labels();
    // The fields that are controls (named "btn...").
    static std::vector<std::string> Buttons();
    static engine::UiText* Label(const game::UiManager& ui, const std::string& field);
};

}  // namespace app
