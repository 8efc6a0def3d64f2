#pragma once
// The store's owned product ids as they are stored: decimal integers joined by "," with no
// spaces, in order of acquisition (an id may appear more than once).

#include <string>
#include <vector>

namespace game {

class OwnedItems {
public:
    // Every piece that is a decimal integer in the int range, in order; any other piece (empty,
    // signed with "+", with spaces or letters, out of range) is skipped with one error line.
    static std::vector<int> Parse(const std::string& stored);
    static std::string Join(const std::vector<int>& ids);
};

}  // namespace game
