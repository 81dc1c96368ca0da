// The guild hall: the guild's name, level, activity, members, chairman and notice, and a button for each building,
// some of them locked until the player or the guild is far enough. It shows what the guild cache holds.
#include "cache/GuildCache.h"
#include "cache/PlayerCache.h"
#include "data/Texts.h"
#include "data/Tunables.h"
#include "data/tables/GuildTables.h"
#include "data/tables/UnlockTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "net/NetWorkManager.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/WarmingAhead.h"
#include "screens/routes/activities.h"
#include "screens/routes/guild.h"
#include "screens/routes/guildbattles.h"
#include "screens/text/PlayerText.h"
#include "widgets/icons/IconPictures.h"

namespace tarn {
namespace {
constexpr TextId kOpensAtLevel{7};
constexpr TextId kWarOpensAtGuildLevel{369};
constexpr TextId kOfficersOnly{493};
constexpr TextId kNotOpenYet{941};
constexpr TextId kGameOpensAtGuildLevel{1486};
constexpr TextId kEditNotice{4818};
constexpr TextId kRename{4819};
constexpr int kGuildRanking = 16;
constexpr route::ShopCentreArgs kGuildShop{.page = 3, .subPage = 3};

/// A building that opens at a player level, as its row of the sources says.
struct LevelGate {
    std::string_view button;
    // Id of the row in TAB_Source that holds the player level, and the key of m_neededLevel as
    // well.
    int sourceRow;
    // A plain function pointer, so the lambdas in the table below can capture nothing.
    void (*open)();
    const RouteName* screen;  ///< what it opens
};

// One entry drives the button's wiring, its grey state, its tap and its place in the list of
// screens at the end.
const LevelGate kLevelGates[] = {
    {"Button_donate", 4, [] { g_openDlgWithName(route::UIGuildBuild, {}, Layer::_window); }, &route::UIGuildBuild},
    {"Button_copy", 5, [] { g_openDlgWithName(route::UIGuildCopies, {}, Layer::_view); }, &route::UIGuildCopies},
    {"Button_skill", 52, [] { g_openDlgWithName(route::UIGuildSkill, {}, Layer::_view); }, &route::UIGuildSkill},
    {"Button_red", 73, [] { g_openDlgWithName(route::UIGuildRed, {}, Layer::_view); }, &route::UIGuildRed},
};

// The levels that lock a building are kept in different ways: player levels in m_neededLevel, the
// war's guild level as the flag m_warOpen, while the game's guild level is read at the tap.
class UIGuildHall final : public Screen<route::UIGuildHall> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Button_back", [this] { close(); });
        for (const LevelGate& gate : kLevelGates) {
            // The reference to gate stays valid after the loop because kLevelGates lives as long
            // as the program.
            addTouchEventListenerWithType(gate.button, [this, &gate] { openGated(gate); });
        }
        addTouchEventListenerWithType("Button_war", [this] { openWar(); });
        addTouchEventListenerWithType("Button_disport", [] { openGame(); });
        addTouchEventListenerWithType("Button_hall", [] { g_openDlgWithName(route::UIGuildMain, {}, Layer::_view); });
        addTouchEventListenerWithType("Button_active",
                                      [] { g_openDlgWithName(route::UIGuildActive, {}, Layer::_view); });
        addTouchEventListenerWithType("Button_rank",
                                      [] { g_openDlgWithName(route::UIGuildRank, {.rankType = kGuildRanking}); });
        // Only asks; the log window opens in onMessage() when the reply arrives.
        addTouchEventListenerWithType("Button_journal", [] { NetWorkManager::sendMsg(msg::MSGID_FACTION_LOG_REQ); });
        addTouchEventListenerWithType("Button_shop",
                                      [] { g_openDlgWithName(route::UIShopCentre, kGuildShop, Layer::_view); });
        addTouchEventListenerWithType("Button_change_manifesto",
                                      [] {
                                          // The button is hidden from plain members, but its
                                          // visibility is set once at opening. The rank is
                                          // therefore tested again at the tap.
                                          if (!isOfficer()) return g_showTipsById(kOfficersOnly);
                                          g_openDlgWithName(route::UIGuildNotice, {.kind = 1});
                                      },
                                      {.text = kEditNotice});
        addTouchEventListenerWithType("Button_change_guild_name",
                                      [] {
                                          if (!isOfficer()) return g_showTipsById(kOfficersOnly);
                                          g_openDlgWithName(route::UIGuildRename, {});
                                      },
                                      {.text = kRename});
        // The boss building is not open yet; the earlier boss board stands behind it, reached by its name alone.
        addTouchEventListenerWithType("Button_boss", [] { g_showTipsById(kNotOpenYet); });
        widget("Button_secret").setGreyTree(true);
        widget("Button_secret").setTouchEnabled(false);

