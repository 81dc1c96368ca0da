// The arena hub: the podium of the week's leaders with their praise, the player's standing and the season's dates and
// time left, for the qualifying arena and the champion cup in two tabs, or for the cross-server cup alone. It leads on
// to the arena, the cup, the defence lineups, the cup's ranking, the rules and the player's figures.
#include "arena/cup/CupPraise.h"
#include "arena/hub/ArenaHub.h"
#include "arena/model/ArenaCache.h"
#include "arena/model/TournamentCache.h"
#include "arena/model/ZoneCache.h"
#include "arena/qualifying/ArenaChallenge.h"
#include "arena/rules/HubLines.h"
#include "battle/Battles.h"
#include "cache/ItemCache.h"
#include "cache/PlayerRecord.h"
#include "cache/ServerClock.h"
#include "data/Texts.h"
#include "data/tables/ArenaTables.h"
#include "data/tables/ItemTables.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "proto/arena.pb.h"
#include "proto/zone.pb.h"
#include "runtime/GameUserDefault.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/WarmingAhead.h"
#include "screens/Wiring.h"
#include "screens/routes/arena.h"
#include "screens/routes/home.h"
#include "screens/routes/widgets.h"
#include "screens/text/Markup.h"
#include "screens/text/RichText.h"
#include "widgets/ranking/RankingBoard.h"

namespace tarn {
namespace {

// Serves three modes with one screen, the mode following from the arguments and the selected tab.
// As it opens it wires the buttons, blanks the podium and asks for the mode's state; the first
// successful init reply then selects the tab through changeType, and nothing is drawn before that.
// From then on drawUI takes lines and podium from the models, on a change of tab, a pushed round
// or a change of items. A praise reply updates the model first and then draws the podium again.
constexpr TextId kOwnEntry{1185};
constexpr TextId kQualifyingTitle{4700};
constexpr TextId kChampionTitle{4701};
constexpr TextId kChallenge{4703};
constexpr TextId kDefence{4704};
constexpr TextId kRanking{4705};
constexpr RuleId kQualifyingRules{17};
constexpr RuleId kChampionRules{18};
constexpr RuleId kCrossServerRules{37};
constexpr int kArenaTicket = 1007;
constexpr int kPodiumPlaces = 3;
constexpr float kFigureScale = 0.5f;
constexpr int kChampionLineup = 7;
constexpr Color kLineColor = Color::rgb(0x5a3a1c);
constexpr int kCrossServerLineup = 11;

class UIArenaMain final : public Screen<route::UIArenaMain> {
public:
    /// Where its challenge leads in the mode shown, then the other tab's and the cup's ranking.
    std::vector<std::string> leads() const {
        // The qualifying mode gives UIArena, UIArenaHigh, UIArenaHighRank; the champion mode gives
        // UIArenaHigh, UIArena, UIArenaHighRank. The cross-server mode leaves out UIArena.
        std::vector<std::string> screens;
        if (mode() == HubMode::Qualifying) screens.emplace_back(route::UIArena.className());
        screens.emplace_back(route::UIArenaHigh.className());
        if (mode() == HubMode::Champion) screens.emplace_back(route::UIArena.className());
        screens.emplace_back(route::UIArenaHighRank.className());
        return screens;
    }

private:
    void onInit() override {
        createNode();
        // 2 opens the champion tab and any other value the qualifying one. This is just the
        // choice; the tab counts as selected once changeType has run.
        m_select = args().selectPage == 2 ? HubTab::Champion : HubTab::Qualifying;
        addTouchEventListenerWithType("Button_close", [this] { close(); });
        addTouchEventListenerWithType("Button_qualifying", [this] { changeType(HubTab::Qualifying); },
                                      {.text = kQualifyingTitle});
        addTouchEventListenerWithType("Button_match", [this] { changeType(HubTab::Champion); },
                                      {.text = kChampionTitle});
        addTouchEventListenerWithType("Button_add", [] { openTicketPurchase(); });
        addTouchEventListenerWithType("Button_line", [this] { myLine(); }, {.text = kDefence});
        addTouchEventListenerWithType("Button_rank_show", [this] { openRank(); }, {.text = kRanking});
        addTouchEventListenerWithType("Button_challenge", [this] { openChallenge(); }, {.text = kChallenge});
        addTouchEventListenerWithType("Button_tips", [this] { showTips(); });
        addTouchEventListenerWithType("Button_figure", [] {
            g_openDlgWithName(route::UISpaceFigure, {.selectPage = route::AppearancePage::Figure});
        });
        for (int place = 1; place <= kPodiumPlaces; ++place) {
            // The place is captured by value, since the loop variable is gone when the button is
            // tapped.
            addTouchEventListenerWithType(podiumPlace(place).get<Widget>("Button_click"),
                                          [this, place] { mainPraise(place); });
        }
        if (isCrossServer()) {
            widget("Panel_title_all").setVisible(false);
            widget("Image_week_title").setVisible(true);
        }
        // The layout names no podium, so that the mode's own is the only one read.
        for (int place = 1; place <= kPodiumPlaces; ++place) {
            // The cross-server places take common_bg_69 to common_bg_71, the local ones podium_1
            // to podium_3.
            widget<Panel>(fmt::format("Panel_hero_{}", place))
                .setPicture(isCrossServer() ? fmt::format("res/common_bg/common_bg_{}.png", 68 + place)
                                            : fmt::format("res/images/arena/podium_{}.png", place));
        }
        // Until the first drawing the places read as empty and cannot be tapped.
        resetPodium();
        showLines(false);
        // The arguments come before the tab: for the cross-server hub the zone's state is asked
        // for, whatever m_select says.
        NetWorkManager::sendMsg(isCrossServer()                ? msg::MSGID_ZONE_CHAMP_INIT_REQ
                                : m_select == HubTab::Champion ? msg::MSGID_ARENA_CHAMP_INIT_REQ
                                                               : msg::MSGID_ARENA_INIT_REQ);
        // Nothing shows until the first init reply. The lines are drawn as a tab is selected and stay until the next
        // drawing, which the ticket count brings about too; the init replies that each selection asks for after the
        // first redraw nothing.
        redrawOn<ItemCache>(&UIArenaMain::drawUI);
    }

