#include "engine/storage/json.h"

#include <exception>
#include <limits>

#include "json_document_builder.h"

namespace engine {

std::string ToJsonText(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

JsonParseResult ParseJson(std::string_view text) {
    try {
        JsonDocumentBuilder builder(kMaxJsonDepth);
        if (!Json::sax_parse(text.begin(), text.end(), &builder)) return {std::nullopt, builder.error()};
        return {builder.TakeDocument(), {}};
    } catch (const std::exception& error) {
        // Syntax errors and numbers no double holds (1e400) come back through the builder; what
        // is left is bad_alloc for a document too large. All mean the text cannot be used.
        return {std::nullopt, error.what()};
    }
}

std::optional<int> JsonToInt(const Json& json) {
    if (json.is_number_unsigned()) {
        auto value = json.get<Json::number_unsigned_t>();
        if (value > static_cast<Json::number_unsigned_t>(std::numeric_limits<int>::max()))
            return std::nullopt;
        return static_cast<int>(value);
    }
    if (!json.is_number_integer()) return std::nullopt;
    auto value = json.get<Json::number_integer_t>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

}  // namespace engine
