#pragma once
// A uniform grid over world space for the broad phase: each item is filed under every cell its
// box touches. The cells are hashed into a table of buckets that grows with the items filed; two
// cells sharing a bucket only add candidates, which the caller's exact test rejects. Items whose
// box would cover more than kMaxCellsPerItem cells are kept on a short side list and offered to
// every query instead. Items are small integer ids chosen by the owner.

#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <limits>
#include <vector>

#include "engine/space/bounds.h"
#include "engine/space/ray.h"

namespace engine {

class SpatialGrid {
public:
    static constexpr int kMaxCellsPerItem = 64;

    explicit SpatialGrid(float cellSize = 1.0f);

    float cellSize() const { return cellSize_; }
    bool Contains(int id) const;
    void Insert(int id, const Bounds& bounds);
    // Re-files the item; nothing happens when it still touches the same cells.
    void Move(int id, const Bounds& bounds);
    void Remove(int id);
    // Removes these items. When they are a large share of those filed (a board cleared), the
    // rest are filed again from scratch: one pass over the cells instead of a bucket search for
    // every cell of every item that goes.
    void RemoveMany(const std::vector<int>& ids);
    // Makes the table of buckets large enough, at once, for `count` more items like those
    // filed (a board's worth of newcomers), instead of doubling it again and again as they come.
    void ExpectMore(std::size_t count);
    void Clear();

    // Calls visit(id) once for each item filed in a cell that bounds touches (the caller tests
    // the real shapes).
    template <class Visit>
    void Query(const Bounds& bounds, Visit&& visit);

    // Walks the cells the ray crosses, nearest first, calling visit(id, limit) once per item;
    // visit lowers limit to the distance of a hit, and the walk stops when the next cell starts
    // beyond limit. limit starts at maxDistance.
    template <class Visit>
    void TraceRay(const Ray& ray, float maxDistance, Visit&& visit);

private:
    struct CellRange {
        glm::ivec3 lo{0}, hi{-1};
        bool operator==(const CellRange&) const = default;
    };
    struct Entry {
        CellRange range;
        bool present = false;
        bool oversized = false;
        std::uint32_t mark = 0;
    };

    CellRange RangeOf(const Bounds& bounds) const;
    static bool IsOversized(const CellRange& range);
    std::size_t BucketOf(const glm::ivec3& cell) const;
    void GrowIfCrowded();
    void Rehash(std::size_t bucketCount);
    void File(int id, const CellRange& range);
    void Unfile(int id, const CellRange& range);
    void RefileAll();
    std::uint32_t NextMark();
    bool FirstVisit(int id, std::uint32_t mark);
    template <class Visit>
    void VisitCell(const glm::ivec3& cell, std::uint32_t mark, Visit&& visit);

    float cellSize_;
    std::vector<std::vector<int>> buckets_;  // a power of two of them
    std::size_t filedCells_ = 0;             // item-cell entries over all buckets
    std::vector<Entry> entries_;
    std::vector<int> oversized_;
    // The cells ever used since the grid was last empty: rays are clipped to them.
    glm::ivec3 usedLo_{0}, usedHi_{-1};
    std::size_t filedCount_ = 0;
    std::uint32_t mark_ = 0;
};

template <class Visit>
void SpatialGrid::VisitCell(const glm::ivec3& cell, std::uint32_t mark, Visit&& visit) {
    const std::vector<int>& bucket = buckets_[BucketOf(cell)];
    for (int id : bucket)
        if (FirstVisit(id, mark)) visit(id);
}

template <class Visit>
void SpatialGrid::Query(const Bounds& bounds, Visit&& visit) {
    std::uint32_t mark = NextMark();
    for (int id : oversized_)
        if (FirstVisit(id, mark)) visit(id);
    if (usedLo_.x > usedHi_.x) return;
    // Cells outside the used region are all empty; clipping keeps big queries cheap.
    CellRange range = RangeOf(bounds);
    range.lo = glm::max(range.lo, usedLo_);
    range.hi = glm::min(range.hi, usedHi_);
    for (int x = range.lo.x; x <= range.hi.x; ++x)
        for (int y = range.lo.y; y <= range.hi.y; ++y)
            for (int z = range.lo.z; z <= range.hi.z; ++z) VisitCell({x, y, z}, mark, visit);
}

template <class Visit>
void SpatialGrid::TraceRay(const Ray& ray, float maxDistance, Visit&& visit) {
    std::uint32_t mark = NextMark();
    float limit = maxDistance;
    for (int id : oversized_)
        if (FirstVisit(id, mark)) visit(id, limit);
    if (usedLo_.x > usedHi_.x) return;

    // Clip the ray to the box of used cells.
    glm::vec3 regionLo = glm::vec3(usedLo_) * cellSize_;
    glm::vec3 regionHi = glm::vec3(usedHi_ + 1) * cellSize_;
    const glm::vec3& origin = ray.origin();
    const glm::vec3& direction = ray.direction();
    float enter = 0, leave = limit;
    for (int i = 0; i < 3; ++i) {
        if (direction[i] == 0.0f) {
            if (origin[i] < regionLo[i] || origin[i] > regionHi[i]) return;
            continue;
        }
        float t1 = (regionLo[i] - origin[i]) / direction[i];
        float t2 = (regionHi[i] - origin[i]) / direction[i];
        if (t1 > t2) std::swap(t1, t2);
        enter = std::max(enter, t1);
        leave = std::min(leave, t2);
    }
    if (enter > leave) return;

    // Step from cell to cell along the ray (each step crosses the nearest cell wall).
    glm::vec3 start = ray.GetPoint(enter);
    glm::ivec3 cell = glm::clamp(glm::ivec3(glm::floor(start / cellSize_)), usedLo_, usedHi_);
    glm::ivec3 step;
    glm::vec3 nextWall, wallGap;
    constexpr float kNever = std::numeric_limits<float>::infinity();
    for (int i = 0; i < 3; ++i) {
        step[i] = direction[i] > 0 ? 1 : (direction[i] < 0 ? -1 : 0);
        if (step[i] == 0) {
            nextWall[i] = wallGap[i] = kNever;
            continue;
        }
        float wall = static_cast<float>(cell[i] + (step[i] > 0 ? 1 : 0)) * cellSize_;
        nextWall[i] = enter + (wall - start[i]) / direction[i];
        wallGap[i] = cellSize_ / std::abs(direction[i]);
    }
    for (;;) {
        VisitCell(cell, mark, [&](int id) { visit(id, limit); });
        int axis = nextWall.x < nextWall.y ? (nextWall.x < nextWall.z ? 0 : 2)
                                           : (nextWall.y < nextWall.z ? 1 : 2);
        float cellExit = nextWall[axis];
        // Whatever lies in later cells is at least cellExit away.
        if (cellExit >= limit || cellExit > leave) return;
        cell[axis] += step[axis];
        if (cell[axis] < usedLo_[axis] || cell[axis] > usedHi_[axis]) return;
        nextWall[axis] += wallGap[axis];
    }
}

}  // namespace engine
