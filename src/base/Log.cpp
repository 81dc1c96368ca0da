#include "base/Log.h"

#include <utility>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace tarn {
namespace {
bool infoEnabled = false;
LogRedirect::Sink redirect;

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

void writeLog(LogLevel level, fmt::string_view format, fmt::format_args args) {
    const std::string line = fmt::vformat(format, args);
    if (redirect) {
        redirect(level, line);
    } else {
        standardError().log(toSpdlog(level), spdlog::string_view_t(line));
    }
}

LogRedirect::LogRedirect(Sink sink) : m_previous(std::exchange(redirect, std::move(sink))) {}

LogRedirect::~LogRedirect() {
    redirect = std::move(m_previous);
}

}  // namespace tarn
