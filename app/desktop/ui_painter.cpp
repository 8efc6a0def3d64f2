/*
 * Draws the scene's user interface with vector shapes, choosing the shape for each image by its
 * sprite name. Paint sets up the brush, icons, window size, time and held button that the other
 * methods share, then calls PaintTree for each outermost canvas in sorting order. PaintTree goes
 * down the objects parent first, so children lie over their parents, and hands each child an
 * Inherited value with the scale, alpha, vertical shift and whether it sits on a button.
 * PaintImage and PaintButton return the value meant for the children; sliders and texts just use
 * the one they get. The painting methods need Paint's pointers and so work only during its call.
 */
#include "app/desktop/ui_painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/present/canvas_scaler.h"
#include "engine/present/event_system.h"
#include "engine/present/material.h"
#include "engine/present/rect_transform.h"
#include "engine/present/ui_button.h"
#include "engine/present/ui_image.h"
#include "engine/present/ui_slider.h"
#include "engine/present/ui_text.h"
#include "engine/scene/scene.h"
#include "engine/present/video_player.h"
#include "game/view/picture_widget.h"
#include "game/view/wheel_widget.h"

namespace app {

namespace {

// The alphas of the scrim and wash colours are multiplied by the image's own alpha, so these are
// the strongest values they reach.
const engine::Color kScrimTop{0.2f, 0.13f, 0.32f, 0.5f};
const engine::Color kScrimBottom{0.12f, 0.08f, 0.22f, 0.72f};
const engine::Color kWashTop{1, 0.98f, 1, 0.05f};
const engine::Color kWashBottom{1, 0.97f, 0.99f, 0.6f};
const engine::Color kSliderFill{0.36f, 0.78f, 0.45f, 1};
const engine::Color kSliderTrack{0.88f, 0.86f, 0.93f, 1};
const engine::Color kPercentInk{0.45f, 0.4f, 0.52f, 1};
const engine::Color kTextShadow{0.1f, 0.05f, 0.18f, 0.38f};
const engine::Color kPicturePlate{0.78f, 0.75f, 0.86f, 1};
const engine::Color kWheelRim{0.36f, 0.25f, 0.55f, 1};
// The share of a bevelled button's height its darker lower lip takes.
constexpr float kBevelDepth = 0.1f;
// In layout units, multiplied by the canvas scale before use.
constexpr float kMaxBevel = 7;
// How far a pressed face sinks, as a share of the lip.
constexpr float kPressSink = 0.75f;
// An icon's size on a button, as a share of the face's height.
constexpr float kIconShare = 0.58f;

// Screen rectangles measure y up from the bottom and boxes measure it down from the top. In a
// window 1000 high, a rectangle from y 100 to 300 becomes a box at y 700 with height 200.
Box ToWindow(const engine::Rect2D& screen, int windowHeight) {
    return {screen.min.x, float(windowHeight) - screen.max.y, screen.size().x, screen.size().y};
}

// Scales the alpha the colour already has, where WithAlpha alone would replace it.
engine::Color Faded(const engine::Color& c, float alpha) {
    return c.WithAlpha(c.a * alpha);
}

// Mixes towards a grey of the same brightness, so pure red heads for a grey of 0.3. The grey has
// less alpha too, which makes a disabled control paler as well as duller.
engine::Color Dimmed(const engine::Color& color) {
    float grey = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    engine::Color flat{grey, grey, grey, color.a * 0.7f};
    return Mix(color, flat, 0.7f);
}

// Perceived brightness, with green weighing most: white gives 1 and pure blue 0.11.
float Luma(const engine::Color& c) {
    return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
}

// A button with such a sprite is drawn as a disc, without the gloss and shine of the wide ones.
bool IsRound(const std::string& sprite) {
    return sprite == "circle" || IconPainter::IsIcon(sprite);
}

}  // namespace

void UiPainter::Paint(engine::Scene& scene, SdlCanvas& canvas, int windowHeight) {
    ShapeBrush brush(canvas);
    IconPainter icons(brush);
    // The brush and icons are locals, so these pointers hold only until Paint returns and are
    // cleared at its end.
    canvas_ = &canvas;
    brush_ = &brush;
    icons_ = &icons;
    windowHeight_ = windowHeight;
    windowWidth_ = scene.input().screenWidth();
    now_ = scene.clock().unscaledTime();
    const engine::Input& input = scene.input();
    // The button under the pointer at this moment while the mouse button is down, so sliding off a
    // button lets its face rise again.
    held_ = input.GetMouseButton()
                ? scene.GetSystem<engine::EventSystem>().ButtonAt(input.mousePosition())
                : nullptr;

    // A canvas nested in another is left out here, because PaintTree reaches it through its parent
    // and it would otherwise be drawn twice.
    std::vector<engine::CanvasScaler*> canvases;
    for (engine::CanvasScaler* scaler : scene.FindObjectsOfType<engine::CanvasScaler>())
        if (!scaler->gameObject().parent() ||
            !engine::CanvasScaler::Above(*scaler->gameObject().parent()))
            canvases.push_back(scaler);
    // Lower orders are painted first and end up underneath. The stable sort keeps canvases of
    // equal order as they were found, so they do not swap places between frames.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](auto* a, auto* b) { return a->sortingOrder() < b->sortingOrder(); });
    for (engine::CanvasScaler* scaler : canvases)
        PaintTree(scaler->gameObject(), Inherited{scaler->ScaleFactor(), 1, 0, false});
    canvas.Flush();
    canvas_ = nullptr;
    brush_ = nullptr;
    icons_ = nullptr;
    held_ = nullptr;
}

void UiPainter::PaintTree(engine::GameObject& object, Inherited inherited) {
    // Leaves out the whole subtree, not just this object.
    if (!object.activeInHierarchy() || object.isDestroyPending()) return;
    // An object without a rectangle or an enabled image passes on to its children just what it
    // got.
    Inherited passed = inherited;
    if (auto* rect = object.GetComponent<engine::RectTransform>()) {
        Box box = ToWindow(rect->screenRect(), windowHeight_).Shifted(0, inherited.dy);
        auto* button = object.GetComponent<engine::UiButton>();
        // Dims only a label on the button's own object; Inherited has no such flag, so labels on
        // child objects keep their colour.
        bool dim = button && !button->interactable();
        // With a button present the image is drawn as a button face, whatever its sprite. A button
        // without an enabled image has no face and gives its children no shift.
        if (auto* image = object.GetComponent<engine::UiImage>(); image && image->enabled())
            passed = button ? PaintButton(*image, *button, box, inherited)
                            : PaintImage(*image, box, inherited);
        if (auto* slider = object.GetComponent<engine::UiSlider>(); slider && slider->enabled())
            PaintSlider(*slider, box, inherited);
        // A label grows and shrinks with its object's scale, as a pop-up scales its root.
        float textScale = std::abs(object.transform().lossyScale().y);
        // This text gets the object's own inherited value, not the one returned by PaintButton, so
        // it is not shifted with the face as a child's label is.
        if (auto* text = object.GetComponent<engine::UiText>();
            text && text->enabled() && textScale > 0)
            PaintText(*text, box, textScale, dim, inherited);
    }
    // Walks a copy of the child list, so the loop stays valid should the list change meanwhile.
    for (engine::GameObject* child : std::vector<engine::GameObject*>(object.children()))
        PaintTree(*child, passed);
}

UiPainter::Inherited UiPainter::PaintImage(const engine::UiImage& image, Box box,
                                           Inherited inherited) {
    const std::string& sprite = image.sprite();
    engine::Color color = Faded(image.color(), inherited.alpha);
    const float s = inherited.scale;
    const float small = std::min(box.width, box.height);
    // Nothing to see, yet a scrim still passes its alpha on: as a panel fades out, its contents
    // must vanish with it and not stay behind at full strength.
    if (box.width <= 0 || box.height <= 0 || color.a <= 0.002f) {
        if (sprite == "scrim") inherited.alpha *= image.color().a;
        return inherited;
    }
    if (sprite == "scrim") {
        // A covering panel covers the whole window, also beyond the layout on a window of
        // another shape than the design's.
        const Box window{0, 0, static_cast<float>(windowWidth_), static_cast<float>(windowHeight_)};
        brush_->VerticalGradient(window, Faded(kScrimTop, color.a), Faded(kScrimBottom, color.a));
        // Multiplies by the image's own alpha, because inherited.alpha already holds the parents'
        // share and color.a would count that twice. A scrim at 0.5 inside a parent at 0.5 gives
        // its children 0.25.
        inherited.alpha *= image.color().a;
    } else if (sprite == "wash") {
        // Fading out at its lower end, so it has no edge above the bottom row.
        Box upper{box.x, box.y, box.width, box.height * 0.85f};
        Box lower{box.x, upper.bottom(), box.width, box.height - upper.height};
        brush_->VerticalGradient(upper, Faded(kWashTop, color.a), Faded(kWashBottom, color.a));
        brush_->VerticalGradient(lower, Faded(kWashBottom, color.a),
                                 Faded(kWashBottom, color.a).WithAlpha(0));
    } else if (sprite == "vignette") {
        brush_->EdgeGlow(box, small * 0.14f, color);
    } else if (sprite == "card") {
        // At scale 1 a card with a shorter side of 100 gets a radius of 20; from 240 on the radius
        // stays at 48.
        float radius = std::min(48 * s, small * 0.2f);
        // The last argument tells the brush whether the shape laid over the shadow is opaque.
        brush_->Shadow(box, radius, 26 * s, 12 * s, 0.28f * color.a, color.a >= 0.999f);
        brush_->RoundedRect(box, radius, color, Darker(color, 0.04f));
    } else if (sprite == "pill") {
        brush_->Shadow(box, box.height / 2, 14 * s, 5 * s, 0.16f * color.a, color.a >= 0.999f);
        brush_->Pill(box, color);
    } else if (sprite == "ribbon") {
        brush_->Shadow(box, box.height / 2, 12 * s, 6 * s, 0.25f * color.a, color.a >= 0.999f);
        brush_->Pill(box, Darker(color, 0.25f));
        // The lighter pill is a tenth shorter, so the darker one shows below it as a lip.
        brush_->Pill({box.x, box.y, box.width, box.height * 0.9f}, Lighter(color, 0.12f));
    } else if (sprite == "track") {
        brush_->Pill(box, color);
        // Inset by 3 units and moved down by 1.5, the light pill leaves a rim of 4.5 at the top
        // and 1.5 at the bottom, which makes the track look sunken.
        brush_->Pill(box.Inset(std::max(1.0f, 3 * s)).Shifted(0, 1.5f * s),
                     Lighter(color, 0.35f).WithAlpha(color.a * 0.5f));
    } else if (sprite == "bar_fill") {
        // The clear track colour makes PaintBar leave the track out, as a separate image can
        // supply it.
        PaintBar(box, image.fillAmount(), color, engine::Color{0, 0, 0, 0});
    } else if (sprite == "circle") {
        brush_->Circle(box.centre(), small / 2, color);
    } else if (IconPainter::IsIcon(sprite)) {
        icons_->Draw(sprite, box.centre(), small, color);
    } else if (sprite == "picture") {
        if (auto picture = game::PictureWidget::On(image.gameObject()))
            PaintPicture(*picture, box, inherited);
    } else if (sprite == "level_picture") {
        // Takes the faded image colour as a tint, so unlike the picture above it needs no
        // inherited value.
        if (auto picture = game::PictureWidget::On(image.gameObject()))
            PaintLevelPicture(*picture, box, color);
    } else if (sprite == "utu") {
        icons_->Draw("icon_gift", box.centre(), small, color);
    } else if (sprite == "rect") {
        brush_->RoundedRect(box, 0, color);
    } else if (sprite == "bonus_cursor") {
        PaintBonusCursor(box, color);
    } else if (sprite.rfind("anim_", 0) == 0) {
        PaintAnimationFrame(sprite, box, color);
    } else if (sprite == "wheel") {
        if (auto wheel = game::WheelWidget::On(image.gameObject()))
            PaintWheel(*wheel, box, inherited);
    } else if (sprite == "wheel_pointer") {
        PaintWheelPointer(box, color);
    } else if (sprite == "countdown_dial") {
        PaintCountdownDial(box, image.fillAmount(), color);
    } else if (sprite == "promo_video") {
        if (auto* player = image.gameObject().GetComponent<engine::VideoPlayer>())
            video_.Paint(*canvas_, *player, box, now_, color.a);
    } else {
        // Any other sprite name ends up here as a plain rounded box, cut to its fill amount from
        // the left: 200 wide at 0.25 gives 50. The radius still follows the full box.
        brush_->RoundedRect({box.x, box.y, box.width * image.fillAmount(), box.height},
                            std::min(small * 0.25f, 24 * s), color);
    }
    return inherited;
}

// The shine sweeping over a button: a slanted light band crossing the face while the sweep's
// parameter runs from 0 to 1, and nothing while it runs on to 2.
void UiPainter::PaintShine(const engine::Material& material, Box face, float radius, float alpha) {
    static const int shine = engine::Material::PropertyToId("_ShineLocation");
    if (!material.HasProperty(shine)) return;
    const float at = material.GetFloat(shine);
    // Outside the open range from 0 to 1 the band is off the face, which gives the pause between
    // sweeps.
    if (at <= 0 || at >= 1) return;
    const float band = face.height * 0.32f, slant = face.height * 0.3f;
    // The ends are drawn in by part of the radius, which keeps the band off the rounded corners.
    const float left = face.x + radius * 0.6f, right = face.x + face.width - radius * 0.6f;
    const float x = left + (right - left) * at;
    // Cut at both ends, so the band grows in at the left and shrinks away at the right. With ends
    // at 10 and 190 and a band of 16, it spans 92 to 108 at the middle of the sweep.
    const float x0 = std::max(left, x - band / 2), x1 = std::min(right, x + band / 2);
    if (x1 - x0 < 1) return;
    const float top = face.y + face.height * 0.1f, bottom = face.y + face.height * 0.9f;
    // The lean is limited by the distance already covered, so the band starts upright and tilts as
    // it moves in. On the right the top corner is limited likewise and cannot pass the end.
    const float lean = std::min(slant, x0 - left);
    brush_->Polygon(
        {(x0 + x1) / 2, (top + bottom) / 2},
        {{x0, bottom}, {x0 + lean, top}, {x1 + std::min(slant, right - x1), top}, {x1, bottom}},
        engine::Color{1, 1, 1, 0.32f * alpha});
}

// One frame of a frame animation: "anim_coin_K" a coin turning about its upright axis,
// "anim_gift_K" the gift hopping.
void UiPainter::PaintAnimationFrame(const std::string& sprite, Box box,
                                    const engine::Color& color) {
    // The frame number follows the last underscore; a name without digits there counts as frame 0.
    const auto underscore = sprite.rfind('_');
    const int frame =
        underscore == std::string::npos ? 0 : std::atoi(sprite.c_str() + underscore + 1);
    const float small = std::min(box.width, box.height);
    const glm::vec2 c = box.centre();
    if (sprite.rfind("anim_coin_", 0) == 0) {
        const float turn = static_cast<float>(frame) * 3.14159265f / 8;
        // The cosine narrows the coin as it turns: full at frame 0, edge-on at frame 4, full again
        // at frame 8. The floor of 0.12 keeps a thin sliver where it would otherwise disappear.
        const float squeeze = std::max(0.12f, std::fabs(std::cos(turn)));
        const float r = small * 0.45f;
        std::vector<glm::vec2> rim, face;
        for (int k = 0; k < 40; ++k) {
            const float a = static_cast<float>(k) * 6.2831853f / 40;
            rim.push_back({c.x + std::cos(a) * r * squeeze, c.y + std::sin(a) * r});
            face.push_back({c.x + std::cos(a) * r * 0.8f * squeeze, c.y + std::sin(a) * r * 0.8f});
        }
        brush_->Polygon(c, rim, Darker(engine::Color{1.0f, 0.72f, 0.1f, color.a}, 0.1f));
        brush_->Polygon(c, face, engine::Color{1.0f, 0.84f, 0.3f, color.a});
        // The star shows while the coin mostly faces the viewer: at frame 2 the squeeze is 0.71
        // and it is drawn, at frame 3 it is 0.38 and it is not.
        if (squeeze > 0.6f)
            icons_->Draw("icon_star", c, small * 0.5f * squeeze, engine::Color{1, 1, 1, color.a});
    } else if (sprite.rfind("anim_gift_", 0) == 0) {
        // One hop takes frames 0 to 6, highest at frame 3, where the gift is 12 percent of its
        // size up and drawn 6 percent larger.
        const float hop = std::sin(static_cast<float>(frame) * 3.14159265f / 6);
        icons_->Draw("icon_gift", {c.x, c.y - hop * small * 0.12f}, small * (1 + 0.06f * hop),
                     color);
    }
}

// The level bonus's cursor: a needle across the bar with a pointer above it.
void UiPainter::PaintBonusCursor(Box box, const engine::Color& color) {
    const float needle = std::max(2.0f, box.width * 0.3f);
    // The pointer reaches a full box width to each side of the centre, so it is twice as wide as
    // the box given.
    const float head = box.width;
    const float cx = box.centre().x;
    // The needle starts at half a head's height while the pointer's tip reaches 0.9, so the two
    // overlap without a gap.
    brush_->RoundedRect({cx - needle / 2, box.y + head * 0.5f, needle, box.height - head * 0.5f},
                        needle / 2, color);
    brush_->Polygon({cx, box.y + head * 0.3f},
                    {{cx - head, box.y}, {cx + head, box.y}, {cx, box.y + head * 0.9f}}, color);
}

UiPainter::Inherited UiPainter::PaintButton(const engine::UiImage& image,
                                            const engine::UiButton& button, Box box,
                                            Inherited inherited) {
    const std::string& sprite = image.sprite();
    engine::Color color = Faded(image.color(), inherited.alpha);
    if (!button.interactable()) color = Dimmed(color);
    if (box.width <= 0 || box.height <= 0 || color.a <= 0.002f) return inherited;
    const float s = inherited.scale;
    const bool round = IsRound(sprite);
    // A disabled button can be under the pointer too, but it must not sink.
    const bool pressed = &button == held_ && button.interactable();
    // At scale 1 a button 50 high has a lip of 5, and from 70 on it stays at 7.
    const float lip = std::min(box.height * kBevelDepth, kMaxBevel * s);
    const float sink = pressed ? lip * kPressSink : 0;
    const float radius = round ? std::min(box.width, box.height) / 2
                               : std::min(box.height * 0.32f, 40 * s);
    Box body = box;
    if (round) {
        // A round button becomes the largest circle that fits, centred, even in an oblong box.
        float d = std::min(box.width, box.height);
        body = {box.centre().x - d / 2, box.centre().y - d / 2, d, d};
    }
    // A pressed button loses its shadow, which adds to the look of being pushed in.
    if (!pressed) brush_->Shadow(body, radius, 16 * s, 6 * s, 0.22f * color.a, color.a >= 0.999f);
    brush_->RoundedRect(body, radius, Darker(color, 0.28f));
    // The face is shorter than the body by the lip, so the dark body shows below it. Pressed, it
    // slides down by three quarters of the lip: of a lip of 7, 1.75 stays visible.
    Box face{body.x, body.y + sink, body.width, body.height - lip};
    engine::Color faceColour = pressed ? Darker(color, 0.08f) : color;
    brush_->RoundedRect(face, radius, Lighter(faceColour, 0.16f), faceColour);
    // A soft gloss over the upper half of the face.
    Box gloss{face.x + radius * 0.35f, face.y + face.height * 0.08f,
              face.width - radius * 0.7f, face.height * 0.36f};
    if (!round) brush_->Pill(gloss, engine::Color{1, 1, 1, 0.14f * color.a});
    // Needs the face's geometry after sinking, so the shine moves with a pressed button.
    if (!round && image.material()) PaintShine(*image.material(), face, radius, color.a);
    if (IconPainter::IsIcon(sprite))
        icons_->Draw(sprite, face.centre(), face.height * kIconShare,
                     engine::Color{1, 1, 1, color.a});
    // Moves the children to the face's centre, which lies half a lip above the body's at rest.
    // With a lip of 7 a label shifts by -3.5, or by 1.75 when pressed. It is added to any shift
    // from further up.
    inherited.dy += sink - lip / 2;
    inherited.onButton = true;
    return inherited;
}

void UiPainter::PaintPicture(const game::PictureWidget& picture, Box box, Inherited inherited) {
    if (picture.empty()) return;
    // The board's cells kept square, centred in the box, on a small plate.
    const float cell = std::min(box.width / float(picture.width() + 1),
                                box.height / float(picture.height() + 1));
    if (cell <= 0) return;
    // One cell more than the picture each way leaves half a cell of plate around the beads. Ten by
    // ten beads in a box of 110 get cells of 10.
    const glm::vec2 size{cell * float(picture.width() + 1), cell * float(picture.height() + 1)};
    const Box plate{box.centre().x - size.x / 2, box.centre().y - size.y / 2, size.x, size.y};
    brush_->Shadow(plate, cell, 10 * inherited.scale, 4 * inherited.scale, 0.2f * inherited.alpha,
                   inherited.alpha >= 0.999f);
    brush_->RoundedRect(plate, cell, Faded(kPicturePlate, inherited.alpha));
    const glm::vec2 first{plate.x + cell, plate.y + cell};
    for (int row = 0; row < picture.height(); ++row)
        for (int column = 0; column < picture.width(); ++column) {
            const game::PictureWidget::Cell bead = picture.At(column, row);
            if (!bead.laid) continue;
            // Pressed beads touch their neighbours: each a disc as wide as its cell, its hole a dot.
            const glm::vec2 centre = first + glm::vec2(float(column), float(row)) * cell;
            const engine::Color colour = Faded(bead.colour.WithAlpha(1), inherited.alpha);
            // A radius of 0.56 makes a disc 1.12 cells across, so beads side by side overlap
            // slightly and the plate does not show as a line between them.
            brush_->Circle(centre, cell * 0.56f, colour);
            // Below 6 pixels a cell the hole would be less than a pixel in radius, so it is left
            // out.
            if (cell >= 6) brush_->Circle(centre, cell * 0.12f, Faded(Darker(colour, 0.3f), 0.6f));
        }
}

void UiPainter::PaintLevelPicture(const game::PictureWidget& picture, Box box,
                                  const engine::Color& tint) {
    if (picture.empty()) return;
    // The level's pixels as square cells, centred in the box, each tinted by the image colour.
    const float cell = std::min(box.width / float(picture.width()),
                                box.height / float(picture.height()));
    if (cell <= 0) return;
    const glm::vec2 size{cell * float(picture.width()), cell * float(picture.height())};
    // The centre of the first cell, half a cell in from the corner; there is no plate and no
    // margin here.
    const glm::vec2 first{box.centre().x - size.x / 2 + cell / 2,
                          box.centre().y - size.y / 2 + cell / 2};
    for (int row = 0; row < picture.height(); ++row)
        for (int column = 0; column < picture.width(); ++column) {
            const game::PictureWidget::Cell pixel = picture.At(column, row);
            if (!pixel.laid) continue;
            const glm::vec2 centre = first + glm::vec2(float(column), float(row)) * cell;
            // The pixel's own alpha is ignored; tint.a already includes the inherited fade.
            const engine::Color colour{pixel.colour.r * tint.r, pixel.colour.g * tint.g,
                                       pixel.colour.b * tint.b, tint.a};
            brush_->Circle(centre, cell * 0.5f, colour);
        }
}

void UiPainter::PaintWheel(const game::WheelWidget& wheel, Box box, Inherited inherited) {
    constexpr float kDegrees = 3.14159265f / 180.0f;
    const glm::vec2 centre = box.centre();
    const float radius = std::min(box.width, box.height) / 2;
    const float alpha = inherited.alpha;
    brush_->Shadow(box, radius, 22 * inherited.scale, 8 * inherited.scale, 0.25f * alpha,
                   alpha >= 0.999f);
    brush_->Circle(centre, radius, Faded(kWheelRim, alpha));
    const float inner = radius * 0.9f;
    // The sectors share the circle equally, 45 degrees each for eight. With no sectors the value
    // goes unused, as the loop does not run.
    const float width = 360.0f / float(wheel.sectors.size());
    // The window's y runs down, so a canvas angle turns the other way on screen.
    auto point = [&](float degrees, float at) {
        return centre + glm::vec2(std::cos(degrees * kDegrees), -std::sin(degrees * kDegrees)) * at;
    };
    for (std::size_t i = 0; i < wheel.sectors.size(); ++i) {
        // At angle 0 the first sector starts at the top and the rest follow clockwise: of eight,
        // the first covers 45 to 90 degrees. A growing angle turns the wheel anticlockwise on
        // screen.
        const float to = 90.0f - float(i) * width + wheel.angle;
        const float from = to - width;
        // The slice is the centre and 13 points along the arc, enough straight steps to look
        // round.
        std::vector<glm::vec2> slice{centre};
        constexpr int kSteps = 12;
        for (int s = 0; s <= kSteps; ++s) slice.push_back(point(from + width * float(s) / kSteps, inner));
        brush_->Polygon(point(from + width / 2, inner * 0.5f), slice, Faded(wheel.sectors[i], alpha));
        // Each sector draws the border at its clockwise end only, which is also where the next one
        // begins.
        brush_->Stroke({centre, point(from, inner)}, std::max(1.0f, 3 * inherited.scale),
                       Faded(engine::Color{1, 1, 1, 0.8f}, alpha));
    }
    // The hub hides the point where all the slices and borders meet.
    brush_->Circle(centre, radius * 0.14f, Faded(kWheelRim, alpha));
    brush_->Circle(centre, radius * 0.09f, Faded(engine::Color{1, 1, 1, 1}, alpha));
}

void UiPainter::PaintWheelPointer(Box box, const engine::Color& color) {
    const glm::vec2 c = box.centre();
    const float h = std::min(box.width, box.height) / 2;
    // Pointing down at the wheel's top.
    std::vector<glm::vec2> outline{{c.x - h * 0.7f, c.y - h * 0.6f},
                                   {c.x + h * 0.7f, c.y - h * 0.6f},
                                   {c.x, c.y + h}};
    // The arrow body takes the wheel rim's colour and only the alpha of the image; the image's
    // colour goes to the dot.
    brush_->Polygon(c, outline, Darker(kWheelRim.WithAlpha(color.a), 0.1f));
    brush_->Circle({c.x, c.y - h * 0.35f}, h * 0.3f, color);
}

void UiPainter::PaintBar(Box box, float fill, const engine::Color& color,
                         const engine::Color& track) {
    if (track.a > 0) brush_->Pill(box, track);
    fill = std::clamp(fill, 0.0f, 1.0f);
    // Returns before the clip is set, so every Clip here has its Unclip.
    if (fill <= 0) return;
    // The whole rounded bar cut at the fill, so its left end stays round at any amount.
    canvas_->Clip(box.x, box.y - 1, box.width * fill, box.height + 2);
    brush_->RoundedRect(box, box.height / 2, Lighter(color, 0.18f), Darker(color, 0.08f));
    Box shine{box.x + box.height * 0.4f, box.y + box.height * 0.16f,
              box.width - box.height * 0.8f, box.height * 0.26f};
    brush_->Pill(shine, engine::Color{1, 1, 1, 0.25f * color.a});
    // Must follow the last shape of the bar, or whatever is painted next would be cut at the fill
    // too.
    canvas_->Unclip();
}

void UiPainter::PaintSlider(const engine::UiSlider& slider, Box box, Inherited inherited) {
    float span = slider.maxValue() - slider.minValue();
    // A slider whose maximum is not above its minimum shows as empty and avoids a division by
    // zero. A value of 3 between 0 and 10 gives 0.3 and the label 30%.
    float ratio = span > 0 ? (slider.value() - slider.minValue()) / span : 0;
    ratio = std::clamp(ratio, 0.0f, 1.0f);
    // A faint pill two units lower acts as the bar's soft shadow.
    brush_->Pill(box.Shifted(0, 2 * inherited.scale),
                 engine::Color{0.3f, 0.2f, 0.45f, 0.12f * inherited.alpha});
    PaintBar(box, ratio, Faded(kSliderFill, inherited.alpha), Faded(kSliderTrack, inherited.alpha));
    std::string percent = std::to_string(int(std::lround(ratio * 100))) + "%";
    float size = box.height * 0.85f;
    // The percentage is centred below the slider, outside its box, so the layout has to leave room
    // there.
    canvas_->FittedText(percent, box.centre().x, box.bottom() + size * 0.95f, box.width,
                        size * 1.4f, int(size), Faded(kPercentInk, inherited.alpha));
}

void UiPainter::PaintText(const engine::UiText& text, Box box, float textScale, bool dim,
                          Inherited inherited) {
    engine::Color color = dim ? Dimmed(text.color()) : text.color();
    color = Faded(color, inherited.alpha);
    if (color.a <= 0.002f || text.text().empty()) return;
    // Rounded down to whole pixels: font size 40 at canvas scale 0.5 and object scale 0.9 gives
    // 18.
    int size = int(float(text.fontSize()) * inherited.scale * textScale);
    // Light text sits on colour or on the board: a soft drop shadow keeps it readable.
    bool shadowed = Luma(color) > 0.72f;
    // A little weaker on a button, and faded along with the text.
    engine::Color shadow = Faded(kTextShadow, inherited.alpha * (inherited.onButton ? 0.8f : 1));
    // The shadow is offset by 6 percent of the text size, 3 pixels at size 50, and at least one
    // pixel so it still shows under small text. Dark text gets a clear shadow with no offset.
    canvas_->FittedText(text.text(), box.centre().x, box.centre().y, box.width * 0.94f,
                        box.height * 1.05f, size, color,
                        shadowed ? shadow : engine::Color{0, 0, 0, 0},
                        shadowed ? std::max(1.0f, size * 0.06f) : 0);
}

// The in-game ad countdown's dial: a round face with a light track and a gold ring that runs
// down (clockwise from the top) with each second.
void UiPainter::PaintCountdownDial(Box box, float fill, const engine::Color& color) {
    const glm::vec2 centre = box.centre();
    const float radius = std::min(box.width, box.height) / 2;
    brush_->Shadow(box, radius, radius * 0.16f, radius * 0.05f, 0.35f * color.a);
    brush_->Circle(centre, radius, color);
    const float width = radius * 0.1f;
    const float ring = radius - width * 1.1f;
    constexpr float kTurn = 2 * std::numbers::pi_v<float>;
    // Angle 0 points right and angles grow clockwise, so the top is a quarter turn back.
    constexpr float kTop = -kTurn / 4;
    brush_->Arc(centre, ring, width, 0, kTurn, engine::Color{1, 1, 1, 0.18f * color.a});
    // At a fill of 0.25 the gold runs from the top to the right. The cap at 1 stops it from
    // overlapping itself, and a nearly empty ring is left out.
    if (fill > 0.001f)
        brush_->Arc(centre, ring, width, kTop, kTop + kTurn * std::min(fill, 1.0f),
                    engine::Color{1.0f, 0.78f, 0.18f, color.a});
}

}  // namespace app
