/*
 * Turns an icon's name into filled shapes on a shared brush, with sizes and offsets given as
 * fractions of the radius so that a drawing scales with its box. Draw looks the name up in one
 * table, whose entries settle the colour and pass centre and radius to a drawing method; other
 * names go on to the bead shapes. The methods keep no state besides the brush and paint back to
 * front, so the order of calls makes the picture: shadows and rims first, then faces, then glints
 * and crosses. Some drawings reuse others, as the coin does the star.
 */
#include "app/desktop/icon_painter.h"

#include "app/desktop/bead_shape.h"
#include "app/desktop/symbol_painter.h"
#include "game/shared/enum_names.h"
#include "game/shared/pools.h"

#include <cmath>

#include <glm/gtc/constants.hpp>
#include <unordered_map>

namespace app {

namespace {

// Angles below are in radians with y growing downward: 0 points right, -kPi / 2 points up, and kPi
// to 2 * kPi is the upper half of a circle.
constexpr float kPi = glm::pi<float>();
// These colours all have alpha 1, so after Pick an icon's alpha is simply the tint's.
const engine::Color kGold{1.0f, 0.78f, 0.18f, 1};
const engine::Color kRed{0.93f, 0.27f, 0.36f, 1};
const engine::Color kBlue{0.42f, 0.72f, 0.98f, 1};
const engine::Color kPurple{0.47f, 0.33f, 0.78f, 1};
const engine::Color kInk{0.3f, 0.22f, 0.38f, 1};
const engine::Color kGreen{0.3f, 0.76f, 0.45f, 1};
const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kEmptyHeart{0.8f, 0.76f, 0.86f, 1};
const engine::Color kSkin{1.0f, 0.82f, 0.68f, 1};

// Alpha is not looked at, so a half-faded white still counts as white and keeps the icon's own
// colour.
bool IsWhite(const engine::Color& c) {
    return c.r > 0.99f && c.g > 0.99f && c.b > 0.99f;
}

// The icon's own colour unless the image asks for another; the image's alpha always applies.
engine::Color Pick(const engine::Color& natural, const engine::Color& tint) {
    // A tint of {1, 1, 1, 0.5} on kRed gives red at alpha 0.5; {0, 0, 1, 0.5} gives blue at 0.5.
    // White therefore cannot be forced on an icon whose own colour is another.
    engine::Color c = IsWhite(tint) ? natural : tint;
    c.a = natural.a * tint.a;
    return c;
}

engine::Color Faded(const engine::Color& c, float alpha) {
    return c.WithAlpha(c.a * alpha);
}

}  // namespace

// Searching backwards from position 0 can match only at the start, which makes this a prefix test.
// It does not consult the table: "icon_none" passes here, yet Draw returns false for it.
bool IconPainter::IsIcon(const std::string& sprite) {
    return sprite.rfind("icon_", 0) == 0;
}

// Returns false when the name is neither in the table nor a bead shape. The painter reaches the
// entries as an argument because the static table serves every IconPainter, and only lambdas
// without captures convert to the plain function pointer it stores.
bool IconPainter::Draw(const std::string& sprite, glm::vec2 c, float size,
                       const engine::Color& tint) {
    using Drawer = void (*)(IconPainter&, glm::vec2, float, const engine::Color&);
    // Built once: each entry draws one icon at centre c with radius r.
    static const std::unordered_map<std::string, Drawer> icons{
        {"icon_star", [](IconPainter& p, glm::vec2 c, float r, const engine::Color& t) {
             p.Star(c, r, Pick(kGold, t));
         }},
        {"icon_rate", [](IconPainter& p, glm::vec2 c, float r, const engine::Color& t) {
             p.Star(c, r * 0.9f, Pick(kGold, t));
         }},
        {"icon_heart", [](IconPainter& p, glm::vec2 c, float r, const engine::Color& t) {
             p.Heart(c, r, Pick(kRed, t));
         }},
        {"icon_heart_empty", [](IconPainter& p, glm::vec2 c, float r, const engine::Color& t) {
             p.EmptyHeart(c, r, Pick(kEmptyHeart, t));
         }},
        {"icon_ticket", [](IconPainter& p, glm::vec2 c, float r, const engine::Color& t) {
             p.Ticket(c, r, Pick(kBlue, t));
         }},
        {"icon_coin", [](IconPainter& p, glm::vec2 c, float r, const engine::Color& t) {
             p.Coin(c, r, Pick(kGold, t));
         }},
        {"icon_gift", [](IconPainter& p, glm::vec2 c, float r, const engine::Color& t) {
             p.Gift(c, r, Pick(kRed, t));
         }},
        {"icon_wheel", [](IconPainter& p, glm::vec2 c, float r, const engine::Color& t) {
             // Only the tint's alpha goes on: the wheel keeps its many colours whatever the tint.
             p.Wheel(c, r, t.a);
         }},
        {"icon_sound_on", [](IconPainter& p, glm::vec2 c, float r, const engine::Color& t) {
             // On and off share one drawing, and the last argument adds the cross. The haptic and
             // symbols pairs work the same way.
             p.Note(c, r, Pick(kPurple, t), false);
         }},
        {"icon_sound_off", [](IconPainter& p, glm::vec2 c, float r, const engine::Color& t) {
             p.Note(c, r, Pick(kPurple, t), true);
         }},
        {"icon_haptic_on", [](IconPainter& p, glm::vec2 c, float r, const engine::Color& t) {
             p.Haptic(c, r, Pick(kPurple, t), false);
         }},
        {"icon_haptic_off", [](IconPainter& p, glm::vec2 c, float r, const engine::Color& t) {
             p.Haptic(c, r, Pick(kPurple, t), true);
         }},
        {"icon_bag", [](IconPainter& p, glm::vec2 c, float r, const engine::Color& t) {
             p.Bag(c, r, Pick(kPurple, t));
         }},
        {"icon_close", [](IconPainter& p, glm::vec2 c, float r, const engine::Color& t) {
             p.Close(c, r, Pick(kInk, t));
         }},
        {"icon_play", [](IconPainter& p, glm::vec2 c, float r, const engine::Color& t) {
             p.Play(c, r, Pick(kWhite, t));
         }},
        {"icon_lock", [](IconPainter& p, glm::vec2 c, float r, const engine::Color& t) {
             p.Lock(c, r, Pick(kPurple, t));
         }},
        {"icon_check", [](IconPainter& p, glm::vec2 c, float r, const engine::Color& t) {
             p.Check(c, r, Pick(kGreen, t));
         }},
        {"icon_undo", [](IconPainter& p, glm::vec2 c, float r, const engine::Color& t) {
             p.Undo(c, r, Pick(kPurple, t));
         }},
        {"icon_skip", [](IconPainter& p, glm::vec2 c, float r, const engine::Color& t) {
             p.Skip(c, r, Pick(kPurple, t));
         }},
        {"icon_plus", [](IconPainter& p, glm::vec2 c, float r, const engine::Color& t) {
             p.Plus(c, r, Pick(kWhite, t));
         }},
        {"icon_video", [](IconPainter& p, glm::vec2 c, float r, const engine::Color& t) {
             p.Video(c, r, Pick(kWhite, t));
         }},
        {"icon_no_signal", [](IconPainter& p, glm::vec2 c, float r, const engine::Color& t) {
             p.NoSignal(c, r, Pick(kWhite, t));
         }},
        // The flying chest; the bead store's shapes are "icon_bead_<pool>", below.
        {"icon_chest", [](IconPainter& p, glm::vec2 c, float r, const engine::Color& t) {
             p.Chest(c, r, t.a);
         }},
        // The colour-blind symbols toggle, and the level-complete panel's pattern control.
        {"icon_symbols_on", [](IconPainter& p, glm::vec2 c, float r, const engine::Color& t) {
             p.Symbols(c, r, Pick(kPurple, t), false);
         }},
        {"icon_symbols_off", [](IconPainter& p, glm::vec2 c, float r, const engine::Color& t) {
             p.Symbols(c, r, Pick(kPurple, t), true);
         }},
        {"icon_pattern", [](IconPainter& p, glm::vec2 c, float r, const engine::Color& t) {
             p.PatternSheet(c, r, Pick(kPurple, t));
         }},
        // The first level's hint: a hand pointing up at the colour buttons.
        {"icon_hand", [](IconPainter& p, glm::vec2 c, float r, const engine::Color& t) {
             p.PointingHand(c, r, Pick(kSkin, t));
         }},
        // The level-complete panel's replay: a turning arrow round a small play mark.
        {"icon_replay", [](IconPainter& p, glm::vec2 c, float r, const engine::Color& t) {
             p.Undo(c, r * 1.15f, Pick(kWhite, t));
             // Undo centres its arc 0.05 of its radius right of and below c, here about 0.06 r, so
             // the play mark is shifted by nearly the same to sit in the middle of the ring.
             p.Play({c.x + r * 0.04f, c.y + r * 0.06f}, r * 0.42f, Pick(kWhite, t));
         }},
    };
    auto it = icons.find(sprite);
    if (it != icons.end()) {
        // The side is halved because the drawings measure from the centre: a size of 48 gives r =
        // 24, and a star's tips then lie 0.95 * 24 = 22.8 from its middle.
        it->second(*this, c, size / 2, tint);
        return true;
    }
    return DrawBeadShape(sprite, c, size / 2, tint);
}

bool IconPainter::DrawBeadShape(const std::string& sprite, glm::vec2 c, float r,
                                const engine::Color& tint) {
    constexpr std::string_view kPrefix = "icon_bead_";
    // This test also guards the substr below, which would throw on a name shorter than the prefix.
    // The bare prefix passes and leaves an empty name to parse.
    if (sprite.rfind(kPrefix, 0) != 0) return false;
    const std::optional<game::Pools> pool =
        game::ParseEnum<game::Pools>(std::string_view(sprite).substr(kPrefix.size()));
    // BackPin is a valid pool but gets no bead icon, so it is turned away together with names that
    // did not parse, before anything is painted.
    if (!pool || *pool == game::Pools::BackPin) return false;
    Bead(*pool, c, r, Pick(kRed, tint));
    return true;
}

void IconPainter::Star(glm::vec2 c, float r, const engine::Color& color) {
    std::vector<glm::vec2> outline;
    for (int i = 0; i < 10; ++i) {
        // Ten points 36 degrees apart, alternately far and near, make five tips and five notches.
        // For i = 0 the angle is straight up and the radius 0.95 r, which is the top tip.
        float a = -kPi / 2 + float(i) * kPi / 5;
        float radius = (i % 2 == 0) ? r * 0.95f : r * 0.42f;
        outline.push_back(c + glm::vec2(std::cos(a), std::sin(a)) * radius + glm::vec2(0, r * 0.06f));
    }
    // The dark copy has to be painted before the next loop, which shrinks the same outline in
    // place for the face. The face ends up about 0.03 r below c against 0.06 r here, so more of
    // the dark edge shows underneath.
    brush_.Polygon(c + glm::vec2(0, r * 0.06f), outline, Darker(color, 0.18f));
    for (auto& p : outline) p = c + (p - c) * 0.78f + glm::vec2(0, -r * 0.02f);
    brush_.Polygon(c, outline, color);
    brush_.Circle(c + glm::vec2(-r * 0.18f, -r * 0.2f), r * 0.1f, Faded(kWhite, 0.55f * color.a));
}

std::vector<glm::vec2> IconPainter::HeartOutline(glm::vec2 c, float r) {
    // The classic parametric heart, scaled into the box.
    std::vector<glm::vec2> outline;
    for (int i = 0; i < 48; ++i) {
        float t = 2 * kPi * float(i) / 48;
        // An odd power keeps the sine's sign, so x runs from 16 to -16 and the two halves mirror
        // each other.
        float x = 16 * std::pow(std::sin(t), 3.0f);
        float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        // The minus turns the curve's upward y into the canvas's downward one, and the 2 roughly
        // balances the heart about c. At t = kPi, y is -17, so the lower tip lies 15 / 17.5 = 0.86
        // r below c; the widest x of 16 gives 0.91 r.
        outline.push_back(c + glm::vec2(x, -y - 2) * (r / 17.5f));
    }
    return outline;
}

void IconPainter::Heart(glm::vec2 c, float r, const engine::Color& color) {
    // The heart is not convex, so the point passed with the outline is kept inside it, well below
    // the dip between the lobes, which lies 0.4 r above c.
    brush_.Polygon(c + glm::vec2(0, r * 0.05f), HeartOutline(c, r), color);
    brush_.Circle(c + glm::vec2(-r * 0.5f, -r * 0.42f), r * 0.09f, Faded(kWhite, 0.5f * color.a));
}

void IconPainter::EmptyHeart(glm::vec2 c, float r, const engine::Color& color) {
    // A heart's socket: its rim in the colour, hollowed out lighter.
    brush_.Polygon(c + glm::vec2(0, r * 0.05f), HeartOutline(c, r), color);
    // The hollow is a smaller heart raised by 0.05 r, which thickens the rim at the bottom: its
    // tip ends about 0.57 r below c against the outer 0.86 r.
    const float inner = r * 0.72f;
    const glm::vec2 innerCentre = c + glm::vec2(0, -r * 0.05f);
    brush_.Polygon(innerCentre + glm::vec2(0, inner * 0.05f), HeartOutline(innerCentre, inner),
                   Lighter(color, 0.6f));
}

void IconPainter::Ticket(glm::vec2 c, float r, const engine::Color& color) {
    Box body{c.x - r, c.y - r * 0.62f, 2 * r, r * 1.24f};
    brush_.RoundedRect(body, r * 0.18f, Lighter(color, 0.15f), Darker(color, 0.1f));
    // The perforation and the notches in the pill's white.
    for (int i = 0; i < 4; ++i)
        brush_.Circle({c.x + r * 0.3f, body.y + body.height * (0.2f + 0.2f * float(i))}, r * 0.06f,
                      Faded(kWhite, 0.8f * color.a));
    // The notches are painted, not cut: each circle is centred on a side edge, so its inner half
    // bites into the ticket and its outer half spills 0.2 r past the body.
    brush_.Circle({body.x, c.y}, r * 0.2f, Faded(kWhite, color.a));
    brush_.Circle({body.right(), c.y}, r * 0.2f, Faded(kWhite, color.a));
}

void IconPainter::Coin(glm::vec2 c, float r, const engine::Color& color) {
    brush_.Circle(c, r * 0.95f, Darker(color, 0.2f));
    brush_.Circle(c, r * 0.75f, color);
    // Star shades its own edge from the lightened colour it is given. With r = 20 its tips reach
    // 0.95 * 9 = 8.55 from its middle, well within the inner disc's radius of 15.
    Star(c, r * 0.45f, Lighter(color, 0.35f));
}

void IconPainter::Gift(glm::vec2 c, float r, const engine::Color& color) {
    Box box{c.x - r * 0.8f, c.y - r * 0.25f, r * 1.6f, r * 1.1f};
    brush_.RoundedRect(box, r * 0.12f, color, Darker(color, 0.15f));
    // The lid overhangs the box by 0.12 r on each side and overlaps its top by 0.13 r, so no gap
    // shows between the two.
    Box lid{c.x - r * 0.92f, c.y - r * 0.5f, r * 1.84f, r * 0.38f};
    brush_.RoundedRect(lid, r * 0.12f, Lighter(color, 0.12f), color);
    engine::Color ribbon = Faded(kGold, color.a);
    // The ribbon's height comes from the lid and the box, so it follows if either is moved. Its
    // corner radius of 2 is fixed and does not grow with r. It stays gold in any tint.
    brush_.RoundedRect({c.x - r * 0.13f, lid.y, r * 0.26f, box.bottom() - lid.y}, 2, ribbon);
    brush_.Circle({c.x - r * 0.3f, lid.y - r * 0.12f}, r * 0.2f, ribbon);
    brush_.Circle({c.x + r * 0.3f, lid.y - r * 0.12f}, r * 0.2f, ribbon);
}

void IconPainter::Wheel(glm::vec2 c, float r, float alpha) {
    // One colour for each slice: the loop's count of 6 and the kPi / 3 step have to change
    // together with this list.
    const engine::Color slices[] = {{0.98f, 0.42f, 0.45f, 1}, {1.0f, 0.78f, 0.25f, 1},
                                    {0.36f, 0.78f, 0.5f, 1},  {0.4f, 0.66f, 0.98f, 1},
                                    {0.7f, 0.5f, 0.95f, 1},   {1.0f, 0.6f, 0.3f, 1}};
    brush_.Circle(c, r * 0.95f, Faded(kPurple, alpha));
    for (int i = 0; i < 6; ++i) {
        float a0 = float(i) * kPi / 3, a1 = float(i + 1) * kPi / 3;
        // A slice is the wheel's centre plus seven points along its arc, both ends included, so
        // neighbours share an edge. Slice 0 has its points at 0, 10, 20 and so on up to 60
        // degrees.
        std::vector<glm::vec2> slice{c};
        for (int s = 0; s <= 6; ++s) {
            float a = a0 + (a1 - a0) * float(s) / 6;
            slice.push_back(c + glm::vec2(std::cos(a), std::sin(a)) * (r * 0.8f));
        }
        // The wheel's centre is a corner of the slice, so the point passed here lies inside
        // instead, halfway out along the slice's middle line.
        brush_.Polygon(c + glm::vec2(std::cos((a0 + a1) / 2), std::sin((a0 + a1) / 2)) * r * 0.4f,
                       slice, Faded(slices[i], alpha));
    }
    // The hub covers the spot where the six corners meet.
    brush_.Circle(c, r * 0.16f, Faded(kWhite, alpha));
    // The pointer is painted over the rim, and its tip at 0.66 r reaches into the slices, which
    // end at 0.8 r.
    brush_.Polygon({c.x, c.y - r * 0.82f},
                   {{c.x - r * 0.16f, c.y - r * 1.0f}, {c.x + r * 0.16f, c.y - r * 1.0f},
                    {c.x, c.y - r * 0.66f}},
                   Faded(kWhite, alpha));
}

void IconPainter::Note(glm::vec2 c, float r, const engine::Color& color, bool crossed) {
    float w = r * 0.16f;
    brush_.Circle({c.x - r * 0.42f, c.y + r * 0.5f}, r * 0.24f, color);
    brush_.Circle({c.x + r * 0.42f, c.y + r * 0.36f}, r * 0.24f, color);
    // Both stems are 1.12 r long and the right note sits 0.14 r higher, so the beam across their
    // tops slopes by that same 0.14 r.
    brush_.Stroke({{c.x - r * 0.22f, c.y + r * 0.5f}, {c.x - r * 0.22f, c.y - r * 0.62f}}, w, color);
    brush_.Stroke({{c.x + r * 0.62f, c.y + r * 0.36f}, {c.x + r * 0.62f, c.y - r * 0.76f}}, w, color);
    brush_.Stroke({{c.x - r * 0.22f, c.y - r * 0.62f}, {c.x + r * 0.62f, c.y - r * 0.76f}},
                  w * 1.5f, color);
    // Comes last so that it lies over the note. It takes only the alpha and so stays red in any
    // tint.
    if (crossed) Cross(c, r, color.a);
}

void IconPainter::Haptic(glm::vec2 c, float r, const engine::Color& color, bool crossed) {
    Box phone{c.x - r * 0.32f, c.y - r * 0.62f, r * 0.64f, r * 1.24f};
    brush_.RoundedRect(phone, r * 0.12f, color);
    // The white panel leaves a frame 0.1 r wide in the icon's colour.
    brush_.RoundedRect(phone.Inset(r * 0.1f), r * 0.06f, Faded(kWhite, color.a));
    for (float side : {-1.0f, 1.0f}) {
        // On each side the near bar is 0.7 r long and the far one 0.4 r, so the shaking seems to
        // die away outwards.
        float x = c.x + side * r * 0.55f;
        brush_.Stroke({{x, c.y - r * 0.35f}, {x, c.y + r * 0.35f}}, r * 0.1f, color);
        float x2 = c.x + side * r * 0.78f;
        brush_.Stroke({{x2, c.y - r * 0.2f}, {x2, c.y + r * 0.2f}}, r * 0.1f, color);
    }
    if (crossed) Cross(c, r, color.a);
}

void IconPainter::Bag(glm::vec2 c, float r, const engine::Color& color) {
    // Drawn before the body, whose top edge at -0.3 r hides the handle's two ends at -0.28 r.
    brush_.Arc({c.x, c.y - r * 0.28f}, r * 0.34f, r * 0.12f, kPi, 2 * kPi, color);
    Box body{c.x - r * 0.68f, c.y - r * 0.3f, r * 1.36f, r * 1.05f};
    brush_.RoundedRect(body, r * 0.18f, Lighter(color, 0.1f), Darker(color, 0.1f));
    brush_.Circle({c.x - r * 0.34f, c.y - r * 0.1f}, r * 0.07f, Faded(kWhite, color.a));
    brush_.Circle({c.x + r * 0.34f, c.y - r * 0.1f}, r * 0.07f, Faded(kWhite, color.a));
}

void IconPainter::Lock(glm::vec2 c, float r, const engine::Color& color) {
    // A padlock: the shackle's arch over a rounded body with its keyhole.
    brush_.Arc({c.x, c.y - r * 0.12f}, r * 0.36f, r * 0.16f, kPi, 2 * kPi, color);
    // Each leg starts where the arch ends and runs 0.2 r down, the last 0.1 r of it hidden by the
    // body painted next. Its width matches the arch's thickness, and the 0.08 r is half of that,
    // to centre the leg on the arch's line.
    brush_.RoundedRect({c.x - r * 0.36f - r * 0.08f, c.y - r * 0.12f, r * 0.16f, r * 0.2f},
                       r * 0.04f, color);
    brush_.RoundedRect({c.x + r * 0.36f - r * 0.08f, c.y - r * 0.12f, r * 0.16f, r * 0.2f},
                       r * 0.04f, color);
    Box body{c.x - r * 0.62f, c.y - r * 0.02f, r * 1.24f, r * 0.9f};
    brush_.RoundedRect(body, r * 0.16f, Lighter(color, 0.12f), Darker(color, 0.12f));
    brush_.Circle({c.x, c.y + r * 0.36f}, r * 0.12f, Faded(kWhite, color.a));
    // The slot begins inside the round hole, so the two white shapes join into one keyhole.
    brush_.RoundedRect({c.x - r * 0.05f, c.y + r * 0.38f, r * 0.1f, r * 0.24f}, r * 0.04f,
                       Faded(kWhite, color.a));
}

void IconPainter::Close(glm::vec2 c, float r, const engine::Color& color) {
    float d = r * 0.5f, w = r * 0.24f;
    brush_.Stroke({{c.x - d, c.y - d}, {c.x + d, c.y + d}}, w, color);
    brush_.Stroke({{c.x + d, c.y - d}, {c.x - d, c.y + d}}, w, color);
}

void IconPainter::Play(glm::vec2 c, float r, const engine::Color& color) {
    // The triangle runs from -0.45 r to 0.65 r, set to the right because its bulk lies towards the
    // upright side. This point is the middle of that width.
    glm::vec2 centre{c.x + r * 0.1f, c.y};
    brush_.Polygon(centre,
                   {{c.x - r * 0.45f, c.y - r * 0.62f}, {c.x + r * 0.65f, c.y},
                    {c.x - r * 0.45f, c.y + r * 0.62f}},
                   color);
}

void IconPainter::Check(glm::vec2 c, float r, const engine::Color& color) {
    // One stroke through three points: down the short arm to the corner, then up the long arm to
    // end higher than it began.
    brush_.Stroke({{c.x - r * 0.55f, c.y}, {c.x - r * 0.15f, c.y + r * 0.42f},
                   {c.x + r * 0.6f, c.y - r * 0.45f}},
                  r * 0.24f, color);
}

void IconPainter::Undo(glm::vec2 c, float r, const engine::Color& color) {
    // The arc covers three quarters of a turn, from just above the left side, over the top and the
    // right, to just past the bottom.
    brush_.Arc({c.x + r * 0.05f, c.y + r * 0.05f}, r * 0.5f, r * 0.2f, -kPi * 0.95f, kPi * 0.55f,
               color);
    // The arc's left side is at 0.05 r - 0.5 r = -0.45 r, so the head sits on the arc's start and
    // has to move with its centre or radius. It points down there, which makes the arrow turn
    // anticlockwise.
    glm::vec2 tip{c.x - r * 0.45f, c.y + r * 0.05f};
    brush_.Polygon(tip + glm::vec2(0, -r * 0.2f),
                   {{tip.x - r * 0.32f, tip.y - r * 0.2f}, {tip.x + r * 0.32f, tip.y - r * 0.2f},
                    {tip.x, tip.y + r * 0.22f}},
                   color);
}

void IconPainter::Skip(glm::vec2 c, float r, const engine::Color& color) {
    // The offsets set two triangles side by side: the first spans -0.62 r to 0, the second 0.02 r
    // to 0.64 r.
    for (float dx : {-r * 0.42f, r * 0.22f})
        brush_.Polygon({c.x + dx + r * 0.1f, c.y},
                       {{c.x + dx - r * 0.2f, c.y - r * 0.5f}, {c.x + dx + r * 0.42f, c.y},
                        {c.x + dx - r * 0.2f, c.y + r * 0.5f}},
                       color);
    // The bar starts at 0.58 r, before the second triangle's tip at 0.64 r, so the two run
    // together.
    brush_.RoundedRect({c.x + r * 0.58f, c.y - r * 0.5f, r * 0.16f, r}, r * 0.05f, color);
}

void IconPainter::Plus(glm::vec2 c, float r, const engine::Color& color) {
    float d = r * 0.5f, w = r * 0.26f;
    brush_.Stroke({{c.x - d, c.y}, {c.x + d, c.y}}, w, color);
    brush_.Stroke({{c.x, c.y - d}, {c.x, c.y + d}}, w, color);
}

void IconPainter::Video(glm::vec2 c, float r, const engine::Color& color) {
    // The body is set to the left to leave room for the lens: it ends at 0.3 r, the lens's point
    // starts at 0.35 r, and together they span -0.8 r to 0.85 r.
    Box body{c.x - r * 0.8f, c.y - r * 0.45f, r * 1.1f, r * 0.9f};
    brush_.RoundedRect(body, r * 0.18f, color);
    brush_.Polygon({c.x + r * 0.55f, c.y},
                   {{c.x + r * 0.35f, c.y}, {c.x + r * 0.85f, c.y - r * 0.38f},
                    {c.x + r * 0.85f, c.y + r * 0.38f}},
                   color);
}

void IconPainter::NoSignal(glm::vec2 c, float r, const engine::Color& color) {
    // The dot is also the centre of both arcs, placed low so that the waves fill the space above
    // it.
    glm::vec2 base{c.x, c.y + r * 0.5f};
    brush_.Circle(base, r * 0.12f, color);
    // Each arc is 0.56 * kPi wide, about 101 degrees, and lies evenly about straight up.
    for (float radius : {r * 0.45f, r * 0.8f})
        brush_.Arc(base, radius, r * 0.13f, -kPi * 0.78f, -kPi * 0.22f, color);
    Cross(c, r, color.a);
}

void IconPainter::Symbols(glm::vec2 c, float r, const engine::Color& color, bool crossed) {
    const game::BeadSymbol shown[] = {game::BeadSymbol::TriangleUp, game::BeadSymbol::Ring,
                                      game::BeadSymbol::Square, game::BeadSymbol::Plus};
    for (int i = 0; i < 4; ++i) {
        // i % 2 picks the column and i / 2 the row. For i = 2, the square, that gives -0.36 r
        // across and 0.36 r down: the lower left.
        const glm::vec2 at{c.x + (i % 2 ? 0.36f : -0.36f) * r, c.y + (i / 2 ? 0.36f : -0.36f) * r};
        SymbolPainter::Draw(brush_, game::BeadSymbolShape::PartsOf(shown[i]), at, r * 0.26f, color);
    }
    if (crossed) Cross(c, r, color.a);
}

void IconPainter::PatternSheet(glm::vec2 c, float r, const engine::Color& color) {
    Box sheet{c.x - r * 0.6f, c.y - r * 0.75f, r * 1.2f, r * 1.5f};
    brush_.RoundedRect(sheet, r * 0.1f, color);
    brush_.RoundedRect(sheet.Inset(r * 0.08f), r * 0.05f, Faded(kWhite, color.a));
    // Taking off 1 and 1.5, the middles of 0 to 2 and 0 to 3, centres the grid: columns at -0.34
    // r, 0 and 0.34 r, rows from -0.51 r to 0.51 r.
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 3; ++column)
            brush_.Arc({c.x + (float(column) - 1) * r * 0.34f, c.y + (float(row) - 1.5f) * r * 0.34f},
                       r * 0.1f, r * 0.06f, 0, 2 * kPi, color);
}

