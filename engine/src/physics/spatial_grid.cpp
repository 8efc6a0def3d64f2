/*
 * Files items by id in a hash table of cubic cells. RangeOf turns bounds into a range of cells and
 * File adds the id to the bucket of each one, while an item covering more than kMaxCellsPerItem
 * cells goes on the oversized_ list instead. entries_ remembers the range under which an id was
 * filed, so Unfile, Rehash and RefileAll find its buckets without the bounds. Different cells may
 * share a bucket, so a bucket can hold ids from unrelated places, or one id twice.
 */
#include "engine/physics/spatial_grid.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace engine {

namespace {
// Cell coordinates are kept within 21 bits each.
constexpr int kCellLimit = (1 << 20) - 1;
// The bucket count must stay a power of two, because BucketOf masks with size - 1. Doubling and
// bit_ceil both keep it so.
constexpr std::size_t kFirstBucketCount = 1024;
}  // namespace

SpatialGrid::SpatialGrid(float cellSize)
    : cellSize_(cellSize > 0 ? cellSize : 1.0f), buckets_(kFirstBucketCount) {}

std::size_t SpatialGrid::BucketOf(const glm::ivec3& cell) const {
    // Shifts a coordinate to be non-negative: -1048575 becomes 1, 0 becomes 1048576 and 1048575
    // becomes 2097151, the largest 21-bit value. Three such fields fit in 63 bits, so cells have
    // distinct keys before the mixing.
    auto field = [](int value) {
        return static_cast<std::uint64_t>(value + kCellLimit + 1) & 0x1fffffULL;
    };
    std::uint64_t key = field(cell.x) | field(cell.y) << 21 | field(cell.z) << 42;
    // Mixes the coordinates so that neighbouring cells spread over the buckets.
    key ^= key >> 33;
    key *= 0xff51afd7ed558ccdULL;
    key ^= key >> 33;
    return static_cast<std::size_t>(key) & (buckets_.size() - 1);
}

void SpatialGrid::GrowIfCrowded() {
    if (filedCells_ > buckets_.size()) Rehash(buckets_.size() * 2);
}

void SpatialGrid::ExpectMore(std::size_t count) {
    // Items like those filed cover as many cells each (an empty grid's items, two); a few large
    // ones filed do not make a board's worth of small ones take a huge table.
    constexpr std::size_t kMostCellsExpected = 4;
    const std::size_t cellsPerItem =
        filedCount_ > 0
            ? std::clamp<std::size_t>(filedCells_ / filedCount_, 1, kMostCellsExpected)
            : 2;
    // With 300 items filed in 900 cells, each is taken to cover 3; expecting 1000 more gives 900 +
    // 3000 = 3900, and the table grows to 4096 buckets.
    const std::size_t needed = filedCells_ + count * cellsPerItem;
    if (needed > buckets_.size()) Rehash(std::bit_ceil(needed));
}

void SpatialGrid::Rehash(std::size_t bucketCount) {
    std::vector<std::vector<int>> old(bucketCount);
    // Swapped in before refiling, since BucketOf depends on the size of buckets_. The same cells
    // are filed again, so the counters stay as they are.
    old.swap(buckets_);
    for (std::size_t id = 0; id < entries_.size(); ++id) {
        const Entry& entry = entries_[id];
        if (!entry.present || entry.oversized) continue;
        const CellRange& range = entry.range;
        for (int x = range.lo.x; x <= range.hi.x; ++x)
            for (int y = range.lo.y; y <= range.hi.y; ++y)
                for (int z = range.lo.z; z <= range.hi.z; ++z)
                    buckets_[BucketOf({x, y, z})].push_back(static_cast<int>(id));
    }
}

SpatialGrid::CellRange SpatialGrid::RangeOf(const Bounds& bounds) const {
    float perCell = 1.0f / cellSize_;
    auto toCell = [perCell](const glm::vec3& point) {
        glm::ivec3 cell;
        for (int i = 0; i < 3; ++i) {
            // floor, not a cast, keeps cells equal in size around zero: with cells of 2, -0.5
            // falls in cell -1 and 0.5 in cell 0. The limits are applied before the cast, which is
            // undefined for a float outside the range of int.
            float scaled = std::floor(point[i] * perCell);
            cell[i] = scaled < -kCellLimit  ? -kCellLimit
                      : scaled > kCellLimit ? kCellLimit
                                            : static_cast<int>(scaled);
        }
        return cell;
    };
    return CellRange{toCell(bounds.min()), toCell(bounds.max())};
}

bool SpatialGrid::IsOversized(const CellRange& range) {
    // Both ends are included, so cells 0 to 2 make a span of 3. A span is at most 2097151, whose
    // cube still fits in 64 bits but not in 32.
    glm::i64vec3 span = glm::i64vec3(range.hi) - glm::i64vec3(range.lo) + std::int64_t{1};
    return span.x * span.y * span.z > kMaxCellsPerItem;
}

bool SpatialGrid::Contains(int id) const {
    return id >= 0 && static_cast<std::size_t>(id) < entries_.size() && entries_[id].present;
}

