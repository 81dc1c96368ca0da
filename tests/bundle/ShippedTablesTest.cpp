#include <gtest/gtest.h>

#include "base/Strings.h"
#include "data/check/CheckTables.h"
#include "platform/Files.h"

namespace tarn {
namespace {

TEST(ShippedTables, PassTheDataCheck) {
    for (const DataMistake& mistake : checkBundle("bundle")) ADD_FAILURE() << "bundle/" << mistake.text();
}

TEST(ShippedTables, HoldNoRobotPassword) {
    const std::string text = readFile("bundle/src/data/TAB_RobotAccount_1.tab").value();
    const auto rows = msplit(trim(text), "\n");
    ASSERT_GT(rows.size(), 2);
    EXPECT_TRUE(rows[1].ends_with("'s_Password'}"));
    for (size_t i = 2; i < rows.size(); ++i) ASSERT_TRUE(rows[i].ends_with("''}")) << "line " << i + 1;
}

}  // namespace
}  // namespace tarn
