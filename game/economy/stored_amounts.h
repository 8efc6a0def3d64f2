#pragma once
// Reads the stored "Economy" text one amount at a time, so that one damaged entry costs only
// that entry: an element that is not a whole number an int holds (376.5, true, null, 1e400, a
// text) and a negative amount each count as 0 with one error line, and every other amount is
// kept. Only a text that is not a list at all ({...}, 12, a truncated list) is unreadable as a
// whole.

#include <optional>
#include <string_view>
#include <vector>

namespace game {

class StoredAmounts {
public:
    // One amount per element of the stored list; empty when the text is not a list.
    static std::optional<std::vector<int>> Read(std::string_view text);

private:
    // The texts of the list's elements, split at the commas outside any nested value or text;
    // empty when the text is not one complete list.
    static std::optional<std::vector<std::string_view>> SplitList(std::string_view text);
    static int ReadAmount(std::string_view element, int index);
    static std::string_view Trimmed(std::string_view text);
};

}  // namespace game