        // The chairman's name is drawn from the cache at once, while drawInfo() waits for the
        // whole record. Without a guild the three requests are not sent.
        if (const MyGuild* guild = GuildCache::myGuild()) {
            setNameText(widget<Label>("Text_chairman_name"), guild->base.chairmanname());
            for (const auto id :
                 {msg::MSGID_FACTION_INFO_REQ, msg::MSGID_FACTION_REQUEST_LIST_REQ, msg::MSGID_FACTION_MEMBER_REQ}) {
                NetWorkManager::sendMsg(id);
            }
        }
        // Decided once an opening: a rank that changes meanwhile shows at the next.
        const bool officer = isOfficer();
        widget("Button_change_manifesto").setVisible(officer);
        widget("Button_change_guild_name").setVisible(officer);

        // Fills m_neededLevel, which a tap reads. A missing entry would read as 0 and count as
        // open, so this has to run before the first tap.
        drawLevelGates();
        // Either cache redraws the labels and the war's lock. The level gates are not part of it
        // and are redrawn from onMessage().
        redrawOn<GuildCache, PlayerCache>(&UIGuildHall::drawInfo);

        addReddot(widget("Button_hall"), {.predicate = GuildCache::reddotHall});
        addReddot(widget("Button_copy"), {.predicate = GuildCache::reddotCopies});
        addReddot(widget("Button_donate"), {.predicate = GuildCache::reddotDonate});
        // The predicate is constant, so it never lights a dot here.
        addReddot(widget("Button_skill"), {.predicate = [] { return false; }});
        addReddot(widget("Button_active"), {.predicate = GuildCache::reddotActive});
        showReddot();
    }

    // joined() comes first so that myGuild(), which can be null, is read only for a player in a
    // guild.
    static bool isOfficer() { return GuildCache::joined() && GuildCache::myGuild()->authority > GuildRole::Member; }

    /// A locked building is drawn grey and still takes the tap, which tells what opens it.
    void drawLevelGates() {
        for (const LevelGate& gate : kLevelGates) {
            const int needed = g_tab<TAB_Source>(gate.sourceRow)->NeedPlayerLv;
            const bool open = g_player.lv >= needed;
            // Zero stands for open. With 20 needed, a player at level 15 stores 20 and greys the
            // button, and one at level 20 stores 0.
            m_neededLevel[gate.sourceRow] = open ? 0 : needed;
            widget(gate.button).setGreyTree(!open);
        }
    }

    void openGated(const LevelGate& gate) {
        if (const int needed = m_neededLevel[gate.sourceRow]) return g_showTipsById(kOpensAtLevel, {needed});
        gate.open();
    }

    /// Until the guild's record is whole the labels keep what they show, and the war stays shut.
    void drawInfo() {
        const MyGuild* mine = GuildCache::myGuild();
        if (!mine) return;
        const faction::Faction& guild = mine->base;
        // A record that lacks one of these fields, or has level 0, is taken as not yet loaded, and
        // the return also skips drawWarGate().
        if (!guild.has_name() || !guild.has_enliven() || !guild.has_lv() || !guild.has_chairmanname() ||
            guild.lv() == 0)
            return;
        widget<Label>("Text_guild_lv").setText(fmt::format("Lv{}", guild.lv()));
        // The badge that the guild list, the boards and the badge picker show for this guild.
        widget<Image>("Image_guild_icon").setPicture(guildBadgePicture(guild.icon()));
        setNameText(widget<Label>("Text_main_name"), guild.name());
        const auto level = g_tab<TAB_Guild>(guild.lv());
        widget<Label>("Text_main_act_num").setText(fmt::format("{}/{}", guild.exp(), level ? level->Vitality : 0));
        setNameText(widget<Label>("Text_chairman_name"), guild.chairmanname());
        const auto& members = mine->member;
        // The member list may be absent from the record; the guild's own count stands in until it
        // is there.
        const size_t count = members ? members->size() : guild.curr_member();
        widget<Label>("Text_main_man_num").setText(fmt::format("{}/{}", count, guild.max_member()));
        widget<Label>("Text_notice").setText(guild.notice());
        drawWarGate();
    }