void IconPainter::Cross(glm::vec2 c, float r, float alpha) {
    // The white stroke is longer and wider than the red one laid on it, leaving 0.04 r of white
    // along each side, so the cross stands out even from a reddish icon.
    brush_.Stroke({{c.x - r * 0.75f, c.y - r * 0.75f}, {c.x + r * 0.75f, c.y + r * 0.75f}},
                  r * 0.2f, Faded(kWhite, alpha));
    brush_.Stroke({{c.x - r * 0.7f, c.y - r * 0.7f}, {c.x + r * 0.7f, c.y + r * 0.7f}}, r * 0.12f,
                  Faded(kRed, alpha));
}

namespace {

// Where the bead's outline crosses the ray from its centre at this angle, in bead radii.
float OutlineRadius(const BeadShape& shape, glm::vec2 direction) {
    // Halves the interval 20 times, which narrows 1.6 to about 0.0000015. The direction must have
    // length 1 and the ray must cross the outline once, with negative distances inside. The first
    // try is 0.8: if that is inside, the next is 1.2, otherwise 0.4. An outline farther out than
    // 1.6 would be cut off there.
    float inside = 0, outside = 1.6f;
    for (int step = 0; step < 20; ++step) {
        float mid = (inside + outside) / 2;
        (shape.Distance(direction * mid) < 0 ? inside : outside) = mid;
    }
    return inside;
}

}  // namespace

