// What other players write: share records, picture codes and markup, read as data.
#include <gmock/gmock.h>

#include "base/ColorText.h"
#include "data/tables/HeroTables.h"
#include "data/tables/ItemTables.h"
#include "data/tables/MissionTables.h"
#include "screens/text/ChatFormat.h"
#include "screens/text/PlayerText.h"
#include "screens/text/RichText.h"
#include "tools/drive/Driver.h"

namespace tarn {
namespace {

struct ChatFormat : testing::Test {
    Driver driver{{.withServer = false}};
    // Ids come from the game's own tables, so the tests keep working when the rows change. The
    // first row of each table is enough here.
    const int hero = g_tabSrc<TAB_Hero>()[0].id;
    // Items and stickers share the #number# form. An id above 100 stays clear of the small codes
    // that the sticker cases use.
    const int item = findRow<TAB_Item>([](const TAB_Item& row) { return row.id > 100; })->id;
    const int achievement = g_tabSrc<TAB_AdvAchievement>()[0].id;

    /// "hero 7", "gather text", "invite text 3", "battle atk def 9 1", "recruit text", or "none".
    static std::string describe(std::string_view param) {
        const auto share = readShare(param);
        if (!share) return "none";
        // An accepted record must also keep the exact text it was read from.
        EXPECT_EQ(share->wire, param);
        // One overload for each kind of share. std::visit compiles only if every alternative is
        // covered, so a new kind must be added here too.
        struct {
            std::string operator()(const HeroShare& s) const { return fmt::format("hero {}", s.hero.configid()); }
            std::string operator()(const GatherCall& s) const { return "gather " + s.context; }
            std::string operator()(const AdventureInvite& s) const {
                return fmt::format("invite {} {}", s.context, s.adventureId);
            }
            std::string operator()(const BattleShare& s) const {
                return fmt::format("battle {} {} {} {}", s.atkName, s.defName, s.battleId, s.serverType);
            }
            std::string operator()(const GuildRecruit& s) const { return "recruit " + s.context; }
        } name;
        return std::visit(name, share->body);
    }

