/*
 * Checks the route that runs through the pins of a board: the cell of each pin, its position in
 * space and the list of route nodes. Pins are numbered in a serpentine from the top left, 0.25
 * apart, while the nodes are stored the other way round, with the last pin first and an extra
 * lead-in point at the end. Travelling the route from percent 1.0 down to 0 therefore starts at
 * the lead-in and meets the pins in rising order. Expected positions are written out as numbers
 * and not computed with the builder's own formula.
 */
#include "game/board/level_path_builder.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/path/path.h"

namespace game {
namespace {

// Far below the 0.25 pin spacing, so it absorbs float rounding but cannot hide a pin in the wrong
// place.
constexpr float kTolerance = 1e-5f;

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, const std::string& where) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance) << where;
    EXPECT_NEAR(actual.y, expected.y, kTolerance) << where;
    EXPECT_NEAR(actual.z, expected.z, kTolerance) << where;
}

// One row of the expected table: a pin number, its cell and the centre of that cell on the x and z
// axes.
struct PinCase {
    int pin;
    int column;
    int row;  // from the bottom
    float x;
    float z;
};

// Row 2 runs left to right, row 1 back and row 0 left to right again, so pins 3 and 4 share column
// 3. With four columns the x values run from -0.5 to 0.25: column 2 sits at 0 and the board is not
// symmetric about it.
TEST(LevelPathBuilderTest, FourByThreeBoardFollowsTheSerpentinePinTable) {
    const std::vector<PinCase> table = {
        {0, 0, 2, -0.5f, 0.2f},    {1, 1, 2, -0.25f, 0.2f},  {2, 2, 2, 0.0f, 0.2f},
        {3, 3, 2, 0.25f, 0.2f},    {4, 3, 1, 0.25f, -0.05f}, {5, 2, 1, 0.0f, -0.05f},
        {6, 1, 1, -0.25f, -0.05f}, {7, 0, 1, -0.5f, -0.05f}, {8, 0, 0, -0.5f, -0.3f},
        {9, 1, 0, -0.25f, -0.3f},  {10, 2, 0, 0.0f, -0.3f},  {11, 3, 0, 0.25f, -0.3f},
    };
    LevelPathBuilder builder;
    std::vector<glm::vec3> centres = builder.PinCentres(4, 3);
    std::vector<glm::vec3> nodes = builder.Nodes(4, 3);
    ASSERT_EQ(centres.size(), 12u);
    ASSERT_EQ(nodes.size(), 13u) << "the pins and the lead-in";
    for (const PinCase& c : table) {
        const std::string where = "pin " + std::to_string(c.pin);
        EXPECT_EQ(LevelPathBuilder::CellOfPin(c.pin, 4, 3), (PixelCell{c.column, c.row})) << where;
        // centres is indexed by pin number, while the nodes below run backwards: pin 0 is
        // nodes[11] and pin 11 is nodes[0].
        ExpectNear(centres[c.pin], {c.x, 0.025f, c.z}, where);
        // The route is travelled from percent 1.0 down: pin 0 is the last node but the lead-in.
        ExpectNear(nodes[11 - c.pin], {c.x, 0.025f, c.z}, where + " as a node");
    }
    // One spacing further left than pin 0: -0.5 - 0.25 = -0.75, at the same height and z.
    ExpectNear(nodes[12], {-0.75f, 0.025f, 0.2f}, "the lead-in, left of pin 0");
}

// Smallest board that has a route: the lead-in still gives it a second node, so there is a stretch
// to travel.
TEST(LevelPathBuilderTest, OneByOneBoardIsItsPinAndTheLeadIn) {
    std::vector<glm::vec3> nodes = LevelPathBuilder().Nodes(1, 1);
    ASSERT_EQ(nodes.size(), 2u);
    ExpectNear(nodes[0], {0.0f, 0.025f, -0.1f}, "the only pin");
    ExpectNear(nodes[1], {-0.25f, 0.025f, -0.1f}, "the lead-in");
}

