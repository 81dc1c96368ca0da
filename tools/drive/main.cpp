#include <cstdlib>
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "tools/drive/Driver.h"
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
    commandLine
        .add_option_function<std::string>(
            "--frame",
            [&](const std::string& text) {
                const auto x = text.find('x');
                const float width = x == std::string::npos ? 0 : std::strtof(text.c_str(), nullptr);
                const float height = x == std::string::npos ? 0 : std::strtof(text.c_str() + x + 1, nullptr);
                if (width < 1 || height < 1) throw CLI::ValidationError("--frame", "is WIDTHxHEIGHT, such as 720x1560");
                options.frame = {width, height};
            },
            "The window's size in pixels; 720x1280 by default")
        ->type_name("WxH");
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
