/*
 * Decides which record of the level in progress is used and when it reaches the store. Loading
 * parses the stored text, matches it to the current level, checks it against the board and
 * corrects the dispenser's place; a failed check ends in a fresh record. Saving first refreshes
 * _levelSaveFile from the live player and level. Loading clears noBoardInPlay_ and leaving a board
 * sets it; while it is set, a save does not overwrite a stored record of the current level.
 */
#include "game/core/level_state_manager.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <functional>

#include "engine/log/log.h"
#include "engine/path/path_follower.h"
#include "game/core/game_manager.h"
#include "game/core/level.h"
#include "game/core/level_manager.h"
#include "game/core/player_script.h"
#include "game/board/route_place.h"
#include "game/shared/tags.h"
#include "game/shared/number_text.h"

namespace game {

namespace {

// Both letter cases pass. The cast matters because isxdigit is undefined for a negative char,
// which a damaged text can contain.
bool IsRgbHex(const std::string& text) {
    if (text.size() != 6) return false;
    for (char c : text)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

int BoardPins(const Level& level) {
    return level.levelImage.width * level.levelImage.height;
}

}  // namespace

// With saving off this returns before subscribing, so neither the level state nor the player is
// followed.
void LevelStateManager::SetDefaultVariables() {
    GameManager* game = _gameManager.Get();
    if (!game || !game->enebleSaveGame) return;
    subscriptions_.Add(game->levelState.Subscribe([this](const Enums::LevelState& state) {
        if (state != Enums::LevelState::start) return;
        LevelManager* levels = _levelManager.Get();
        if (!levels) return;
        if (Level* level = levels->currentLevel())
            _levelSaveFile.levelName = level->gameObject().name();
        // This is the progression index, not the catalogue position: with 10 levels, index 13 is
        // stored as 13 although it shows entry 3, so a repeated level does not pick up the save of
        // an earlier round.
        _levelSaveFile.levelID = levels->currentLevelIndex.Value();
    }));
    if (engine::GameObject* player = scene().FindWithTag(Tags::Player))
        _playerScript = player->GetComponent<PlayerScript>();
    // The load clears noBoardInPlay_, so the flag has to be set after it.
    LoadLevelSave();
    // The launch shows the start screen: until a board is built the stored one stays as it is.
    noBoardInPlay_ = true;
}

// Only reads the store: a refused record stays there until a save or delete replaces or removes
// it.
LevelSaveFile LevelStateManager::LoadLevelSave() {
    noBoardInPlay_ = false;
    engine::PrefsStore& prefs = scene().prefs();
    if (!prefs.HasKey(StoredKeys::kLevelState.name) || !SaveEnabled()) {
        engine::Log::Info("NO save file");
        return UseFreshRecord();
    }
    const std::string storedText = StoredKeys::kLevelState.Read(prefs);
    std::optional<LevelSaveFile> stored = LevelSaveFile::FromJsonText(storedText);
    if (!stored) ReportUnreadableRecord(storedText);
    if (stored) {
        _levelSaveFile = *stored;
        const LevelManager* levels = _levelManager.Get();
        Level* current = levels ? levels->currentLevel() : nullptr;
        if (current && stored->levelID == levels->currentLevelIndex.Value()) {
            // The name catches a catalogue whose order changed under the same index. A record
            // without a name counts as a mismatch too.
            if (stored->levelName == current->gameObject().name()) {
                // A count of 0 is turned away before FitsBoard runs, so it gives a fresh record
                // without an error line.
                if (stored->itemCount != 0 && FitsBoard(*stored, BoardPins(*current))) {
                    PutDispenserBeforeFirstEmptyPin(_levelSaveFile, *current, storedText);
                    engine::Log::Info("Loading save file" + std::to_string(stored->itemCount));
                    return _levelSaveFile;
                }
            } else {
                engine::Log::Info("Level sırası değişmiş. Save silindi");
            }
        }
    }
    UseFreshRecord();
    engine::Log::Info("Loading save file" + std::to_string(_levelSaveFile.itemCount));
    return _levelSaveFile;
}

void LevelStateManager::ReportUnreadableRecord(const std::string& storedText) {
    // The record is read at launch and again when its board is built: one line says it.
    const std::size_t hash = std::hash<std::string>{}(storedText);
    // Only the last refused text is remembered, so a different unreadable text gets its own line.
    if (refusedTextHash_ == hash) return;
    refusedTextHash_ = hash;
    engine::Log::Error("The stored level state is not a level record; it is ignored");
}

bool LevelStateManager::FitsBoard(const LevelSaveFile& record, int boardPins) {
    auto reject = [&](const std::string& why) {
        engine::Log::Error("The stored level state does not fit the " +
                           std::to_string(boardPins) + "-pin board (" + why + "); it is ignored");
        return false;
    };
    // The count may equal the number of pins, a pin index may not: on a 400-pin board itemCount
    // 400 passes, while a wrong bead on pin 400 is refused and one on 399 accepted.
    if (record.itemCount < 0 || record.itemCount > boardPins)
        return reject("itemCount " + std::to_string(record.itemCount));
    // NaN compares false with both bounds and would slip through without the isfinite test.
    if (!std::isfinite(record.followerPercent) || record.followerPercent < 0 ||
        record.followerPercent > 1)
        return reject("followerPercent " + NumberText(record.followerPercent));
    if (record.wrongItems) {
        for (const auto& [pin, colour] : *record.wrongItems) {
            if (pin < 0 || pin >= boardPins) return reject("wrong bead on pin " + std::to_string(pin));
            if (!IsRgbHex(colour)) return reject("wrong bead colour \"" + colour + "\"");
        }
    }
    return true;
}

void LevelStateManager::PutDispenserBeforeFirstEmptyPin(LevelSaveFile& record,
                                                         const Level& level,
                                                         const std::string& storedText) {
    if (!level.levelSpline) return;
    const engine::Path& route = *level.levelSpline;
    // itemCount doubles as the index of the first empty pin: with 20 beads laid, pins 0 to 19 are
    // filled and pin 20 is next.
    if (RoutePlace::StandsBeforePin(route, record.followerPercent, record.itemCount)) return;
    const double stored = record.followerPercent;
    // Corrected before the repeat check below, so each load gets the right place even when the
    // line is not logged again.
    record.followerPercent = RoutePlace::PercentBeforePin(route, record.itemCount);
    // The record is read at launch and again when its board is built: one line says it.
    if (storedText == correctedText_) return;
    correctedText_ = storedText;
    engine::Log::Error("The stored level state puts the dispenser at " + NumberText(stored) +
                       ", past pin " + std::to_string(record.itemCount) +
                       " which has no bead; it stands at " + NumberText(record.followerPercent) +
                       " instead");
}

// Applies the same test as PutDispenserBeforeFirstEmptyPin, but at save time and without an error
// line.
double LevelStateManager::WaitingPlace(double livePercent, int itemCount, const Level* level) {
    // Between a step onto a pin and that pin's contact the dispenser already stands on a pin
    // without a bead; a record of that moment keeps the dispenser before it.
    if (!level || !level->levelSpline) return livePercent;
    const engine::Path& route = *level->levelSpline;
    if (RoutePlace::StandsBeforePin(route, livePercent, itemCount)) return livePercent;
    return RoutePlace::PercentBeforePin(route, itemCount);
}

void LevelStateManager::SaveLevelState() {
    const LevelManager* levels = _levelManager.Get();
    // Keeps a save made at the menu from replacing the stored board: with index 7 stored and
    // current, nothing is written. A missing, unreadable or other level's record does not stop the
    // save.
    if (noBoardInPlay_ && levels && StoredRecordIsOfLevel(levels->currentLevelIndex.Value())) {
        engine::Log::Info("No board in play: the stored level state is kept");
        return;
    }
    // Each field is refreshed only if its source exists; otherwise it keeps the value already in
    // the record.
    if (levels) _levelSaveFile.levelID = levels->currentLevelIndex.Value();
    PlayerScript* player = _playerScript.Get();
    // Must come before the route place, which WaitingPlace works out from this count.
    if (player) _levelSaveFile.itemCount = player->currentIndex;
    Level* level = levels ? levels->currentLevel() : nullptr;
    if (level) _levelSaveFile.levelName = level->gameObject().name();
    if (engine::PathFollower* follower = player ? player->follower() : nullptr)
        _levelSaveFile.followerPercent =
            WaitingPlace(follower->percent(), _levelSaveFile.itemCount, level);

    engine::PrefsStore& prefs = scene().prefs();
    StoredKeys::kLevelState.Write(prefs, _levelSaveFile.ToJsonText());
    prefs.Save();
    engine::Log::Info("Save Completed: " + NumberText(_levelSaveFile.followerPercent));
}

// Compares the index alone; the level name and the fit to the board are left to LoadLevelSave.
bool LevelStateManager::StoredRecordIsOfLevel(int levelIndex) {
    engine::PrefsStore& prefs = scene().prefs();
    if (!prefs.HasKey(StoredKeys::kLevelState.name)) return false;
    std::optional<LevelSaveFile> stored =
        LevelSaveFile::FromJsonText(StoredKeys::kLevelState.Read(prefs));
    return stored && stored->levelID == levelIndex;
}

void LevelStateManager::DeleteLevelState() {
    scene().prefs().DeleteKey(StoredKeys::kLevelState.name);
    _levelSaveFile.itemCount = 0;
    _levelSaveFile.followerPercent = 0;
}

// Unlike DeleteLevelState, this leaves the store alone and drops the wrong beads as well.
void LevelStateManager::ForgetBoard() {
    _levelSaveFile = LevelSaveFile{};
    noBoardInPlay_ = true;
}

// The map is created before the possible delete and survives it, so the write after it has a map
// to go to. A second colour on the same pin replaces the first.
void LevelStateManager::AddWrongItem(int level, int index, const engine::Color& color) {
    if (!_levelSaveFile.wrongItems) _levelSaveFile.wrongItems.emplace();
    if (_levelSaveFile.levelID != level) DeleteLevelState();
    (*_levelSaveFile.wrongItems)[index] = color.ToHexRgb();
    engine::Log::Info("Added wrong item");
}

// A pin without an entry is ignored. Removing the last entry leaves an empty map, not an absent
// one.
void LevelStateManager::RemoveWrongItem(int index) {
    if (_levelSaveFile.wrongItems) _levelSaveFile.wrongItems->erase(index);
}

// The return to the foreground also arrives here, with paused false, and saves nothing. The save
// switch is tested here and in OnAppQuit, because SaveLevelState does not test it.
void LevelStateManager::OnAppPause(bool paused) {
    engine::Log::Info("App paused");
    if (!paused || !SaveEnabled()) return;
    engine::Log::Info("Save Levelstate");
    SaveLevelState();
    engine::Log::Info("Save to disk");
}

void LevelStateManager::OnAppQuit() {
    if (SaveEnabled()) SaveLevelState();
}

bool LevelStateManager::SaveEnabled() const {
    const GameManager* game = _gameManager.Get();
    return game && game->enebleSaveGame;
}

// The caller gets a copy; changing it does not alter _levelSaveFile.
LevelSaveFile LevelStateManager::UseFreshRecord() {
    _levelSaveFile = LevelSaveFile{};
    return _levelSaveFile;
}

}  // namespace game
