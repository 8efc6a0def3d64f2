/*
 * Answers how far a point is from a bead's outline and where its hole lies, with the pool choosing
 * the formula. Distance moves the point into the frame of a helper shape and returns the result in
 * bead radii. A fixed pool order links each shape to an index, which must stay in step with arrays
 * indexed by it.
 */
#include "app/desktop/bead_shape.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace app {

namespace {

float RoundedBox(glm::vec2 p, float half, float radius) {
    glm::vec2 q = glm::abs(p) - glm::vec2(half - radius);
    return glm::length(glm::max(q, glm::vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

// A heart with its tip at (0, 0) and its lobes reaching y = 1, y up.
float Heart(glm::vec2 p) {
    p.x = std::abs(p.x);
    auto dot2 = [](glm::vec2 v) { return glm::dot(v, v); };
    if (p.y + p.x > 1.0f) return std::sqrt(dot2(p - glm::vec2(0.25f, 0.75f))) - std::sqrt(2.0f) / 4;
    float along = 0.5f * std::max(p.x + p.y, 0.0f);
    return std::sqrt(std::min(dot2(p - glm::vec2(0, 1)), dot2(p - glm::vec2(along)))) *
           (p.x - p.y < 0 ? -1.0f : 1.0f);
}

// A five-pointed star of outer radius r, point up, y up; rf sets how deep the notches are.
float Star(glm::vec2 p, float r, float rf) {
    // Unit normals of the fold lines. Mirroring the point across them brings all five arms onto
    // one, so a single edge is measured.
    const glm::vec2 k1(0.809016994f, -0.587785252f);
    const glm::vec2 k2(-k1.x, k1.y);
    p.x = std::abs(p.x);
    p -= 2.0f * std::max(glm::dot(k1, p), 0.0f) * k1;
    p -= 2.0f * std::max(glm::dot(k2, p), 0.0f) * k2;
    p.x = std::abs(p.x);
    p.y -= r;
    glm::vec2 ba = rf * glm::vec2(-k1.y, k1.x) - glm::vec2(0, 1);
    float h = std::clamp(glm::dot(p, ba) / glm::dot(ba, ba), 0.0f, r);
    return glm::length(p - ba * h) * ((p.y * ba.x - p.x * ba.y) < 0 ? -1.0f : 1.0f);
}

constexpr game::Pools kOrder[BeadShape::kCount] = {game::Pools::BoxPin,     game::Pools::ConePin,
                                                   game::Pools::DiamondPin, game::Pools::HearthPin,
                                                   game::Pools::Pin,        game::Pools::StarPin};

}  // namespace

int BeadShape::IndexOf(game::Pools pool) {
    for (int i = 0; i < kCount; ++i)
        if (kOrder[i] == pool) return i;
    // An unlisted pool gets the round bead's index; the recursion ends because Pin is in the list.
    return IndexOf(game::Pools::Pin);
}

game::Pools BeadShape::PoolAt(int index) {
    return kOrder[std::clamp(index, 0, kCount - 1)];
}

float BeadShape::Distance(glm::vec2 p) const {
    switch (pool_) {
        case game::Pools::BoxPin:
            return RoundedBox(p, 0.86f, 0.24f);
        case game::Pools::DiamondPin: {
            // Turns the point by 45 degrees, so the square stands on a corner that reaches 0.58 *
            // 1.414 + 0.16 = 0.98.
            const float c = 0.70710678f;
            glm::vec2 turned(c * (p.x + p.y), c * (p.y - p.x));
            return RoundedBox(turned, 0.74f, 0.16f);
        }
        case game::Pools::HearthPin: {
            const float size = 1.7f;
            // Flips y and puts the tip 0.92 below the centre. Multiplying by the size afterwards
            // turns the distance back into bead radii.
            glm::vec2 q(p.x / size, (-p.y + 0.92f) / size);
            return Heart(q) * size;
        }
        case game::Pools::StarPin:
            return Star({p.x, -p.y}, 1.02f, 0.5f) - 0.07f;
        default:
            return glm::length(p) - 0.96f;
    }
}

float BeadShape::HoleRadius() const {
    switch (pool_) {
        case game::Pools::BoxPin:
            return 0.34f;
        case game::Pools::ConePin:
            return 0.2f;
        case game::Pools::DiamondPin:
            return 0.26f;
        case game::Pools::HearthPin:
            return 0.22f;
        case game::Pools::StarPin:
            return 0.2f;
        default:
            return 0.38f;
    }
}

glm::vec2 BeadShape::HoleCentre() const {
    if (pool_ == game::Pools::HearthPin) return {0, -0.12f};
    return {0, 0};
}

}  // namespace app
