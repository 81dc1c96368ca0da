/*
 * Formats a line once, then picks where it goes: to the redirect if one is set, otherwise to the
 * log file, standard error or both. The redirect and the file in force are globals that the guard
 * objects replace when constructed and put back when destroyed, so guards of one kind must end in
 * the reverse order of their making.
 */
#include "base/Log.h"

#include <utility>

#include <spdlog/logger.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace tarn {

struct LogFileSink {
    spdlog::logger logger;
};

namespace {
bool infoEnabled = false;
LogRedirect::Sink redirect;
std::shared_ptr<LogFileSink> logFile;

spdlog::logger& standardError() {
    static spdlog::logger logger = [] {
        spdlog::logger made("tarnvale", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        made.set_pattern("%T.%e %^%l%$ %v");
        return made;
    }();
    return logger;
}

spdlog::level::level_enum toSpdlog(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return spdlog::level::info;
        case LogLevel::Warning: return spdlog::level::warn;
        case LogLevel::Error: break;
    }
    return spdlog::level::err;
}
}  // namespace

void setInfoLogEnabled(bool enabled) {
    infoEnabled = enabled;
}

bool infoLogEnabled() {
    return infoEnabled;
}

// A redirect takes the line whatever its level. Otherwise, with a log file open, a plain info line
// goes to standard error alone, a warning or error to both, and an `alwaysOn` line to the file
// alone; with no file, standard error gets them all.
void writeLog(LogLevel level, fmt::string_view format, fmt::format_args args, bool alwaysOn) {
    const std::string line = fmt::vformat(format, args);
    if (redirect) return redirect(level, line);
    const bool written = alwaysOn || level != LogLevel::Info;
    if (written && logFile) logFile->logger.log(toSpdlog(level), spdlog::string_view_t(line));
    if (!(alwaysOn && logFile)) standardError().log(toSpdlog(level), spdlog::string_view_t(line));
}

LogFile::LogFile(const std::filesystem::path& path) : m_previous(logFile) {
    std::shared_ptr<spdlog::sinks::basic_file_sink_mt> file;
    try {
        file = std::make_shared<spdlog::sinks::basic_file_sink_mt>(path.string(), true);
    } catch (const spdlog::spdlog_ex& error) {
        // `logFile` is still the earlier one here, so the destructor puts back the same value and
        // nothing changes.
        logWarning("the log stays on the terminal: {}", error.what());
        return;
    }
    logFile = std::make_shared<LogFileSink>(LogFileSink{spdlog::logger("tarnvale", std::move(file))});
    logFile->logger.set_pattern("%Y-%m-%d %T.%e %l %v");
    logFile->logger.flush_on(spdlog::level::info);  // a line is there even if the process dies right after it
}

LogFile::~LogFile() {
    logFile = std::move(m_previous);
}

LogRedirect::LogRedirect(Sink sink) : m_previous(std::exchange(redirect, std::move(sink))) {}

LogRedirect::~LogRedirect() {
    redirect = std::move(m_previous);
}

}  // namespace tarn
