#pragma once
// One entry of the level catalogue: a pixel image, the dispenser's route over its board and the
// parent of the board's pins. Starting the level builds the pegboard: every pixel becomes a pin
// coloured like it, laid out in serpentine pin order (the top row first, even walked rows left
// to right, odd ones right to left), and the image's colours go onto the colour buttons in the
// order the walk meets them. Beads of an in-progress save of this level are put back on their
// pins. The level also begins the ironing stage.
//
// Board geometry (the board lies in the x-z plane, y up): the pin of column c and image row y
// (0 = bottom) sits at x = 0.25 c - 0.25 (w div 2), y = 0.025, z = 0.25 y - h / 10, turned -90
// degrees about x; a restored bead sits on its pin at height 0.1, turned +90 degrees about x.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

#include "engine/path/path.h"
#include "engine/present/color.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "game/board/level_image.h"

namespace game {

class GameManager;
class LevelManager;
class LevelStateManager;
class PlayerScript;
struct LevelSaveFile;

class Level : public engine::Component {
public:
    static constexpr float kRestoredBeadHeight = 0.1f;

    std::shared_ptr<engine::Path> levelSpline;
    engine::ObjectRef pinParent;
    LevelImage levelImage;
    engine::ComponentRef<PlayerScript> _playerScript;
    // Wired by the scene builder.
    engine::ComponentRef<GameManager> _gameManager;
    engine::ComponentRef<LevelManager> _levelManager;
    engine::ComponentRef<LevelStateManager> _levelStateManager;
    // 1 = bead stage, 2 = ironing stage.
    int currentStage = 1;

    // The pins standing under pinParent: width x height of the image after a build, 0 after
    // ClearLevel.
    int totalPins() const;

    void OnCreate() override { SetDefaultVariables(); }
    void OnFrame() override;
    void SetDefaultVariables();

    void StartLevel();
    // The dispenser's drawn parts and the guide cone: shown from the level's start until its end,
    // so that no dispenser stands without a board.
    void ShowDispenser(bool shown);
    void GenerateLevel(bool useSaveFile);
    void ClearLevel();
    void EndLevel();
    void StartIronStage();
    // The image's distinct colours, column by column (left to right), each column bottom-up.
    std::vector<engine::Color> GetLevelColors() const;
    // Merges the meshes of the board's pins into the catalogue's back-pin object (developer key).
    void CombineBackMeshes();

    // Where the pin of a cell stands.
    glm::vec3 PinPosition(PixelCell cell) const;
    static glm::quat PinRotation();
    static glm::quat BeadRotation();

private:
    struct BuiltPin {
        engine::GameObject* pin;
        engine::Color colour;
    };

    engine::GameObject* PlacePin(PixelCell cell, const engine::Color& colour);
    void RestoreBead(int pinIndex, BuiltPin pin, const LevelSaveFile& save);
    void PlaceDispenser(double percent);
    // The placement's counts and stacks and the save's record in memory start afresh.
    void ForgetBoardBookkeeping();
    void ShowColourButtons(const std::vector<engine::Color>& colours);
};

}  // namespace game
