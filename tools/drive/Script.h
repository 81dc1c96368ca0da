// Drive scripts: one command a line. "#" starts a comment line.
#pragma once

#include <iosfwd>
#include <string>

namespace tarn {

class Driver;

/// Fails, naming the line, at the first command that fails or during which an error is reported.
void runScript(Driver& driver, std::istream& script, std::ostream& output);
/// One line a command.
std::string scriptHelp();

}  // namespace tarn
