/*
 * Checks that a table filled with pins gives back the colour of the pin below a position, and
 * nothing where no pin stands. Pins are placed by column and row, and their greys serve as
 * identities: the colour found tells which pin was matched. One test walks through small layouts,
 * the other refills a table that held a whole board.
 */
#include "game/view/pin_colour_table.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "game/board/board_geometry.h"

namespace {

using game::PinColourTable;
using game::WorldPicture;

constexpr float kSpacing = game::BoardGeometry::kPinSpacing;

engine::Color Grey(int level) { return engine::Color::FromBytes(level, level, level, 255); }

WorldPicture::Pin PinAt(float column, float row, int grey) {
    return {glm::vec3(column * kSpacing, 0.025f, row * kSpacing - 0.3f), Grey(grey), false};
}

// Copies the colour out, so the result does not depend on the table's storage and a miss compares
// equal to nullopt.
std::optional<engine::Color> Found(const PinColourTable& table, const glm::vec3& at) {
    const engine::Color* colour = table.Find(at);
    return colour ? std::optional(*colour) : std::nullopt;
}

// A bead resting on its pin stands over its centre.
glm::vec3 BeadOn(const WorldPicture::Pin& pin) { return pin.position + glm::vec3(0, 0.1f, 0); }

TEST(PinColourTableTest, ABeadFindsThePinItRestsOnTheFirstOfTwoInOneCellAndNoneOffTheBoard) {
    struct Case {
        const char* what;
        std::vector<WorldPicture::Pin> pins;
        glm::vec3 asked;
        std::optional<int> found;
    };
    const auto corner = PinAt(-3, -7, 30);
    // A grid spanning both pins would need about 5001 by 4001 cells, some 20 million, for two
    // entries.
    const auto far = PinAt(5000, 4000, 50);
    const std::vector<Case> cases = {
        {"no pins", {}, glm::vec3(0), std::nullopt},
        {"one pin", {PinAt(0, 0, 10)}, BeadOn(PinAt(0, 0, 10)), 10},
        {"between two pins", {PinAt(0, 0, 10), PinAt(2, 0, 20)}, PinAt(1, 0, 0).position,
         std::nullopt},
        {"beside the board", {PinAt(0, 0, 10), PinAt(1, 0, 20)}, PinAt(-1, 0, 0).position,
         std::nullopt},
        {"two pins in one cell: the first", {PinAt(1, 1, 10), PinAt(1, 1, 20)},
         BeadOn(PinAt(1, 1, 0)), 10},
        {"below and left of the origin", {corner, PinAt(2, 2, 40)}, BeadOn(corner), 30},
        {"pins scattered far apart", {PinAt(0, 0, 10), far}, BeadOn(far), 50},
        {"pins scattered far apart, off them", {PinAt(0, 0, 10), far}, PinAt(1, 0, 0).position,
         std::nullopt},
    };
    for (const Case& c : cases) {
        PinColourTable table;
        table.Fill(c.pins);
        const auto found = Found(table, c.asked);
        // Once both are known to agree on having a value, finding one makes it valid to read the
        // other.
        ASSERT_EQ(found.has_value(), c.found.has_value()) << c.what;
        if (found) {
            EXPECT_EQ(*found, Grey(*c.found)) << c.what;
        }
    }
}

TEST(PinColourTableTest, AFillForgetsTheLastFramesPinsOnAWholeBoard) {
    std::vector<WorldPicture::Pin> board;
    // Greys repeat after 251 pins, but neighbours differ by 1 along a row and by 128 between rows,
    // so a lookup one cell off gives a wrong colour.
    for (int row = 0; row < 128; ++row)
        for (int column = 0; column < 128; ++column)
            board.push_back(PinAt(float(column - 64), float(row), (row * 128 + column) % 251));
    PinColourTable table;
    table.Fill(board);
    for (const auto& pin : board) ASSERT_EQ(Found(table, BeadOn(pin)), pin.colour);

    table.Fill({PinAt(0, 0, 7)});
    // The old board had grey 64 at this spot, so 7 must come from the new fill.
    EXPECT_EQ(Found(table, BeadOn(PinAt(0, 0, 0))), Grey(7));
    EXPECT_EQ(Found(table, BeadOn(board.back())), std::nullopt) << "a pin of the frame before";
}

}  // namespace
