#pragma once
// What a front-end (the window, the scripted player, the headless runner) reads of the game
// while it plays, and the few requests of the flow a runner may make in a player's place: the
// level's state and stage, the dispenser's count of beads, the wallet, the board's pins and
// colour buttons as the pointer reaches them, and the iron's drag. Every answer is read off the
// live scene when asked; a piece that is gone answers empty.

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/present/color.h"
#include "engine/reactive/subscription.h"
#include "game/shared/enums.h"
#include "game/view/mood_view.h"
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
    // One button of the level list: its level index, whether it is on screen (the list shown
    // and the button scrolled into its window), and its lock and completion marks as shown.
    struct LevelListButton {
        int index = 0;
        bool shown = false;
        bool locked = false;
        bool completed = false;
    };
    // The special offer's panel: whether it is shown, the store entry it presents and whether
    // its buy control works.
    struct OfferShown {
        bool shown = false;
        std::string item;
        bool buyEnabled = false;
    };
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
        // The bead's shape (its pool's name).
        std::string shape;
    };
    // World units the iron moves for a drag across the whole screen, and up it.
    struct IronDrag {
        float acrossScreen = 0, upScreen = 0;
    };

    // The bead store: the shapes owned (pool names, in the store's order) and the one laid now.
    struct StoreShapes {
        std::vector<std::string> owned;
        std::string active;
    };
    // The flying chest: its state ("hidden", "flying", "frozen", "rewarded"), whether the chest
    // is shown, its canvas point and the game time since its flight began.
    struct ChestShown {
        std::string state;
        bool shown = false;
        glm::vec2 position{0};
        double flightElapsed = 0;
    };
    // The level bonus meter: where its cursor stands on the bar (offset from the bar's centre),
    // whether it swings, and the labels it sets.
    struct BonusMeter {
        bool shown = false;
        bool swinging = false;
        float cursorX = 0;
        std::string claimText, starCount;
    };

    explicit GameView(GameScene& game) : game_(game), controls_(game) {}

    engine::Scene& scene() const;
    // The level list's buttons in level order; empty without a list.
    std::vector<LevelListButton> levelList() const;
    // The level list's scroll offset in canvas units (0: the first row at the top).
    float levelListScroll() const;
    std::optional<OfferShown> offer() const;
    const ScreenControls& controls() const { return controls_; }
    ScreenFields screen() const;

    // The level flow.
    bool flowPresent() const;
    std::optional<Enums::LevelState> levelState() const;
    // Calls seen with the level state now and then with each change as it happens: a frame may
    // pass through more than one (a declined second chance fails the level and restarts it at
    // once). Empty while the scene has no flow.
    [[nodiscard]] engine::Subscription WatchLevelState(
        std::function<void(Enums::LevelState)> seen) const;
    std::optional<int> levelIndex() const;
    std::optional<int> realLevel() const;
    std::optional<LevelShown> level() const;
    std::string levelName() const;
    std::optional<PlayerCount> player() const;
    // The beads laid so far, the first first.
    std::vector<LaidBead> laidBeads() const;
    // Each currency by its name, in the wallet's order.
    std::vector<std::pair<std::string, int>> currencies() const;
    std::optional<StoreShapes> storeShapes() const;
    std::optional<ChestShown> chest() const;
    int stars() const;
    // The match the stage's text shows ("N% MATCH"); 0 when never shown.
    int shownMatchPercent() const;
    // The level-complete panel's fill is still climbing (its controls change until it is done).
    bool completionFillClimbing() const;

    std::optional<BonusMeter> bonusMeter() const;
    // The web addresses the link controls asked the platform to open, when the platform only
    // records them (headless runs and tests); empty otherwise.
    std::vector<std::string> openedAddresses() const;
    // The colour mood in force (see MoodView).
    std::optional<MoodView::Mood> mood() const;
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
    // The MREC panel: whether its frame is shown, and the idle time it has counted.
    struct MrecReading {
        bool shown = false;
        float idleSeconds = 0;
    };
    std::optional<MrecReading> mrec() const;
    // The virtual joystick: whether it is shown (the developer setting), whether a touch holds
    // it, its direction, and in screen pixels its base's and handle's centres, the base's rest
    // place and its radius.
    struct JoystickReading {
        bool shown = false;
        bool touching = false;
        glm::vec2 direction{0};
        glm::vec2 base{0}, handle{0}, rest{0};
        float radius = 0;
    };
    std::optional<JoystickReading> joystick() const;
    // The in-game ad countdown: whether one runs (or its ad is pending), whether its dial is
    // shown and the seconds on it, the quiet time in force.
    struct AdCountdownReading {
        bool counting = false;
        bool shown = false;
        std::string seconds;
        int interval = 0;
    };
    std::optional<AdCountdownReading> adCountdown() const;
    // The audio logo ad: whether its SDK has started (the logo unit is made), whether a spot is
    // loaded and whether one plays, with its logo's place and size (screen points from the top
    // left) and how far it has played; the spots played so far and the interval in force.
    struct AudioAdReading {
        bool started = false;
        bool available = false;
        bool playing = false;
        int logoX = 0, logoY = 0, logoSize = 0;
        double elapsed = 0;
        double length = 0;
        std::uint64_t spotsPlayed = 0;
        int interval = 0;
    };
    std::optional<AudioAdReading> audioAd() const;
    // The board guides: the pin lit ahead of the dispenser (its place in the board's order, -1
    // for none), the first level's hint, whether the dispenser steps on its own (key X), the
    // finger's spot (shown while the finger is down, its place in canvas units), the press
    // bursts out of their pool, and the developers' automatic play panel when it is built.
    struct GuidesReading {
        int litPin = -1;
        int litPins = 0;
        bool hintShown = false;
        // The first level's tutorial arrows over the colour buttons still shown.
        int arrowsShown = 0;
        bool autoMove = false;
        bool fingerSpotShown = false;
        glm::vec2 fingerSpot{0, 0};
        int pressBurstsOut = 0;
        bool autoPlayPanel = false;
        bool autoPlaying = false;
        std::string autoPlayRemaining;
    };
    GuidesReading guides() const;

    // The services: whether the game counts as online, and the tracking-consent step's result
    // (empty while it is not over); nothing when the service is not in the scene.
    std::optional<bool> online() const;
    std::optional<std::optional<bool>> trackingConsent() const;
    // The cross-promotion panel: whether its card shows, whether its video plays, the video
    // file's name (in the data folder's promo/ folder), the promoted game's name, its index
    // among the games downloaded and how many there are.
    struct PromoReading {
        bool shown = false;
        bool playing = false;
        std::string video;
        std::string game;
        int index = -1;
        int downloaded = 0;
    };
    std::optional<PromoReading> promo() const;
    // Remote configuration: the remote values as the analytics SDKs hand them out (each of the
    // keys the game reads, empty when not set), what they put in force in the ads, and the A/B
    // variant's name.
    struct RemoteReading {
        std::vector<std::pair<std::string, std::optional<std::string>>> values;
        int adsShownInterval = 0;
        bool inGameAdsEnabled = false;
        std::optional<int> inAdsInterval;
        bool enableAudioAds = false;
        std::optional<int> audioAdsInterval;
        std::string abName;
    };
    std::optional<RemoteReading> remoteConfig() const;
    // The colour-blind symbols: whether they are on, and the symbol of each colour button shown
    // (its name, in the buttons' order), whether on or off.
    struct SymbolsReading {
        bool on = false;
        std::vector<std::string> buttons;
    };
    std::optional<SymbolsReading> symbols() const;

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
    // The second chance's "NO THANKS": the level starts again.
    void DeclineSecondChance() const;
    void SeedColourChoice(std::uint32_t seed) const;

    // The player's own pictures made levels: the level index of the first, none while there is
    // none; the "My pictures" control's label.
    std::optional<int> firstPictureLevel() const;
    std::string myPicturesLabel() const;
    // The level of a picture just made a level from the ADD PICTURE panel, for the front-end
    // to rebuild the game with and start; none otherwise.
    std::optional<int> pictureLevelToOpen() const;
    // The level-complete panel's replay: whether it plays, the beads the board shows while it
    // does, and the beads noted for the level played.
    struct BoardReplayReading {
        bool playing = false;
        std::optional<int> visibleBeads;
        std::size_t notedBeads = 0;
    };
    std::optional<BoardReplayReading> boardReplay() const;

private:
    Level* currentLevel() const;

    GameScene& game_;
    ScreenControls controls_;
};

}  // namespace game
