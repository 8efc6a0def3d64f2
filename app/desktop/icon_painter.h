#pragma once
// Icons drawn from shapes by sprite name ("icon_star", "icon_heart", ...), each in its own
// colours, so the UI needs no image files. Unknown names draw nothing.

#include <string>
#include <vector>

#include "app/desktop/shape_brush.h"
#include "game/shared/pools.h"

namespace app {

class IconPainter {
public:
    explicit IconPainter(ShapeBrush& brush) : brush_(brush) {}

    static bool IsIcon(const std::string& sprite);
    // Draws the icon into the square of side `size` centred on `centre`; `tint` replaces the
    // icon's main colour when it is not white, and its alpha fades the whole icon.
    bool Draw(const std::string& sprite, glm::vec2 centre, float size, const engine::Color& tint);

private:
    void Star(glm::vec2 c, float r, const engine::Color& color);
    void Heart(glm::vec2 c, float r, const engine::Color& color);
    void EmptyHeart(glm::vec2 c, float r, const engine::Color& color);
    static std::vector<glm::vec2> HeartOutline(glm::vec2 c, float r);
    void Ticket(glm::vec2 c, float r, const engine::Color& color);
    void Coin(glm::vec2 c, float r, const engine::Color& color);
    void Gift(glm::vec2 c, float r, const engine::Color& color);
    void Wheel(glm::vec2 c, float r, float alpha);
    void Note(glm::vec2 c, float r, const engine::Color& color, bool crossed);
    void Haptic(glm::vec2 c, float r, const engine::Color& color, bool crossed);
    void Bag(glm::vec2 c, float r, const engine::Color& color);
    void Close(glm::vec2 c, float r, const engine::Color& color);
    void Play(glm::vec2 c, float r, const engine::Color& color);
    void Check(glm::vec2 c, float r, const engine::Color& color);
    void Lock(glm::vec2 c, float r, const engine::Color& color);
    void Undo(glm::vec2 c, float r, const engine::Color& color);
    void Skip(glm::vec2 c, float r, const engine::Color& color);
    void Plus(glm::vec2 c, float r, const engine::Color& color);
    void Video(glm::vec2 c, float r, const engine::Color& color);
    void NoSignal(glm::vec2 c, float r, const engine::Color& color);
    void Cross(glm::vec2 c, float r, float alpha);
    // A bead of the store's shapes seen from above, as the board draws it ("icon_bead_<pool>").
    void Bead(game::Pools pool, glm::vec2 c, float r, const engine::Color& color);
    // "icon_bead_<pool>": a bead of that shape (false for any other sprite name).
    bool DrawBeadShape(const std::string& sprite, glm::vec2 c, float r, const engine::Color& tint);
    void Chest(glm::vec2 c, float r, float alpha);
    void PointingHand(glm::vec2 c, float r, const engine::Color& color);
    // Four bead symbols, crossed out when off; a printed sheet of rings.
    void Symbols(glm::vec2 c, float r, const engine::Color& color, bool crossed);
    void PatternSheet(glm::vec2 c, float r, const engine::Color& color);

    ShapeBrush& brush_;
};

}  // namespace app
