// The guild war's hub: the state of the war day by the device's clock, the two guilds' stars and the own war buff, the
// forts of either side on a scrolling map, the countdown of the fight and the top three of the war ranking.
#include <cmath>
#include <numbers>

#include "base/Calendar.h"
#include "base/Clock.h"
#include "base/Format.h"
#include "base/Random.h"
#include "cache/GuildCache.h"
#include "data/Texts.h"
#include "data/Tunables.h"
#include "data/tables/AttributeTable.h"
#include "data/tables/BattleTables.h"
#include "data/tables/GuildBattleTables.h"
#include "data/tables/HeroTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "guild/rules/GuildWar.h"
#include "guild/war/GuildWarCache.h"
#include "net/NetWorkManager.h"
#include "screens/Navigation.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/Wiring.h"
#include "screens/routes/guild.h"
#include "screens/routes/guildbattles.h"
#include "screens/text/Amounts.h"
#include "screens/text/Markup.h"
#include "screens/text/PlayerText.h"

namespace tarn {
namespace {
/// The switch's caption while the own forts are shown, and while the enemy's are.
constexpr TextId kOwnFortsShown{1196};
constexpr TextId kEnemyFortsShown{1197};
constexpr TextId kChallengesLeft{1198};
constexpr TextId kBuffLevel{1218};
constexpr TextId kResultsOfTheDay{1219};
constexpr TextId kFortName{1220};
constexpr TextId kFightIsOver{1291};
constexpr TextId kAid{1430};
constexpr TextId kNotTakingPart{1769};
constexpr TextId kNoWarToday{7631};
constexpr TextId kPairings{7648};
constexpr TextId kBattleLog{7649};
constexpr TextId kChests{7655};
constexpr TextId kAchievements{7656};
constexpr TextId kShop{7657};
constexpr TextId kPrizes{7658};
constexpr TextId kRanking{7659};
constexpr TextId kTheFightIsAhead{7632};
constexpr TextId kBye{1770};
constexpr TextId kEmptyPlace{660};
constexpr uint32_t kTakesPart = 1;
constexpr uint32_t kHasBye = 2;
constexpr Color kOwnFortColor{242, 178, 14};
constexpr Color kEnemyFortColor{251, 54, 12};
/// The height of the map that one slot takes: less than a fort's, since the forts stand on two sides by turns, so
/// that a tall phone's screen shows the first six of them whole.
constexpr float kSlotHeight = 86;
/// The country under the forts, a picture that tiles downwards, and the road from one fort to the next.
constexpr std::string_view kGround = "res/images/guild/war_meadow.jpg";
constexpr float kGroundHeight = 640;
constexpr std::string_view kRoad = "res/images/guild/war_path.png";
constexpr float kRoadWidth = 40;
/// Where a fort's road meets it: the foot of its building, above the name plate.
constexpr float kRoadFoot = 60;
/// Ground left above the first fort when the map opens.
constexpr float kMapMargin = 12;
constexpr size_t kTopShown = 3;

/// What shows in each state: the day's note before the fight, the two sides during and after it.
constexpr std::string_view kNoWarParts[] = {"Panel_inform_noopen", "Panel_noopen"};
constexpr std::string_view kWarParts[] = {"Panel_inform_left", "Panel_inform_right", "Image_buff",
                                          "Panel_countdown",   "ScrollView_map",     "Panel_rank",
                                          "Button_switch",     "Panel_war_buttons"};

std::string buffIcon() {
    const auto buff = g_tab<TAB_ExtraAttributes>(TAB_ExtraAttributes::kGuildWar);
    const auto attribute =
        buff && !buff->u_AddAtt.empty() ? g_tab<TAB_Attribute>(buff->u_AddAtt.nth(1).id) : RowRef<TAB_Attribute>();
    return fmt::format("res/icon/UIAttribute/attribute_{}.png", attribute ? attribute->Icon : 1);
}

class UIGuildWar final : public Screen<route::UIGuildWar> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Button_back", [this] { close(); });
        addTouchEventListenerWithType("Button_switch", [this] { switchSides(); });
        for (const std::string_view list : {"Button_list", "Button_faceoff"}) {
            addTouchEventListenerWithType(list, [] { g_openDlgWithName(route::UIGuildWarList, {}); },
                                          {.text = kPairings});
        }
        addTouchEventListenerWithType("Button_logbook", [] { g_openDlgWithName(route::UIGuildWarLog, {}); },
                                      {.text = kBattleLog});
        // The chests, achievements and shop open on every day, from the note's buttons or from the fight's.
        for (const std::string_view box : {"Button_box_show", "Button_box"}) {
            addTouchEventListenerWithType(box,
                                          [this] {
                                              g_openDlgWithName(route::UIGuildWarBox,
                                                                {.eventstate = static_cast<int>(m_day.state),
                                                                 .endtime = m_day.endtime.value_or(0)});
                                          },
                                          {.text = kChests});
        }
        for (const std::string_view achieve : {"Button_achieve_show", "Button_achieve"}) {
            addTouchEventListenerWithType(achieve, [] { g_openDlgWithName(route::UIGuildWarReward, {}); },
                                          {.text = kAchievements});
        }
        for (const std::string_view shop : {"Button_shop_show", "Button_shop"}) {
            addTouchEventListenerWithType(shop, [] { g_openDlgWithName(route::UIGuildWarShop, {}); }, {.text = kShop});
        }
        addTouchEventListenerWithType("Button_reward", [] { g_openDlgWithName(route::UIGuildWarPrizes, {}); },
                                      {.text = kPrizes});
        addTouchEventListenerWithType("Button_view_rank", [] { g_openDlgWithName(route::UIGuildWarRank, {}); },
                                      {.text = kRanking});
        m_fortModel = widget("Panel_forts");
        m_fortModel->setVisible(false);
        m_rankModel = widget("Panel_rankshow");
        m_rankModel->setVisible(false);
        checkSchedule();
        redrawOn<GuildWarCache>(&UIGuildWar::drawWar);
    }

