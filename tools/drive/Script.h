// Drive scripts: one command a line. "#" starts a comment line.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "tools/drive/Driver.h"

namespace tarn {

class Driver;

/// Fails, naming the line, at the first command that fails or during which an error is reported.
void runScript(Driver& driver, std::istream& script, std::ostream& output);
/// One line a command.
std::string scriptHelp();
/// What a script's first line sets up, such as "# profile veteran" or "# platform ios", into `options`.
void applyScriptHeader(std::string_view firstLine, Driver::Options& options);

}  // namespace tarn
