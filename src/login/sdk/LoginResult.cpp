#include "login/sdk/LoginResult.h"

#include <algorithm>
#include <cctype>

#include "base/Strings.h"

namespace tarn {
namespace {
constexpr std::string_view kSuccess = "success";
constexpr size_t kRequiredFields = 4;

bool isWordCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
}

std::string_view skipQuotesAndBlanks(std::string_view text) {
    return text.substr(std::min(text.find_first_not_of("\"' \t"), text.size()));
}

bool isPositive(std::string_view before, std::string_view after) {
    if ((!before.empty() && isWordCharacter(before.back())) || (!after.empty() && isWordCharacter(after.front())))
        return false;
    if (before.ends_with("no ") || before.ends_with("not ")) return false;
    after = skipQuotesAndBlanks(after);
    if (!after.starts_with(':') && !after.starts_with('=')) return true;
    const std::string_view rest = skipQuotesAndBlanks(after.substr(1));
    const std::string_view value(rest.begin(), std::ranges::find_if_not(rest, isWordCharacter));
    return value == "true" || value == "1";
}
}  // namespace

std::optional<LoginResult> LoginResult::parse(std::string_view text) {
    if (msplit(text, ",").size() < kRequiredFields) return std::nullopt;
    const auto field = [&](size_t position) { return commaField(text, position); };
    return LoginResult{field(1), field(2), field(3), field(4), field(8), field(9), field(10), field(11), field(12)};
}

bool reportsSuccess(std::string_view reply) {
    for (size_t at = reply.find(kSuccess); at != std::string_view::npos; at = reply.find(kSuccess, at + 1)) {
        if (isPositive(reply.substr(0, at), reply.substr(at + kSuccess.size()))) return true;
    }
    return false;
}

std::string commaField(std::string_view text, size_t position) {
    const auto fields = msplit(text, ",");
    return position <= fields.size() ? std::string(trim(fields[position - 1])) : std::string();
}

}  // namespace tarn
