// The fields and names of a plain struct, found at compile time, so that a row type names its columns only once.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace tarn::reflection {

struct AnyField {
    template <class T>
    operator T() const;
};

/// The most initialisers that the struct accepts.
template <class Struct, class... Fields>
consteval size_t countFields() {
    if constexpr (requires { Struct{Fields{}..., AnyField{}}; }) {
        return countFields<Struct, Fields..., AnyField>();
    } else {
        return sizeof...(Fields);
    }
}

consteval size_t countNames(std::string_view commaSeparated) {
    return std::ranges::count(commaSeparated, ',') + 1;
}

// A structured binding has to spell out its names, so there is one branch for each number of fields: for the whole
// list of names, then for the list without its first, and so on.
// clang-format off
#define TARN_BIND(...) \
    if constexpr (count == countNames(#__VA_ARGS__)) { const auto& [__VA_ARGS__] = object; return visit(__VA_ARGS__); } else
#define TARN_BIND_TAILS(first, ...) \
    TARN_BIND(first __VA_OPT__(, __VA_ARGS__)) __VA_OPT__(TARN_BIND_AGAIN TARN_PARENTHESES (__VA_ARGS__))
#define TARN_BIND_AGAIN() TARN_BIND_TAILS
#define TARN_PARENTHESES ()
#define TARN_RESCAN(...) __VA_ARGS__
#define TARN_RESCAN_4(...) TARN_RESCAN(TARN_RESCAN(TARN_RESCAN(TARN_RESCAN(__VA_ARGS__))))
#define TARN_RESCAN_16(...) TARN_RESCAN_4(TARN_RESCAN_4(TARN_RESCAN_4(TARN_RESCAN_4(__VA_ARGS__))))
#define TARN_RESCAN_64(...) TARN_RESCAN_16(TARN_RESCAN_16(TARN_RESCAN_16(TARN_RESCAN_16(__VA_ARGS__))))

/// Calls `visit` with all the fields of `object`.
template <class Struct, class Visit>
constexpr auto withFields(const Struct& object, Visit visit) {
    constexpr size_t count = countFields<Struct>();
    TARN_RESCAN_64(TARN_BIND_TAILS(
        a0, a1, a2, a3, a4, a5, a6, a7, b0, b1, b2, b3, b4, b5, b6, b7, c0, c1, c2, c3, c4, c5, c6, c7,
        d0, d1, d2, d3, d4, d5, d6, d7, e0, e1, e2, e3, e4, e5, e6, e7, f0, f1, f2, f3, f4, f5, f6, f7,
        g0, g1, g2, g3, g4, g5, g6, g7, h0, h1, h2, h3, h4, h5, h6, h7))
    static_assert(count == 0, "the struct has too many fields");
}
// clang-format on

#undef TARN_BIND
#undef TARN_BIND_TAILS
#undef TARN_BIND_AGAIN
#undef TARN_PARENTHESES
#undef TARN_RESCAN
#undef TARN_RESCAN_4
#undef TARN_RESCAN_16
#undef TARN_RESCAN_64

/// An object to take addresses in.
template <class Struct>
inline constexpr Struct kSpecimen{};

struct Address {
    const void* pointer;
};

template <class Struct>
inline constexpr auto kAddresses = withFields(kSpecimen<Struct>,
                                              [](const auto&... field) { return std::array{Address{&field}...}; });

consteval std::string_view lastIdentifier(std::string_view text) {
    constexpr std::string_view letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";
    text = text.substr(0, text.find_last_of(letters) + 1);
    return text.substr(text.find_last_not_of(letters) + 1);
}

/// The compiler spells the argument in the function's own name: "... [address = Address{&kSpecimen.s_Name}]".
template <Address address>
consteval auto fieldName() {
    return lastIdentifier(__PRETTY_FUNCTION__);
}

template <class Struct, size_t... index>
consteval auto fieldNames(std::index_sequence<index...>) {
    return std::array{fieldName<kAddresses<Struct>[index]>()...};
}

template <class Struct>
inline constexpr auto kFieldNames = fieldNames<Struct>(std::make_index_sequence<kAddresses<Struct>.size()>());

/// How far into `object` one of its fields lies.
inline size_t offsetIn(const void* object, const void* field) {
    return static_cast<const char*>(field) - static_cast<const char*>(object);
}

template <class Struct, class Field>
size_t offsetOf(Field Struct::*member) {
    return offsetIn(&kSpecimen<Struct>, &(kSpecimen<Struct>.*member));
}

}  // namespace tarn::reflection
