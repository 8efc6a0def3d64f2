#include "engine/physics/spatial_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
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

// A board of items, some of them removed together: a few (one at a time) or most (the rest
// filed again), oversized ones among them or not. What stays is found where it is, what went
// nowhere, and the grid goes on filing and moving as before. (A query offers candidates: those
// whose box does not touch the place asked are left to the caller, as the physics does.)
TEST(SpatialGrid, ItemsRemovedTogetherAreGoneAndTheRestFoundWhereTheyAre) {
    struct Case {
        const char* what;
        int share;  // every share-th item is the odd one: it goes when few go, stays otherwise
        bool fewGo;
        bool withOversized;
    };
    for (const Case& c : {Case{"a few go", 50, true, false}, Case{"most go", 5, false, false},
                          Case{"all go", 0, false, false},
                          Case{"most go, oversized among them", 5, false, true}}) {
        SpatialGrid grid(0.5f);
        std::map<int, Bounds> boxes;
        auto touching = [&](const Bounds& where) {
            std::vector<int> found;
            for (int id : Found(grid, where))
                if (boxes.at(id).Intersects(where)) found.push_back(id);
            return found;
        };
        std::vector<int> gone, stay;
        for (int id = 0; id < 400; ++id) {
            const bool oversized = c.withOversized && id % 7 == 0;
            boxes[id] = Around({0.25f * float(id % 20), 0, 0.25f * float(id / 20)},
                               oversized ? 3.0f : 0.1f);
            grid.Insert(id, boxes[id]);
            const bool odd = c.share > 0 && id % c.share == 0;
            (odd == c.fewGo ? gone : stay).push_back(id);
        }
        grid.RemoveMany(gone);
        for (int id : gone) EXPECT_FALSE(grid.Contains(id)) << c.what << " " << id;
        EXPECT_EQ(Found(grid, Around({2.5f, 0, 2.5f}, 100)), stay) << c.what;
        for (int id : stay) {
            const auto near = Found(grid, Around(boxes[id].center, 0.01f));
            EXPECT_TRUE(std::find(near.begin(), near.end(), id) != near.end()) << c.what << " " << id;
        }
        boxes[1000] = Around({40, 0, 40}, 0.1f);
        grid.Insert(1000, boxes[1000]);
        EXPECT_EQ(touching(Around({40, 0, 40}, 0.2f)), (std::vector<int>{1000})) << c.what;
        if (!stay.empty()) {
            boxes[stay.front()] = Around({-40, 0, -40}, 0.1f);
            grid.Move(stay.front(), boxes[stay.front()]);
            EXPECT_EQ(touching(Around({-40, 0, -40}, 0.2f)), (std::vector<int>{stay.front()}))
                << c.what;
        }
    }
}

// Room made ahead for a board of newcomers (from an empty grid, or from one with items of
// several sizes): what was filed is still found where it is, and the newcomers too.
TEST(SpatialGrid, RoomMadeAheadForManyNewcomersKeepsEveryItemFound) {
    for (bool startEmpty : {true, false}) {
        SpatialGrid grid(0.5f);
        if (!startEmpty) {
            grid.Insert(0, Around({0, 0, 0}, 1.2f));
            grid.Insert(1, Around({3, 0, 3}, 0.1f));
        }
        grid.ExpectMore(5000);
        std::vector<int> all = startEmpty ? std::vector<int>{} : std::vector<int>{0, 1};
        for (int id = 10; id < 5010; ++id) {
            grid.Insert(id, Around({0.25f * float(id % 70), 0, 0.25f * float(id / 70)}, 0.1f));
            all.push_back(id);
        }
        EXPECT_EQ(Found(grid, Around({10, 0, 10}, 100)), all) << startEmpty;
        const auto nearSmall = Found(grid, Around({3, 0, 3}, 0.05f));
        EXPECT_EQ(std::count(nearSmall.begin(), nearSmall.end(), 1), startEmpty ? 0 : 1);
    }
}
