#pragma once
// Builds a document from the parser's events, for ParseJson.
//
// Two things the library's own builder does not do: it refuses a document nested deeper than a
// limit as soon as the parser opens one level too many, so nothing that walks the document
// later (copying, comparing, writing it out) recurses without bound; and it appends each member
// of an object in constant time, where the ordered object's own insert searches every member
// before it and makes reading an object quadratic in its size.

#include <cstddef>
#include <string>
#include <vector>

#include "engine/storage/json.h"
#include "json_member_index.h"

namespace engine {

class JsonDocumentBuilder {
public:
    explicit JsonDocumentBuilder(int maxDepth) : maxDepth_(maxDepth) {}

    // The parser's events; each answers false to stop the parse.
    bool null();
    bool boolean(bool value);
    bool number_integer(Json::number_integer_t value);
    bool number_unsigned(Json::number_unsigned_t value);
    bool number_float(Json::number_float_t value, const Json::string_t& text);
    bool string(Json::string_t& value);
    bool binary(Json::binary_t& value);
    bool start_object(std::size_t elements);
    bool key(Json::string_t& name);
    bool end_object();
    bool start_array(std::size_t elements);
    bool end_array();
    bool parse_error(std::size_t position, const std::string& token,
                     const nlohmann::detail::exception& error);

    Json TakeDocument() { return std::move(document_); }
    const std::string& error() const { return error_; }

private:
    struct OpenContainer {
        Json* value;
        // Built only once an object outgrows a short linear search.
        JsonMemberIndex memberIndex;
    };

    Json* Place(Json value);
    Json* PlaceMember(Json::object_t& members, OpenContainer& open, Json value);
    std::size_t FindMember(const Json::object_t::Container& members, OpenContainer& open) const;
    bool Open(Json empty);
    bool Close();

    int maxDepth_;
    Json document_;
    std::vector<OpenContainer> open_;
    std::string pendingKey_;
    std::string error_;
};

}  // namespace engine