    static std::string describe(const ChatContent& content) {
        struct {
            std::string operator()(const ChatWords& c) const { return "words " + c.markup; }
            std::string operator()(const ChatSticker& c) const { return fmt::format("sticker {}", c.code); }
            std::string operator()(const ChatItem& c) const { return fmt::format("item {}", c.itemId); }
            std::string operator()(const ChatAchievement& c) const {
                return fmt::format("achievement {} {}", c.achievementId, c.markup);
            }
        } name;
        return std::visit(name, content);
    }
    /// The words that a reader sees, and whether any picture shows.
    static std::string shown(const std::string& markup) {
        // The markup goes through the real text widget, so the result is what a reader would see
        // and not the codes that were written.
        RichText& text = create<RichText>(markup);
        const bool picture = std::ranges::any_of(text.elements(), [](const auto& e) { return e.isPicture; });
        // The marker stands in front wherever the picture sits in the text, so the expected
        // strings show that there is a picture but not its place.
        return (picture ? "[picture]" : "") + text.plainText();
    }
};

TEST_F(ChatFormat, ASharedRecordGivesItsKindOrNothing) {
    // Eight tables inside each other, put inside the record's own table. The braces reach format
    // as an argument, so they are not taken for placeholders.
    const std::string nested = std::string(8, '{') + std::string(8, '}');
    // Each refused record breaks one rule: an unknown hero, an id as text, a level of -1 or 1e20,
    // a gap in a list ([1] and [3] without [2]), a missing or empty field, a wrong type, or text
    // after the closing brace. The order of the fields does not matter, and a battle without
    // server_type reads as 1. In the raw format strings {{ stands for one brace.
    const std::pair<std::string, std::string> cases[] = {
        {fmt::format(R"({{["_type"]=1,["data"]={{["configid"]={},["lv"]=80,["star"]=6}}}})", hero),
         fmt::format("hero {}", hero)},
        {R"({["_type"]=1,["data"]={["configid"]=999999}})", "none"},                       // a hero no table knows
        {fmt::format(R"({{["_type"]=1,["data"]={{["configid"]="{}"}}}})", hero), "none"},  // an id as text
        {fmt::format(R"({{["_type"]=1,["data"]={{["configid"]={},["lv"]=-1}}}})", hero), "none"},
        {fmt::format(R"({{["_type"]=1,["data"]={{["configid"]={},["lv"]=1e20}}}})", hero), "none"},
        {fmt::format(R"({{["_type"]=1,["data"]={{["configid"]={},["equip_hole"]={{[1]=1,[3]=2}}}}}})", hero), "none"},
        {fmt::format(R"({{["_type"]=1,["data"]={{["configid"]={},["fixed_skill"]={{[1]={{["unlock"]=1}}}}}}}})", hero),
         fmt::format("hero {}", hero)},
        {R"({["_type"]=1,["data"]={["context"]="集合！"}})", "gather 集合！"},
        {R"({["_type"]=1,["data"]={["context"]=""}})", "none"},
        {R"({["_type"]=1})", "none"},
        {R"({["_type"]=2,["data"]={["context"]="来冒险",["id"]=3}})", "invite 来冒险 3"},
        {R"({["_type"]=2,["data"]={["context"]="来冒险"}})", "none"},
        {R"({["data"]={["def_name"]="乙",["battleid"]=9,["atk_name"]="甲",["server_type"]=1},["_type"]=3})",
         "battle 甲 乙 9 1"},
        {R"({["_type"]=3,["data"]={["atk_name"]="甲",["def_name"]="乙",["battleid"]=9}})", "battle 甲 乙 9 1"},
        {R"({["_type"]=3,["data"]={["atk_name"]="甲",["def_name"]="乙",["battleid"]="9"}})", "none"},
        {R"({["_type"]=3,["data"]={["atk_name"]=true,["def_name"]="乙",["battleid"]=9}})", "none"},
        {R"({["_type"]=4,["context"]="招人"})", "recruit 招人"},
        {R"({["_type"]=5,["context"]="招人"})", "none"},
        {R"({["_type"]="4",["context"]="招人"})", "none"},
        {"", "none"},
        {"{", "none"},
        {"return os.exit()", "none"},
        {R"({["_type"]=4,["context"]="招人"}x)", "none"},
        {fmt::format(R"({{["_type"]=4,["context"]="招人",["x"]={}}})", nested), "none"},  // nested too deep
        {fmt::format(R"({{["_type"]=4,["context"]="{}"}})", std::string(kMaxShareText, 'a')), "none"},
    };
    // The last record is longer than kMaxShareText, so a failure prints only its first 120 bytes.
    for (const auto& [param, expected] : cases) EXPECT_EQ(describe(param), expected) << param.substr(0, 120);
}

TEST_F(ChatFormat, WhatIsWrittenReadsBackTheSame) {
    hero::Hero record;
    record.set_configid(static_cast<uint32_t>(hero));
    // Values at the edges of the text form: an id too large for 32 bits, a negative number, and
    // below them lists with a single entry.
    record.set_id(uint64_t{1} << 40);
    record.set_fight(-5);
    record.add_equip_hole(3);
    hero::FixeSkill& skill = *record.add_fixed_skill();
    skill.set_unlock(1);
    skill.set_lv(3);
    // One body of each kind. The gather text holds a quote, a backslash and a line break, which
    // would end or garble the written string if they were not escaped.
    const ShareBody bodies[] = {HeroShare{record}, GatherCall{"集合\"\\\n"}, AdventureInvite{"来", 4},
                                BattleShare{"甲", "乙", uint64_t{1} << 62, 1}, GuildRecruit{"招人"}};
    for (const ShareBody& body : bodies) {
        const auto read = readShare(writeShare(body));
        // Stops the test here on failure, because the lines below use the result without another
        // check.
        ASSERT_TRUE(read) << writeShare(body);
        EXPECT_EQ(read->body.index(), body.index());
        // Bodies are compared by writing them again. A field that the writer leaves out would be
        // absent from both texts and go unnoticed, which is why the hero is compared once more
        // after the loop.
        EXPECT_EQ(writeShare(read->body), writeShare(body));
    }
    // Comparing the serialized messages covers every field set above, including the list entries.
    // The loop has already shown that this record can be read.
    EXPECT_EQ(std::get<HeroShare>(readShare(writeShare(HeroShare{record}))->body).hero.SerializeAsString(),
              record.SerializeAsString());
}

TEST_F(ChatFormat, PictureCodesAndAchievementsNeedARowOrAPicture) {
    const std::string typed(kTypedPrefix);
    // A small code without a sticker is passed over, so #0# followed by #07# gives sticker 7. A
    // large one that matches no item ends the search, so the #05# after #99999999# stays plain
    // words. The thirteen-digit number does not fit 32 bits and must not wrap round to a valid id.
    // Text with an achievement id after the bar counts as an achievement in the world channel but
    // as words in a private one.
    const std::tuple<std::string, chat::CHANNEL, std::string> cases[] = {
        {typed + "#05#", chat::CHANNEL_WORLD, "sticker 5"},
        {typed + "看 #5# 这个", chat::CHANNEL_WORLD, "sticker 5"},
        {typed + "#99#", chat::CHANNEL_WORLD, "words #99#"},
        {typed + "#0# 然后 #07#", chat::CHANNEL_WORLD, "sticker 7"},
        {typed + fmt::format("#{}#", item), chat::CHANNEL_WORLD, fmt::format("item {}", item)},
        {typed + "#99999999# #05#", chat::CHANNEL_WORLD, "words #99999999# #05#"},  // an unknown item decides
        {typed + "#1234567890123#", chat::CHANNEL_WORLD, "words #1234567890123#"},
        {typed + fmt::format("先锋|{}", achievement), chat::CHANNEL_WORLD,
         fmt::format("achievement {} 先锋", achievement)},
        {typed + fmt::format("先锋|{}", achievement), chat::CHANNEL_PRIVATE, fmt::format("words 先锋|{}", achievement)},
        {typed + "先锋|abc", chat::CHANNEL_WORLD, "words 先锋|abc"},
        {typed + "先锋|999999", chat::CHANNEL_WORLD, "words 先锋|999999"},
        {"", chat::CHANNEL_WORLD, "words "},
    };
    for (const auto& [context, channel, expected] : cases) {
        const ChatContent content = readContent(context, channel);
        std::string seen = describe(content);
        // Words are compared as a reader sees them, because the markup may write a typed #
        // differently in order to show it.
        if (const auto* words = std::get_if<ChatWords>(&content)) seen = "words " + shown(words->markup);
        if (const auto* a = std::get_if<ChatAchievement>(&content))
            seen = fmt::format("achievement {} {}", a->achievementId, shown(a->markup));
        EXPECT_EQ(seen, expected) << context;
    }
    // With the last argument false the same code stays words. Only the first five letters are
    // compared, so the markup after them is free to differ.
    EXPECT_EQ(describe(readContent(typed + "#05#", chat::CHANNEL_WORLD, false)).substr(0, 5), "words");
}

TEST_F(ChatFormat, AnotherPlayersPicturesShowOnlyWhenTheGameShipsThem) {
    // The path must be spelled plainly from res/. "res/./icon" and "res//icon" are refused
    // although a file system would find the same file, and so are a backslash, a drive letter, a
    // font and a file that is absent.
    const std::pair<std::string_view, bool> paths[] = {
        {"res/icon/UIChat/chat_img_5.png", true},
        {"res/icon/UIMain/loading.png", true},
        {"/res/icon/UIMain/loading.png", false},
        {"res/../res/icon/UIMain/loading.png", false},
        {"res/./icon/UIMain/loading.png", false},
        {"res//icon/UIMain/loading.png", false},
        {"res\\icon\\UIMain\\loading.png", false},
        {"C:/res/icon/UIMain/loading.png", false},
        {"icon/UIMain/loading.png", false},
        {"res/font/kuhei.ttf", false},
        {"res/absent.png", false},
        {"", false},
    };
    for (const auto& [path, shipped] : paths) EXPECT_EQ(isShippedPicture(path), shipped) << path;

    // A refused picture code stays visible as typed, while a colour code takes effect and
    // disappears. A link keeps its words but loses its target. The unknown #x(1) stays as text,
    // and the malformed #C(#12) vanishes.
    const std::pair<std::string_view, std::string_view> markups[] = {
        {"#C(#5F4A2F)看 #I(T0 U1)/etc/hosts.png 好", "看 #I(T0 U1)/etc/hosts.png 好"},
        {"#I(T0)res/../../settings.png", "#I(T0)res/../../settings.png"},
        {"#I(T1)ui_chat_15.png", "#I(T1)ui_chat_15.png"},
        {"#I(T0 U9)res/icon/UIChat/chat_img_5.png#C(#FF0000)红", "[picture]红"},
        {"#C(#FF0000 L U7)点我", "点我"},
        {"#x(1)#C(#12)", "#x(1)"},
        {"plain #", "plain #"},
    };
    for (const auto& [markup, seen] : markups) {
        const std::string safe = playerMarkup(markup, kBlack);
        EXPECT_EQ(shown(safe), seen) << markup;
        // The cleaned markup is parsed again, since a link would not show in the plain text
        // compared above.
        for (const MarkupRun& run : parseMarkup(safe)) EXPECT_FALSE(run.link) << markup;
    }
    // The player's own colour must survive the cleaning. Black is only the colour for text that
    // sets none.
    EXPECT_EQ(parseMarkup(playerMarkup("#C(#FF0000)红", kBlack)).back().color, g_convertColor("FF0000"));
}

}  // namespace
}  // namespace tarn