void IconPainter::Bead(game::Pools pool, glm::vec2 c, float r, const engine::Color& color) {
    const BeadShape shape(pool);
    constexpr int kPoints = 96;
    // The 0.9 leaves room for the shadow: where the outline is 1 bead radius out, the bead ends at
    // 0.9 r and its shadow, 0.08 r lower, at 0.98 r.
    float scale = r * 0.9f;
    std::vector<glm::vec2> outline;
    for (int i = 0; i < kPoints; ++i) {
        float a = 2 * kPi * float(i) / kPoints;
        glm::vec2 direction{std::cos(a), std::sin(a)};
        // Each of the 96 points costs 20 distance tests, so the outline is found once and then
        // copied for the shadow, the face and the rings.
        outline.push_back(c + direction * OutlineRadius(shape, direction) * scale);
    }
    std::vector<glm::vec2> shadow = outline;
    for (auto& p : shadow) p += glm::vec2(0, r * 0.08f);
    brush_.Polygon(c + glm::vec2(0, r * 0.08f), shadow, Faded(Darker(color, 0.45f), 0.6f));
    brush_.Polygon(c, outline, Darker(color, 0.12f));
    std::vector<glm::vec2> face = outline;
    // The face is shrunk about c and lifted a little, so the darker rim shows widest along the
    // bottom.
    for (auto& p : face) p = c + (p - c) * 0.82f + glm::vec2(0, -r * 0.03f);
    brush_.Polygon(c, face, color);
    // The cone rises to its hole: lighter rings towards the top.
    if (shape.tapered())
        for (float step : {0.62f, 0.42f}) {
            // The larger ring is painted first, or it would cover the smaller. The amount passed
            // to Lighter grows inwards: (0.8 - 0.62) * 0.9 = 0.16, then (0.8 - 0.42) * 0.9 = 0.34.
            std::vector<glm::vec2> ring = outline;
            for (auto& p : ring) p = c + (p - c) * step;
            brush_.Polygon(c, ring, Lighter(color, (0.8f - step) * 0.9f));
        }
    // The shape measures in bead radii, so its hole is scaled like the outline; the hole need not
    // lie at c.
    glm::vec2 hole = c + shape.HoleCentre() * scale;
    brush_.Circle(hole, shape.HoleRadius() * scale, Faded(Darker(color, 0.5f), color.a));
    // Smaller and set slightly lower than the dark disc, the white leaves a dark crescent, thicker
    // at the top, that gives the hole depth.
    brush_.Circle(hole + glm::vec2(0, r * 0.03f), shape.HoleRadius() * scale * 0.8f,
                  Faded(kWhite, 0.92f * color.a));
    // On a tapered bead the glint moves in to half the distance, up onto the cone.
    brush_.Circle(c + glm::vec2(-r * 0.4f, -r * 0.4f) * (shape.tapered() ? 0.5f : 1.0f),
                  r * 0.09f, Faded(kWhite, 0.6f * color.a));
}

