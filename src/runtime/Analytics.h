// Analytics events for the publisher's SDK.
#pragma once

#include <string_view>

#include "base/Service.h"
#include "base/Signal.h"

namespace tarn {

class Analytics final : public Service<Analytics> {
public:
    /// By name. An SDK bridge that takes events listens here.
    Signal<std::string_view> events;
};

inline void g_sdk_uploadDatas(std::string_view eventName) {
    Analytics::current().events.emit(eventName);
}

}  // namespace tarn
