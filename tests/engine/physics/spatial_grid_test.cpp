/*
 * Checks the grid that narrows down which items a box or a ray could meet. Items are inserted by
 * id with their bounds, then queries collect ids through a callback. A box query returns what
 * shares its cells, whereas a ray walk reports items in order along the ray and lets the callback
 * shorten it.
 */
#include "engine/physics/spatial_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace engine;

namespace {

std::vector<int> Found(SpatialGrid& grid, const Bounds& where) {
    std::vector<int> found;
    grid.Query(where, [&](int id) { found.push_back(id); });
    // Sorting makes the visiting order irrelevant but keeps duplicates, so an item reported twice
    // still fails a test.
    std::sort(found.begin(), found.end());
    return found;
}

Bounds Around(glm::vec3 center, float half) {
    return Bounds{center, glm::vec3(half)};
}

}  // namespace

TEST(SpatialGrid, QueryFindsItemsInTouchedCellsOnceEach) {
    SpatialGrid grid(1.0f);
    grid.Insert(0, Around({0.5f, 0.5f, 0.5f}, 0.1f));
    grid.Insert(1, Around({0, 0, 0}, 0.6f));  // spans eight cells
    grid.Insert(2, Around({-7.5f, 0.5f, 3.5f}, 0.1f));
    // Item 0 spans 0.4 to 0.6 and the query 0.15 to 0.25: they share a cell without overlapping,
    // so results are candidates, not exact hits.
    EXPECT_EQ(Found(grid, Around({0.2f, 0.2f, 0.2f}, 0.05f)), (std::vector<int>{0, 1}));
    // Cells must be rounded down, not towards zero, or -0.5 would fall into cell 0 and find item
    // 0.
    EXPECT_EQ(Found(grid, Around({-0.5f, -0.5f, -0.5f}, 0.05f)), (std::vector<int>{1}));
    EXPECT_EQ(Found(grid, Around({-7.5f, 0.5f, 3.5f}, 0.05f)), (std::vector<int>{2}));
    EXPECT_EQ(Found(grid, Around({0, 0, 0}, 10)), (std::vector<int>{0, 1, 2}));
}

TEST(SpatialGrid, MovedAndRemovedItemsAreFoundOnlyWhereTheyAre) {
    SpatialGrid grid(0.5f);
    grid.Insert(4, Around({0, 0, 0}, 0.1f));
    grid.Move(4, Around({3, 0, 3}, 0.1f));
    EXPECT_TRUE(Found(grid, Around({0, 0, 0}, 0.2f)).empty());
    EXPECT_EQ(Found(grid, Around({3, 0, 3}, 0.2f)), (std::vector<int>{4}));
    // From 2.91 to 3.11 it still straddles 3, so the cells stay the same and the item must remain
    // listed.
    grid.Move(4, Around({3.01f, 0, 3}, 0.1f));  // same cells
    EXPECT_EQ(Found(grid, Around({3, 0, 3}, 0.2f)), (std::vector<int>{4}));
    grid.Remove(4);
    EXPECT_FALSE(grid.Contains(4));
    EXPECT_TRUE(Found(grid, Around({3, 0, 3}, 0.2f)).empty());
}

TEST(SpatialGrid, OversizedItemsAreOfferedToEveryQuery) {
    SpatialGrid grid(0.5f);
    // At 100 / 0.5 = 200 cells a side, this item would fill about eight million cells.
    grid.Insert(0, Around({0, 0, 0}, 50));
    grid.Insert(1, Around({10, 0, 0}, 0.1f));
    EXPECT_EQ(Found(grid, Around({10, 0, 0}, 0.1f)), (std::vector<int>{0, 1}));
    grid.Move(0, Around({0, 0, 0}, 0.1f));
    EXPECT_EQ(Found(grid, Around({10, 0, 0}, 0.1f)), (std::vector<int>{1}));
}

TEST(SpatialGrid, RayWalkStopsAtTheCellOfTheFirstHit) {
    SpatialGrid grid(1.0f);
    // Items on the x axis at 1.5, 3.5, ..., 19.5, and one off the ray's path.
    for (int i = 0; i < 10; ++i) grid.Insert(i, Around({1.5f + 2.0f * i, 0.5f, 0.5f}, 0.1f));
    grid.Insert(99, Around({5.5f, 5.5f, 0.5f}, 0.1f));
    std::vector<int> visited;
    grid.TraceRay(Ray({0, 0.5f, 0.5f}, {1, 0, 0}), 100, [&](int id, float& limit) {
        visited.push_back(id);
        // The limit falls inside the cell from 5 to 6, so the walk ends there and item 3 at 7.5 is
        // not offered.
        if (id == 2) limit = 5.4f;  // pretend item 2 was hit there
    });
    EXPECT_EQ(visited, (std::vector<int>{0, 1, 2}));
}

TEST(SpatialGrid, RayWalkFromOutsideTheUsedCellsAndBackwards) {
    SpatialGrid grid(0.5f);
    grid.Insert(0, Around({-3.25f, -3.25f, -3.25f}, 0.1f));
    grid.Insert(1, Around({-1.25f, -1.25f, -1.25f}, 0.1f));
    std::vector<int> visited;
    auto record = [&](int id, float&) { visited.push_back(id); };
    grid.TraceRay(Ray({20, 20, 20}, {-1, -1, -1}), 1000, record);
    // Unsorted on purpose: the walk must report the item nearer the start first.
    EXPECT_EQ(visited, (std::vector<int>{1, 0}));
    visited.clear();
    grid.TraceRay(Ray({20, 20, 20}, {1, 1, 1}), 1000, record);
    EXPECT_TRUE(visited.empty());
    visited.clear();
    grid.TraceRay(Ray({20, 20, 20}, {-1, -1, -1}), 10, record);
    EXPECT_TRUE(visited.empty()) << "the used cells lie beyond the reach";
}
