// The ladder's battle reports in two tabs: the player's own battles, to be replayed or shared to chat, and those of
// the strongest players, to be replayed. Each tab asks again whenever it is chosen.
#include "arena/martial/LadderReports.h"
#include "arena/model/ZoneCache.h"
#include "base/Calendar.h"
#include "base/Format.h"
#include "data/Texts.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "net/NetWorkManager.h"
#include "proto/zone.pb.h"
#include "screens/Screen.h"
#include "screens/Wiring.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/ladder.h"
#include "screens/routes/replays.h"
#include "screens/text/ChatFormat.h"
#include "widgets/icons/PlayerIcon.h"

namespace tarn {
namespace {

// Choosing a tab shows its panel and sends its request; the matching successful reply brings
// onMessage to drawList, which builds that tab's list. The replies' contents are not read here:
// counts and cells come from ZoneCache's two report lists, so the cache has to have taken a reply
// in before drawList runs. Cells look their report up by index when they are filled, and their
// buttons carry copies of what they need. Both tabs replay a battle through the same request, by
// battle id.
constexpr TextId kRank{477};
constexpr TextId kWatch{4727};
constexpr TextId kShare{6932};
constexpr int kBattleShare = 3;
constexpr int kMarkOverHead = 3;
constexpr Color kWon{0x1a, 0x95, 0x4a};
constexpr Color kLost{255, 0, 0};

// The tab also stands for the reply being drawn: onMessage passes the tab that a reply belongs to,
// which need not be the one in m_tab.
enum class Tab { Own = 1, Strongest = 2 };

// Sends the request and leaves its answer alone; nothing on this screen waits for it.
void replay(uint64_t battleId) {
    zone::MSG_ZONE_BATTLE_PLAY_BACK_REQ request;
    request.set_battleid(battleId);
    NetWorkManager::sendMsg(request);
}

/// The share record names the sides the other way round: its attacker is the report's defender.
void share(const LadderReport& report) {
    const BattleShare record{.atkName = report.def.name, .defName = report.atk.name, .battleId = report.battleid};
    g_openDlgWithName(route::UIVideoShareTips, {.data = writeShare(record), .type = kBattleShare});
}

class UIMartialArtsReport final : public Screen<route::UIMartialArtsReport> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_my", [this] { select(Tab::Own); });
        addTouchEventListenerWithType("Button_hero", [this] { select(Tab::Strongest); });
        // Hidden until a reply has come, so that the notice of an empty list does not show while
        // the first request is still on its way.
        widget("Image_no_list").setVisible(false);
        // Goes through the same path as a tap, which sets the buttons and panels and sends the
        // first request.
        select(Tab::Own);
    }

    void onMessage(const Inbound& message) override {
        if (message.success<zone::MSG_ZONE_ARENA_LOG_RESP>()) drawList(Tab::Own);
        if (message.success<zone::MSG_ZONE_ARENA_STRONG_LOG_RESP>()) drawList(Tab::Strongest);
    }

    void select(Tab tab) {
        stopAllActions();
        // m_tab starts as Own, so without m_chosen the first select(Tab::Own) from onInit would
        // return here and no request would be sent. Later on, a tap on the tab already chosen
        // sends nothing.
        if (m_chosen && tab == m_tab) return;
        m_chosen = true;
        m_tab = tab;
        const bool own = tab == Tab::Own;
        // The chosen tab's button is the one that is not bright: with Own chosen, Button_my goes
        // dim and Button_hero is bright.
        widget("Button_my").setBright(!own);
        widget("Button_hero").setBright(own);
        drawTabText(widget<Label>("Text_my"), own);
        drawTabText(widget<Label>("Text_hero"), !own);
        widget("Panel_myreport").setVisible(own);
        widget("Panel_other").setVisible(!own);
        NetWorkManager::sendMsg(own ? msg::MSGID_ZONE_ARENA_LOG_REQ : msg::MSGID_ZONE_ARENA_STRONG_LOG_REQ);
    }

