#include <gmock/gmock.h>

#include "base/Error.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const tarn::ErrorHandler failTheTest(
        [](const tarn::ErrorReport& report) { ADD_FAILURE() << "reported error: " << report.message; });
    return RUN_ALL_TESTS();
}
