/*
 * Finds the numbers in a row that refer to other tables, going by the CellType description of its
 * layout and not by its C++ type. The walk goes down through fields and list elements, and the
 * integers it meets are paired with the targets that record types and the schema declare.
 */
#include "data/check/References.h"

#include <algorithm>
#include <cstring>

namespace tarn {
namespace {

using Kind = CellType::Kind;
using Visit = std::function<void(const CellType&, const void* value)>;

const void* advance(const void* pointer, size_t bytes) {
    return static_cast<const std::byte*>(pointer) + bytes;
}

/// Visits a value and everything in it.
void walk(const CellType& type, const void* value, const Visit& visit) {
    visit(type, value);
    for (const CellField& field : type.fields) walk(*field.type, advance(value, field.offset), visit);
    if (type.element) {
        // Elements lie one after another, so element i starts i times the element size after the
        // first.
        const auto [first, count] = type.elements(value);
        for (size_t i = 0; i < count; ++i) walk(*type.element, advance(first, i * type.element->size), visit);
    }
}

template <class T>
T load(const void* place) {
    T value;
    // Copying the bytes avoids reading through a pointer cast to a type it may not be aligned for.
    std::memcpy(&value, place, sizeof value);
    return value;
}

}  // namespace

std::vector<int64_t> integersOf(const CellField& field, const void* record) {
    std::vector<int64_t> integers;
    walk(*field.type, advance(record, field.offset), [&](const CellType& type, const void* value) {
        if (type.kind == Kind::Int32) integers.push_back(load<int32_t>(value));
        if (type.kind == Kind::Int64) integers.push_back(load<int64_t>(value));
    });
    return integers;
}

std::vector<ReferredId> referredIds(const TableSchema& schema, const void* row) {
    std::vector<ReferredId> found;
    for (const CellField& column : schema.row->fields) {
        const auto add = [&](const CellField& field, const void* record, std::string_view target) {
            for (const int64_t id : integersOf(field, record)) {
                // Zero and negative numbers refer to nothing and are left out.
                if (id > 0) found.push_back({column.name, target, id});
            }
        };
        const auto addFields = [&](const CellType& type, const void* record) {
            // Only the first field is the id: an ItemCount of {7, 3} adds 7 but not the count 3.
            if (!type.refersTo.empty()) add(type.fields.front(), record, type.refersTo);
            for (const TableReference& reference : schema.references) {
                // Record types are compared by address, so both sides must use the same CellType
                // object.
                if (reference.columnOffset != column.offset || reference.record != &type) continue;
                add(*std::ranges::find(type.fields, reference.fieldOffset, &CellField::offset), record,
                    reference.target);
            }
        };
        walk(*column.type, advance(row, column.offset), addFields);
        for (const TableReference& reference : schema.references) {
            // A reference without a record covers the whole column. It is handled outside the
            // walk, which would add the column again for each nested value.
            if (reference.columnOffset == column.offset && !reference.record) add(column, row, reference.target);
        }
    }
    return found;
}

}  // namespace tarn