void SpatialGrid::Insert(int id, const Bounds& bounds) {
    if (id < 0) return;
    if (Contains(id)) Remove(id);
    if (static_cast<std::size_t>(id) >= entries_.size()) entries_.resize(id + 1);
    // Taken after the resize, which may move the entries. The entry is filled in before File is
    // called, because File may rehash and Rehash files again from entries_ alone.
    Entry& entry = entries_[id];
    entry.present = true;
    entry.range = RangeOf(bounds);
    entry.oversized = IsOversized(entry.range);
    if (entry.oversized)
        oversized_.push_back(id);
    else
        File(id, entry.range);
}

void SpatialGrid::Move(int id, const Bounds& bounds) {
    if (!Contains(id)) return Insert(id, bounds);
    Entry& entry = entries_[id];
    CellRange range = RangeOf(bounds);
    // An item that stays within the same cells needs no refiling.
    if (range == entry.range) return;
    bool oversized = IsOversized(range);
    if (entry.oversized)
        std::erase(oversized_, id);
    else
        Unfile(id, entry.range);
    entry.range = range;
    entry.oversized = oversized;
    if (oversized)
        oversized_.push_back(id);
    else
        File(id, range);
}

void SpatialGrid::Remove(int id) {
    if (!Contains(id)) return;
    Entry& entry = entries_[id];
    if (entry.oversized)
        std::erase(oversized_, id);
    else
        Unfile(id, entry.range);
    entry = Entry{};
}

// With 100 items held, 24 ids are removed singly (96 < 100), while 25 have their entries cleared
// and the remaining items filed anew in one pass.
void SpatialGrid::RemoveMany(const std::vector<int>& ids) {
    // Below a quarter of the filed items, one at a time is cheaper.
    if (4 * ids.size() < filedCount_ + oversized_.size()) {
        for (int id : ids) Remove(id);
        return;
    }
    bool oversizedGone = false;
    for (int id : ids) {
        if (!Contains(id)) continue;
        oversizedGone = oversizedGone || entries_[id].oversized;
        entries_[id] = Entry{};
    }
    if (oversizedGone) std::erase_if(oversized_, [this](int id) { return !entries_[id].present; });
    RefileAll();
}

// Clearing a bucket keeps its memory for the refiling. The counters start from zero because File
// counts each item again, and the used box comes out tight around what is left.
void SpatialGrid::RefileAll() {
    for (std::vector<int>& bucket : buckets_) bucket.clear();
    filedCells_ = 0;
    filedCount_ = 0;
    usedLo_ = glm::ivec3(0);
    usedHi_ = glm::ivec3(-1);
    for (std::size_t id = 0; id < entries_.size(); ++id)
        if (entries_[id].present && !entries_[id].oversized)
            File(static_cast<int>(id), entries_[id].range);
}

void SpatialGrid::Clear() {
    buckets_.assign(kFirstBucketCount, {});
    filedCells_ = 0;
    entries_.clear();
    oversized_.clear();
    usedLo_ = glm::ivec3(0);
    usedHi_ = glm::ivec3(-1);
    filedCount_ = 0;
}

void SpatialGrid::File(int id, const CellRange& range) {
    for (int x = range.lo.x; x <= range.hi.x; ++x)
        for (int y = range.lo.y; y <= range.hi.y; ++y)
            for (int z = range.lo.z; z <= range.hi.z; ++z) {
                buckets_[BucketOf({x, y, z})].push_back(id);
                ++filedCells_;
            }
    // The empty box runs from 0 to -1. Widening it would pull in cell 0 even for an item at cell
    // 5, so the first item sets the box outright.
    if (filedCount_++ == 0) {
        usedLo_ = range.lo;
        usedHi_ = range.hi;
    } else {
        usedLo_ = glm::min(usedLo_, range.lo);
        usedHi_ = glm::max(usedHi_, range.hi);
    }
    GrowIfCrowded();
}

void SpatialGrid::Unfile(int id, const CellRange& range) {
    for (int x = range.lo.x; x <= range.hi.x; ++x)
        for (int y = range.lo.y; y <= range.hi.y; ++y)
            for (int z = range.lo.z; z <= range.hi.z; ++z) {
                // Two cells of one item may share a bucket, which then holds the id twice; each
                // pass takes out one copy. The last id fills the gap, so the order within a bucket
                // is not kept.
                std::vector<int>& bucket = buckets_[BucketOf({x, y, z})];
                auto found = std::find(bucket.begin(), bucket.end(), id);
                if (found == bucket.end()) continue;
                *found = bucket.back();
                bucket.pop_back();
                --filedCells_;
            }
    // The used box does not shrink while filed items remain, so it may be wider than they need.
    if (--filedCount_ == 0) {
        usedLo_ = glm::ivec3(0);
        usedHi_ = glm::ivec3(-1);
    }
}

std::uint32_t SpatialGrid::NextMark() {
    if (++mark_ == 0) {
        // After four billion queries the marks wrap: forget the old ones.
        for (Entry& entry : entries_) entry.mark = 0;
        // 0 was just given to the entries, so using it as a mark would make FirstVisit turn them
        // away.
        mark_ = 1;
    }
    return mark_;
}

// True once per id for a given mark, so an item met in several cells is handled once without a
// list of those seen.
bool SpatialGrid::FirstVisit(int id, std::uint32_t mark) {
    Entry& entry = entries_[id];
    if (entry.mark == mark) return false;
    entry.mark = mark;
    return true;
}

}  // namespace engine
