/*
 * Pins the catalogue of stored keys: the text each is stored under, the value read when nothing is
 * stored, and that a write lands under that text. Each table test fills a fresh in-memory store,
 * reading a key before writing it so that the fallback is seen first. The remaining tests cover a
 * fallback given by the caller, the tie between one fallback and a pool's name, and the uniqueness
 * of the texts.
 */
#include "game/shared/stored_keys.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/shared/pools.h"

using namespace game;

// The stored texts are what players' stores already hold: a changed text loses their progress.
TEST(StoredKeysTest, IntKeysKeepTheirTextsAndFallbacks) {
    struct Case {
        const StoredInt& key;
        const char* text;
        int fallback;
    };
    const Case cases[] = {
        {StoredKeys::kLevel, "Level", 0},          {StoredKeys::kSound, "sound", 1},
        {StoredKeys::kHaptic, "haptic", 1},        {StoredKeys::kOpenCount, "OpenCount", 0},
        {StoredKeys::kHealth, "Health", 3},
        {StoredKeys::kRemainingSpin, "RemainingSpin", 7},
        {StoredKeys::kSymbols, "symbols", 0},
    };
    // The store starts empty and lives only for this test, so the first Read of each key has to
    // give its fallback.
    engine::PrefsStore prefs = engine::PrefsStore::InMemory();
    for (const Case& c : cases) {
        EXPECT_EQ(c.key.name, c.text);
        EXPECT_EQ(c.key.Read(prefs), c.fallback) << c.text;
        // 42 differs from every fallback in the table, and the -1 given to GetInt below would come
        // back if the key had written under another text.
        c.key.Write(prefs, 42);
        EXPECT_EQ(prefs.GetInt(c.text, -1), 42) << c.text;
        EXPECT_EQ(c.key.Read(prefs), 42) << c.text;
    }
}

TEST(StoredKeysTest, TextKeysKeepTheirTextsAndFallbacks) {
    struct Case {
        const StoredText& key;
        const char* text;
        const char* fallback;
    };
    // The fallbacks are compared character for character, so a change to the level list or to a
    // date's format fails here.
    const Case cases[] = {
        {StoredKeys::kActiveHama, "ActiveHama", "Pin"},
        {StoredKeys::kEconomy, "Economy", ""},
        {StoredKeys::kLevelState, "LevelState", ""},
        {StoredKeys::kOwnedItems, "OwnedItems", "1"},
        {StoredKeys::kLockedLevels, "LockedLevels",
         "1,3,6,10,11,15,18,21,23,25,27,29,33,36,38,41,45,47"},
        {StoredKeys::kCompletedLevels, "CompletedLevels", ""},
        {StoredKeys::kLastDailyReward, "LastDailyReward", "0001-01-01 00:00:00"},
        {StoredKeys::kLastSpin, "LastSpin", "0001-01-01 00:00:00"},
        {StoredKeys::kDownloadedItems, "DownloadedItems", ""},
    };
    engine::PrefsStore prefs = engine::PrefsStore::InMemory();
    for (const Case& c : cases) {
        EXPECT_EQ(c.key.name, c.text);
        EXPECT_EQ(c.key.Read(prefs), c.fallback) << c.text;
        // This check has to stand between Read and Write: after the write the key exists anyway.
        EXPECT_FALSE(prefs.HasKey(c.text)) << "reading must not store " << c.text;
        c.key.Write(prefs, "[1,2]");
        EXPECT_EQ(prefs.GetString(c.text), "[1,2]") << c.text;
    }
}

TEST(StoredKeysTest, TunedFallbackReplacesTheCataloguedOne) {
    engine::PrefsStore prefs = engine::PrefsStore::InMemory();
    // The caller's 5 wins over the catalogued 3 while nothing is stored. Once 2 is written, the
    // stored value wins over both.
    EXPECT_EQ(StoredKeys::kHealth.Read(prefs, 5), 5);
    StoredKeys::kHealth.Write(prefs, 2);
    EXPECT_EQ(StoredKeys::kHealth.Read(prefs, 5), 2);
}

TEST(StoredKeysTest, ActiveShapeFallbackIsThePinPoolName) {
    // The fallback is a plain text while the pool's name comes from the enum, so renaming one
    // without the other fails here.
    EXPECT_EQ(StoredKeys::kActiveHama.fallback, ToString(Pools::Pin));
}

TEST(StoredKeysTest, NoTwoKeysShareAText) {
    // The list is kept by hand: a new key is checked for a clash only once it is added here.
    const std::string_view names[] = {
        StoredKeys::kLevel.name,      StoredKeys::kSound.name,   StoredKeys::kHaptic.name,
        StoredKeys::kOpenCount.name,  StoredKeys::kHealth.name,  StoredKeys::kActiveHama.name,
        StoredKeys::kEconomy.name,    StoredKeys::kLevelState.name,
        StoredKeys::kOwnedItems.name,
        StoredKeys::kLockedLevels.name, StoredKeys::kCompletedLevels.name,
        StoredKeys::kLastDailyReward.name, StoredKeys::kLastSpin.name,
        StoredKeys::kRemainingSpin.name,
        StoredKeys::kDownloadedItems.name,
        StoredKeys::kSymbols.name,
    };
    // A set drops repeats, so two keys with one text would make it smaller than the list of 16.
    std::set<std::string_view> distinct(std::begin(names), std::end(names));
    EXPECT_EQ(distinct.size(), std::size(names));
}
