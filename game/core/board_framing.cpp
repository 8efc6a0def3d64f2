#include "game/core/board_framing.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "engine/space/camera.h"
#include "engine/space/virtual_camera.h"
#include "game/core/ironing_step.h"
#include "game/core/level.h"
#include "game/core/level_manager.h"
#include "game/shared/screen_layout.h"

namespace game {

namespace {

namespace layout = ScreenLayout;

constexpr float kAreaWidth = 1.0f - 2.0f * layout::kBoardSideMargin;
// The camera never sees less far than this, so a big board stays inside its depth range.
constexpr float kMinFarClip = 100.0f;

engine::AnimationClip Slide(const glm::vec3& from, const glm::vec3& to, double seconds,
                            engine::Ease ease) {
    engine::AnimationClip clip;
    clip.tracks.push_back(engine::AnimationTrack::Tween(engine::TrackProperty::LocalPosition, from,
                                                        to, seconds, ease));
    return clip;
}

}  // namespace

void BoardFraming::Frame(int width, int height) {
    engine::Camera* view = camera.Get();
    if (!view || width < 1 || height < 1) return;
    const BoardGeometry board(width, height);
    PlaceCamera(*view, board);
    PlaceButtons(*view);
    PlaceReference(*view);
    SizeIron(board);
    SizePaper(*view, board);
    if (engine::GameObject* burst = levelCompleteBurst.Get())
        burst->transform().SetPosition(board.PinAreaCentre(kBurstHeight));
    framed_ = Current(width, height);
}

void BoardFraming::FrameShownBoard() {
    const LevelManager* levels = _levelManager.Get();
    const Level* level = levels ? levels->currentLevel() : nullptr;
    if (level && level->gameObject().activeSelf())
        Frame(level->levelImage.width, level->levelImage.height);
    else if (framed_.boardWidth > 0)
        Frame(framed_.boardWidth, framed_.boardHeight);
}

void BoardFraming::OnLateFrame() {
    const LevelManager* levels = _levelManager.Get();
    const Level* level = levels ? levels->currentLevel() : nullptr;
    const bool shown = level && level->gameObject().activeSelf();
    const int width = shown ? level->levelImage.width : framed_.boardWidth;
    const int height = shown ? level->levelImage.height : framed_.boardHeight;
    if (Current(width, height) != framed_) Frame(width, height);
}

BoardFraming::Framed BoardFraming::Current(int boardWidth, int boardHeight) const {
    Framed now;
    now.screenWidth = input().screenWidth();
    now.screenHeight = input().screenHeight();
    now.boardWidth = boardWidth;
    now.boardHeight = boardHeight;
    now.startScreen = startScreen_;
    if (const engine::Camera* view = camera.Get()) {
        now.fieldOfView = view->fieldOfView;
        now.orthographicSize = view->orthographicSize;
    }
    for (const engine::ObjectRef& button : buttons)
        now.shownButtons.push_back(button && button->activeSelf());
    return now;
}

void BoardFraming::PlaceCamera(engine::Camera& view, const BoardGeometry& board) const {
    // Looking straight down, a plane at distance d shows 2 d tan(half angle) across the view.
    const glm::vec2 half = view.viewHalfExtents();
    const glm::vec3 plate = board.PlateExtent();
    // The board area in viewport units (0..1 from the lower left).
    const float screenHeight = static_cast<float>(view.pixelHeight());
    if (screenHeight <= 0) return;
    const layout::Frame frame =
        layout::FrameOf(static_cast<float>(view.pixelWidth()), screenHeight);
    const float low =
        frame.YFromTop(startScreen_ ? layout::kStartBoardAreaBottom : layout::kBoardAreaBottom) /
        screenHeight;
    const float high = frame.YFromTop(layout::kBoardAreaTop) / screenHeight;
    const float areaHeight = high - low;
    const float distance = std::max(plate.x / (kAreaWidth * 2.0f * half.x),
                                    plate.z / (areaHeight * 2.0f * half.y));
    const glm::vec3 centre = board.PinAreaCentre(kPlateTop);
    // The view's middle sits above the area's middle by the gap between them.
    const float shiftZ = (0.5f - (low + high) / 2.0f) * 2.0f * distance * half.y;
    view.transform().SetPosition({centre.x, kPlateTop + distance, centre.z + shiftZ});
    view.farClip = std::max(kMinFarClip, 4.0f * distance);
    // The virtual camera puts its place on the main camera every late frame: it goes there too.
    if (engine::VirtualCamera* driver = virtualCamera.Get()) {
        driver->transform().SetPositionAndRotation(view.transform().position(),
                                                   view.transform().rotation());
        driver->lens.farClip = view.farClip;
    }
}

void BoardFraming::PlaceReference(const engine::Camera& view) const {
    engine::GameObject* marker = referenceMarker.Get();
    const float width = static_cast<float>(view.pixelWidth());
    const float height = static_cast<float>(view.pixelHeight());
    if (!marker || width <= 0 || height <= 0) return;
    const layout::Frame frame = layout::FrameOf(width, height);
    const float areaMiddle =
        (frame.YFromTop(layout::kBoardAreaTop) + frame.YFromTop(layout::kBoardAreaBottom)) / 2;
    marker->transform().SetPosition(WorldAt(view, {width, areaMiddle}, kPlateTop));
    const float distance = view.transform().position().y - kPlateTop;
    marker->transform().SetLocalScale(glm::vec3(2 * kReferenceHalfSizePerDistance * distance));
}

void BoardFraming::PlaceButtons(const engine::Camera& view) const {
    engine::GameObject* root = buttonsRoot.Get();
    const float width = static_cast<float>(view.pixelWidth());
    const float height = static_cast<float>(view.pixelHeight());
    if (!root || width <= 0 || height <= 0 || buttonSize <= 0) return;
    std::vector<engine::GameObject*> shown;
    for (const engine::ObjectRef& button : buttons)
        if (button && button->activeSelf()) shown.push_back(button.Get());
    const layout::Frame frame = layout::FrameOf(width, height);
    float buttonPixels = std::min(layout::kButtonWidthOfScreenWidth * frame.width,
                                  layout::kButtonWidthOfScreenHeight * frame.height);
    float gapPixels = layout::kButtonGapOfScreenWidth * width;
    // A full row of eight keeps inside the board's side margins: buttons and gaps shrink alike.
    const float count = static_cast<float>(std::max<std::size_t>(shown.size(), 1));
    const float rowPixels = count * buttonPixels + (count - 1) * gapPixels;
    const float roomPixels = (1 - 2 * layout::kBoardSideMargin) * width;
    if (rowPixels > roomPixels) {
        buttonPixels *= roomPixels / rowPixels;
        gapPixels *= roomPixels / rowPixels;
    }
    const glm::vec2 rowCentre{width / 2.0f, frame.YFromTop(layout::kButtonRowCentre)};
    const float rootY = root->transform().position().y;
    const float scale = buttonPixels * WorldPerPixel(view, rootY) / buttonSize;

    // The finger hangs under the root, so it moves and grows with the row.
    root->transform().SetPosition(WorldAt(view, rowCentre, rootY));
    root->transform().SetLocalScale(glm::vec3(scale));

    // In the root's space a button is buttonSize wide; the gap keeps its share of the screen.
    const float pitch = buttonSize * (buttonPixels + gapPixels) / buttonPixels;
    const float first = -pitch * static_cast<float>(shown.size() - 1) / 2.0f;
    for (std::size_t k = 0; k < shown.size(); ++k) {
        glm::vec3 local = shown[k]->transform().localPosition();
        shown[k]->transform().SetLocalPosition(
            {first + pitch * static_cast<float>(k), local.y, local.z});
    }
}

void BoardFraming::SizeIron(const BoardGeometry& board) {
    engine::GameObject* ironObject = iron.Get();
    if (!ironObject) return;
    const glm::vec3 plate = board.PlateExtent();
    const float grow = std::max(1.0f, std::max(plate.x, plate.z) / kReferencePlateSide);
    // The sole grows over the board; its height stays, so the sweep passes over the beads.
    ironObject->transform().SetLocalScale({grow, 1.0f, grow});
    const glm::vec2 soleHalf = glm::vec2(ironSize.x, ironSize.z) * grow / 2.0f;
    const IroningStep::Bounds bounds =
        IroningStep::IronBounds(board.width(), board.height(), soleHalf);
    // At rest the iron waits over the board's near edge, in the middle, its sole over the plate.
    const glm::vec3 centre = board.PinAreaCentre(kIronRestHeight);
    ironRest_ = {centre.x, kIronRestHeight, bounds.low.y};
    if (!ironObject->activeSelf()) ironObject->transform().SetPosition(ironRest_);

    engine::Animator* animator = ironAnimator.Get();
    if (!animator) return;
    // The tutorial sweeps the iron from one side of the plate to the other and back, its sole
    // kept over the plate as the drag keeps it.
    const glm::vec3 left{bounds.low.x, kIronRestHeight, centre.z};
    const glm::vec3 right{bounds.high.x, kIronRestHeight, centre.z};
    engine::AnimationClip sweep;
    engine::AnimationTrack track = engine::AnimationTrack::Tween(
        engine::TrackProperty::LocalPosition, left, right, kIronSweepSeconds,
        engine::Ease::InOutSine);
    track.Then(left, kIronSweepSeconds, engine::Ease::InOutSine);
    sweep.tracks.push_back(track);
    sweep.loop = true;
    animator->AddState(IroningStep::kIronTutorialState, sweep);
}

void BoardFraming::SizePaper(const engine::Camera& view, const BoardGeometry& board) {
    engine::GameObject* sheet = paper.Get();
    if (!sheet || paperSide <= 0) return;
    const glm::vec3 plate = board.PlateExtent();
    const glm::vec2 covered{plate.x + 2.0f * kPaperOverlap, plate.z + 2.0f * kPaperOverlap};
    sheet->transform().SetLocalScale({covered.x / paperSide, covered.y / paperSide, 1.0f});
    paperOnBoard_ = board.PinAreaCentre(kPaperHeight);
    // Off the screen beyond its top edge, by the paper's half depth and a little more.
    const glm::vec2 topCentre{static_cast<float>(view.pixelWidth()) / 2.0f,
                              static_cast<float>(view.pixelHeight())};
    const float topZ = WorldAt(view, topCentre, kPaperHeight).z;
    paperAway_ = {paperOnBoard_.x, kPaperHeight, topZ + covered.y / 2.0f + kPaperOverlap};
    if (!sheet->activeSelf()) sheet->transform().SetPosition(paperAway_);

    engine::Animator* animator = paperAnimator.Get();
    if (!animator) return;
    animator->AddState("MovePaper",
                       Slide(paperAway_, paperOnBoard_, kPaperSlideSeconds, engine::Ease::OutQuad));
    animator->AddState("MoveBack",
                       Slide(paperOnBoard_, paperAway_, kPaperSlideSeconds, engine::Ease::InQuad));
}

glm::vec3 BoardFraming::WorldAt(const engine::Camera& view, glm::vec2 pixel, float y) {
    engine::Ray ray = view.ScreenPointToRay(pixel);
    const float along = ray.direction().y != 0 ? (y - ray.origin().y) / ray.direction().y : 0;
    return ray.GetPoint(along);
}

float BoardFraming::WorldPerPixel(const engine::Camera& view, float y) {
    const float width = static_cast<float>(view.pixelWidth());
    const glm::vec3 left = WorldAt(view, {0, 0}, y);
    const glm::vec3 right = WorldAt(view, {width, 0}, y);
    return width > 0 ? (right.x - left.x) / width : 0;
}

}  // namespace game
