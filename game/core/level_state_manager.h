#pragma once
// Keeps the record of the level being played so that a board interrupted by the app going away
// can be rebuilt bead by bead. The record is written to the store when the app is paused or
// quits, and read back when a board is built; a stored record that does not fit the board being
// built (more beads than pins, wrong beads off the board, a colour that is not RRGGBB, a route
// place off the route) is treated as no save; one whose dispenser stands past the first pin
// without a bead has its dispenser put back before that pin. Found by lookup on first access
// (never registered at creation); the flow's managers it reads are wired by the scene builder.

#include <cstddef>
#include <optional>
#include <string>

#include "engine/present/color.h"
#include "engine/reactive/subscription_bag.h"
#include "engine/scene/object_ref.h"
#include "game/core/level_save_file.h"
#include "game/shared/singleton.h"
#include "game/shared/stored_keys.h"

namespace game {

class GameManager;
class Level;
class LevelManager;
class PlayerScript;

class LevelStateManager : public Singleton<LevelStateManager> {
public:
    using LevelSaveFile = game::LevelSaveFile;

    engine::ComponentRef<PlayerScript> _playerScript;
    LevelSaveFile _levelSaveFile;
    engine::ComponentRef<GameManager> _gameManager;
    engine::ComponentRef<LevelManager> _levelManager;

    // The own creation step only: the base registration is left to the lookup.
    void OnCreate() override { SetDefaultVariables(); }
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;
    // With the save switched on: follows the level state, finds the placement controller and
    // reads the stored record.
    void SetDefaultVariables();

    // The stored record when it belongs to the current level (same index and level name, at
    // least one bead laid) and fits its board; otherwise a fresh record. It becomes the current
    // record.
    LevelSaveFile LoadLevelSave();
    // Writes where the play stands (level, beads laid, route place) to the store and saves it.
    void SaveLevelState();
    void FileSaving() { SaveLevelState(); }
    // Forgets the stored record (no explicit save); the current record's bead count and route
    // place drop to 0, its wrong beads stay.
    void DeleteLevelState();
    // The board in play is left: the record in memory starts afresh, so that a save written
    // before the next board is built holds nothing of the old one. A level left for the menu
    // keeps its stored record until it is built again, and comes back as it was stored.
    void ForgetBoard();
    // Records the colour of a wrong bead laid on a pin of this level.
    void AddWrongItem(int level, int index, const engine::Color& color);
    void RemoveWrongItem(int index);

    bool isSaveExist() const { return _levelSaveFile.itemCount != 0; }

private:
    LevelSaveFile UseFreshRecord();
    // The game's save switch (enebleSaveGame); off without the game manager.
    bool SaveEnabled() const;
    // Whether the stored record, if readable, is of the level at levelIndex.
    bool StoredRecordIsOfLevel(int levelIndex);
    // One error line for an unreadable stored record, however often the same text is read.
    void ReportUnreadableRecord(const std::string& storedText);
    static bool FitsBoard(const LevelSaveFile& record, int boardPins);
    // A stored dispenser place past the first pin without a bead is put back before that pin,
    // with an error line, so that the restored board can be finished.
    void PutDispenserBeforeFirstEmptyPin(LevelSaveFile& record, const Level& level,
                                         const std::string& storedText);
    // The route place to store for a dispenser at livePercent with itemCount beads laid: the
    // live place, unless it is past the first pin without a bead.
    static double WaitingPlace(double livePercent, int itemCount, const Level* level);

    // The stored text whose dispenser place was last put right.
    std::string correctedText_;
    std::optional<std::size_t> refusedTextHash_;
    // Set at launch and when a board is left, cleared when the next one is built.
    bool noBoardInPlay_ = false;
    engine::SubscriptionBag subscriptions_;
};

}  // namespace game
