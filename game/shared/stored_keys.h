#pragma once
// Every key the game keeps in the preferences store, with its type and the value a reader gets
// while the key is absent. Readers and writers go through these entries, never a literal: the
// texts are what players' stores already hold, so they never change.
//
// A new stored key: add an entry here (its text, type and fallback), a line in the table of
// tests/game/shared/stored_keys_test.cpp, and read and write it only through the entry.

#include <string>
#include <string_view>

#include "engine/storage/prefs_store.h"

namespace game {

// A whole-number key.
struct StoredInt {
    std::string_view name;
    int fallback;

    int Read(const engine::PrefsStore& prefs) const { return prefs.GetInt(name, fallback); }
    // For a key whose fallback is a tuning value of its reader.
    int Read(const engine::PrefsStore& prefs, int tunedFallback) const {
        return prefs.GetInt(name, tunedFallback);
    }
    void Write(engine::PrefsStore& prefs, int value) const { prefs.SetInt(name, value); }
};

// A text key (names and JSON records).
struct StoredText {
    std::string_view name;
    std::string_view fallback;

    std::string Read(const engine::PrefsStore& prefs) const {
        return prefs.GetString(name, fallback);
    }
    // For a key whose fallback is a tuning value of its reader.
    std::string Read(const engine::PrefsStore& prefs, std::string_view tunedFallback) const {
        return prefs.GetString(name, tunedFallback);
    }
    void Write(engine::PrefsStore& prefs, std::string_view value) const {
        prefs.SetString(name, value);
    }
};

struct StoredKeys {
    // The catalogue level the player is on (LevelManager writes it; the event hub reads it).
    static constexpr StoredInt kLevel{"Level", 0};
    // Settings toggles, 1 = on.
    static constexpr StoredInt kSound{"sound", 1};
    static constexpr StoredInt kHaptic{"haptic", 1};
    // Launches so far, this one included.
    static constexpr StoredInt kOpenCount{"OpenCount", 0};
    // The active bead shape, by its pool name ("Pin" is the Pools::Pin name).
    static constexpr StoredText kActiveHama{"ActiveHama", "Pin"};
    // The player's health; the player script's defaultHealth (this fallback unless tuned).
    static constexpr StoredInt kHealth{"Health", 3};
    // The currency amounts as a JSON array of integers, one per coin type.
    static constexpr StoredText kEconomy{"Economy", ""};
    // The level in progress as a compact JSON record (LevelSaveFile); absent when none.
    static constexpr StoredText kLevelState{"LevelState", ""};
    // The store's owned product ids, in order of acquisition, joined by "," (product 1 at first).
    static constexpr StoredText kOwnedItems{"OwnedItems", "1"};
    // The level list's locked and passed level indices, joined by "," (LevelsTabUI). The locked
    // list's fallback is the list's default locked levels (this one unless tuned); passes are
    // kept in the order passed, repeats and all.
    static constexpr StoredText kLockedLevels{"LockedLevels",
                                              "1,3,6,10,11,15,18,21,23,25,27,29,33,36,38,41,45,47"};
    static constexpr StoredText kCompletedLevels{"CompletedLevels", ""};
    // The local date-time of the last daily reward claimed, and of the last pause or quit with
    // the fortune wheel's spins left then, in LocalDate's fixed form (its minimum when absent).
    static constexpr StoredText kLastDailyReward{"LastDailyReward", "0001-01-01 00:00:00"};
    static constexpr StoredText kLastSpin{"LastSpin", "0001-01-01 00:00:00"};
    static constexpr StoredInt kRemainingSpin{"RemainingSpin", 7};
    // The promoted games whose video is on the device, in order of download, as a compact JSON
    // array (CrossPromoManager); empty when none was ever stored.
    static constexpr StoredText kDownloadedItems{"DownloadedItems", ""};
    // The colour-blind symbols on the colour buttons, pins and beads, 1 = on (off at first).
    static constexpr StoredInt kSymbols{"symbols", 0};
};

}  // namespace game
