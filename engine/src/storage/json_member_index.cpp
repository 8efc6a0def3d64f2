/*
 * Open-addressing hash table from member names to positions in a list the caller owns and passes
 * to each call. Storing positions rather than pointers lets the list reallocate, but its entries
 * must keep their order.
 */
#include "json_member_index.h"

#include <functional>

namespace engine {

std::size_t JsonMemberIndex::Find(const MemberList& members, std::string_view name) const {
    // Without slots the mask would wrap around and the probe would read out of bounds.
    if (slots_.empty()) return members.size();
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = Hash(name) & mask; slots_[slot] != 0; slot = (slot + 1) & mask) {
        const std::size_t position = slots_[slot] - 1;
        if (members[position].first == name) return position;
    }
    return members.size();
}

void JsonMemberIndex::Add(const MemberList& members, std::size_t position) {
    // At most half full, so a probe stays short.
    if ((used_ + 1) * 2 > slots_.size()) Grow(members);
    Insert(members, position);
    ++used_;
}

std::size_t JsonMemberIndex::Hash(std::string_view name) {
    return std::hash<std::string_view>{}(name);
}

void JsonMemberIndex::Insert(const MemberList& members, std::size_t position) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = Hash(members[position].first) & mask;
    while (slots_[slot] != 0) slot = (slot + 1) & mask;
    // Stored one higher, because 0 marks a free slot.
    slots_[slot] = static_cast<std::uint32_t>(position + 1);
}

void JsonMemberIndex::Grow(const MemberList& members) {
    std::vector<std::uint32_t> old = std::move(slots_);
    // Sizes stay powers of two, which the mask needs: 64 slots take 32 names, and the 33rd doubles
    // them.
    slots_.assign(old.empty() ? 64 : old.size() * 2, 0);
    for (std::uint32_t entry : old)
        if (entry != 0) Insert(members, entry - 1);
}

}  // namespace engine
