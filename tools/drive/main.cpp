#include <cstdlib>
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "tools/drive/Driver.h"
#include "tools/drive/FrameOption.h"
#include "tools/drive/Script.h"

int main(int argc, char** argv) {
    using namespace tarn;
    Driver::Options options;
    std::string script;
    const std::map<std::string, Platform> platforms{{"android", Platform::Android}, {"ios", Platform::Ios}};
    CLI::App commandLine("Plays the real client from its splash screen, with no display and a stepped clock.",
                         "./dev drive");
    commandLine.add_option("--profile", options.profile, "What a new role starts with")
        ->check(CLI::IsMember({"veteran"}));
    commandLine.add_option("--platform", options.platform, "Runs against a simulated phone")
        ->transform(CLI::CheckedTransformer(platforms).description(""))
        ->type_name("android|ios");
    addFrameOption(commandLine, options.frame);
    commandLine.add_option("script", script, "One command a line; standard input by default")->check(CLI::ExistingFile);
    commandLine.footer("Commands:\n" + scriptHelp());
    CLI11_PARSE(commandLine, argc, argv);

    bool failed = false;
    const ErrorHandler complain([&](const ErrorReport& report) {
        std::cerr << report.message << '\n';
        failed = true;
    });
    guarded([&] {
        Driver driver(options);
        driver.start();
        std::ifstream file(script);
        if (!failed) runScript(driver, script.empty() ? std::cin : file, std::cout);
    });
    return failed ? EXIT_FAILURE : EXIT_SUCCESS;
}