    void onMessage(const Inbound& message) override {
        // A failed reply selects no tab and draws nothing.
        if (!message.succeeded()) return;
        // The cup's round as it is pushed.
        if (message.is(msg::MSGID_ARENA_CHAMP_UPDATE_RESP)) return drawUI();
        // The first state of any of the three modes selects the tab; the models have taken it already.
        if (m_selected) return;
        if (message.is(msg::MSGID_ZONE_CHAMP_INIT_RESP, msg::MSGID_ARENA_INIT_RESP, msg::MSGID_ARENA_CHAMP_INIT_RESP))
            changeType(m_select);
    }

    bool isCrossServer() const { return args()._type.has_value(); }
    HubMode mode() const { return hubMode(isCrossServer(), m_select); }

    Widget& podiumPlace(int place) { return widget(fmt::format("Panel_hero_{}", place)); }

    void changeType(HubTab tab) {
        // The first call comes from onMessage with m_select itself, so comparing the tabs alone
        // would turn it away. Once a tab is selected, tapping it again sends and draws nothing.
        if (m_selected && tab == m_select) return;
        // Clears the other tab's figures, so that none of them stands under the new tab while its
        // own are drawn.
        resetPodium();
        drawTab(widget<Widget>("Button_qualifying"), tab == HubTab::Qualifying);
        drawTab(widget<Widget>("Button_match"), tab == HubTab::Champion);
        // The drawing below does not wait for this reply; it shows what the models hold at this
        // moment.
        NetWorkManager::sendMsg(tab == HubTab::Champion ? msg::MSGID_ARENA_CHAMP_INIT_REQ : msg::MSGID_ARENA_INIT_REQ);
        // Both fields must be set before the lines below: mode() reads m_select, and drawUI
        // returns at once while m_selected is false.
        m_select = tab;
        m_selected = true;
        if (!isCrossServer())
            widget<Label>("Text_title")
                .setText(g_getStrById(tab == HubTab::Champion ? kChampionTitle : kQualifyingTitle));
        // The last cup's results are due just in the champion tab and while the cup stands at
        // stage 0.
        if (mode() == HubMode::Champion && ArenaHighCache::current().stage == 0) settleLastCup();
        drawUI();
    }

