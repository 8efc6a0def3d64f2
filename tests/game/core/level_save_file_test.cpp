/*
 * Checks the text form of a saved level: ToJsonText must give an exact string, and FromJsonText
 * must give back an equal record or nothing at all. Missing members fall back to the fresh values,
 * while members of a wrong type, oversized records and deeply nested text are refused as a whole.
 */
#include "game/core/level_save_file.h"

#include <gtest/gtest.h>

#include <string>

#include "game/board/level_catalogue_file.h"

using game::LevelSaveFile;

TEST(LevelSaveFile, FreshRecordIsWrittenCompactlyInDeclarationOrder) {
    EXPECT_EQ(
        LevelSaveFile{}.ToJsonText(),
        R"({"levelID":0,"wrongItems":null,"followerPercent":1.0,"itemCount":0,"levelName":null})");
}

TEST(LevelSaveFile, RecordWithWrongBeadsReadsBackUnchanged) {
    LevelSaveFile record;
    record.levelID = 7;
    // The keys are inserted out of order to show that pins are written in number order: 3 comes
    // before 12, where sorting them as text would put "12" first.
    record.wrongItems = std::map<int, std::string>{{12, "FF0000"}, {3, "00FF00"}};
    record.followerPercent = 0.375;
    record.itemCount = 20;
    record.levelName = "Level_Heart";
    std::string text = record.ToJsonText();
    EXPECT_EQ(text, R"({"levelID":7,"wrongItems":{"3":"00FF00","12":"FF0000"},)"
                    R"("followerPercent":0.375,"itemCount":20,"levelName":"Level_Heart"})");

    std::optional<LevelSaveFile> read = LevelSaveFile::FromJsonText(text);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->levelID, 7);
    EXPECT_EQ(read->wrongItems, record.wrongItems);
    EXPECT_DOUBLE_EQ(read->followerPercent, 0.375);
    EXPECT_EQ(read->itemCount, 20);
    EXPECT_EQ(read->levelName, "Level_Heart");
}

TEST(LevelSaveFile, MissingMembersKeepTheFreshValues) {
    std::optional<LevelSaveFile> read = LevelSaveFile::FromJsonText(R"({"itemCount":4})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->itemCount, 4);
    EXPECT_DOUBLE_EQ(read->followerPercent, 1.0);
    EXPECT_FALSE(read->wrongItems);
    EXPECT_FALSE(read->levelName);
}

// The first three texts are no JSON object; the others each have one member of a wrong kind. A
// count of 1.5 is refused, not cut to 1.
TEST(LevelSaveFile, TextThatIsNoRecordIsRefused) {
    for (const char* text : {
             "",
             "not json",
             "[1,2]",
             R"({"levelID":"7"})",
             R"({"itemCount":1.5})",
             R"({"followerPercent":"half"})",
             R"({"wrongItems":{"x":"FF0000"}})",
             R"({"wrongItems":{"3":255}})",
             R"({"wrongItems":[1]})",
             R"({"levelName":3})",
         }) {
        EXPECT_FALSE(LevelSaveFile::FromJsonText(text)) << text;
    }
}

std::string RecordWithWrongBeads(int count, const std::string& levelName) {
    LevelSaveFile record;
    record.itemCount = count;
    record.levelName = levelName;
    // Gives the optional an empty map; the loop below dereferences it, which needs a value even
    // when count is 0.
    record.wrongItems.emplace();
    for (int pin = 0; pin < count; ++pin) (*record.wrongItems)[pin] = "FF0000";
    return record.ToJsonText();
}

// A full board of wrong beads with a 1000-letter name must still be read, so the size limit may
// not be set too tight.
TEST(LevelSaveFile, RecordLargerThanAnyBoardCouldHoldIsRefused) {
    constexpr int kLargestBoardPins =
        game::LevelCatalogueFile::kMaxSide * game::LevelCatalogueFile::kMaxSide;
    std::optional<LevelSaveFile> largest =
        LevelSaveFile::FromJsonText(RecordWithWrongBeads(kLargestBoardPins, std::string(1000, 'L')));
    ASSERT_TRUE(largest);
    EXPECT_EQ(largest->wrongItems->size(), static_cast<std::size_t>(kLargestBoardPins));

    // Far more wrong beads than any board has pins: read at every launch and every board build.
    EXPECT_FALSE(LevelSaveFile::FromJsonText(RecordWithWrongBeads(5000, "Level_Star")));
}

TEST(LevelSaveFile, DeeplyNestedTextIsRefused) {
    // The brackets balance, so this is well-formed JSON. What it tries is the depth: a parser that
    // recurses per bracket could run out of stack.
    const std::string deep = R"({"levelID":0,"itemCount":1,"k":)" + std::string(100000, '[') +
                             std::string(100000, ']') + "}";
    EXPECT_FALSE(LevelSaveFile::FromJsonText(deep));
}