void IconPainter::Chest(glm::vec2 c, float r, float alpha) {
    const engine::Color wood{0.72f, 0.42f, 0.2f, alpha};
    const engine::Color band = Faded(kGold, alpha);
    Box body{c.x - r * 0.85f, c.y - r * 0.1f, r * 1.7f, r * 0.85f};
    Box lid{c.x - r * 0.85f, c.y - r * 0.7f, r * 1.7f, r * 0.62f};
    brush_.RoundedRect(body, r * 0.12f, Lighter(wood, 0.05f), Darker(wood, 0.2f));
    brush_.RoundedRect(lid, r * 0.3f, Lighter(wood, 0.15f), wood);
    // The band hides the seam: the lid ends at -0.08 r and the body starts at -0.1 r, both within
    // the band's -0.14 r to 0.02 r.
    brush_.RoundedRect({c.x - r * 0.85f, c.y - r * 0.14f, r * 1.7f, r * 0.16f}, r * 0.05f, band);
    // The two upright bands run from the lid's top to the body's bottom, 1.45 r in all, and mirror
    // each other about the centre.
    brush_.RoundedRect({c.x - r * 0.55f, c.y - r * 0.7f, r * 0.16f, r * 1.45f}, r * 0.05f, band);
    brush_.RoundedRect({c.x + r * 0.39f, c.y - r * 0.7f, r * 0.16f, r * 1.45f}, r * 0.05f, band);
    // The lock plate goes over the band, and the keyhole over the plate.
    brush_.RoundedRect({c.x - r * 0.16f, c.y - r * 0.22f, r * 0.32f, r * 0.38f}, r * 0.08f,
                       Lighter(band, 0.2f), band);
    brush_.Circle({c.x, c.y - r * 0.05f}, r * 0.06f, Faded(kInk, alpha));
}

