/*
 * Loads a table literal that follows a fixed header in a writable text file, and starts that file
 * with an empty table when it cannot be read.
 */
#include "runtime/ErrorLog.h"

#include <fmt/chrono.h>

#include "base/Clock.h"
#include "base/Strings.h"
#include "platform/FileSystem.h"

namespace tarn {
namespace {
constexpr std::string_view kFile = "ErrorLog.txt";
constexpr std::string_view kHead = "\nErrorLog = ";
}  // namespace

TextTable openErrorLog() {
    const auto text = FileSystem::current().readWritable(kFile);
    if (!text) {
        FileSystem::current().write(
            kFile, fmt::format("--{:%c}{}{{}}\n", fmt::localtime(Clock::current().nowSeconds()), kHead));
        return {};
    }
    const size_t head = text->find(kHead);
    // Without the header nothing marks where the table begins, so the file stays as it is and
    // reads as empty.
    if (head == std::string::npos) return {};
    return strToTable(trim(std::string_view(*text).substr(head + kHead.size()))).value_or(TextTable());
}

}  // namespace tarn