    /// The results of a cup that has ended wait to be shown once, for a player who fought in it.
    void settleLastCup() {
        // matchSettle is 1 while results wait to be shown.
        if (GameUserDefault::getInteger("matchSettle") != 1) return;
        // A player who fought no match gets no results, so the mark is cleared here. Otherwise it
        // is left alone, because UIArenaHighSettle clears it as it opens.
        if (ArenaHighCache::current().fight_count == 0) return GameUserDefault::setString("matchSettle", "0");
        g_openDlgWithName(route::UIArenaHighSettle);
    }

    void showLines(bool shown) {
        // The text is emptied along with the visibility, so the lines hold nothing until drawUI
        // writes them.
        for (const char* name : {"Text_integral", "Text_myrank", "Text_useitem", "Text_times"})
            g_createRichLabelByCopy(widget<Label>(name), "").setVisible(shown);
    }

    void drawUI() {
        // A change of items or a pushed round can come before the first init reply. There is no
        // selected tab to draw for then.
        if (!m_selected) return;
        const HubMode shown = mode();
        // Buying tickets and the player's praise count belong to the qualifying arena, lineups and
        // ranking to the two cups. Each is set on every drawing, as the tab may have changed.
        widget("Button_add").setVisible(shown == HubMode::Qualifying);
        widget("Button_line").setVisible(shown != HubMode::Qualifying);
        widget("Button_rank_show").setVisible(shown != HubMode::Qualifying);
        widget("Panel_praised").setVisible(shown == HubMode::Qualifying);
        widget<Label>("Text_worships_num").setText(ArenaCache::current().myPraise);

        // Kept in a named variable because the table below holds pointers into it, which must stay
        // valid through the loop.
        const HubLines lines = hubLines(shown);
        const std::pair<const char*, const std::string*> targets[] = {{"Text_integral", &lines.first},
                                                                      {"Text_myrank", &lines.rank},
                                                                      {"Text_useitem", &lines.third},
                                                                      {"Text_times", &lines.season}};
        // A line without text is hidden. The test has to be on the text itself, as the string
        // given to the label also carries the colour marker.
        for (const auto& [name, text] : targets) {
            // The lines are dark on the light card, unless their text says otherwise.
            g_createRichLabelByCopy(widget<Label>(name), colorMarker(kLineColor).append(*text))
                .setVisible(!text->empty());
        }
        drawHero();
    }

    HubLines hubLines(HubMode shown) const {
        // Two clocks are at work. The qualifying lines go by the server's time, the champion lines
        // take both times, and the cross-server lines take the device's time with the clock
        // itself. Passing one for the other would shift the times shown wherever the device's
        // clock is off.
        const int64_t deviceNow = Clock::current().nowSeconds();
        switch (shown) {
            case HubMode::Qualifying: {
                const ArenaCache& arena = ArenaCache::current();
                return qualifyingLines(
                    {arena.myScore, arena.myRank, ItemCache::getItemCount(kArenaTicket), arena.starTime},
                    g_server_time());
            }
            case HubMode::Champion:
                return championLines(ArenaHighCache::current(), ArenaCache::current().starTime, deviceNow,
                                     g_server_time());
            case HubMode::CrossServer: return crossServerLines(ZoneChampion::current(), deviceNow, Clock::current());
        }
        // Each mode returns above; this serves a value outside the enum.
        return {};
    }

