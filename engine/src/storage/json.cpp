#include "engine/storage/json.h"

namespace engine {

std::string ToJsonText(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

JsonParseResult ParseJson(std::string_view text) {
    try {
        return {Json::parse(text), {}};
    } catch (const Json::parse_error& error) {
        return {std::nullopt, error.what()};
    }
}

}  // namespace engine
