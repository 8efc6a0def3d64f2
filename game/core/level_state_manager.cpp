#include "game/core/level_state_manager.h"

#include "engine/log/log.h"
#include "game/core/game_manager.h"
#include "game/core/level.h"
#include "game/core/level_manager.h"

namespace game {

LevelSaveFile LevelStateManager::LoadLevelSave() {
    engine::PrefsStore& prefs = scene().prefs();
    if (!prefs.HasKey(StoredKeys::kLevelState.name) || !GameManager::Instance().enebleSaveGame) {
        engine::Log::Info("NO save file");
        return UseFreshRecord();
    }
    std::optional<LevelSaveFile> stored = LevelSaveFile::FromJsonText(StoredKeys::kLevelState.Read(prefs));
    if (stored) {
        _levelSaveFile = *stored;
        LevelManager& levels = LevelManager::Instance();
        Level* current = levels.currentLevel();
        if (current && stored->levelID == levels.currentLevelIndex.Value()) {
            if (stored->levelName == current->gameObject().name()) {
                if (stored->itemCount != 0) {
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

void LevelStateManager::DeleteLevelState() {
    scene().prefs().DeleteKey(StoredKeys::kLevelState.name);
    _levelSaveFile.itemCount = 0;
    _levelSaveFile.followerPercent = 0;
}

LevelSaveFile LevelStateManager::UseFreshRecord() {
    _levelSaveFile = LevelSaveFile{};
    return _levelSaveFile;
}

}  // namespace game
