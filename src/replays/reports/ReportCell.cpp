/*
 * Fills the cell of one battle report and carries out the presses on its buttons. The button
 * listeners hold the screen and the report's id instead of the record; playing, statistics,
 * sharing and collecting look the report up again in that screen's cache list and do nothing when
 * it is gone. Collecting and praising change VideoCache first and send their request afterwards,
 * so what is drawn from the cache need not wait for the answer. ReportRows remembers the ids it
 * last drew, which tells it whether the cells can stay or must be built anew.
 */
#include "replays/reports/ReportCell.h"

#include <algorithm>
#include <memory>

#include "base/Calendar.h"
#include "cache/PlayerRecord.h"
#include "data/Texts.h"
#include "data/tables/SocialTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "net/NetWorkManager.h"
#include "proto/warreport.pb.h"
#include "replays/rules/ReportRules.h"
#include "screens/Navigation.h"
#include "screens/Toasts.h"
#include "screens/Wiring.h"
#include "screens/lists/ListCell.h"
#include "screens/reddots/RedDot.h"
#include "screens/routes/battle.h"
#include "screens/routes/heroes.h"
#include "screens/routes/replays.h"
#include "screens/text/ChatFormat.h"
#include "widgets/PlayerRequests.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
constexpr TextId kRank{477};
constexpr TextId kRounds{326};
constexpr TextId kCollect{980};
constexpr TextId kCollected{1010};
constexpr TextId kAdded{1609};
constexpr TextId kRemoved{1610};
constexpr TextId kCollectionFull{1494};
constexpr TextId kNoPraiseLeft{1611};
constexpr TextId kPraised{1612};
constexpr TextId kPlay{7808};
constexpr TextId kStatistics{7809};
constexpr TextId kShare{7810};
constexpr TextId kPraise{7811};

constexpr uint32_t kPlayCounted = 2;
// The hero panels are numbered through both sides: 1 to 9 for the attacker, 10 to 18 for the
// defender.
constexpr int kSlotsOfASide = 9;
constexpr const char* kWinningArrow = "common_209.png";
constexpr const char* kLosingArrow = "common_210.png";

// Null when the list no longer holds the report. The pointer leads into the cache's own vector, so
// it must not be kept past a change that replaces the list or erases from it.
const Report* findReport(ReportScreen screen, uint64_t reportId) {
    const auto& reports = VideoCache::list(listOf(screen));
    const auto found = std::ranges::find(reports, reportId, &Report::id);
    return found == reports.end() ? nullptr : &*found;
}

/// One half of the cell: "_l" for the attacking side, "_r" for the defending one.
void fillSide(Widget& cell, const ReportSide& side, std::string_view half, int firstSlot, bool won, bool ranked) {
    cell.get<Label>(fmt::format("Text_name{}", half)).setText(side.name);
    cell.get<Label>(fmt::format("Text_lv{}", half)).setText(fmt::format("lv {}", side.lv));
    cell.get<Label>(fmt::format("Text_power{}", half)).setText(std::to_string(side.power));
    cell.get(fmt::format("Image_win{}", half)).setVisible(won);
    auto& rank = cell.get<Label>(fmt::format("Text_rank{}", half));
    rank.setVisible(ranked);
    rank.setText(fmt::format("{}:{}", g_getStrById(kRank), side.rank));
    auto& arrow = cell.get<Image>(fmt::format("Image_arrow{}", half));
    arrow.setVisible(ranked);
    if (ranked) arrow.setPicture(won ? kWinningArrow : kLosingArrow);

    for (int slot = 0; slot < kSlotsOfASide; ++slot) {
        // The defender's third slot, for example, has slot 2 and firstSlot 10, which gives
        // Panel_hero_line_12.
        auto& panel = cell.get<Widget>(fmt::format("Panel_hero_line_{}", firstSlot + slot));
        // The cell may have been filled before, so the old icon goes first, even if the slot turns
        // out empty.
        clearIcon(panel);
        // A lineup may hold fewer than nine ids. The slots past its end count as empty, just as an
        // id of 0 does.
        const uint64_t heroId = static_cast<size_t>(slot) < side.line.size() ? side.line[slot] : 0;
        const hero::Hero* hero = heroId == 0 ? nullptr : side.heroWithId(heroId);
        if (!hero) {
            // An empty slot, or an id that the side's hero list lacks, must not answer with the
            // hero of an earlier filling.
            panel.setTouchEnabled(false);
            continue;
        }
        showIcon(panel, iconOf(*hero));
        // The listener owns copies of the hero and the side's items, so it still works after the
        // cache has replaced the report it was drawn from.
        addTouchEventListenerWithType(panel,
                                      [heroData = std::make_shared<const hero::Hero>(*hero),
                                       items = std::make_shared<const std::vector<item::Item>>(side.items)] {
                                          g_openDlgWithName(route::UISpaceHeroMessage,
                                                            {.heroData = heroData, .items = items}, Layer::_view);
                                      },
                                      {.sound = false});
    }
}