    /// Runs again whenever a countdown ends.
    void checkSchedule() {
        m_day = warDayAt(localTime(), tunable(Tunable::GuildWarOpeningHour), tunable(Tunable::GuildWarClosingHour));
        const bool war = m_day.state == WarDayState::Fighting || m_day.state == WarDayState::AfterFight;
        showParts(war);
        widget<Label>("Text_tips_show")
            .setText(m_day.state == WarDayState::NoWar ? g_getStrById(kNoWarToday) : g_getStrById(kTheFightIsAhead));
        if (!war) return;
        NetWorkManager::sendMsg(msg::MSGID_FACTIONWAR_OPEN_REQ);
        NetWorkManager::sendMsg(msg::MSGID_FACTIONWAR_RANK_REQ);
    }

    void showParts(bool war) {
        for (const std::string_view part : kNoWarParts) widget(part).setVisible(!war);
        for (const std::string_view part : kWarParts) widget(part).setVisible(war);
        // The pairings are known from the morning of a war day on.
        widget("Button_list").setVisible(m_day.state == WarDayState::BeforeFight);
    }

    /// From the held war, which is the last open reply patched by the updates since.
    void drawWar() {
        drawRanking();
        const auto& war = GuildWarCache::war();
        if (!war || (m_day.state != WarDayState::Fighting && m_day.state != WarDayState::AfterFight)) return;
        if (war->status() != kTakesPart) {
            showParts(false);
            widget<Label>("Text_tips_show").setText(g_getStrById(war->status() == kHasBye ? kBye : kNotTakingPart));
            clearWar();
            return;
        }
        if (const MyGuild* guild = GuildCache::myGuild())
            setNameText(widget<Label>("Text_myguild"), guild->base.name());
        widget<Label>("Text_mystar_num").setText(std::to_string(war->mstar()));
        setNameText(widget<Label>("Text_guild"), war->tfactionname());
        widget<Label>("Text_star_num").setText(std::to_string(war->tstar()));
        widget<Label>("Text_buff_lv")
            .setText(
                formatText(g_getStrById(kBuffLevel), war->bufflevel(), tunable(Tunable::GuildWarRuinsBuffMaxLevel)));
        widget<Image>("Image_buff_icon").setPicture(buffIcon());
        const bool fighting = m_day.state == WarDayState::Fighting;
        const std::optional<bool> won = fighting ? std::nullopt : ownGuildWon(war->mstar(), war->tstar());
        widget("Image_mywinner").setVisible(won == true);
        widget("Image_winner").setVisible(won == false);
        widget<Label>("Text_challenge_num")
            .setText(fighting ? formatText(g_getStrById(kChallengesLeft),
                                           warChallengesLeft(tunable(Tunable::GuildWarAttacks), war->fightcount()),
                                           tunable(Tunable::GuildWarAttacks))
                              : std::string(g_getStrById(kResultsOfTheDay)));
        widget<Label>("Text_switch").setText(g_getStrById(ownSide() ? kOwnFortsShown : kEnemyFortsShown));
        drawMap(*war);
    }

