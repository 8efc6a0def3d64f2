/*
 * Holds each layer in two numeric forms that must agree: the mask is 1 shifted left by the number.
 * Water has number 4, so its mask is 1 << 4 = 16. Number 3 has no entry, hence the step from 4 to
 * 16.
 */
#pragma once
// The standard scene layers: name text, single-bit mask and number.

namespace game {

struct Layers {
    static constexpr const char* Default = "Default";
    static constexpr int DefaultMask = 1;
    static constexpr int DefaultNumber = 0;
    static constexpr const char* TransparentFX = "TransparentFX";
    static constexpr int TransparentFXMask = 2;
    static constexpr int TransparentFXNumber = 1;
    // The text contains a space, unlike the identifier.
    static constexpr const char* IgnoreRaycast = "Ignore Raycast";
    static constexpr int IgnoreRaycastMask = 4;
    static constexpr int IgnoreRaycastNumber = 2;
    static constexpr const char* Water = "Water";
    static constexpr int WaterMask = 16;
    static constexpr int WaterNumber = 4;
    static constexpr const char* UI = "UI";
    static constexpr int UIMask = 32;
    static constexpr int UINumber = 5;
};

}  // namespace game
