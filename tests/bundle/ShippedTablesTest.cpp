/*
 * Puts the shipped bundle through the data check, with a failure for each mistake, and reads one
 * table's raw text for passwords.
 */
#include <gtest/gtest.h>

#include "base/Strings.h"
#include "data/check/CheckTables.h"
#include "platform/Files.h"
#include "tests/support/Checkout.h"

namespace tarn {
namespace {

TEST(ShippedTables, PassTheDataCheck) {
    for (const DataMistake& mistake : checkBundle((test::checkout() / "bundle").string()))
        ADD_FAILURE() << "bundle/" << mistake.text();
}

TEST(ShippedTables, HoldNoRobotPassword) {
    const std::string text = readFile(test::checkout() / "bundle/src/data/TAB_RobotAccount_1.tab").value();
    const auto rows = msplit(trim(text), "\n");
    ASSERT_GT(rows.size(), 2);
    EXPECT_TRUE(rows[1].ends_with("'s_Password'}"));
    // Row 1 names the columns with s_Password last, so a later row ends with its password.
    for (size_t i = 2; i < rows.size(); ++i) ASSERT_TRUE(rows[i].ends_with("''}")) << "line " << i + 1;
}

}  // namespace
}  // namespace tarn
