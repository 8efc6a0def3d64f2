#pragma once
// What a front-end (the window, the scripted player, the headless runner) reads of the game
// while it plays, and the few requests of the flow a runner may make in a player's place: the
// level's state and stage, the dispenser's count of beads, the wallet, the board's pins and
// colour buttons as the pointer reaches them, and the iron's drag. Every answer is read off the
// live scene when asked; a piece that is gone answers empty.

#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/present/color.h"
#include "game/shared/enums.h"
#include "game/view/screen_controls.h"
#include "game/view/screen_fields.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {

class GameScene;
class Level;

class GameView {
public:
    struct LevelShown {
        std::string name;
        int stage = 1;
        int totalPins = 0;
    };
    // The dispenser's count of the board played.
    struct PlayerCount {
        int health = 0;
        int beadsLaid = 0;
        int wrongBeads = 0;
        int combo = 0;
    };
    // A bead laid on the board and the colour its pin wants (empty when either is gone).
    struct LaidBead {
        std::optional<engine::Color> colour, pinColour;
    };
    // World units the iron moves for a drag across the whole screen, and up it.
    struct IronDrag {
        float acrossScreen = 0, upScreen = 0;
    };

    explicit GameView(GameScene& game) : game_(game), controls_(game) {}

    engine::Scene& scene() const;
    const ScreenControls& controls() const { return controls_; }
    ScreenFields screen() const;

    // The level flow.
    bool flowPresent() const;
    std::optional<Enums::LevelState> levelState() const;
    std::optional<int> levelIndex() const;
    std::optional<int> realLevel() const;
    std::optional<LevelShown> level() const;
    std::string levelName() const;
    std::optional<PlayerCount> player() const;
    // The beads laid so far, the first first.
    std::vector<LaidBead> laidBeads() const;
    // Each currency by its name, in the wallet's order.
    std::vector<std::pair<std::string, int>> currencies() const;
    int stars() const;
    // The match the stage's text shows ("N% MATCH"); 0 when never shown.
    int shownMatchPercent() const;
    // The level-complete panel's fill is still climbing (its controls change until it is done).
    bool completionFillClimbing() const;

    // The daily reward: its state ("open", "claimed", "closed") and its countdown's text.
    struct DailyReading {
        std::string state;
        std::string countdown;
    };
    std::optional<DailyReading> dailyReward() const;
    // The fortune wheel: its angle in degrees, its state ("idle", "spinning", "pulsing"), the
    // spins left today and the prize line.
    struct WheelReading {
        float angle = 0;
        std::string state;
        int spinsLeft = 0;
        std::string prize;
    };
    std::optional<WheelReading> wheel() const;

    // The board.
    // The pin the guide cone marks; null without a cone or a board.
    engine::GameObject* MarkedPin() const;
    // The pin by its place in the board's order; null past the end.
    engine::GameObject* PinAt(int index) const;
    int colourButtonCount() const;
    bool ColourButtonShown(int index) const;
    int colourButtonsShown() const;
    // The shown colour button of the pin's colour; -1 when none is.
    int ColourButtonFor(const engine::GameObject& pin) const;
    glm::vec2 ColourButtonPoint(int index) const;
    glm::vec2 ScreenPointOf(const glm::vec3& world) const;

    // The ironing stage.
    std::optional<glm::vec3> ironPosition() const;
    std::optional<IronDrag> ironDrag() const;
    // The nearest bead of the board not yet pressed (its trigger still on), by x and z.
    std::optional<glm::vec3> NearestUnpressedBead(const glm::vec3& from) const;

    // Requests of the flow, for when the screen has no control to press for them.
    void StartGame() const;
    void StartLevel(int index) const;
    void StartNextLevel() const;
    void Restart() const;
    void TakeSecondChance() const;
    void SeedColourChoice(std::uint32_t seed) const;

private:
    Level* currentLevel() const;

    GameScene& game_;
    ScreenControls controls_;
};

}  // namespace game
