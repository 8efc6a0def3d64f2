#pragma once
// A loaded scene with a 1080 x 1920 reference canvas on a 540 x 960 screen (two reference
// pixels per screen pixel), and helpers to put widgets on it.

#include <string>

#include "engine/present/canvas_scaler.h"
#include "engine/present/rect_transform.h"
#include "engine/scene/scene.h"

namespace engine::testing_ui {

class UiTestScene {
public:
    UiTestScene() {
        scene.input().SetScreenSize(540, 960);
        canvas.AddComponent<CanvasScaler>(glm::vec2(1080, 1920));
    }

    // An object under parent (the canvas by default) with a rectangle centred on center, in
    // reference pixels.
    GameObject& Element(const std::string& name, glm::vec2 center, glm::vec2 size,
                        GameObject* parent = nullptr) {
        GameObject& object = scene.CreateObject(name, parent ? parent : &canvas);
        object.AddComponent<RectTransform>(size);
        object.transform().SetPosition({center, 0});
        return object;
    }

    // Reference pixels to screen pixels.
    static glm::vec2 Screen(glm::vec2 reference) { return reference * 0.5f; }

    Scene scene;
    GameObject& canvas = scene.CreateObject("Canvas");
};

}  // namespace engine::testing_ui
