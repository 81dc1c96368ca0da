// A JSON document reduced to what skeleton and particle files need: ordered members, and values as texts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/notation/Expression.h"
#include "engine/notation/Values.h"

namespace tarn::notation {

struct Record {
    enum class Kind { Null, Value, Object };

    std::string name;
    Kind kind = Kind::Object;
    /// Of a value. A list is its items, separated by commas.
    std::string text;
    std::vector<Record> members;

    /// Comments are allowed. Fails unless the document is an object.
    static Record parse(std::string_view json);

    const Record* find(std::string_view member) const;
    /// The members of the member `object`; none when it is missing.
    const std::vector<Record>& membersOf(std::string_view object) const;
    /// Lays `changes` over this record, member by member; a null removes its member.
    void overlay(const Record& changes);
    /// Fails on a member that is not among `names`.
    void allowOnly(std::initializer_list<std::string_view> names) const;

    /// The value of `member` with its braces filled in; empty when it is missing.
    std::string value(std::string_view member, const Parameters& parameters) const;

    /// Sets `target` to `convert(value)`, unless the value is empty.
    template <class T, class Convert>
    void read(std::string_view member, const Parameters& parameters, T& target, Convert&& convert) const {
        const std::string written = value(member, parameters);
        if (!written.empty()) target = within(member, [&] { return convert(written); });
    }
};

}  // namespace tarn::notation
