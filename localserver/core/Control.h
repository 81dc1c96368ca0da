// The control channel of tests and tools: one command a line, and one line in answer.
#pragma once

#include <string>
#include <string_view>

namespace tarn::server {

/// "ok", a blank and the command's answer, or "error" and the reason. Line feeds in them become tabs.
std::string runCommand(std::string_view line);

}  // namespace tarn::server
