#include "game/view/pin_colour_table.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace {

using game::PinColourTable;

engine::Color Grey(int level) { return engine::Color::FromBytes(level, level, level, 255); }

std::optional<engine::Color> Found(const PinColourTable& table, PinColourTable::Cell cell) {
    const engine::Color* colour = table.Find(cell);
    return colour ? std::optional(*colour) : std::nullopt;
}

TEST(PinColourTableTest, FindsWhatWasAddedKeepsTheFirstColourOfACellAndMissesTheRest) {
    struct Case {
        const char* what;
        std::vector<std::pair<PinColourTable::Cell, int>> added;
        PinColourTable::Cell asked;
        std::optional<int> found;
    };
    const std::int64_t negative = (std::int64_t{-3} << 32) ^ (std::int64_t{-7} & 0xffffffff);
    const std::vector<Case> cases = {
        {"an empty table", {}, 0, std::nullopt},
        {"one pin", {{5, 10}}, 5, 10},
        {"a cell no pin stands in", {{5, 10}, {6, 20}}, 7, std::nullopt},
        {"two pins in one cell: the first", {{5, 10}, {5, 20}}, 5, 10},
        {"negative coordinates", {{negative, 30}, {1, 40}}, negative, 30},
    };
    for (const Case& c : cases) {
        PinColourTable table;
        table.Reset(c.added.size());
        for (const auto& [cell, level] : c.added) table.Add(cell, Grey(level));
        const auto found = Found(table, c.asked);
        ASSERT_EQ(found.has_value(), c.found.has_value()) << c.what;
        if (found) {
            EXPECT_EQ(*found, Grey(*c.found)) << c.what;
        }
    }
}

TEST(PinColourTableTest, AResetForgetsTheLastFramesPinsAndMoreThanTheRoomAskedForStillFit) {
    PinColourTable table;
    table.Reset(4);
    for (int cell = 0; cell < 1000; ++cell) table.Add(cell * 7919, Grey(cell % 256));
    EXPECT_EQ(table.size(), 1000u);
    for (int cell = 0; cell < 1000; ++cell)
        ASSERT_EQ(Found(table, cell * 7919), Grey(cell % 256)) << cell;

    table.Reset(1000);
    EXPECT_EQ(table.size(), 0u);
    EXPECT_EQ(Found(table, 7919), std::nullopt) << "a pin of the frame before";
    table.Add(7919, Grey(1));
    EXPECT_EQ(Found(table, 7919), Grey(1));
    EXPECT_EQ(Found(table, 2 * 7919), std::nullopt);
}

}  // namespace
