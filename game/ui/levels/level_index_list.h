#pragma once
// A stored list of level indices: decimal entries joined by "," with no spaces; "" is the empty
// list. A piece that is not a decimal integer in the int range is skipped with one error line
// naming the key, and the rest of the list is kept.

#include <string>
#include <string_view>
#include <vector>

namespace game {

class LevelIndexList {
public:
    static std::vector<int> Parse(std::string_view text, std::string_view key);
    static std::string Join(const std::vector<int>& indices);
};

}  // namespace game
