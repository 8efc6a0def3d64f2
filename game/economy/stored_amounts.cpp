/*
 * Turns the stored array text into one int per element without letting a bad element spoil the
 * rest. SplitList cuts the text at its top-level commas, and ReadAmount parses each piece as JSON
 * on its own. Read gives no value when the outer brackets are absent or the nesting or quotes do
 * not close, which differs from the empty vector it gives for "[]".
 */
#include "game/economy/stored_amounts.h"

#include <string>

#include "engine/log/log.h"
#include "engine/storage/json.h"
#include "game/shared/coin_types.h"

namespace game {

namespace {

constexpr std::string_view kJsonSpace = " \t\n\r";

std::string AmountName(int index) {
    auto coin = static_cast<CoinTypes>(index);
    if (IsDefined(coin)) return "the " + ToString(coin) + " amount";
    return "entry " + std::to_string(index);
}

}  // namespace

std::optional<std::vector<int>> StoredAmounts::Read(std::string_view text) {
    std::optional<std::vector<std::string_view>> elements = SplitList(text);
    if (!elements) return std::nullopt;
    std::vector<int> amounts;
    amounts.reserve(elements->size());
    for (std::string_view element : *elements)
        amounts.push_back(ReadAmount(element, static_cast<int>(amounts.size())));
    return amounts;
}

std::optional<std::vector<std::string_view>> StoredAmounts::SplitList(std::string_view text) {
    text = Trimmed(text);
    // The size test keeps front() and back() off empty text and size() - 2 from wrapping below
    // zero.
    if (text.size() < 2 || text.front() != '[' || text.back() != ']') return std::nullopt;
    std::string_view inner = text.substr(1, text.size() - 2);
    std::vector<std::string_view> elements;
    if (Trimmed(inner).empty()) return elements;

    // Commas split only at depth 0 and outside quoted text: 5,[1,2],"a,b" gives three elements.
    // Depth counts both kinds of bracket alike; a wrong pairing is left for ParseJson to judge.
    int depth = 0;
    bool inText = false;
    bool escaped = false;
    std::size_t start = 0;
    for (std::size_t i = 0; i < inner.size(); ++i) {
        char c = inner[i];
        if (inText) {
            // The character after a backslash is passed over, so an escaped quote does not end the
            // text.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inText = false;
            continue;
        }
        if (c == '"') {
            inText = true;
        } else if (c == '[' || c == '{') {
            ++depth;
        } else if (c == ']' || c == '}') {
            // A close at the top would end the list before its last bracket: "[1]2]".
            if (depth == 0) return std::nullopt;
            --depth;
        } else if (c == ',' && depth == 0) {
            elements.push_back(inner.substr(start, i - start));
            start = i + 1;
        }
    }
    if (inText || depth != 0) return std::nullopt;
    // No comma follows the last element, so it is added here; "[5,]" gives an empty one.
    elements.push_back(inner.substr(start));
    return elements;
}

int StoredAmounts::ReadAmount(std::string_view element, int index) {
    engine::JsonParseResult parsed = engine::ParseJson(Trimmed(element));
    std::optional<int> amount = parsed ? engine::JsonToInt(*parsed.value) : std::nullopt;
    if (!amount) {
        engine::Log::Error("Stored economy: " + AmountName(index) +
                           " is unreadable; counting it as 0");
        return 0;
    }
    if (*amount < 0) {
        engine::Log::Error("Stored economy: " + AmountName(index) + " is negative (" +
                           std::to_string(*amount) + "); counting it as 0");
        return 0;
    }
    return *amount;
}

std::string_view StoredAmounts::Trimmed(std::string_view text) {
    std::size_t first = text.find_first_not_of(kJsonSpace);
    // Text of nothing but spaces ends here; past this point find_last_not_of is sure to find a
    // character.
    if (first == std::string_view::npos) return {};
    std::size_t last = text.find_last_not_of(kJsonSpace);
    return text.substr(first, last - first + 1);
}

}  // namespace game