    /// A reply for the other tab still fills its own hidden list.
    void drawList(Tab tab) {
        const ZoneCache& ladder = ZoneCache::current();
        const bool own = tab == Tab::Own;
        const size_t count = own ? ladder.myLogData.size() : ladder.otherLogData.size();
        widget("Image_no_list").setVisible(count == 0);
        auto& list = widget<ListView>(own ? "ListView_myreport" : "ListView_other");
        if (own) {
            g_createListViewItem(list, {.model = widget("Panel_video_my"),
                                        .count = count,
                                        .fill = [this](Widget& cell, size_t index) { fillOwn(cell, index); }});
        } else {
            g_createListViewItem(list, {.model = widget("Panel_video_near"),
                                        .count = count,
                                        .fill = [this](Widget& cell, size_t index) { fillStrongest(cell, index); }});
        }
    }

    // Shows one side of the battle, picked by ownReportLine along with the result text, the rank
    // and how to word it; this method just sets them out.
    void fillOwn(Widget& cell, size_t index) {
        const std::vector<LadderReport>& reports = ZoneCache::current().myLogData;
        // Cells may be filled after drawList has returned, when the cache may hold fewer reports
        // than were counted, so the index is checked again.
        if (index >= reports.size()) return;
        const LadderReport& report = reports[index];
        const OwnReportLine line = ownReportLine(report);
        g_setPlayerIcon(cell.get<Image>("Image_myhead"), line.shown->configid, line.shown->headframe);
        cell.get<Label>("Text_name_my").setText(line.shown->name);
        cell.get<Label>("Text_power_num").setText(line.shownPower);
        auto& result = cell.get<Label>("Text_myrank");
        result.setText(g_getStrById(line.result));
        result.setTextColor(line.playerWon ? kWon : kLost);
        // The rank goes into the text in one of two ways. With rank 12, a text that is to be
        // filled gets 12 at its placeholder, and any other has 12 put after its end.
        const std::string rankText = line.rankFilled
                                         ? formatText(g_getStrById(line.rankText), line.rank)
                                         : std::string(g_getStrById(line.rankText)) + std::to_string(line.rank);
        cell.get<Label>("Text_rankup").setText(rankText);
        cell.get<Label>("Text_mytimes").setText(formatTime(dateform::kRecord, report.create_time));
        addTouchEventListenerWithType(cell.get<Widget>("Button_video"), [id = report.battleid] { replay(id); },
                                      {.text = kWatch});
        // The whole report is copied into the handler, since sharing needs both names and the
        // battle id, and the reference points into a list of the cache that a later reply may
        // replace. Replaying needs just the id.
        addTouchEventListenerWithType(cell.get<Widget>("Button_share"), [report] { share(report); }, {.text = kShare});
    }

    // Sets out both sides, the attacker in the widgets ending in _my and the defender in those
    // ending in _other. Here "my" does not mean the player, who may have had no part in the
    // battle.
    void fillStrongest(Widget& cell, size_t index) {
        const std::vector<LadderReport>& reports = ZoneCache::current().otherLogData;
        if (index >= reports.size()) return;
        const LadderReport& report = reports[index];
        g_setPlayerIcon(cell.get<Image>("Image_head_my"), report.atk.configid, report.atk.headframe);
        cell.get<Label>("Text_name_my").setText(report.atk.name);
        g_setPlayerIcon(cell.get<Image>("Image_head_other"), report.def.configid, report.def.headframe);
        cell.get<Label>("Text_name_other").setText(report.def.name);
        cell.get<Label>("Text_rank").setText(fmt::format("{}:{}", g_getStrById(kRank), report.atk_rank));
        cell.get<Label>("Text_rank_other").setText(fmt::format("{}:{}", g_getStrById(kRank), report.def_rank));
        cell.get<Label>("Text_result_time").setText(formatTime(dateform::kRecord, report.create_time));
        // The two flags are opposites, so exactly one side carries the winner's mark: with atkwin
        // false, Image_win_my is hidden and Image_win_other shown. Both are set on each fill, so a
        // cell filled again keeps no mark from before.
        for (const auto& [name, shown] :
             {std::pair{"Image_win_my", report.atkwin}, {"Image_win_other", !report.atkwin}}) {
            Node& mark = cell.get(name);
            mark.setLocalZ(kMarkOverHead);  // over the head that the list draws after it
            mark.setVisible(shown);
        }
        addTouchEventListenerWithType(cell.get<Widget>("Button_look"), [id = report.battleid] { replay(id); },
                                      {.text = kWatch});
    }

    Tab m_tab = Tab::Own;
    bool m_chosen = false;
};

const RegisterScreen<UIMartialArtsReport> registration;

}  // namespace
}  // namespace tarn
