// One HTTP GET with a text reply. It never goes through the review tunnel.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "base/Format.h"
#include "base/Signal.h"

namespace tarn {

struct GameHttp {
    /// `ok` means a status from 200 to 206.
    using Callback = std::function<void(bool ok, const std::string& text)>;

    /// The callback, which may be empty, runs once from a later frame. Ending the subscription abandons the request;
    /// detach it to send and forget.
    static Subscription create(const std::string& url, Callback callback = {});
};

struct QueryValue {
    std::string_view key;
    TextValue value;
};

/// "address?key=value&...", in the order given and with the values percent-encoded. It continues a query that
/// the address has already.
std::string withQuery(std::string address, std::initializer_list<QueryValue> query);

}  // namespace tarn
