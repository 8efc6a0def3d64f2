#pragma once
// Keeps the record of the level being played so that a board interrupted by the app going away
// can be rebuilt bead by bead. Found by lookup on first access (never registered at creation).

#include "engine/scene/object_ref.h"
#include "game/core/level_save_file.h"
#include "game/shared/singleton.h"
#include "game/shared/stored_keys.h"

namespace game {

class PlayerScript;

class LevelStateManager : public Singleton<LevelStateManager> {
public:
    using LevelSaveFile = game::LevelSaveFile;

    engine::ComponentRef<PlayerScript> _playerScript;
    LevelSaveFile _levelSaveFile;

    // Registered only through a lookup.
    void OnCreate() override {}

    // The stored record when it belongs to the current level (same index and level name, at
    // least one bead laid); otherwise a fresh record. It becomes the current record.
    LevelSaveFile LoadLevelSave();
    // Forgets the stored record (no explicit save); the current record's bead count and route
    // place drop to 0.
    void DeleteLevelState();

    bool isSaveExist() const { return _levelSaveFile.itemCount != 0; }

private:
    LevelSaveFile UseFreshRecord();
};

}  // namespace game
