#pragma once
// The colour mood in force as the window draws it under the board: the background's two colours,
// the two tints, and the decorative shapes with their places. Read off the live scene; empty
// when the scene has no moods or none was applied yet.

#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/present/color.h"

namespace engine {
class Scene;
}

namespace game {

class MoodView {
public:
    // A decorative shape: its centre and size in the canvas's design units (from the screen's
    // centre, y up) and its tint.
    struct Shape {
        glm::vec2 centre{0}, size{0};
        engine::Color colour;
    };
    struct Mood {
        int index = 0;
        std::string name;
        engine::Color top, bottom, gradient, gradientTwo;
        std::vector<Shape> shapes;
    };

    static std::optional<Mood> Of(engine::Scene& scene);
};

}  // namespace game
