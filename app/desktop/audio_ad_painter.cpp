#include "app/desktop/audio_ad_painter.h"

#include <cmath>
#include <numbers>

#include "app/common/ad_stand_ins.h"
#include "app/common/replay_actions.h"
#include "app/desktop/icon_painter.h"
#include "engine/present/audio_output.h"
#include "engine/scene/scene.h"
#include "game/shared/sound_clips.h"
#include "sdk/audio_ads/local_audio_ads.h"

namespace app {

namespace {

const engine::Color kBadge{0.16f, 0.12f, 0.24f, 0.94f};
const engine::Color kRing{1.0f, 0.78f, 0.18f, 1};
const engine::Color kTrack{1, 1, 1, 0.22f};
const engine::Color kBars{1, 1, 1, 0.95f};

std::optional<sdk::AudioSpot> SpotPlaying(engine::Scene& scene) {
    auto standIn = AdStandIns::Audio(scene);
    if (!standIn) return std::nullopt;
    return standIn->spot();
}

}  // namespace

// Both axes scale by the window's height, which keeps the logo square. In a window 1080 high a
// size of 80 becomes 90 pixels and an offset of 20 becomes 22.5.
Box AudioAdPainter::LogoBox(const sdk::AudioSpot& spot, int height) {
    const float point = float(height) / 960.0f;
    const float size = float(spot.logo.size) * point;
    // Only the top-left anchor is placed for now; the game asks for no other.
    return {float(spot.logo.xOffset) * point, float(spot.logo.yOffset) * point, size, size};
}

void AudioAdPainter::Paint(engine::Scene& scene, SdlCanvas& canvas, int height) {
    std::optional<sdk::AudioSpot> spot = SpotPlaying(scene);
    if (!spot) return;
    ShapeBrush brush(canvas);
    PaintLogo(*spot, brush, height);
    canvas.Flush();
}

// A dark round badge with three sound bars moving to the spot, ringed by how far it has played.
void AudioAdPainter::PaintLogo(const sdk::AudioSpot& spot, ShapeBrush& brush, int height) {
    const Box box = LogoBox(spot, height);
    const glm::vec2 centre = box.centre();
    const float radius = box.width / 2;
    brush.Shadow(box, radius, radius * 0.3f, radius * 0.08f, 0.3f);
    brush.Circle(centre, radius, kBadge);
    const float ringWidth = std::max(2.0f, radius * 0.12f);
    const float ringRadius = radius - ringWidth;
    constexpr float kTop = -std::numbers::pi_v<float> / 2;
    brush.Arc(centre, ringRadius, ringWidth, 0, 2 * std::numbers::pi_v<float>, kTrack);
    // Capped at 1 so that a spot running over its length does not draw past a full circle. A spot
    // without a length shows a full ring, which also avoids dividing by zero.
    const float played = spot.length > 0 ? float(std::min(spot.elapsed / spot.length, 1.0)) : 1;
    if (played > 0)
        brush.Arc(centre, ringRadius, ringWidth, kTop, kTop + 2 * std::numbers::pi_v<float> * played,
                  kRing);
    const float barWidth = radius * 0.2f;
    for (int i = 0; i < 3; ++i) {
        // The swing runs from 0 to 1 about 1.4 times a second of the spot's time. The 2.1 radian
        // step, about a third of a turn, keeps the three bars out of phase. Bar heights therefore
        // range from 0.35 to 0.9 of the radius.
        const float swing = 0.5f + 0.5f * float(std::sin(spot.elapsed * 9.0 + i * 2.1));
        const float barHeight = radius * (0.35f + 0.55f * swing);
        // The bars sit at -1, 0 and 1 steps from the centre, and half a width is taken off because
        // the box wants its left edge.
        const float x = centre.x + (float(i) - 1) * barWidth * 1.6f - barWidth / 2;
        brush.RoundedRect({x, centre.y - barHeight / 2, barWidth, barHeight}, barWidth / 2, kBars);
    }
}

bool AudioAdPainter::TakePress(engine::Scene& scene, glm::vec2 window, int height) {
    auto standIn = AdStandIns::Audio(scene);
    if (!standIn || !standIn->spot()) return false;
    const Box box = LogoBox(*standIn->spot(), height);
    const glm::vec2 offset = window - box.centre();
    // Compares squared distances, a quarter of the squared width being the squared radius. The
    // corners of the box lie outside the round badge, so a press there is left for the game.
    if (offset.x * offset.x + offset.y * offset.y > box.width * box.width / 4) return false;
    scene.GetSystem<ReplayActions>().Note(ReplayActions::kClickLogo);
    standIn->ClickLogo();
    return true;
}

void AudioAdPainter::Hear(engine::Scene& scene, engine::AudioOutput& output) {
    std::optional<sdk::AudioSpot> spot = SpotPlaying(scene);
    if (!spot || spot->serial == heardSpot_) return;
    heardSpot_ = spot->serial;
    engine::SoundPlay play;
    // Adding the serial gives each spot a source id of its own above the base.
    play.source = kSpotSource + spot->serial;
    play.clip = std::string(game::SoundClips::kAudioSpot.name);
    play.length = game::SoundClips::kAudioSpot.seconds;
    output.Play(play);
}

}  // namespace app
