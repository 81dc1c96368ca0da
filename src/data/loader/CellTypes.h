// The description of each C++ type that a field of a row may have.
#pragma once

#include <new>
#include <optional>
#include <type_traits>

#include "data/AnyCell.h"
#include "data/List.h"
#include "data/loader/Reflection.h"
#include "data/loader/TableSchema.h"

namespace tarn {

// Declared ahead because the descriptions of records, lists and optionals ask for those of their
// parts, and cellTypeOf() in turn calls describe().
template <class T>
const CellType* cellTypeOf();

namespace detail {

template <class T>
CellType cellType(CellType::Kind kind) {
    // Rows and list elements are moved as raw bytes when their buffers grow, which only trivially
    // copyable types allow. CellReader aligns list elements to 8 bytes at most, hence the second
    // limit.
    static_assert(std::is_trivially_copyable_v<T> && alignof(T) <= alignof(int64_t));
    return {.kind = kind, .size = sizeof(T), .construct = [](void* place) { new (place) T{}; }};
}

template <class Record>
CellType describeRecord() {
    CellType type = cellType<Record>(CellType::Kind::Record);
    reflection::withFields(reflection::kSpecimen<Record>, [&]<class... Field>(const Field&... field) {
        auto name = reflection::kFieldNames<Record>.begin();
        // A braced list is evaluated from left to right, so `name` advances in step with the
        // fields.
        type.fields = {{*name++, reflection::offsetIn(&reflection::kSpecimen<Record>, &field), cellTypeOf<Field>()}...};
    });
    if constexpr (requires { Record::kRefersTo; }) type.refersTo = Record::kRefersTo;
    return type;
}

template <class T>
CellType describe(std::type_identity<T>) {
    using enum CellType::Kind;
    if constexpr (std::is_same_v<T, bool>) {
        return cellType<T>(Flag);
    } else if constexpr (std::is_same_v<T, int> || (std::is_enum_v<T> && sizeof(T) == sizeof(int))) {
        // Enums the size of an int share the int's description; any integer in the int32 range is
        // accepted for them.
        return cellType<T>(Int32);
    } else if constexpr (std::is_same_v<T, int64_t>) {
        return cellType<T>(Int64);
    } else if constexpr (std::is_same_v<T, double>) {
        return cellType<T>(Real);
    } else if constexpr (std::is_same_v<T, std::string_view>) {
        return cellType<T>(Text);
    } else if constexpr (std::is_same_v<T, AnyCell>) {
        return cellType<T>(Any);
    } else {
        static_assert(std::is_aggregate_v<T>, "not a type that a cell can have; see docs/tables.md");
        return describeRecord<T>();
    }
}

// More specialised than the general overload, so a List never reaches the aggregate branch there.
template <class T>
CellType describe(std::type_identity<List<T>>) {
    CellType type = cellType<List<T>>(CellType::Kind::List);
    type.element = cellTypeOf<T>();
    // Stores only a pointer and a count, so the elements have to outlive the list; the reader
    // passes a copy in the arena.
    type.assign = [](void* list, const void* elements, size_t count) {
        *static_cast<List<T>*>(list) = {static_cast<const T*>(elements), count};
    };
    type.elements = [](const void* holder) -> std::pair<const void*, size_t> {
        const auto& list = *static_cast<const List<T>*>(holder);
        return {list.data(), list.size()};
    };
    return type;
}

template <class T>
CellType describe(std::type_identity<std::optional<T>>) {
    CellType type = cellType<std::optional<T>>(CellType::Kind::Optional);
    type.element = cellTypeOf<T>();
    // Engages the optional with a default T and returns the address of that value, because read()
    // expects a default to fill.
    type.engage = [](void* optional) -> void* { return &(*static_cast<std::optional<T>*>(optional) = T{}).value(); };
    // Shows an optional as a list of no or one element, so both kinds can be walked alike.
    type.elements = [](const void* holder) -> std::pair<const void*, size_t> {
        const auto& optional = *static_cast<const std::optional<T>*>(holder);
        return {optional ? &*optional : nullptr, optional ? 1 : 0};
    };
    return type;
}

}  // namespace detail

template <class T>
const CellType* cellTypeOf() {
    // One description per type, built on first use. Its address never changes, so other
    // descriptions can point to it.
    static const CellType type = detail::describe(std::type_identity<T>());
    return &type;
}

}  // namespace tarn
