// The log. logInfo() is the everyday channel that a shipped client silences; logAlways(), warnings and errors are
// always written.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include <fmt/core.h>

namespace tarn {

enum class LogLevel { Info, Warning, Error };

void setInfoLogEnabled(bool enabled);
bool infoLogEnabled();
/// `alwaysOn` for the lines that a shipped client writes whatever its settings say.
void writeLog(LogLevel level, fmt::string_view format, fmt::format_args args, bool alwaysOn = false);

template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args) {
    if (infoLogEnabled()) writeLog(LogLevel::Info, format, fmt::make_format_args(args...));
}

/// At the everyday level, but written by a shipped client too: what its operators need to read back.
template <class... Args>
void logAlways(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Info, format, fmt::make_format_args(args...), true);
}

template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Error, format, fmt::make_format_args(args...));
}

/// While it lives, the always-on log is this file, begun afresh: what logAlways() writes goes there and not to the
/// terminal, and warnings and errors go there as well. Without one, or when it cannot be opened, all goes to the
/// terminal.
class LogFile {
public:
    explicit LogFile(const std::filesystem::path& path);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

private:
    std::shared_ptr<struct LogFileSink> m_previous;
};

/// Takes the log's lines, in place of standard error and the log file, for as long as it lives.
class LogRedirect {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;
    explicit LogRedirect(Sink sink);
    ~LogRedirect();
    LogRedirect(const LogRedirect&) = delete;
    LogRedirect& operator=(const LogRedirect&) = delete;

private:
    Sink m_previous;
};

}  // namespace tarn
