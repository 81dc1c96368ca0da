#include <gmock/gmock.h>

#include "base/Error.h"
#include "base/Strings.h"
#include "tests/support/Together.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const tarn::ErrorHandler failTheTest(
        [](const tarn::ErrorReport& report) { ADD_FAILURE() << "reported error: " << report.message; });
    // --together=NAME:NAME… runs those tests each in a process of its own, copied from this one
    // (tests/support/Together.h).
    // A death test's child is this program started again with the same arguments, to run that one test.
    constexpr std::string_view kTogether = "--together=";
    for (int index = 1; index < argc && GTEST_FLAG_GET(internal_run_death_test).empty(); ++index) {
        const std::string_view argument = argv[index];
        if (!argument.starts_with(kTogether)) continue;
        std::vector<std::string> names;
        for (const std::string_view name : tarn::msplit(argument.substr(kTogether.size()), ":"))
            if (!name.empty()) names.emplace_back(name);
        return tarn::test::runTogether(names);
    }
    return RUN_ALL_TESTS();
}
