// Plays every *.drive script of this folder. A first line such as "# profile veteran" or "# platform ios" sets it up.
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "platform/TempDirectory.h"
#include "tests/support/Checkout.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Script.h"

namespace tarn {
namespace {
const std::filesystem::path kFolder = test::checkout() / "tests/journeys";

std::set<std::string> scriptNames() {
    std::set<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(kFolder)) {
        if (file.path().extension() == ".drive") names.insert(file.path().stem());
    }
    return names;
}

class Journey : public testing::TestWithParam<std::string> {};

TEST_P(Journey, Plays) {
    std::ifstream script(kFolder / (GetParam() + ".drive"));
    std::string firstLine;
    std::getline(script, firstLine);
    script.seekg(0);

    Driver::Options options;
    applyScriptHeader(firstLine, options);
    Driver driver(options);
    const TempDirectory screenshots;
    driver.screenshotFolder = screenshots.path();
    driver.start();
    std::ostringstream output;
    runScript(driver, script, output);
}

INSTANTIATE_TEST_SUITE_P(Script, Journey, testing::ValuesIn(scriptNames()),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace tarn
