/*
 * Plays a script of commands against a Driver and answers with an exit code. The options are
 * parsed first, so that a bad command line ends the program before a Driver exists. The script,
 * from a file or standard input, then runs inside one guarded block. An error report that reaches
 * the handler is printed and marks the whole run as failed, even if the script goes on after it.
 */
#include <cstdlib>
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "tools/drive/Driver.h"
#include "tools/drive/FrameOption.h"
#include "tools/drive/OutputFolder.h"
#include "tools/drive/Script.h"

int main(int argc, char** argv) {
    using namespace tarn;
    Driver::Options options;
    std::string script;
    std::string shots = outputFolder("drive").string();
    bool frameReport = false;
    const std::map<std::string, Platform> platforms{{"android", Platform::Android}, {"ios", Platform::Ios}};
    CLI::App commandLine("Plays the real client from its splash screen, with no display and a stepped clock.",
                         "./dev drive");
    commandLine
        .add_option("--profile", options.profile,
                    "What a new role starts with: a veteran, a loner (a veteran whom no companion has joined yet), or "
                    "a newcomer who has not begun the tutorial")
        ->check(CLI::IsMember({"veteran", "loner", "newcomer"}));
    // The transformer swaps the typed name for its enum value before it is stored, and turns down
    // a name that the map lacks.
    commandLine.add_option("--platform", options.platform, "Runs against a simulated phone")
        ->transform(CLI::CheckedTransformer(platforms).description(""))
        ->type_name("android|ios");
    addFrameOption(commandLine, options.frame);
    commandLine.add_option("--shots", shots, "Where `shot` puts a file with a relative name; build/drive by default")
        ->type_name("FOLDER");
    commandLine.add_flag("--frames", frameReport,
                         "At the end, the slowest frames by the screen in front, with their CPU time; measure on the "
                         "optimised build, TARN_PRESET=release");
    commandLine.add_option("script", script, "One command a line; standard input by default")->check(CLI::ExistingFile);
    commandLine.footer(
        "A PATH names a widget by its names from the screen down, UILine/Panel_bench/Button_save; a number after a "
        "list\n"
        "is its cell of that place, from 1: UILine/ListView_hero/3. A|B is whichever of the two is shown.\n"
        "`sent` prints a request's fields as `sent NAME FIELD=VALUE...` checks them: num=5, ids=3,4 (repeated),\n"
        "award.kind=2 (nested), items[2].id=7 (the second of a repeated message), name=\"...\". docs/drive.md tells "
        "more.\n\n"
        "Commands:\n" +
        scriptHelp());
    // Returns from main when parsing stops early, as it does for --help.
    CLI11_PARSE(commandLine, argc, argv);

    bool failed = false;
    // Declared after `failed`, which it captures by reference and must not outlive.
    const ErrorHandler complain([&](const ErrorReport& report) {
        std::cerr << report.message << '\n';
        failed = true;
    });
    guarded([&] {
        // A script says what it starts from on its first line, as the journeys do; the command line wins.
        std::ifstream file(script);
        std::string firstLine;
        if (!script.empty() && std::getline(file, firstLine)) applyScriptHeader(firstLine, options);
        // Reading the header may have run into the end of a short or empty file. The state is
        // cleared first, as seekg does nothing on a failed stream; without the rewind the script
        // would lose its first line.
        file.clear();
        file.seekg(0);
        Driver driver(options);
        driver.screenshotFolder = shots;
        driver.start();
        // A start that reports an error without throwing gets no script, though the frame report
        // may still be printed.
        if (!failed) runScript(driver, script.empty() ? std::cin : file, std::cout);
        if (frameReport) std::cout << driver.frames.describe();
    });
    return failed ? EXIT_FAILURE : EXIT_SUCCESS;
}