// Without `relabel` the button is dimmed and closed to touches, but keeps the caption it has.
void greyPraise(Widget& button, bool relabel) {
    button.setTouchEnabled(false);
    setBtnBright(button, false);
    if (relabel) setCaption(button, kPraised);
}

}  // namespace

// A missing table row gives 0, and the hub then shows its text for no praise left.
int64_t praiseAllowance() {
    const auto row = g_tab<TAB_Video>(TAB_Video::kRow);
    return row ? row->time : 0;
}

// The hub leaves the switch by `break` and gets the list of the chosen category. With no
// `default`, a compiler can warn when a new screen is not handled.
ReportList listOf(ReportScreen screen) {
    switch (screen) {
        case ReportScreen::Collected: return ReportList::Collect;
        case ReportScreen::Own: return ReportList::MyVideo;
        case ReportScreen::Hub: break;
    }
    return ReportList::Info;
}

void fillReportCell(Widget& cell, const Report& report, const ReportCellLook& look) {
    const bool ranked = report.fighttype == kRankedCategory;
    // There is no draw here: the defender has won whenever the attacker has not, so one half of
    // the cell shows the win mark.
    fillSide(cell, report.atk, "_l", 1, report.attackerWon(), ranked);
    fillSide(cell, report.def, "_r", kSlotsOfASide + 1, !report.attackerWon(), ranked);

    // A fight that ended in round 7 of 20 reads "7/20", followed directly by the word for rounds.
    cell.get<Label>("Text_round").setText(fmt::format("{}/{}{}", report.round, report.maxround, g_getStrById(kRounds)));
    if (const auto category = categoryLabel(report.fighttype, look.screen != ReportScreen::Hub))
        cell.get<Label>("Text_type").setText(g_getStrById(*category));
    cell.get<Label>("Text_time").setText(formatTime(dateform::kReport, report.create_time));
    cell.get<Label>("Text_play").setText(std::to_string(report.play));
    cell.get<Label>("Text_forward").setText(std::to_string(report.forward));
    cell.get<Label>("Text_praise").setText(std::to_string(report.praise));

    // Copied for the listeners, which outlive this call: `report` may refer to an element that is
    // gone by the time of the press.
    const ReportScreen screen = look.screen;
    const uint64_t id = report.id;
    addTouchEventListenerWithType(cell.get<Widget>("Button_round"), [screen, id] { lookReport(screen, id); },
                                  {.text = kPlay});
    addTouchEventListenerWithType(cell.get<Widget>("Button_data"),
                                  [screen, id] {
                                      if (const Report* shown = findReport(screen, id)) openReportStatistics(*shown);
                                  },
                                  {.text = kStatistics});
    addTouchEventListenerWithType(cell.get<Widget>("Button_share"),
                                  [screen, id] {
                                      if (const Report* shown = findReport(screen, id)) shareReport(screen, *shown);
                                  },
                                  {.text = kShare});
    addTouchEventListenerWithType(cell.get<Widget>("Button_collect"), [screen, id] { collectReport(screen, id); });
    // Set apart from the listener because the caption depends on the report, and changes when a
    // press redraws the cell.
    setCaption(cell.get<Widget>("Button_collect"), report.collection ? kCollected : kCollect);

    auto& praise = cell.get<Widget>("Button_click");
    addTouchEventListenerWithType(praise, [screen, id] { praiseReport(screen, id); }, {.text = kPraise});
    // Undoes the grey of an earlier filling before the report's own state is applied.
    setBtnBright(praise, true);
    // A praise from a list greys the button there and in the hub, and leaves its caption.
    if (report.praised || report.praiseGreyed) greyPraise(praise, report.praised);
    // Removed first, so that a cell filled again neither keeps a stale mark nor gets a second one.
    remReddot(praise);
    if (look.praiseDot) addRedDot("UIVideo", praise, {.offset = {-12, -12}});
}

// Compares the ids now in the cache with those drawn last. If the cells show 7 and 4 and a press
// changes report 4, the ids still match and the rows are refreshed where they stand. If 4 leaves
// the list, or the order changes, the rows are built again.
void ReportRows::draw(ListView& list, Widget& model, ReportScreen screen,
                      std::function<bool(const Report&)> praiseDot) {
    const std::vector<Report>& reports = VideoCache::list(listOf(screen));
    std::vector<uint64_t> ids;
    ids.reserve(reports.size());
    for (const Report& report : reports) ids.push_back(report.id);
    // After `clear` the list is drawn anew, an empty one too: the cells built before are gone.
    if (!ids.empty() && ids == m_ids && list.itemCount() == ids.size()) return refreshRows(list);
    // Stored before the list is filled, because both the count and the filling of each row read
    // m_ids.
    m_ids = std::move(ids);
    // The filling can run after this call returns, and it captures `this`: the ReportRows must
    // live as long as the list can still ask for rows.
    fillLazily(list, {.model = model,
                      .count = m_ids.size(),
                      .fill = [this, screen, praiseDot = std::move(praiseDot)](Widget& row, size_t index) {
                          // Looked up by id and not by index, since the cache may have changed
                          // between the drawing and the filling of this row. A row whose report
                          // has gone is hidden.
                          const Report* report = findReport(screen, m_ids.at(index));
                          row.setVisible(report != nullptr);
                          if (report) fillReportCell(row, *report, {.screen = screen, .praiseDot = praiseDot(*report)});
                      }});
}

