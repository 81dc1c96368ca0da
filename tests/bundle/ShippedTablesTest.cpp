#include <gtest/gtest.h>

#include "data/check/CheckTables.h"

namespace tarn {
namespace {

TEST(ShippedTables, PassTheDataCheck) {
    for (const DataMistake& mistake : checkBundle("bundle")) ADD_FAILURE() << "bundle/" << mistake.text();
}

}  // namespace
}  // namespace tarn
