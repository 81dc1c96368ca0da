/*
 * Turns a JSON document into a tree of records, lays one tree over another and reads values out of
 * it. Braces are expanded at the moment of reading, so one tree can be read with different
 * parameters. Nulls stay in the parsed tree because overlay takes them as removals, while find
 * treats them as missing.
 */
#include "engine/notation/Record.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace tarn::notation {
namespace {

using Json = nlohmann::ordered_json;

// Also bounds convert and textOf, which recurse over the finished document.
constexpr int kMaxDepth = 16;

// Nested lists are flattened: [1, [2, 3]] becomes "1, 2, 3". Numbers and booleans keep their JSON
// spelling.
std::string textOf(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_object()) fail("a list cannot hold an object");
    if (!value.is_array()) return value.dump();
    std::string text;
    for (const Json& item : value) text.append(text.empty() ? "" : ", ").append(textOf(item));
    return text;
}

Record convert(std::string name, const Json& value) {
    if (value.is_null()) return {std::move(name), Record::Kind::Null};
    if (!value.is_object()) return {std::move(name), Record::Kind::Value, textOf(value)};
    Record record{std::move(name)};
    for (auto member = value.begin(); member != value.end(); ++member) {
        record.members.push_back(convert(member.key(), member.value()));
    }
    return record;
}

}  // namespace

Record Record::parse(std::string_view json) {
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > kMaxDepth) fail("nested too deeply");
        return true;
    };
    try {
        const Json document = Json::parse(json, limitDepth, /*allow_exceptions=*/true, /*ignore_comments=*/true);
        if (!document.is_object()) fail("expected an object");
        return convert({}, document);
    } catch (const Json::exception& error) {
        // If there were no space, npos + 1 would wrap to 0 and keep the whole message.
        const std::string_view message = error.what();  // opens with the library's own error number
        fail("{}", message.substr(message.find(' ') + 1));
    }
}

const Record* Record::find(std::string_view member) const {
    for (const Record& candidate : members) {
        if (candidate.name == member && candidate.kind != Kind::Null) return &candidate;
    }
    return nullptr;
}

const std::vector<Record>& Record::membersOf(std::string_view object) const {
    // Static, so that the reference returned for a missing member stays valid.
    static const std::vector<Record> kNone;
    const Record* found = find(object);
    if (found && found->kind != Kind::Object) fail("{}: expected an object", object);
    return found ? found->members : kNone;
}

// Unless both sides are objects, the old content is dropped first. Known members keep their place
// and new ones go to the end: {a:1, b:2} under {b:null, c:3} becomes {a:1, c:3}. A new member
// starts as an empty object and is overlaid too, not copied, which drops the nulls inside it.
void Record::overlay(const Record& changes) {
    if (kind != Kind::Object || changes.kind != Kind::Object) {
        kind = changes.kind;
        text = changes.text;
        members.clear();
    }
    for (const Record& change : changes.members) {
        const auto existing = std::find_if(members.begin(), members.end(),
                                           [&](const Record& member) { return member.name == change.name; });
        if (change.kind != Kind::Null) {
            (existing != members.end() ? *existing : members.emplace_back(Record{change.name})).overlay(change);
        } else if (existing != members.end()) {
            members.erase(existing);
        }
    }
}

void Record::allowOnly(std::initializer_list<std::string_view> names) const {
    if (kind != Kind::Object) fail("expected an object");
    for (const Record& member : members) {
        if (std::find(names.begin(), names.end(), member.name) == names.end()) fail("unknown member '{}'", member.name);
    }
}

// A null member reads as empty, like a missing one. A failure in an expression is reported with
// the member's name in front.
std::string Record::value(std::string_view member, const Parameters& parameters) const {
    const Record* found = find(member);
    if (!found) return {};
    if (found->kind != Kind::Value) fail("{}: expected a value", member);
    return within(member, [&] { return expandBraces(found->text, parameters); });
}

}  // namespace tarn::notation