void ReportRows::clear(ListView& list) {
    // Forgetting the ids makes the next drawing build its cells, even when the same reports come
    // back.
    m_ids.clear();
    list.removeAllItems();
}

void lookReport(ReportScreen screen, uint64_t reportId) {
    const Report* report = findReport(screen, reportId);
    if (!report) return;
    warreport::MSG_WARREPORT_OPERATION_REQ watched;
    watched.set_id(report->id);
    watched.set_fighttype(static_cast<uint32_t>(report->fighttype));
    watched.set_optype(kPlayCounted);
    NetWorkManager::sendMsg(watched);
    g_fightVideo(report->battleid);
    // Counted after the last use of `report`, and by id. The number rises in this screen's list
    // alone; a copy of the report in another list keeps its own.
    VideoCache::countPlay(listOf(screen), reportId);
}

void openReportStatistics(const Report& report) {
    // The attacker stands on the left, as in the cell, so the attacker's win is the left side's.
    g_openDlgWithName(route::UIFightData, {.notes = report.node,
                                           .leftName = report.atk.name,
                                           .rightName = report.def.name,
                                           .battleid = report.battleid,
                                           .leftWon = report.attackerWon()});
}

/// The share record names the sides the other way round: its attacker is the report's defender.
void shareReport(ReportScreen screen, const Report& report) {
    const BattleShare record{.atkName = report.def.name, .defName = report.atk.name, .battleId = report.battleid};
    route::VideoShareTipsArgs args{.data = writeShare(record), .type = route::kShareBattle};
    // Only the hub's shares are counted.
    if (screen == ReportScreen::Hub) args.shareData = route::SharedReport{report.id, report.fighttype};
    // The arguments are moved away here, so anything added to them has to be set above.
    g_openDlgWithName(route::UIVideoShareTips, std::move(args));
}

void collectReport(ReportScreen screen, uint64_t reportId) {
    const Report* report = findReport(screen, reportId);
    if (!report) return;
    const ReportList list = listOf(screen);
    // Decided, like `adding` below, before the cache is touched: setCollected may change the very
    // flag that `report` points to.
    const CollectPress press = collectPress(report->collection, VideoCache::collectTimes());
    if (press == CollectPress::Full) return g_showTipsById(kCollectionFull);
    const bool adding = press == CollectPress::Add;

    warreport::MSG_WARREPORT_COLLECTION_REQ request;
    request.set_id(reportId);
    // 1 adds the report to the collection, 0 removes it.
    request.set_optype(adding ? 1 : 0);
    // Moved with the press and not with the answer, so that the next press is already measured
    // against the new count.
    VideoCache::moveCollectTimes(adding ? 1 : -1);
    // From the hub, only this line changes the flag. From the player's own battles, it sets the
    // flag there and the flip below follows in the hub. From the collection, only the flip runs,
    // and the row itself goes when the server's answer erases the report.
    if (list != ReportList::Collect) VideoCache::setCollected(list, reportId, adding);
    // The hub beneath shows the change on its own cell of the report.
    if (list != ReportList::Info) VideoCache::flipCollected(ReportList::Info, reportId);
    g_showTipsById(adding ? kAdded : kRemoved);
    NetWorkManager::sendMsg(request);
}

bool praiseReport(ReportScreen screen, uint64_t reportId) {
    // Checked before anything changes, so a refused praise leaves the cache as it was and sends
    // nothing.
    if (!mayPraise(VideoCache::praise(), praiseAllowance())) {
        g_showTipsById(kNoPraiseLeft);
        return false;
    }
    const ReportList list = listOf(screen);
    // The hub marks its report as praised, which also changes the button's caption. The other
    // lists set only the grey flag, on their own copy and on the hub's.
    if (list == ReportList::Info) {
        VideoCache::markPraised(list, reportId);
    } else {
        VideoCache::greyPraise(list, reportId);
        VideoCache::greyPraise(ReportList::Info, reportId);
    }
    // This is the number shown on the report. The player's count of praises given, which the check
    // above reads, moves in VideoCache::onMessage.
    VideoCache::countPraise(list, reportId);
    warreport::MSG_WARREPORT_PRAISE_REQ request;
    request.set_id(reportId);
    NetWorkManager::sendMsg(request);
    return true;
}

}  // namespace tarn
