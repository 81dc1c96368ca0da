/*
 * Describes the chat tabs in one constant table and decides whether a message or a guild
 * application may go out. The functions keep no state and send nothing: the caller gathers the
 * facts into an attempt and gets back a tip to show or leave to proceed. Each check returns at the
 * first reason found, so their order settles which tip the player sees. `sendRefusal` shares
 * `cooldownLeft` with the countdown on the send button, so both agree on when a cooldown is over.
 */
#include "home/chat/rules/ChatRules.h"

#include <array>

#include "base/Error.h"
#include "data/tables/SocialTables.h"

namespace tarn {
namespace {
using chat::CHANNEL;
using route::ChatTab;

constexpr TextId kTooFast{4010};
// The same text that the chat window puts into the empty field as its placeholder.
constexpr TextId kNothingTyped{4008};
constexpr TextId kBlocked{4013};  // 653 is a trial line's caption
constexpr TextId kToSelf{4014};   // 230 is the aura total's label

constexpr std::array kCrossServer{chat::CHANNEL_SERVER};
constexpr std::array kWorld{chat::CHANNEL_WORLD, chat::CHANNEL_ENLIST};
constexpr std::array kGuild{chat::CHANNEL_FACTION};
constexpr std::array kPrivate{chat::CHANNEL_PRIVATE};
constexpr std::array kSystem{chat::CHANNEL_SYSTEM};
constexpr std::array kProvince{chat::CHANNEL_PROVINCE};

const std::array<ChatTabInfo, 6> kTabs{{
    {ChatTab::CrossServer, "Button_crossing", TextId{4000}, chat::CHANNEL_SERVER, kCrossServer,
     Tunable::CrossServerChatCooldownSeconds},
    {ChatTab::World, "Button_world", TextId{4001}, chat::CHANNEL_WORLD, kWorld, Tunable::WorldChatCooldownSeconds},
    {ChatTab::Guild, "Button_sociaty", TextId{4002}, chat::CHANNEL_FACTION, kGuild,
     Tunable::GuildAndPrivateChatCooldownSeconds},
    {ChatTab::Private, "Button_private", TextId{4003}, chat::CHANNEL_PRIVATE, kPrivate,
     Tunable::GuildAndPrivateChatCooldownSeconds},
    {ChatTab::System, "Button_system", TextId{4004}, chat::CHANNEL_SYSTEM, kSystem, std::nullopt},
    {ChatTab::Province, "Button_province", TextId{4005}, chat::CHANNEL_PROVINCE, kProvince,
     Tunable::ProvinceChatCooldownSeconds},
}};
}  // namespace

std::span<const ChatTabInfo> chatTabs() {
    return kTabs;
}

const ChatTabInfo& chatTab(ChatTab tab) {
    // Searches by the `tab` field, so the order of the table need not follow the values of the
    // enum.
    const auto found = std::ranges::find(kTabs, tab, &ChatTabInfo::tab);
    if (found == kTabs.end()) fail("there is no chat tab {}", static_cast<int>(tab));
    return *found;
}

int64_t chatTabLevel(ChatTab tab) {
    const auto row = g_tab<TAB_Chat>(static_cast<int>(tab));
    return row ? row->Level : std::numeric_limits<int64_t>::max();
}

std::optional<TextId> sendRefusal(const SendAttempt& attempt) {
    // Comes first, so an empty field during the cooldown gets the tip about haste.
    if (cooldownLeft(attempt.secondsSinceLast, attempt.cooldownSeconds) > 0) return kTooFast;
    if (attempt.text.empty()) return kNothingTyped;
    // The partner selected on the private tab goes with a message of every tab, and a blocked one refuses them all.
    if (attempt.partner != 0 && attempt.partnerBlocked) return kBlocked;
    if (attempt.channel == chat::CHANNEL_PRIVATE && attempt.partner == attempt.self) return kToSelf;
    return std::nullopt;
}

JoinAnswer joinAnswer(const JoinAttempt& attempt) {
    // Must precede the comparison below: for a player without a guild both ids would be 0 and
    // count as the same guild.
    if (attempt.guild == 0) return {};
    if (attempt.guild == attempt.ownGuild) return {false, TextId{4023}};
    if (attempt.ownGuild != 0) return {false, TextId{4024}};
    // Having left at 1000 with a wait of 3600, the player is refused at 4599 and may apply at
    // 4600.
    if (attempt.now < attempt.leftAt + attempt.rejoinWait) return {false, TextId{4025}};
    return {true, std::nullopt};
}

int64_t cooldownLeft(std::optional<int64_t> secondsSinceLast, int cooldownSeconds) {
    if (!secondsSinceLast || *secondsSinceLast >= cooldownSeconds) return 0;
    // The clock may have been set back, which makes the elapsed time negative. With -5 seconds and
    // a cooldown of 10 this gives 10, not 15.
    return cooldownSeconds - std::max<int64_t>(*secondsSinceLast, 0);
}

}  // namespace tarn