    void resetPodium() {
        for (int place = 1; place <= kPodiumPlaces; ++place) {
            Widget& panel = podiumPlace(place);
            // The button stays hidden until drawHero shows it again and decides whether it can be
            // tapped.
            panel.get("Button_click").setVisible(false);
            panel.get("Text_name").setVisible(false);
            panel.get("Text_none").setVisible(true);
            panel.get("Panel_model").removeAllChildren();
        }
        // Must be cleared together with the model panels. drawHero builds a figure just where the
        // remembered pair differs, so a pair left over here would leave its place empty while the
        // same player holds it.
        m_figures = {};
    }

    void drawHero() {
        const std::vector<PlayerBrief>& leaders = podiumOf(mode());
        for (int place = 1; place <= kPodiumPlaces; ++place) {
            Widget& panel = podiumPlace(place);
            auto& button = panel.get<Widget>("Button_click");
            // Place 1 is the first entry. With two leaders the third place gets null and is drawn
            // as empty, with a praise count of 0.
            const PlayerBrief* entry = place <= static_cast<int>(leaders.size()) ? &leaders[place - 1] : nullptr;
            panel.get("Text_none").setVisible(!entry);
            panel.get("Text_name").setVisible(entry != nullptr);
            panel.get("Image_honor").setVisible(entry != nullptr);
            button.setVisible(true);
            panel.get<Label>("Text_click").setText(entry ? entry->praise : 0);
            // The button is shown on each place, but can be tapped just where another player
            // stands whose entry still allows praise.
            const bool praisable = entry && !isMe(*entry) && entry->isCanPraise != 0;
            button.setEnabled(praisable);
            button.setBright(praisable);
            // A figure is rebuilt only when another player takes the place.
            const uint32_t shownModel = entry ? entry->modelid : 0;
            // The pair holds player and figure, so the same player with another figure is rebuilt
            // too: from {12, 3} to {12, 4}, for example. An empty place is {0, 0}, the same as
            // after resetPodium, so redrawing it touches no model. Rebuilding each time would
            // remake the figures at every change of items.
            if (m_figures[place - 1] != std::pair{entry ? entry->playerid : 0, shownModel}) {
                panel.get("Panel_model").removeAllChildren();
                if (entry) standFigure(panel.get("Panel_model"), entry->modelid, kFigureScale);
                m_figures[place - 1] = {entry ? entry->playerid : 0, shownModel};
            }
            if (entry) panel.get<Label>("Text_name").setText(entry->name);
        }
    }

    bool isMe(const PlayerBrief& entry) const {
        // Cross-server entries are matched by actor, local ones by player id.
        return isCrossServer() ? ZoneCache::isMe(entry.actorid) : entry.playerid == g_player.id;
    }

    void mainPraise(int place) {
        const std::vector<PlayerBrief>& leaders = podiumOf(mode());
        // The buttons show the state of the last drawing, and the models can have changed since.
        // So the place and its holder are checked again against the list as it is now.
        if (place > static_cast<int>(leaders.size())) return;
        if (isMe(leaders[place - 1])) return g_showTipsById(kOwnEntry);
        // The podium's places are the first ranks, so the place is sent as the rank: a tap on
        // Panel_hero_2 praises rank 2.
        const auto rank = static_cast<uint32_t>(place);
        switch (mode()) {
            case HubMode::CrossServer: {
                // False marks a praise from the podium; the ranking screen passes true.
                if (!mayPraiseCup(true, rank, false)) return;
                zone::MSG_ZONE_CHAMP_RANK_PRAISE_REQ request;
                request.set_rank(rank);
                // The hub may be closed before the reply. The handler keeps the rank by value and
                // the screen by a handle, so the reward is taken in any case and the podium is
                // drawn just while the hub is open.
                return sendOnce(request,
                                [rank, self = whileOpen(*this)](const zone::MSG_ZONE_CHAMP_RANK_PRAISE_RESP& reply) {
                                    if (!succeeded(reply)) return;
                                    takeCupPraise(true, rank, reply.award(), reply.praisednum());
                                    if (self) self->drawHero();
                                });
            }
            case HubMode::Qualifying: {
                arena::MSG_ARENA_RANK_PRAISE_REQ request;
                request.set_rank(rank);
                return sendOnce(request,
                                [rank, self = whileOpen(*this)](const arena::MSG_ARENA_RANK_PRAISE_RESP& reply) {
                                    if (!succeeded(reply)) return;
                                    showPraiseAwards(reply.award());
                                    // Has to come before drawHero, which reads the praise count
                                    // from the model.
                                    ArenaCache::notePraised(rank, reply.praisednum());
                                    if (self) self->drawHero();
                                });
            }
            case HubMode::Champion: {
                // The first argument names the cup, false for the local one. It must agree with
                // the one given to takeCupPraise below, or the praise would be noted in the other
                // cup.
                if (!mayPraiseCup(false, rank, false)) return;
                arena::MSG_ARENA_CHAMP_RANK_PRAISE_REQ request;
                request.set_rank(rank);
                return sendOnce(request,
                                [rank, self = whileOpen(*this)](const arena::MSG_ARENA_CHAMP_RANK_PRAISE_RESP& reply) {
                                    if (!succeeded(reply)) return;
                                    takeCupPraise(false, rank, reply.award(), reply.praisednum());
                                    if (self) self->drawHero();
                                });
            }
        }
    }

