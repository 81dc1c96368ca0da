// What a phone's shell says of a login, and how the SDK service's verdict on it is read.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarn {

struct LoginResult {
    /// From the shell's comma-separated text; nothing when it ends before the token.
    static std::optional<LoginResult> parse(std::string_view text);

    std::string appId;
    std::string channelId;
    std::string userId;
    std::string token;
    // Only some shells give these.
    std::string isAdult;
    std::string timestamp;
    std::string phoneVersion;
    std::string phoneType;
    std::string ip;
};

/// Whether "success" stands in the reply as a word of its own, not negated, and not as a key with a false value.
bool reportsSuccess(std::string_view reply);

/// A field of a comma-separated text, counted from 1; empty when the text is shorter.
std::string commaField(std::string_view text, size_t position);

}  // namespace tarn
