// The shared way to ask an HTTP service. In review mode the request goes through the tunnel.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/Signal.h"

namespace tarn {

/// Gets nothing when the request failed, or when its reply did not decipher.
using TextReplyHandler = std::function<void(const std::optional<std::string>& text)>;

enum class ReplyText { Plain, Enciphered };

/// The text of a reply's body; nothing when it should decipher and does not.
std::optional<std::string> readReplyText(const std::string& body, ReplyText reply);

/// The handler runs once, from a later frame, unless the subscription has ended. It may be empty.
Subscription g_requstReponse(const std::string& url, TextReplyHandler onReply, ReplyText reply = ReplyText::Plain);

inline Subscription g_requestHttpServer(const std::string& url, TextReplyHandler onReply,
                                        ReplyText reply = ReplyText::Enciphered) {
    return g_requstReponse(url, std::move(onReply), reply);
}

}  // namespace tarn
