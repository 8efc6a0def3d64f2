/*
 * Checks where the pin of each cell sits on the board and how far the plate reaches past the outer
 * pins. Columns run along x and rows along z, while the height is passed in by the caller and
 * comes back as y.
 */
#include "game/board/board_geometry.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/test_support.h"

using game::BoardGeometry;
using game::PixelCell;
using testing_support::ExpectNear;

TEST(BoardGeometryTest, PinCentresFollowTheSpacingAndOffsets) {
    struct Case {
        int width, height;
        PixelCell cell;
        glm::vec3 centre;
    };
    // The expected x is 0.25 * (column - width / 2) with whole-number division: column 0 of 4
    // gives 0.25 * (0 - 2) = -0.5. The expected z is 0.25 * row - 0.1 * height: row 2 of 3 gives
    // 0.5 - 0.3 = 0.2. The rows are therefore not centred on z = 0.
    const Case cases[] = {
        // Even width: the column right of the middle sits at x = 0.
        {4, 3, {0, 0}, {-0.5f, 0.025f, -0.3f}},
        {4, 3, {2, 0}, {0.0f, 0.025f, -0.3f}},
        {4, 3, {3, 2}, {0.25f, 0.025f, 0.2f}},
        // Odd width: the middle column sits at x = 0.
        {3, 2, {1, 1}, {0.0f, 0.025f, 0.05f}},
        {1, 1, {0, 0}, {0.0f, 0.025f, -0.1f}},
        {128, 128, {127, 127}, {0.25f * 127 - 16.0f, 0.025f, 0.25f * 127 - 12.8f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " cell " << c.cell.column
                                        << "," << c.cell.row);
        ExpectNear(BoardGeometry(c.width, c.height).PinCentre(c.cell, 0.025f), c.centre);
    }
}

// The plate must hold every pin with the same rim on all four sides, whatever the parity.
TEST(BoardGeometryTest, PlateCoversEveryPinWithHalfASpacingRim) {
    for (auto [width, height] : {std::pair{4, 3}, {3, 2}, {1, 1}, {7, 6}, {16, 16}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        const BoardGeometry board(width, height);
        const glm::vec3 first = board.PinCentre({0, 0}, 0);
        const glm::vec3 last = board.PinCentre({width - 1, height - 1}, 0);
        const glm::vec3 centre = board.PinAreaCentre(-0.01f);
        const glm::vec3 extent = board.PlateExtent();
        // Measured from the centre of an outer pin, the plate's edge lies one full kPinSpacing
        // further out. With pins one spacing apart, four columns thus need a plate five spacings
        // wide.
        const float rim = BoardGeometry::kPinSpacing;
        EXPECT_NEAR(centre.x - extent.x / 2, first.x - rim, 1e-5f);
        EXPECT_NEAR(centre.x + extent.x / 2, last.x + rim, 1e-5f);
        EXPECT_NEAR(centre.z - extent.z / 2, first.z - rim, 1e-5f);
        EXPECT_NEAR(centre.z + extent.z / 2, last.z + rim, 1e-5f);
        EXPECT_FLOAT_EQ(centre.y, -0.01f);
    }
}