// An odd width has a true middle column, which lands on x = 0. The x values repeat at the turn
// (0.25 twice), since the step from pin 2 to pin 3 goes down a row and not sideways.
TEST(LevelPathBuilderTest, ThreeWideBoardCentresItsMiddleColumn) {
    std::vector<glm::vec3> centres = LevelPathBuilder().PinCentres(3, 2);
    ASSERT_EQ(centres.size(), 6u);
    // Top row left to right, then the bottom row back.
    const float expectedX[] = {-0.25f, 0.0f, 0.25f, 0.25f, 0.0f, -0.25f};
    for (int pin = 0; pin < 6; ++pin)
        EXPECT_NEAR(centres[pin].x, expectedX[pin], kTolerance) << "pin " << pin;
    EXPECT_NEAR(centres[0].z, 0.05f, kTolerance);
    EXPECT_NEAR(centres[5].z, -0.2f, kTolerance);
}

// Equal gaps matter because the route is travelled in steps of a fixed 0.25. The sizes cover a
// single row, a single column, and odd and even sides, so turns at either edge and the gap to the
// lead-in are included.
TEST(LevelPathBuilderTest, NeighbouringNodesAreOnePinApart) {
    for (auto [width, height] : {std::pair{2, 1}, {1, 3}, {4, 3}, {3, 5}, {7, 6}, {16, 16}}) {
        std::vector<glm::vec3> nodes = LevelPathBuilder().Nodes(width, height);
        ASSERT_EQ(nodes.size(), static_cast<std::size_t>(width * height + 1));
        for (std::size_t i = 1; i < nodes.size(); ++i)
            EXPECT_NEAR(glm::distance(nodes[i - 1], nodes[i]), 0.25f, kTolerance)
                << width << " x " << height << ", nodes " << i - 1 << " and " << i;
    }
}

TEST(LevelPathBuilderTest, RouteTravelledBackFromPercentOneMeetsThePinsInPinOrder) {
    LevelPathBuilder builder;
    const std::vector<glm::vec3> centres = builder.PinCentres(5, 4);
    // The same nodes that the table test checks, now turned into an engine path, to show that
    // walking by distance agrees with the pin centres.
    const engine::Path route(builder.Nodes(5, 4));

    // The start is the lead-in, one spacing before pin 0; the first step reaches pin 0.
    double percent = 1.0;
    ExpectNear(route.Evaluate(percent), builder.LeadIn(5, 4), "start");
    EXPECT_NEAR(glm::distance(route.Evaluate(percent), centres[0]), 0.25f, kTolerance);
    for (std::size_t pin = 0; pin < centres.size(); ++pin) {
        // Each step starts from the percent the previous one returned, so errors would add up
        // along the way. For 5 x 4 there are 20 steps of 0.25 on a route 5.0 long, about 0.05 of
        // percent each, which ends at 0 on the last pin.
        engine::PathTravel step = route.Travel(percent, 0.25, engine::PathDirection::Backward);
        EXPECT_NEAR(step.moved, 0.25, kTolerance) << "step to pin " << pin;
        percent = step.percent;
        ExpectNear(route.Evaluate(percent), centres[pin], "pin " + std::to_string(pin));
    }
    EXPECT_NEAR(percent, 0.0, kTolerance);
}

// The constructor argument replaces the 0.025 height seen in the other tests, and it applies to
// the lead-in as well as to the pins.
TEST(LevelPathBuilderTest, NodeHeightIsConfigurable) {
    for (const glm::vec3& node : LevelPathBuilder(0.5f).Nodes(3, 2)) EXPECT_FLOAT_EQ(node.y, 0.5f);
}

// Ten pins and the lead-in make 11 nodes. Pin 0 is therefore nodes[9], and the last pin is at the
// front, back in the left column because the second row runs right to left.
TEST(LevelPathBuilderTest, UsesTheImageSize) {
    LevelImage image{5, 2, std::vector<Rgba8>(10)};
    std::vector<glm::vec3> nodes = LevelPathBuilder().Nodes(image);
    ASSERT_EQ(nodes.size(), 11u);
    ExpectNear(nodes[9], {-0.5f, 0.025f, 0.05f}, "pin 0");
    ExpectNear(nodes.back(), {-0.75f, 0.025f, 0.05f}, "the lead-in");
    ExpectNear(nodes.front(), {-0.5f, 0.025f, -0.2f}, "last pin");
}

// Without pins there is no lead-in either: the list is empty and not a single stray point. One
// zero side is enough for that, as 0 x 4 shows.
TEST(LevelPathBuilderTest, EmptyImageHasNoRoute) {
    EXPECT_TRUE(LevelPathBuilder().Nodes(LevelImage{}).empty());
    EXPECT_TRUE(LevelPathBuilder().Nodes(0, 4).empty());
}

}  // namespace
}  // namespace game
