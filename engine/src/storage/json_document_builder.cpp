/*
 * Turns parser events into a document in place, without a separate tree of finished children. A
 * stack of pointers to the open containers tells where the next value goes: into the innermost
 * one, or to the root when the stack is empty. Opening a container places it empty and pushes its
 * address, so later values are written straight into it. An object's name arrives first and waits
 * in a field until its value comes.
 */
#include "json_document_builder.h"

#include <utility>

namespace engine {

namespace {

// Below this many members a scan is cheaper than keeping an index of the names.
constexpr std::size_t kMembersScannedLinearly = 16;

using MemberList = Json::object_t::Container;

}  // namespace

bool JsonDocumentBuilder::null() {
    Place(Json(nullptr));
    return true;
}

bool JsonDocumentBuilder::boolean(bool value) {
    Place(Json(value));
    return true;
}

bool JsonDocumentBuilder::number_integer(Json::number_integer_t value) {
    Place(Json(value));
    return true;
}

bool JsonDocumentBuilder::number_unsigned(Json::number_unsigned_t value) {
    Place(Json(value));
    return true;
}

bool JsonDocumentBuilder::number_float(Json::number_float_t value, const Json::string_t&) {
    Place(Json(value));
    return true;
}

bool JsonDocumentBuilder::string(Json::string_t& value) {
    Place(Json(std::move(value)));
    return true;
}

bool JsonDocumentBuilder::binary(Json::binary_t& value) {
    Place(Json(std::move(value)));
    return true;
}

bool JsonDocumentBuilder::start_object(std::size_t) {
    return Open(Json::object());
}

bool JsonDocumentBuilder::key(Json::string_t& name) {
    pendingKey_ = std::move(name);
    return true;
}

bool JsonDocumentBuilder::end_object() {
    return Close();
}

bool JsonDocumentBuilder::start_array(std::size_t) {
    return Open(Json::array());
}

bool JsonDocumentBuilder::end_array() {
    return Close();
}

bool JsonDocumentBuilder::parse_error(std::size_t, const std::string&,
                                      const nlohmann::detail::exception& error) {
    // Copies the text, since the exception belongs to the parser; returning false then makes
    // ParseJson report it.
    error_ = error.what();
    return false;
}

bool JsonDocumentBuilder::Open(Json empty) {
    // Checked before placing, so with a limit of 2 the text [[[ fails at the third bracket.
    // Scalars are not counted.
    if (open_.size() >= static_cast<std::size_t>(maxDepth_)) {
        error_ = "nested deeper than " + std::to_string(maxDepth_) + " levels";
        return false;
    }
    // The slot stays put while it is open: its parent only grows while the parent is on top.
    Json* slot = Place(std::move(empty));
    open_.push_back(OpenContainer{slot, {}});
    return true;
}

bool JsonDocumentBuilder::Close() {
    // Drops the pointer and the name index; the finished container already sits in its parent.
    open_.pop_back();
    return true;
}

Json* JsonDocumentBuilder::Place(Json value) {
    if (open_.empty()) {
        document_ = std::move(value);
        return &document_;
    }
    OpenContainer& top = open_.back();
    if (top.value->is_array()) {
        auto& elements = top.value->get_ref<Json::array_t&>();
        elements.push_back(std::move(value));
        return &elements.back();
    }
    return PlaceMember(top.value->get_ref<Json::object_t&>(), top, std::move(value));
}

Json* JsonDocumentBuilder::PlaceMember(Json::object_t& members, OpenContainer& open, Json value) {
    auto& list = static_cast<MemberList&>(members);
    // A repeated name keeps its first place and takes the last value, as the library does.
    const std::size_t found = FindMember(list, open);
    // A position equal to the list's size means the name is new.
    if (found < list.size()) {
        list[found].second = std::move(value);
        return &list[found].second;
    }
    // The name is moved out here, after the search that compares against it.
    list.emplace_back(std::move(pendingKey_), std::move(value));
    // Once an index exists it must learn of every append, or a later repeat of this name would be
    // added twice.
    if (!open.memberIndex.empty()) open.memberIndex.Add(list, list.size() - 1);
    return &list.back().second;
}

std::size_t JsonDocumentBuilder::FindMember(const MemberList& members,
                                            OpenContainer& open) const {
    if (members.size() < kMembersScannedLinearly) {
        for (std::size_t i = 0; i < members.size(); ++i)
            if (members[i].first == pendingKey_) return i;
        return members.size();
    }
    // Built on the first search that meets 16 members, which is when the 17th name arrives; all 16
    // are entered at once, and later appends keep it current.
    if (open.memberIndex.empty())
        for (std::size_t i = 0; i < members.size(); ++i) open.memberIndex.Add(members, i);
    return open.memberIndex.Find(members, pendingKey_);
}

}  // namespace engine
