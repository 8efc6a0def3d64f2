#pragma once
// One promoted game: an element of the feed and of the stored "DownloadedItems" list. Its JSON
// form is an object of string members in declaration order; a member missing from the feed
// keeps the item's default (the default store links come from the settings).

#include <optional>
#include <string>
#include <vector>

#include "engine/storage/json.h"

namespace game {

struct CrossPromoItem {
    std::string iphoneLink;
    std::string gameName;
    std::string androidLink;
    std::string videoUrl;

    bool operator==(const CrossPromoItem&) const = default;

    engine::Json ToJson() const;
    // Reads an object of string members over `defaults`; empty when the value is no object or
    // a known member is not a string.
    static std::optional<CrossPromoItem> FromJson(const engine::Json& json,
                                                  const CrossPromoItem& defaults);

    // A JSON array of items; empty (with why in `error`) when the text is not one.
    static std::optional<std::vector<CrossPromoItem>> ParseList(const std::string& text,
                                                                const CrossPromoItem& defaults,
                                                                std::string& error);
    static std::string ListToText(const std::vector<CrossPromoItem>& items);
};

}  // namespace game
