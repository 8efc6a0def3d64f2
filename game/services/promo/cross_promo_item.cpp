/*
 * Converts lists of promo entries to and from JSON text. One table of member names and fields
 * drives both directions, so reading and writing cannot drift apart. Reading is all or nothing:
 * one bad element rejects the whole list.
 */
#include "game/services/promo/cross_promo_item.h"

namespace game {

namespace {

// The members in their stored order, each with its field.
struct Member {
    const char* name;
    std::string CrossPromoItem::*field;
};
// A new string field needs a row here, or it is neither written nor read. The names are the stored
// keys, so renaming one makes existing data fall back to the default.
constexpr Member kMembers[] = {
    {"iphoneLink", &CrossPromoItem::iphoneLink},
    {"gameName", &CrossPromoItem::gameName},
    {"androidLink", &CrossPromoItem::androidLink},
    {"videoUrl", &CrossPromoItem::videoUrl},
};

}  // namespace

engine::Json CrossPromoItem::ToJson() const {
    engine::Json json = engine::Json::object();
    for (const Member& member : kMembers) json[member.name] = this->*member.field;
    return json;
}

std::optional<CrossPromoItem> CrossPromoItem::FromJson(const engine::Json& json,
                                                       const CrossPromoItem& defaults) {
    if (!json.is_object()) return std::nullopt;
    // Starts from the defaults, so an absent member keeps its default, while one present with
    // another type, null included, rejects the item. Unknown members are ignored.
    CrossPromoItem item = defaults;
    for (const Member& member : kMembers) {
        const auto found = json.find(member.name);
        if (found == json.end()) continue;
        if (!found->is_string()) return std::nullopt;
        item.*member.field = found->get<std::string>();
    }
    return item;
}

std::optional<std::vector<CrossPromoItem>> CrossPromoItem::ParseList(const std::string& text,
                                                                     const CrossPromoItem& defaults,
                                                                     std::string& error) {
    engine::JsonParseResult parsed = engine::ParseJson(text);
    if (!parsed) {
        error = parsed.error;
        return std::nullopt;
    }
    if (!parsed.value->is_array()) {
        error = "not a JSON array";
        return std::nullopt;
    }
    std::vector<CrossPromoItem> items;
    for (const engine::Json& element : *parsed.value) {
        std::optional<CrossPromoItem> item = FromJson(element, defaults);
        if (!item) {
            // The count of items read so far is the zero-based index of the failing one: in
            // [{"gameName":"A"}, 5] the first is stored and the 5 is reported as element 1.
            error =
                "element " + std::to_string(items.size()) + " is not an object of string members";
            return std::nullopt;
        }
        items.push_back(std::move(*item));
    }
    return items;
}

std::string CrossPromoItem::ListToText(const std::vector<CrossPromoItem>& items) {
    engine::Json list = engine::Json::array();
    for (const CrossPromoItem& item : items) list.push_back(item.ToJson());
    return engine::ToJsonText(list);
}

}  // namespace game
