/*
 * Keeps the registered schemas in one registry, built on first use so that tables can register
 * during static initialization in whatever order it runs.
 */
#include "data/loader/TableSchema.h"

#include <deque>

namespace tarn {
namespace {

struct Registry {
    // A deque does not move its elements as it grows at the end, so the pointers in `all` stay
    // valid.
    std::deque<TableSchema> owned;
    std::vector<const TableSchema*> all;
};

Registry& registry() {
    static Registry instance;
    return instance;
}

}  // namespace

const std::vector<const TableSchema*>& tableSchemas() {
    return registry().all;
}

const TableSchema& registerTable(TableSchema schema) {
    schema.slot = registry().all.size();
    return *registry().all.emplace_back(&registry().owned.emplace_back(std::move(schema)));
}

}  // namespace tarn