    /// A reply of a guild that has no war today leaves nothing of an earlier war behind its note.
    void clearWar() {
        for (const std::string_view label :
             {"Text_myguild", "Text_mystar_num", "Text_guild", "Text_star_num", "Text_buff_lv", "Text_challenge_num"})
            widget<Label>(label).setText("");
        widget("Image_mywinner").setVisible(false);
        widget("Image_winner").setVisible(false);
        if (m_map) m_map->removeAllChildren();
    }

    static bool ownSide() { return GuildWarCache::sideShown() == WarSide::Own; }

    /// The cache patches the side shown, so it keeps which that is; its change draws the map. The buff stands over
    /// the own side; it shows over the enemy's only as the fight view opens.
    void switchSides() {
        const WarSide side = ownSide() ? WarSide::Enemy : WarSide::Own;
        GuildWarCache::showSide(side);
        widget("Image_buff").setVisible(side == WarSide::Own);
    }

    /// The slots are laid once for each side, so that the forts stay where they are.
    void drawMap(const factionwar::MSG_FACTIONWAR_OPEN_RESP& war) {
        auto& scroll = widget<ScrollView>("ScrollView_map");
        if (m_slots[0].empty()) {
            const size_t count = fortSlotCount(static_cast<size_t>(war.targer_size()),
                                               static_cast<size_t>(g_tab<TAB_GuildWarAtk>().count()));
            // The slots come from the enemy's forts; an own side of more forts than that takes as many, on a taller
            // map, so that none is left off.
            const size_t own = std::max(count, static_cast<size_t>(war.mine_size()));
            m_mapHeight = static_cast<float>(own + 1) * kSlotHeight;
            const Size fort = m_fortModel->size();
            const auto jitter = [](size_t) { return static_cast<float>(40 * (0.5 - Random::current().real())); };
            m_slots[0] = fortSlotPlaces(
                count, {scroll.size().width, m_mapHeight * static_cast<float>(count) / static_cast<float>(own)},
                {fort.width, fort.height}, jitter);
            for (SlotPlace& slot : m_slots[0])
                slot.y += m_mapHeight - m_mapHeight * static_cast<float>(count) / static_cast<float>(own);
            m_slots[1] = fortSlotPlaces(own, {scroll.size().width, m_mapHeight}, {fort.width, fort.height}, jitter);
            scroll.setContentSize({scroll.size().width, m_mapHeight});
            scroll.content().addChild(groundOf({scroll.size().width, m_mapHeight}));
            m_map = create<Panel>();
            m_map->setSize({scroll.size().width, m_mapHeight});
            scroll.content().addChild(*m_map);
            // The map opens on its first fort, rather than on the empty ground above it.
            const std::vector<SlotPlace>& shown = m_slots[ownSide() ? 1 : 0];
            if (!shown.empty())
                scroll.scrollToOffset({0, std::max(0.0f, m_mapHeight - shown.front().y - fort.height - kMapMargin)});
        }
        m_map->removeAllChildren();
        const auto& forts = ownSide() ? war.mine() : war.targer();
        const auto& slots = m_slots[ownSide() ? 1 : 0];
        const Size fort = m_fortModel->size();
        const auto foot = [&](size_t place) {
            return Vec2{slots[place].x + fort.width / 2, slots[place].y + kRoadFoot};
        };
        for (size_t place = 1; place < static_cast<size_t>(forts.size()) && place < slots.size(); ++place)
            m_map->addChild(road(foot(place - 1), foot(place)));
        for (int i = 0; i < forts.size(); ++i) {
            Widget& cell = clone(*m_fortModel);
            cell.setName(fmt::format("forts_{}", i + 1));
            cell.setVisible(true);
            const auto place = static_cast<size_t>(i);
            if (place >= slots.size()) break;
            const SlotPlace at = slots[place];
            cell.setAnchor({0, 0});
            cell.setPosition({at.x, at.y});
            drawFort(cell, forts[i], i + 1, war);
            m_map->addChild(cell);
        }
    }

    /// The same country all the way down, however many forts the map holds.
    Node& groundOf(Size map) {
        Panel& ground = create<Panel>();
        ground.setSize(map);
        for (float top = map.height; top > 0; top -= kGroundHeight) {
            Image& tile = create<Image>();
            tile.setPicture(kGround);
            tile.setAnchor({0, 1});
            tile.setSize({map.width, kGroundHeight});
            tile.setPosition({0, top});
            ground.addChild(tile);
        }
        return ground;
    }

