#pragma once
// Frames the board that is shown: places the main camera (straight down, perspective) so that
// the pegboard plate fills the board area of the screen layout (its width less the side margins,
// or its height for a tall board), centred in it; lays out the shown colour buttons as a centred
// row at their place on the screen, sized by the screen whatever the camera's height (their root
// is moved and scaled, the finger under it with them, their colliders by the scale); and sizes
// the iron and the paper to the board, with their slides and the iron's tutorial sweep (the iron
// rests over the board's near edge and sweeps within the bounds that keep its sole over the
// plate).
//
// It frames when told a board was shown or rebuilt (Frame) and again whenever the screen size,
// the shown board or the set of shown buttons changes (checked every late frame).

#include <glm/glm.hpp>
#include <vector>

#include "engine/present/animator.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "game/board/board_geometry.h"

namespace engine {
class Camera;
class VirtualCamera;
}

namespace game {

class LevelManager;

class BoardFraming : public engine::Component {
public:
    // The plate's top face, which is what is framed.
    static constexpr float kPlateTop = 0.0f;
    // The iron's and the paper's heights above the board.
    static constexpr float kIronRestHeight = 0.4f;
    static constexpr float kPaperHeight = 0.15f;
    // The plate the props were first drawn for (16 x 16 pins): the iron grows beyond it only.
    static constexpr float kReferencePlateSide = 4.25f;
    // The paper overlaps the plate by this much on every side.
    static constexpr float kPaperOverlap = BoardGeometry::kPinSpacing;
    static constexpr double kPaperSlideSeconds = 0.8;
    static constexpr double kIronSweepSeconds = 1.0;
    static constexpr float kBurstHeight = 1.0f;

    // The marker's half size, per unit of the camera's height over the plate: well under what one
    // step of the fitting's lens moves the border by.
    static constexpr float kReferenceHalfSizePerDistance = 1e-4f;

    engine::ComponentRef<engine::Camera> camera;
    engine::ComponentRef<engine::VirtualCamera> virtualCamera;
    engine::ObjectRef referenceMarker;
    engine::ObjectRef buttonsRoot;
    std::vector<engine::ObjectRef> buttons;
    // A button's side in its root's space.
    float buttonSize = 0.36f;
    engine::ObjectRef iron;
    glm::vec3 ironSize{0.6f, 0.25f, 0.35f};
    engine::ComponentRef<engine::Animator> ironAnimator;
    engine::ObjectRef paper;
    float paperSide = 4.4f;
    engine::ComponentRef<engine::Animator> paperAnimator;
    // The level-complete burst, played over the middle of the board.
    engine::ObjectRef levelCompleteBurst;
    engine::ComponentRef<LevelManager> _levelManager;

    // Frames a board of width x height pins at the current screen size.
    void Frame(int width, int height);
    // On the start screen the board is framed smaller, leaving room under it for the title;
    // takes effect at the next framing.
    void SetStartScreen(bool startScreen) { startScreen_ = startScreen; }
    bool startScreen() const { return startScreen_; }
    // Frames the board of the level on show (the last framed board when none is shown).
    void FrameShownBoard();
    void OnLateFrame() override;

    // Where the paper rests on the board and where it waits off the screen, for the last frame.
    glm::vec3 paperOnBoard() const { return paperOnBoard_; }
    glm::vec3 paperAway() const { return paperAway_; }
    glm::vec3 ironRest() const { return ironRest_; }

private:
    struct Framed {
        int screenWidth = 0, screenHeight = 0;
        int boardWidth = 0, boardHeight = 0;
        std::vector<bool> shownButtons;
        bool startScreen = false;
        float fieldOfView = 0, orthographicSize = 0;
        bool operator==(const Framed&) const = default;
    };

    Framed Current(int boardWidth, int boardHeight) const;
    void PlaceCamera(engine::Camera& view, const BoardGeometry& board) const;
    void PlaceButtons(const engine::Camera& view) const;
    void PlaceReference(const engine::Camera& view) const;
    void SizeIron(const BoardGeometry& board);
    void SizePaper(const engine::Camera& view, const BoardGeometry& board);
    // The world point on the plane at height y seen at the screen point (in pixels).
    static glm::vec3 WorldAt(const engine::Camera& view, glm::vec2 pixel, float y);
    // World units per screen pixel on the plane at height y.
    static float WorldPerPixel(const engine::Camera& view, float y);

    bool startScreen_ = false;
    Framed framed_;
    glm::vec3 paperOnBoard_{0, kPaperHeight, 0};
    glm::vec3 paperAway_{0, kPaperHeight, 0};
    glm::vec3 ironRest_{0, kIronRestHeight, 0};
};

}  // namespace game
