#pragma once
// The positions of a large object's members by name, so that the reader finds a repeated name in
// constant time. An open-addressing table of positions: it holds no names of its own and reads
// them from the member list, which may grow between calls.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/storage/json.h"

namespace engine {

class JsonMemberIndex {
public:
    using MemberList = Json::object_t::Container;

    bool empty() const { return used_ == 0; }
    // The position of the member called `name`, or members.size() when there is none.
    std::size_t Find(const MemberList& members, std::string_view name) const;
    // Indexes the member at `position`, whose name is not indexed yet.
    void Add(const MemberList& members, std::size_t position);

private:
    static std::size_t Hash(std::string_view name);
    void Insert(const MemberList& members, std::size_t position);
    void Grow(const MemberList& members);

    std::vector<std::uint32_t> slots_;  // position + 1; 0 marks a free slot
    std::size_t used_ = 0;
};

}  // namespace engine
