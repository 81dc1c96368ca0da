/*
 * Fills a friend's row from the server's message and starts private chats. The last-seen text and
 * its colour come as a pair from lastSeenText, which drawFriendRow calls with the friend's offtime
 * and the server clock. A tap on the head goes out as a look request. Starting a chat hands the
 * partner to the chat cache first and tests the level gap afterwards.
 */
#include "widgets/FriendRow.h"

#include "base/Calendar.h"
#include "base/Format.h"
#include "cache/ChatCahe.h"
#include "cache/PlayerRecord.h"
#include "cache/ServerClock.h"
#include "data/Texts.h"
#include "data/Tunables.h"
#include "data/rules/LastSeen.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "screens/Navigation.h"
#include "screens/Toasts.h"
#include "screens/UIBase.h"
#include "screens/routes/home.h"
#include "widgets/PlayerRequests.h"
#include "widgets/icons/PlayerIcon.h"

namespace tarn {
namespace {
constexpr TextId kOnline{278};
constexpr TextId kJustNow{319};
constexpr TextId kMinutesAgo{320};
constexpr TextId kHoursAgo{279};
constexpr TextId kDaysAgo{280};
constexpr TextId kLevelGap{4220};
constexpr TextId kLevel{4257};
constexpr TextId kPower{4255};

constexpr Color kOnlineColor = Color::rgb(0x3f9a2a);
constexpr Color kAwayColor = Color::rgb(0x8a7b68);
}  // namespace

LastSeenText lastSeenText(int64_t offtime, int64_t now) {
    const LastSeen seen = lastSeen(offtime, now);
    // Joins the number and the unit text without a space, so any space has to be in the text
    // itself.
    const auto counted = [&](TextId unit) { return fmt::format("{}{}", seen.count, g_getStrById(unit)); };
    switch (seen.shown) {
        case LastSeen::Shown::Online: return {std::string(g_getStrById(kOnline)), kOnlineColor};
        case LastSeen::Shown::JustNow: return {std::string(g_getStrById(kJustNow)), kAwayColor};
        case LastSeen::Shown::Minutes: return {counted(kMinutesAgo), kAwayColor};
        case LastSeen::Shown::Hours: return {counted(kHoursAgo), kAwayColor};
        case LastSeen::Shown::Days: return {counted(kDaysAgo), kAwayColor};
        // The day is that of offtime itself, not a distance from now, so no count is used here.
        case LastSeen::Shown::Date: {
            const LocalTime day = localTime(offtime);
            return {formatTime(dateform::kPlainDay, day), kAwayColor};
        }
    }
    // Reached only by a value outside the enumerators above. Without a default case, compilers can
    // warn when a new enumerator is not handled.
    return {};
}

void drawFriendRow(UIBase& host, Widget& row, const nfriend::Friend& entry, std::optional<uint32_t> instance) {
    auto& head = row.get<Image>("Image_head");
    g_setPlayerIcon(head, entry.configid(), entry.headframe());
    row.get<Label>("Text_level").setText(formatText(g_getStrById(kLevel), entry.lv()));
    row.get<Label>("Text_name").setText(entry.name());
    row.get<Label>("Text_power").setText(formatText(g_getStrById(kPower), entry.power()));
    const LastSeenText seen = lastSeenText(entry.offtime(), g_server_time());
    auto& time = row.get<Label>("Text_time");
    time.setText(seen.text);
    time.setTextColor(seen.color);
    // The id is copied into the handler because entry is only a reference and need not live until
    // the tap.
    host.addTouchEventListenerWithType(head, [id = entry.id(), instance] { g_look_other_player(id, instance); });
}

bool g_startPrivateChat(const ChatPartner& partner) {
    // Filed whatever the gap: the partner stands in the private list even when he is too far above to write to.
    ChatCahe::openConversation(partner);
    // The gap itself is still allowed: with a gap of 20, a level 30 player may write to level 50
    // but not to level 51.
    if (g_player.lv + tunable(Tunable::PrivateChatLevelGap) < partner.lv) {
        g_showTipsById(kLevelGap, {tunable(Tunable::PrivateChatLevelGap)});
        return false;
    }
    g_openDlgWithName(route::UIChat, {.index = route::ChatTab::Private, .partner = partner.id});
    return true;
}

}  // namespace tarn
