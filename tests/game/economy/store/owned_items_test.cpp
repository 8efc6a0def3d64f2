/*
 * Pins down how an owned list passes between its stored text and a vector of ints. Parse keeps
 * order and repeats and drops a bad piece with an error line, and Join writes a form that Parse
 * reads back unchanged. The tests that look at errors install a log capture first and uninstall it
 * at the end.
 */
#include "game/economy/store/owned_items.h"

#include <gtest/gtest.h>

#include "engine/log/log.h"

namespace {

using game::OwnedItems;

TEST(OwnedItemsTest, ReadsTheCommaListInOrderWithRepeats) {
    auto log = engine::LogCapture::Install();
    EXPECT_EQ(OwnedItems::Parse("1"), std::vector<int>{1});
    EXPECT_EQ(OwnedItems::Parse("1,4,2,4"), (std::vector<int>{1, 4, 2, 4}));
    // Both ends of a 32-bit int still parse; one step past either end is skipped in the cases
    // below.
    EXPECT_EQ(OwnedItems::Parse("-3,2147483647,-2147483648"),
              (std::vector<int>{-3, 2147483647, -2147483648}));
    EXPECT_TRUE(log->Texts(engine::LogLevel::Error).empty());
    log->Uninstall();
}

TEST(OwnedItemsTest, PiecesThatAreNotDecimalIntsAreSkippedWithOneErrorLineEach) {
    struct Case {
        const char* stored;
        std::vector<int> ids;
        std::size_t skipped;
    };
    // An empty text still counts as one piece, so it costs an error line, and a single space or
    // plus sign is enough to lose a piece.
    const Case cases[] = {
        {"", {}, 1},
        {"1,,4", {1, 4}, 1},
        {"1,x,4", {1, 4}, 1},
        {"1,4x", {1}, 1},
        {"1, 4", {1}, 1},
        {"+4,1", {1}, 1},
        {"1,2147483648", {1}, 1},
        {"1,-2147483649,99999999999999999999", {1}, 2},
        {"1,0x4,4.0,3", {1, 3}, 2},
    };
    for (const Case& c : cases) {
        auto log = engine::LogCapture::Install();
        EXPECT_EQ(OwnedItems::Parse(c.stored), c.ids) << c.stored;
        std::vector<std::string> errors = log->Texts(engine::LogLevel::Error);
        EXPECT_EQ(errors.size(), c.skipped) << c.stored;
        for (const std::string& line : errors)
            EXPECT_EQ(line.rfind("OwnedItems: ", 0), 0u) << line;
        log->Uninstall();
    }
}

TEST(OwnedItemsTest, JoinsWithCommasAndNoSpaces) {
    EXPECT_EQ(OwnedItems::Join({1, 4, 2}), "1,4,2");
    EXPECT_EQ(OwnedItems::Join({1}), "1");
    EXPECT_EQ(OwnedItems::Parse(OwnedItems::Join({1, 4, 4, 6})), (std::vector<int>{1, 4, 4, 6}));
}

}  // namespace
