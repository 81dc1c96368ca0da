// A reported error fails the running test, unless the test holds one of these.
#pragma once

#include <string>
#include <vector>

#include "base/Error.h"
#include "base/Log.h"

namespace tarn::test {

/// Collects the messages of the errors reported during its life.
struct ExpectedErrors {
    std::vector<std::string> messages;
    ErrorHandler handler{[this](const ErrorReport& report) { messages.push_back(report.message); }};
};

/// Collects the log, the everyday channel included.
struct CapturedLog {
    CapturedLog() { setInfoLogEnabled(true); }
    ~CapturedLog() { setInfoLogEnabled(wasEnabled); }

    std::string text;
    bool wasEnabled = infoLogEnabled();
    LogRedirect redirect{[this](LogLevel, std::string_view line) { text.append(line).push_back('\n'); }};
};

/// The message of the Error that `action` throws; empty when it throws none.
template <class Action>
std::string failureOf(Action&& action) {
    try {
        action();
    } catch (const Error& error) {
        return error.what();
    }
    return {};
}

}  // namespace tarn::test