void IconPainter::PointingHand(glm::vec2 c, float r, const engine::Color& color) {
    const engine::Color edge = Darker(color, 0.25f);
    // The index finger up from the palm, the folded fingers as knuckles, the thumb at the left.
    Box finger{c.x - r * 0.32f, c.y - r * 0.95f, r * 0.34f, r * 1.2f};
    Box palm{c.x - r * 0.42f, c.y - r * 0.05f, r * 0.95f, r * 0.95f};
    Box thumb{c.x - r * 0.78f, c.y + r * 0.05f, r * 0.6f, r * 0.3f};
    // All the rims are painted before any of the parts, so the fills cover the rims where the
    // parts meet and the hand has one outer edge.
    for (const Box& part : {finger, palm, thumb}) {
        Box rim{part.x - r * 0.05f, part.y - r * 0.05f, part.width + r * 0.1f,
                part.height + r * 0.1f};
        // Half the shorter side rounds the ends fully: the finger becomes a capsule, and the
        // square palm a disc.
        brush_.RoundedRect(rim, std::min(rim.width, rim.height) / 2, edge);
    }
    for (const Box& part : {finger, palm, thumb})
        brush_.RoundedRect(part, std::min(part.width, part.height) / 2, color);
    for (int i = 0; i < 2; ++i)
        brush_.Circle({c.x + r * (0.18f + 0.27f * float(i)), c.y + r * 0.02f}, r * 0.15f,
                      Lighter(color, 0.08f));
    brush_.Circle({c.x - r * 0.2f, c.y - r * 0.78f}, r * 0.07f, Faded(kWhite, 0.55f * color.a));
}

}  // namespace app
