#pragma once
// The bead laid in automatic play (the developer key "A"): it takes the pin's own material,
// that material becomes the chosen colour, and the colour button of the pin's colour is pushed
// in with the finger moving halfway towards it and the bead starting from it; every other
// button stands out again. No colour test, haptics or wrong-bead count happens in this mode.

namespace engine {
class GameObject;
}

namespace game {

class GameManager;
class LevelManager;

class AutoPlayStep {
public:
    // A pushed-in colour button's local z.
    static constexpr float kPushedButtonZ = -0.03f;

    // The chosen colour goes to `manager`; the colour buttons are those of `levels` (none when
    // null). bead may be null (no bead could be taken).
    static void LayAsThePin(GameManager& manager, const LevelManager* levels,
                            engine::GameObject& pin, engine::GameObject* bead);
};

}  // namespace game