    // Two lineups are enough, as the button is hidden in the qualifying mode.
    void myLine() { openLineupEditor(isCrossServer() ? kCrossServerLineup : kChampionLineup); }

    void openRank() {
        if (isCrossServer()) {
            // The type is handed on because the ranking screen tells the cup by it. Without it the
            // local ranking opens.
            g_openDlgWithName(route::UIArenaHighRank, {args()._type}, Layer::_view);
        } else {
            g_openDlgWithName(route::UIArenaHighRank);
        }
    }

    void openChallenge() {
        switch (mode()) {
            // Here too the type must go along, or the local cup's screen would open.
            case HubMode::CrossServer: g_openDlgWithName(route::UIArenaHigh, {args()._type}, Layer::_view); break;
            case HubMode::Qualifying: g_openDlgWithName(route::UIArena, {}, Layer::_view); break;
            case HubMode::Champion: {
                const ArenaHighCache& cup = ArenaHighCache::current();
                // While an evening is due and the stage is still 0, the method returns before the
                // close at its end, so the hub stays open and the tap does nothing.
                const bool eveningDue =
                    cup.matchState == CupPhase::FirstEveningDue || cup.matchState == CupPhase::SecondEveningDue;
                // Between the evening's start and its first stage there is nothing to enter yet.
                if (eveningDue && cup.stage == 0) return;
                g_openDlgWithName(route::UIArenaHigh, {}, Layer::_view);
                break;
            }
        }
        // Closing comes last, after the arguments have been read for the next screen.
        close();
    }

    void showTips() {
        // The mode decides and not the tab, so the cross-server hub shows its own rules whichever
        // tab is selected.
        const RuleId rule = mode() == HubMode::CrossServer ? kCrossServerRules
                            : mode() == HubMode::Champion  ? kChampionRules
                                                           : kQualifyingRules;
        g_openDlgWithName(route::UIRule, {.rule = rule});
    }

    // Holds the tab asked for from the start, before it counts as selected; see m_selected.
    HubTab m_select = HubTab::Qualifying;
    // Turns true with the first changeType and stays so while the screen lives. It holds back
    // every drawing before that and lets just one init reply select the tab.
    bool m_selected = false;
    /// The player and figure that each place shows.
    std::array<std::pair<uint32_t, uint32_t>, kPodiumPlaces> m_figures{};
};

const RegisterScreen<UIArenaMain> registration;
// The hub is looked up when the list is asked for, since the screens depend on the mode shown
// then. With no hub open the list is empty.
const LeadsTo leads{route::UIArenaMain, [] {
                        const Handle<UIArenaMain> hub = findScreen<UIArenaMain>();
                        return hub ? hub->leads() : std::vector<std::string>{};
                    }};

}  // namespace
}  // namespace tarn