    void drawWarGate() {
        const MyGuild* guild = GuildCache::myGuild();
        // No guild, or a guild below the tunable level, shuts the war. The result is kept for
        // openWar(), so a tap agrees with the colour of the button.
        m_warOpen = guild && guild->base.lv() >= static_cast<uint32_t>(tunable(Tunable::GuildWarGuildLevel));
        widget("Button_war").setGreyTree(!m_warOpen);
    }

    void openWar() {
        if (!m_warOpen) return g_showTipsById(kWarOpensAtGuildLevel, {tunable(Tunable::GuildWarGuildLevel)});
        g_openDlgWithName(route::UIGuildWar, {}, Layer::_view);
    }

    static void openGame() {
        const int needed = tunable(Tunable::GuildGameGuildLevel);
        const MyGuild* guild = GuildCache::myGuild();
        // Worked out at the tap, with nothing stored, so the button is not greyed beforehand.
        // Having no guild is answered like a level too low.
        if (!guild || static_cast<uint32_t>(needed) > guild->base.lv())
            return g_showTipsById(kGameOpensAtGuildLevel, {needed});
        g_openDlgWithName(route::UIGuildGame, {});
    }

    void onMessage(const Inbound& message) override {
        // The gates are computed at opening and again on these four replies; between them a tap
        // goes by the levels stored last.
        if (message.as<faction::MSG_FACTION_CREATE_RESP>() || message.as<faction::MSG_FACTION_INFO_RESP>() ||
            message.as<faction::MSG_FACTION_UPATE_BASE_RESP>() || message.as<faction::MSG_FACTION_BUILD_RESP>()) {
            drawLevelGates();
        } else if (message.as<faction::MSG_FACTION_LOG_RESP>()) {
            g_openDlgWithName(route::UIGuildLog, {});
        } else if (message.success<faction::MSG_FACTION_EXIT_RESP>() ||
                   message.success<faction::MSG_FACTION_DESTORY_RESP>()) {
            // Only a successful exit or disbanding gets here, since a refused one leaves the
            // player in the guild. The hall closes and the screen for creating a guild takes its
            // place.
            close();
            g_openDlgWithName(route::UIGuildCreate, {}, Layer::_ui);
        }
    }

    // By source row, the player level still needed, or 0 when the building is open. Filled by
    // drawLevelGates().
    std::map<int, int> m_neededLevel;
    bool m_warOpen = false;
};

const RegisterScreen<UIGuildHall> registration;
/// The members first, then the buildings that the player's level and the guild's have opened, the daily ones first.
const LeadsTo leads{route::UIGuildHall, [] {
                        std::vector<std::string> screens{std::string(route::UIGuildMain.className())};
                        for (const LevelGate& gate : kLevelGates) {
                            const auto source = g_tab<TAB_Source>(gate.sourceRow);
                            // Levels are compared afresh here, because m_neededLevel belongs to a
                            // hall object that this function has no access to.
                            if (source && g_player.lv >= source->NeedPlayerLv)
                                screens.emplace_back(gate.screen->className());
                        }
                        screens.emplace_back(route::UIGuildActive.className());
                        const MyGuild* guild = GuildCache::myGuild();
                        // Without a guild the level is 0, so a threshold of 1 or more leaves out
                        // both the war and the game.
                        const uint32_t level = guild ? guild->base.lv() : 0;
                        if (level >= static_cast<uint32_t>(tunable(Tunable::GuildWarGuildLevel)))
                            screens.emplace_back(route::UIGuildWar.className());
                        if (level >= static_cast<uint32_t>(tunable(Tunable::GuildGameGuildLevel)))
                            screens.emplace_back(route::UIGuildGame.className());
                        return screens;
                    }};
}  // namespace
}  // namespace tarn
