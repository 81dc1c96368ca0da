// The cross-server cup's model asks the local server for its stages and ranking, which it does not answer yet; a
// veteran's login sends those requests. Until it does, their refusals are no fault of the adventure.
#pragma once

#include <string>

#include "base/Error.h"

namespace tarn::test {

struct CupRequestsUnanswered {
    ErrorHandler handler{[this](const ErrorReport& report) {
        if (report.message.find("no handler for request") != std::string::npos &&
            report.message.find("MSGID_ZONE_CHAMP_") != std::string::npos)
            return;
        handler.passOn(report);
    }};
};

}  // namespace tarn::test
