/*
 * Translates an event name into the code for one platform by searching a small constant table. A
 * name outside the table gives nullopt, and the bridges decide what that means: most reports are
 * then not sent, while the iOS purchase report merely omits the name.
 */
#include "login/sdk/EventCodes.h"

#include <algorithm>

namespace tarn {
namespace {

// One row holds both platforms' codes, so a new event needs both. The views point at string
// literals, which last as long as the program.
struct EventCodes {
    std::string_view name;
    std::string_view android;
    std::string_view ios;
};

/// The codes are stand-ins for those that the publisher issues.
constexpr EventCodes kEvents[] = {
    {"install", "and001", "ios001"},          {"login", "and002", "ios002"},
    {"create_character", "and003", "ios003"}, {"secondary_retention", "and004", "ios004"},
    {"3days_retention", "and005", "ios005"},  {"click_store", "and006", "ios006"},
    {"marriage", "and007", "ios007"},         {"Bounty mission", "and008", "ios008"},
    {"Trial lord", "and009", "ios009"},       {"level_9", "and010", "ios010"},
    {"level_30", "and011", "ios011"},         {"level_40", "and012", "ios012"},
    {"level_50", "and013", "ios013"},         {"level_60", "and014", "ios014"},
    {"level_70", "and015", "ios015"},         {"level_80", "and016", "ios016"},
    {"level_90", "and017", "ios017"},         {"level_100", "and018", "ios018"},
    {"first_charge", "and019", "ios019"},     {"smallR", "and020", "ios020"},
    {"middleR", "and021", "ios021"},          {"BigR", "and022", "ios022"},
    {"Buy 60 golds", "and023", "ios023"},     {"Buy 300 golds", "and024", "ios024"},
    {"Buy 680 golds", "and025", "ios025"},    {"Buy 980 golds", "and026", "ios026"},
    {"Buy 1280 golds", "and027", "ios027"},   {"Buy 1980 golds", "and028", "ios028"},
    {"Buy 3280 golds", "and029", "ios029"},   {"Buy 6480 golds", "and030", "ios030"},
    {"Buy 120 golds", "and031", "ios031"},
};
}  // namespace

// The name must match exactly, including case and spaces: "Buy 60 golds" is found, "buy 60 golds"
// is not. For "login" the result is "ios002" on Ios and "and002" on Android.
std::optional<std::string> eventCode(std::string_view eventName, Platform platform) {
    const auto found = std::ranges::find(kEvents, eventName, &EventCodes::name);
    if (found == std::end(kEvents)) return std::nullopt;
    // Every platform other than Ios takes the Android column.
    return std::string(platform == Platform::Ios ? found->ios : found->android);
}

}  // namespace tarn
