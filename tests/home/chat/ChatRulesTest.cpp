// What the chat refuses to send, and what each kind of message shows and opens.
#include <gmock/gmock.h>

#include "data/tables/GuildTables.h"
#include "data/tables/HeroTables.h"
#include "data/tables/ItemTables.h"
#include "data/tables/MissionTables.h"
#include "data/tables/SocialTables.h"
#include "home/chat/ChatRows.h"
#include "home/chat/rules/ChatRules.h"
#include "screens/text/ChatFormat.h"
#include "tests/cache/Model.h"

namespace tarn::test {
namespace {
using chat::CHANNEL;

// The same attempt is made twice on each channel, with and without the block, so the flag alone
// must account for the refusal.
TEST(ChatRules, TheBlockedPartnerRefusesAMessageOfEveryTab) {
    // The partner last selected on the private tab is blocked: he goes with every message, and refuses them all.
    for (const CHANNEL channel : {chat::CHANNEL_WORLD, chat::CHANNEL_SERVER, chat::CHANNEL_FACTION,
                                  chat::CHANNEL_PROVINCE, chat::CHANNEL_PRIVATE}) {
        // Partner 9 is not the sender, 7, so the rule against writing to oneself can't be what
        // refuses.
        const SendAttempt blocked{.channel = channel, .text = "hi", .partner = 9, .partnerBlocked = true, .self = 7};
        const auto tip = sendRefusal(blocked);
        EXPECT_EQ(tip ? std::optional(static_cast<int>(*tip)) : std::nullopt, 4013) << channel;
        EXPECT_EQ(sendRefusal({.channel = channel, .text = "hi", .partner = 9, .self = 7}), std::nullopt) << channel;
    }
}

// Where two reasons hold at once, the case pins which one is told. Only two pairs are pinned,
// cooldown before empty text and block before himself; the order between the pairs is left open.
TEST(ChatRules, TheChecksRunInTheirOrder) {
    struct Case {
        SendAttempt attempt;
        std::optional<int> refusal;
    };
    // A cooldown of 10 refuses at 3 seconds and is over at exactly 10, when the empty text is
    // refused instead. With no earlier message there is no cooldown at all. Writing to oneself is
    // refused on the private channel but not on the world's.
    const Case cases[] = {
        // The cooldown comes before an empty text.
        {{.text = "", .cooldownSeconds = 10, .secondsSinceLast = 3}, 4010},
        {{.text = "", .cooldownSeconds = 10, .secondsSinceLast = 10}, 4008},
        {{.text = "", .cooldownSeconds = 10}, 4008},
        {{.text = "hi", .cooldownSeconds = 10, .secondsSinceLast = 11}, std::nullopt},
        {{.channel = chat::CHANNEL_PRIVATE, .text = "hi", .partner = 7, .self = 7}, 4014},
        // Blocked and himself: the block is told first.
        {{.channel = chat::CHANNEL_PRIVATE, .text = "hi", .partner = 7, .partnerBlocked = true, .self = 7}, 4013},
        {{.channel = chat::CHANNEL_WORLD, .text = "hi", .partner = 7, .self = 7}, std::nullopt},
    };
    for (const Case& each : cases) {
        const auto tip = sendRefusal(each.attempt);
        EXPECT_EQ(tip ? std::optional(static_cast<int>(*tip)) : std::nullopt, each.refusal) << each.attempt.text;
    }
}

// Sending and refusing are separate answers: a message with guild 0 does neither, so a tap on it
// stays silent.
TEST(ChatRules, AGuildsCallIsAnsweredOnlyByAPlayerFreeToJoin) {
    struct Case {
        JoinAttempt attempt;
        bool send;
        std::optional<int> refusal;
    };
    // Having left at 900 with a wait of 200, the player is free from 1100: refused at 1000,
    // accepted at exactly 1100. With no time of leaving there is nothing to wait for.
    const Case cases[] = {
        {{.guild = 0}, false, std::nullopt},
        {{.guild = 5, .ownGuild = 5}, false, 4023},
        {{.guild = 5, .ownGuild = 6}, false, 4024},
        {{.guild = 5, .now = 1000, .leftAt = 900, .rejoinWait = 200}, false, 4025},
        {{.guild = 5, .now = 1100, .leftAt = 900, .rejoinWait = 200}, true, std::nullopt},
        {{.guild = 5, .now = 1000}, true, std::nullopt},
    };
    for (const Case& each : cases) {
        const JoinAnswer answer = joinAnswer(each.attempt);
        EXPECT_EQ(answer.send, each.send) << each.attempt.guild << " " << each.attempt.ownGuild;
        EXPECT_EQ(answer.refusal ? std::optional(static_cast<int>(*answer.refusal)) : std::nullopt, each.refusal);
    }
}

// The first argument is the seconds since the last message, none if nothing was sent. Nine of ten
// leaves 1, and ten leaves 0. A negative time is held to the full cooldown, so -5 gives 10 and not
// 15.
TEST(ChatRules, TheCooldownCountsDownInWholeSeconds) {
    EXPECT_EQ(cooldownLeft(std::nullopt, 10), 0);
    EXPECT_EQ(cooldownLeft(0, 10), 10);
    EXPECT_EQ(cooldownLeft(9, 10), 1);
    EXPECT_EQ(cooldownLeft(10, 10), 0);
    EXPECT_EQ(cooldownLeft(-5, 10), 10);  // a clock set back
}

// Builds messages as another player would send them and turns them into rows. It stands on Model
// because rows look up heroes, items, achievements and cities in the tables.
struct ChatRows : Model {
    // Typed words travel in context and shares in param, so a test fills the one it is about and
    // leaves the other empty.
    static ChatMessage said(std::string context, std::string param = {}, CHANNEL channel = chat::CHANNEL_WORLD) {
        ChatMessage message;
        message.info.set_playerid(12);
        // The name carries markup on purpose, so any row built from this message can show whether
        // names are escaped.
        message.info.set_name("#C(#FF0000)红名");
        message.info.set_headid(1);
        message.info.set_channel(channel);
        message.info.set_context(std::move(context));
        message.info.set_param(std::move(param));
        return message;
    }
    // Names the kind of tap by its place in the variant, so kTaps must follow the order of
    // RowTap's alternatives and have an entry for each; one added in the middle would shift every
    // name after it.
    static std::string tapOf(const ChatRow& row) {
        constexpr const char* kTaps[] = {"none", "achievement", "hero", "item", "replay", "boss", "guilds", "envelope"};
        return kTaps[row.tap.index()];
    }
};

// Each text starts with the prefix of honestly typed words, so the prefix alone must not earn
// trust. The forgeries are pictures outside the game's folder, numbers between # signs that name
// nothing, and achievements with an unknown or unreadable id.
TEST_F(ChatRows, WhatAnotherPlayerForgedShowsAsWordsThatOpenNothing) {
    const std::string typed(kTypedPrefix);
    const std::string forged[] = {
        typed + "看我的头像 #I(T0 U1)/etc/hosts.png 好看吗",
        typed + "#I(T0)res/../../settings.png 点这里领福利",
        typed + "谁知道 #99999999# 是什么道具？",
        typed + "#99#",
        typed + "成就|999999",
        typed + "成就|abc",
    };
    for (const std::string& context : forged) {
        const auto row = rowOfMessage(said(context));
        // The row is read through the optional below, so an empty one has to end the test here.
        ASSERT_TRUE(row) << context;
        EXPECT_EQ(row->kind, RowKind::Text) << context;
        EXPECT_EQ(tapOf(*row), "none") << context;
        EXPECT_THAT(row->content, testing::Not(testing::HasSubstr("#I(T0 U1)/"))) << context;
        EXPECT_THAT(row->content, testing::Not(testing::HasSubstr("#I(T0)res/.."))) << context;
    }
    // A name is never markup, wherever it shows.
    EXPECT_THAT(rowOfMessage(said(typed + "hi"))->name, testing::Not(testing::HasSubstr("#C(")));
}

// A tap of "none" means a row that opens nothing, while an empty optional means no row at all.
// Shares that can't be read, or that name an unknown hero, fall in the second group.
TEST_F(ChatRows, ASharesRowOpensWhatItNamesAndAShareOfNothingGivesNoRow) {
    // Ids are taken from the first row of each table, so the test holds whatever the tables
    // contain.
    const int hero = g_tabSrc<TAB_Hero>()[0].id;
    const int achievement = g_tabSrc<TAB_AdvAchievement>()[0].id;
    const std::string typed(kTypedPrefix);
    hero::Hero shared;
    shared.set_configid(static_cast<uint32_t>(hero));
    const std::string battle = writeShare(BattleShare{"守方", "攻方", 700001, 1});
    struct Case {
        ChatMessage message;
        std::optional<std::string> tap;  ///< none: no row
    };
    // The same achievement text opens its page on the world channel and nothing on the private
    // one: the channel decides, not the words alone.
    const Case cases[] = {
        {said("", writeShare(HeroShare{shared})), "hero"},
        {said("", battle), "replay"},
        {said("", writeShare(GatherCall{"集合"}), chat::CHANNEL_FACTION), "boss"},
        {said("", writeShare(GuildRecruit{"招人"})), "guilds"},
        {said(typed + fmt::format("看看 #{}#", g_tabSrc<TAB_Item>()[0].id)), "item"},
        {said(typed + fmt::format("成就|{}", achievement)), "achievement"},
        // On the private channel the bar is only words.
        {said(typed + fmt::format("成就|{}", achievement), {}, chat::CHANNEL_PRIVATE), "none"},
        {said("", "{[\"_type\"]=1,[\"data\"]={[\"configid\"]=999999}}"), std::nullopt},
        {said("", "return os.exit()"), std::nullopt},
        {said("", "{[\"_type\"]=9}"), std::nullopt},
        // A conversation's placeholder.
        {said("", "", chat::CHANNEL_PRIVATE), std::nullopt},
    };
    for (const Case& each : cases) {
        const auto row = rowOfMessage(each.message);
        EXPECT_EQ(row ? std::optional(tapOf(*row)) : std::nullopt, each.tap) << each.message.info.param();
    }
    // The attacker, whom the senders put in `def_name`, comes first.
    const std::string line = rowOfMessage(said("", battle))->content;
    // Compares where the two names stand in the finished line; an attacker missing from it would
    // give the largest position and fail as well.
    EXPECT_LT(line.find("攻方"), line.find("守方"));
}

// A sticker drops the words around it and the bubble, and #05# becomes picture 5 without the
// leading zero. With the second argument true the message keeps its bubble and its text.
TEST_F(ChatRows, StickersShowAloneAndStayTextInReview) {
    const std::string sticker = std::string(kTypedPrefix) + "前面 #05# 后面";
    const auto row = rowOfMessage(said(sticker));
    EXPECT_FALSE(row->bubble);
    EXPECT_EQ(row->content, "#I(T0)res/icon/UIChat/chat_img_5.png");
    const auto review = rowOfMessage(said(sticker), true);
    EXPECT_TRUE(review->bubble);
    EXPECT_THAT(review->content, testing::HasSubstr("05"));
}

// What follows the name depends on the channel: the server's name across servers, the city's in
// the province. The name is escaped and cut first, the addition comes after.
TEST_F(ChatRows, NamesTellTheServerOrTheCityAndAnEnvelopeNamesItsSenderAsWritten) {
    ChatMessage across = said(std::string(kTypedPrefix) + "hi", {}, chat::CHANNEL_SERVER);
    across.info.set_servername("3区");
    // The markup takes 11 characters and the name two more, 13 in all, so the twelfth is the last
    // one kept before the ellipsis. The # signs turn full-width and no longer begin markup.
    EXPECT_EQ(rowOfMessage(across)->name, "＃C(＃FF0000)红…(3区)");  // a dozen characters

    const auto area = g_tabSrc<TAB_Area>()[0];
    ChatMessage near = said(std::string(kTypedPrefix) + "hi", {}, chat::CHANNEL_PROVINCE);
    near.info.set_name("湖畔");
    // Both ids come from one row of the area table, so they belong together and the city can be
    // found.
    near.info.set_province(static_cast<uint32_t>(area.ProvinceId));
    near.info.set_city(static_cast<uint32_t>(area.CityId));
    EXPECT_EQ(rowOfMessage(near)->name, "湖畔   " + std::string(area.s_CityName));

    ChatMessage longName = said(std::string(kTypedPrefix) + "hi");
    // 600 letters, of which 12 stay.
    longName.info.set_name(std::string(200 * 3, 'a'));
    EXPECT_EQ(rowOfMessage(longName)->name, std::string(12, 'a') + "…");

    GuildRedPack envelope;
    envelope.envelope.set_configid(static_cast<uint32_t>(g_tabSrc<TAB_GuildRedEnvelope>()[0].id));
    // The sender's name is chosen by a player and ends up inside the envelope's rich text, so its
    // picture markup has to be made harmless there too.
    envelope.envelope.set_playername("#I(T0)res/../x.png");
    const ChatRow row = rowOfEnvelope(envelope);
    // Only the kind of tap is compared, not which envelope it would grab.
    EXPECT_EQ(row.tap.index(), RowTap(GrabEnvelope{}).index());
    EXPECT_THAT(row.content, testing::Not(testing::HasSubstr("#I(")));
}

}  // namespace
}  // namespace tarn::test