    Node& road(Vec2 from, Vec2 to) {
        Image& road = create<Image>();
        road.setPicture(kRoad);
        road.setSlice({kRoadWidth / 2, kRoadWidth / 2, kRoadWidth / 2, kRoadWidth / 2});
        const Vec2 way{to.x - from.x, to.y - from.y};
        road.setSize({std::hypot(way.x, way.y) + kRoadWidth, kRoadWidth});
        road.setAnchor(kAnchorCenter);
        road.setPosition({(from.x + to.x) / 2, (from.y + to.y) / 2});
        // Clockwise, with y up.
        road.setRotation(-std::atan2(way.y, way.x) * 180 / std::numbers::pi_v<float>);
        return road;
    }

    void drawFort(Widget& cell, const factionwar::StrongholdInfo& fort, int index,
                  const factionwar::MSG_FACTIONWAR_OPEN_RESP& war) {
        // What the stars lost have left of it, in its side's colours.
        cell.get<Image>("Image_fort")
            .setPicture(fmt::format("res/images/guild/war_fort_{}_{}.png", ownSide() ? "own" : "enemy",
                                    std::min<uint32_t>(fort.star(), 3)));
        auto& buff = cell.get<Image>("Image_buff");
        buff.setVisible(fort.star() >= 3);
        if (fort.star() >= 3) buff.setPicture(buffIcon());
        cell.get<Label>("Text_serial_num").setText(std::to_string(index));
        // The name is another player's: it goes in as it stands.
        const std::string name = fort.help() == 1 ? std::string(g_getStrById(kAid)) + "·" + fort.name() : fort.name();
        auto& label = cell.get<Label>("Text_sever_name");
        label.setText(formatText(g_getStrById(kFortName), ownSide() ? war.serverid() : war.tserverid(), name));
        label.setTextColor(ownSide() ? kOwnFortColor : kEnemyFortColor);
        // The own side's gold reads on a dark pill; the enemy's red on the card.
        cell.get("Panel_name_pill").setVisible(ownSide());
        cell.get<Label>("Text_fight").setText(std::to_string(fort.power()));
        for (uint32_t star = 1; star <= 3; ++star) {
            cell.get(fmt::format("Image_star_light_{}", star)).setVisible(star <= fort.star());
        }
        addTouchEventListenerWithType(cell, [this, id = fort.id(), index] { openFort(id, index); });
    }

    void openFort(uint32_t id, int index) {
        const auto& war = GuildWarCache::war();
        if (!war) return;
        const auto& forts = ownSide() ? war->mine() : war->targer();
        if (index < 1 || index > forts.size() || forts[index - 1].id() != id) return;
        const factionwar::StrongholdInfo& fort = forts[index - 1];
        if (ownSide()) {
            const MyGuild* guild = GuildCache::myGuild();
            if (!guild) return;
            g_openDlgWithName(route::UIGuildWarDef,
                              {.tserverid = war->serverid(), .tfactionid = guild->base.id(), .hold = fort});
            return;
        }
        if (m_day.state != WarDayState::Fighting) return g_showTipsById(kFightIsOver);
        g_openDlgWithName(
            route::UIGuildWarChallenge,
            {.data = fort, .index = index, .tserverid = war->tserverid(), .tfactionid = war->tfactionid()});
    }

    void drawRanking() {
        auto& list = widget<ListView>("ListView_rank");
        list.removeAllItems();
        const auto& ranking = GuildWarCache::ranking();
        for (size_t place = 1; place <= kTopShown; ++place) {
            Widget& row = clone(*m_rankModel);
            row.setVisible(true);
            row.get<Image>("Image_11").setPicture(fmt::format("number_{}.png", place));
            const bool ranked = ranking && static_cast<int>(place) <= ranking->ranklist_size();
            row.get<Label>("Text_10").setText(ranked ? ranking->ranklist(static_cast<int>(place) - 1).name()
                                                     : std::string(g_getStrById(kEmptyPlace)));
            list.addItem(row);
        }
    }

    /// The countdown by the device's clock; at its end the day's next state is drawn. The last state waits for the
    /// new day, which has no war, instead of asking again every frame of its last second.
    void update(float) override {
        if (!m_day.endtime) return;
        const int64_t left = *m_day.endtime - static_cast<int64_t>(Clock::current().now());
        widget<Label>("Text_countdown").setText(g_getLeaveTimeH(std::max<int64_t>(0, left)));
        if (left > 0) return;
        if (m_day.state == WarDayState::AfterFight && left > -1) return;
        checkSchedule();
        drawWar();
    }

    WarDay m_day;
    /// The enemy's slots, then the own.
    std::vector<SlotPlace> m_slots[2];
    float m_mapHeight = 0;
    Handle<Panel> m_map;
    Handle<Widget> m_fortModel;
    Handle<Widget> m_rankModel;
};

const RegisterScreen<UIGuildWar> registration;
}  // namespace
}  // namespace tarn
