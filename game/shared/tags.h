/*
 * Keeps scene lookups on one spelling for each tag: the combo display and the screen controller
 * both find the player object through Tags::Player instead of typing the text. The pointers refer
 * to string literals, so they stay valid for the whole run and nobody has to free them.
 */
#pragma once
// Scene tags; each constant's text is its own name.

namespace game {

struct Tags {
    static constexpr const char* Arrow = "Arrow";
    static constexpr const char* Blue = "Blue";
    static constexpr const char* Brown = "Brown";
    static constexpr const char* Button = "Button";
    static constexpr const char* EditorOnly = "EditorOnly";
    static constexpr const char* Finish = "Finish";
    static constexpr const char* GameController = "GameController";
    static constexpr const char* Green = "Green";
    static constexpr const char* Iron = "Iron";
    static constexpr const char* MainCamera = "MainCamera";
    static constexpr const char* Orange = "Orange";
    static constexpr const char* Pin = "Pin";
    static constexpr const char* Player = "Player";
    static constexpr const char* Red = "Red";
    static constexpr const char* Respawn = "Respawn";
    static constexpr const char* Untagged = "Untagged";
    static constexpr const char* Yellow = "Yellow";
};

}  // namespace game
