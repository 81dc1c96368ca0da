/*
 * Reads a cell as the type the caller asks for and fails with a message naming that type when the
 * cell holds another.
 */
#include "data/AnyCell.h"

#include "base/Error.h"

namespace tarn {
namespace {

template <class T>
T held(const AnyCell::Value& value, std::string_view wanted) {
    const T* content = std::get_if<T>(&value);
    if (!content) fail("a table cell was read as {} but is none", wanted);
    return *content;
}

}  // namespace

int64_t AnyCell::integer() const {
    return held<int64_t>(m_value, "an integer");
}

double AnyCell::number() const {
    // Integers widen, so a cell of 3 reads as 3.0. The reverse does not hold: `integer()` fails on
    // a cell of 3.0.
    return isInteger() ? static_cast<double>(integer()) : held<double>(m_value, "a number");
}

std::string_view AnyCell::text() const {
    return held<std::string_view>(m_value, "a text");
}

List<AnyCell> AnyCell::list() const {
    return held<List<AnyCell>>(m_value, "a list");
}

}  // namespace tarn
