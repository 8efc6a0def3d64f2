#pragma once
// The looks of pins and beads, painted once at the board's current pin size: for each of the six
// bead shapes a body in grey (tinted by each bead's colour as it is drawn, its small shadow baked
// in black, which tinting leaves black) and an untinted overlay (highlight, the dark of the hole,
// a fine outline); the same flattened for beads pressed by the iron; the pin's faint disc (tinted
// by the colour still to lay) and its grey peg; the guide ring and a spark. When pins are only a
// few pixels wide the looks are plain tinted dots.

#include <SDL.h>

#include <array>

#include "app/desktop/bead_shape.h"

namespace app {

class BeadSprites {
public:
    // A sprite's side in pin spacings; the bead inside is smaller, the rest is room for its shadow.
    static constexpr float kBeadSpriteCells = 1.3f;
    static constexpr float kPinSpriteCells = 1.0f;
    static constexpr float kRingSpriteCells = 1.5f;
    // Below this many pixels per pin the looks are simplified.
    static constexpr float kDetailedCellPixels = 9.0f;

    struct Look {
        SDL_Texture* body = nullptr;
        SDL_Texture* overlay = nullptr;  // null when simplified
    };

    BeadSprites() = default;
    ~BeadSprites() { Release(); }
    BeadSprites(const BeadSprites&) = delete;
    BeadSprites& operator=(const BeadSprites&) = delete;

    // Paints the looks again when the pin size moved away from the one they were painted at.
    // True when they were painted again (what was drawn with the old ones is stale).
    bool Ensure(SDL_Renderer* renderer, float cellPixels);
    void Release();

    // A bead's look is painted the first time it is asked for (a screen without beads, as the
    // first one is, never waits for them).
    const Look& Bead(int shapeIndex, bool pressed) const;
    const Look& pin() const { return pin_; }
    SDL_Texture* ring() const { return ring_; }
    SDL_Texture* spark() const { return spark_; }
    // The pin size the looks were painted at, and their sides in pixels.
    float cellPixels() const { return cellPixels_; }
    int beadSide() const { return beadSide_; }
    int pinSide() const { return pinSide_; }
    int ringSide() const { return ringSide_; }
    bool detailed() const { return cellPixels_ >= kDetailedCellPixels; }

private:
    void PaintBead(int shapeIndex, bool pressed) const;
    void PaintPin();
    void PaintRingAndSpark();

    SDL_Renderer* renderer_ = nullptr;
    float cellPixels_ = 0;
    int beadSide_ = 0, pinSide_ = 0, ringSide_ = 0;
    mutable std::array<Look, BeadShape::kCount> laid_{}, pressed_{};
    Look pin_{};
    SDL_Texture* ring_ = nullptr;
    SDL_Texture* spark_ = nullptr;
};

}  // namespace app
