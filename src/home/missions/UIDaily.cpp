// The missions screen: the day's missions with the activeness chests, the achievement chains, the advanced
// achievements in their groups with a share of each one earned, and the week's timed modes day by day. What it lists is
// the mission cache's; the points and the chests' flags are the player record's.
#include <array>
#include <optional>
#include <tuple>

#include "base/Calendar.h"
#include "base/Clock.h"
#include "base/Format.h"
#include "cache/ArenaSeason.h"
#include "cache/MissionCache.h"
#include "cache/PlayerCache.h"
#include "cache/PlayerRecord.h"
#include "data/Texts.h"
#include "data/rules/Activities.h"
#include "data/rules/Drops.h"
#include "data/tables/ActivityTables.h"
#include "data/tables/MissionTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/ProgressBar.h"
#include "home/missions/rules/MissionRows.h"
#include "net/NetWorkManager.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/Wiring.h"
#include "screens/lists/ListCell.h"
#include "screens/routes/home.h"
#include "screens/routes/idle.h"
#include "screens/routes/replays.h"
#include "screens/routes/widgets.h"
#include "widgets/Doors.h"
#include "widgets/Jumps.h"
#include "widgets/Rewards.h"
#include "widgets/goals/ChestStrip.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
constexpr TextId kClaim{126};
constexpr TextId kGo{150};
constexpr TextId kOpensAtLevel{1621};
constexpr TextId kShare{4156};
// Indexed by page number less one, so the order here must follow the pages' numbers.
constexpr TextId kPageCaptions[] = {TextId{4157}, TextId{4158}, TextId{4159}, TextId{4160}};
/// The advanced page's first entry lists every group; the others one group each.
constexpr TextId kGroupTitles[] = {TextId{4161}, TextId{4162}, TextId{4163}, TextId{4164}};
// The month and day texts follow their numbers in a calendar day's date.
constexpr TextId kMonth{4165};
constexpr TextId kDay{4166};
constexpr TextId kWeekdayNames[] = {TextId{4167}, TextId{4168}, TextId{4169}, TextId{4170},
                                    TextId{4171}, TextId{4172}, TextId{4173}};

/// The advanced page and the calendar open at this level.
constexpr int kAdvancedLevel = 55;
constexpr int kActivenessItem = 8013;
constexpr int kDaysPerWeek = 7;
/// Templates of a calendar day's cells exist for one to four modes.
constexpr size_t kMostCellsADay = 4;
/// The share picker's kind for an achievement.
constexpr int kAchievementShare = 5;

constexpr MissionPage kPages[] = {MissionPage::Daily, MissionPage::Achievements, MissionPage::Advanced,
                                  MissionPage::Calendar};

// The number names a page's widgets, such as Button_tab_3 and Panel_page_3, and less one it
// indexes the captions and m_rows. The enum's values must therefore stay 1 to 4 in step with the
// layout.
int pageNumber(MissionPage page) {
    return static_cast<int>(page);
}

// Status 1 alone means that the reward has been taken; a mission that is complete but not yet
// claimed is false here.
bool isClaimed(const mission::Mission& mission) {
    return mission.status() == 1;
}

/// An advanced achievement as its page lists it.
struct AdvancedItem {
    RowRef<TAB_AdvAchievement> row;
    mission::Mission mission;
};

/// What a page was drawn from, so that a change elsewhere in the caches leaves it as it is.
struct DrawnFrom {
    // Config id, progress and status of each mission, in the cache's order.
    std::vector<std::tuple<uint32_t, uint32_t, uint32_t>> missions;
    int64_t points = 0;
    int64_t chestFlags = 0;
    int level = 0;

    // Compares member by member, so a field added to the struct counts as a change without further
    // work here.
    friend bool operator==(const DrawnFrom&, const DrawnFrom&) = default;
};

// The level is always recorded, because a new level can let more rows through the filter of
// listRows. Points and chest flags are recorded just for the page that draws them; elsewhere they
// stay 0, and a change in them causes no redraw.
DrawnFrom drawnFrom(MissionKind kind, bool withPoints) {
    DrawnFrom from{.level = static_cast<int>(g_player.lv)};
    for (const mission::Mission& mission : MissionCache::missions(kind))
        from.missions.emplace_back(mission.configid(), mission.progress(), mission.status());
    if (withPoints) from.points = g_player.enliven, from.chestFlags = g_player.enliven_award;
    return from;
}

std::vector<IconSpec> dropIcons(int dropId) {
    std::vector<IconSpec> icons;
    for (const ItemCount& reward : g_getRewardByDropId(dropId, DropAmount::Least)) icons.push_back(iconOf(reward));
    return icons;
}

class UIDaily final : public Screen<route::UIDaily> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { closeUI(); });
        addTouchEventListenerWithType("Button_back", [this] { closeUI(); });
        for (const MissionPage page : kPages) {
            addTouchEventListenerWithType(tabOf(page), [this, page] { changeType(page); },
                                          {.pressScale = 1, .text = kPageCaptions[pageNumber(page) - 1]});
        }
        // Must be set before showPage, since the calendar may be the first page drawn and works
        // out its dates from it.
        m_week = weekdayOf(Clock::current().nowSeconds());

        const int first = args().selectPage;
        // A page number outside 1 to 4, such as 0, opens the daily page.
        showPage(first >= 1 && first <= 4 ? MissionPage{first} : MissionPage::Daily);

        addReddot(tabOf(MissionPage::Daily), {.predicate = MissionCache::reddotDaily});
        addReddot(tabOf(MissionPage::Achievements), {.predicate = MissionCache::reddotAchievement});
        addReddot(tabOf(MissionPage::Advanced), {.predicate = MissionCache::reddotAdvAchievement});
        // Below the level the tab answers a tap with a toast, so a dot there would call the player
        // to a page that will not open.
        setRedDotOff(tabOf(MissionPage::Advanced), g_player.lv < kAdvancedLevel);
        showReddot();

        // showPage has filled m_drawnFrom by now, so a cache notice that changes nothing on the
        // page ends at the comparison.
        redrawOn<MissionCache, PlayerCache>(&UIDaily::redrawIfChanged);
    }

    Widget& tabOf(MissionPage page) const { return widget(fmt::format("Button_tab_{}", pageNumber(page))); }

    void changeType(MissionPage page) {
        // A tap on the open tab leaves its list as it stands instead of building it again.
        if (page == m_page) return;
        // At level 54 the toast names level 55 and the current page stays; at 55 the page opens.
        if ((page == MissionPage::Advanced || page == MissionPage::Calendar) && g_player.lv < kAdvancedLevel)
            return g_showTipsById(kOpensAtLevel, {kAdvancedLevel});
        showPage(page);
    }

    void showPage(MissionPage page) {
        // Set before drawPage, which reads m_page to choose what to draw and what to record.
        m_page = page;
        for (const MissionPage each : kPages) {
            drawTab(tabOf(each), each == page);
            widget(fmt::format("Panel_page_{}", pageNumber(each))).setVisible(each == page);
        }
        drawPage();
    }

    /// A page is drawn anew whole, and only when what it shows has changed.
    void redrawIfChanged() {
        // The calendar is drawn from the clock and the calendar's entries rather than from
        // missions or points, so cache notices pass it by. For the other pages a fresh snapshot is
        // held against the one taken at the last drawing.
        if (m_page == MissionPage::Calendar || drawnFromNow() == m_drawnFrom) return;
        drawPage();
        showReddot();
    }

    // The snapshot must cover whatever its page draws from the caches; something left out would go
    // stale on screen until another change came along. The calendar has none.
    std::optional<DrawnFrom> drawnFromNow() const {
        switch (m_page) {
            case MissionPage::Daily: return drawnFrom(MissionKind::Daily, true);
            case MissionPage::Achievements: return drawnFrom(MissionKind::Achievement, false);
            case MissionPage::Advanced: return drawnFrom(MissionKind::Advanced, false);
            case MissionPage::Calendar: break;
        }
        return std::nullopt;
    }

    void drawPage() {
        // Taken together with the drawing, so that the next notice is compared with what is now on
        // screen.
        m_drawnFrom = drawnFromNow();
        switch (m_page) {
            case MissionPage::Daily:
                updateNum();
                setDailyList();
                drawBox();
                return;
            case MissionPage::Achievements: return setAchievementList();
            case MissionPage::Advanced:
                // The order matters: the titles and the list both read m_groups, and
                // updateBreakList marks its entry among the title cells just made. Each redraw
                // starts again at the first entry, the one with all groups.
                buildAdvancedGroups();
                setAdvAchievementTitleList();
                return updateBreakList(0);
            case MissionPage::Calendar: return activeList();
        }
    }

    // ---- Rows shared by the three lists ----

    template <class Row>
    void listRows(ListView& list, Widget& model, MissionPage page, const std::vector<mission::Mission>& missions,
                  bool levelFilter) {
        // Missions are gathered with their sort keys, sorted, then copied into the page's own
        // rows, from which the list is filled. The row types differ in their columns, so each
        // optional column is read under a requires check and otherwise keeps a default.
        std::vector<ListedMission> listed;
        for (size_t position = 0; position < missions.size(); ++position) {
            const mission::Mission& mission = missions[position];
            const auto row = g_tab<Row>(static_cast<int>(mission.configid()));
            // A mission that the table has no row for is dropped here, which is what lets fillRow
            // use its row without a check.
            if (!row) continue;
            if constexpr (requires { row->Open; }) {
                // A mission whose Open is 30 is left out at level 29 and listed at 30. The
                // advanced page passes false and lists whatever its group holds.
                if (levelFilter && g_player.lv < row->Open) continue;
            }
            GoalComparison comparison = GoalComparison::AtLeast;
            if constexpr (requires { row->CompareType; }) comparison = row->CompareType;
            int index = 0;
            if constexpr (requires { row->Index; }) index = row->Index;
            // The position goes along through the sort, so that the mission itself can be fetched
            // afterwards.
            listed.push_back({position,
                              missionRank(page, comparison, mission.progress(), row->Progress, isClaimed(mission)),
                              row->Order, index});
        }
        sortListed(listed, page);
        // Three pages have rows, numbered 1 to 3 and kept at 0 to 2; the calendar's number 4 would
        // make at() throw.
        std::vector<mission::Mission>& rows = m_rows.at(static_cast<size_t>(pageNumber(page)) - 1);
        rows.clear();
        // These are copies, so a row filled later does not depend on the vector that the caller
        // passed in.
        for (const ListedMission& entry : listed) rows.push_back(missions[entry.position]);
        // The fill looks the mission up in m_rows each time it runs; it must not capture missions
        // or listed by reference, as listed ends with this call.
        fillLazily(list, {.model = model, .count = rows.size(), .fill = [this, page](Widget& cell, size_t index) {
                              fillRow<Row>(cell, page, m_rows.at(static_cast<size_t>(pageNumber(page)) - 1).at(index));
                          }});
    }

    template <class Row>
    void fillRow(Widget& cell, MissionPage page, const mission::Mission& mission) {
        const auto row = g_tab<Row>(static_cast<int>(mission.configid()));
        GoalComparison comparison = GoalComparison::AtLeast;
        if constexpr (requires { row->CompareType; }) comparison = row->CompareType;
        // One look decides the bar, the numbers and which button stands, so the parts of a row
        // cannot disagree.
        const MissionRowLook look =
            missionRowLook(page, comparison, mission.progress(), row->Progress, isClaimed(mission));
        cell.get<Label>("Text_name").setText(row->s_Name);
        if constexpr (requires { row->s_Des; }) cell.get<Label>("Text_des").setText(row->s_Des);
        cell.get<ProgressBar>("LoadingBar_progress").setPercent(look.percent);
        cell.get<Label>("Text_progress").setText(fmt::format("{}/{}", look.shown.value, look.shown.target));

        std::vector<IconSpec> rewards = dropIcons(row->Dropid);
        // A daily mission also gives activeness; it is shown as one more item icon, after those of
        // its drop.
        if constexpr (requires { row->Enliven; }) rewards.push_back(iconOf(ItemCount{kActivenessItem, row->Enliven}));
        showIconRow(cell.get("ListView_item"), rewards, {.centered = false});

        auto& claim = cell.get<Widget>("Button_get");
        auto& go = cell.get<Widget>("Button_go");
        // One button serves both claim actions; greying it further down tells them apart.
        claim.setVisible(look.action == RowAction::Claim || look.action == RowAction::GreyClaim);
        go.setVisible(look.action == RowAction::Go);
        cell.get("Image_done").setVisible(look.action == RowAction::Done);
        // Whatever is neither daily nor an achievement counts as advanced. That holds for the
        // three pages that list missions; a fourth such page would need its own case.
        const MissionKind kind = page == MissionPage::Daily          ? MissionKind::Daily
                                 : page == MissionPage::Achievements ? MissionKind::Achievement
                                                                     : MissionKind::Advanced;
        const int configid = static_cast<int>(mission.configid());
        const bool claimed = isClaimed(mission);
        // The listener holds plain values rather than the mission, so it stays valid when the rows
        // are replaced. A tap on a row already claimed sends nothing.
        addTouchEventListenerWithType(claim,
                                      [configid, kind, claimed] {
                                          if (!claimed) sendClaim(configid, kind);
                                      },
                                      {.text = kClaim});
        // Both states are set outright, so the button's look does not depend on what the cell
        // showed before.
        if (look.action == RowAction::GreyClaim)
            g_gray(claim);
        else
            g_disGray(claim);
        // A table without a Jumpid column leaves the go button without a listener or a caption
        // from here.
        if constexpr (requires { row->Jumpid; }) {
            addTouchEventListenerWithType(go, [jump = row->Jumpid] { g_openUIBySouceType(jump); }, {.text = kGo});
        }
        if constexpr (requires { row->Share; }) {
            auto& shareButton = cell.get<Widget>("Button_share");
            shareButton.setVisible(look.share);
            // The button is captured by reference because the share picker is placed by where it
            // stands when tapped.
            addTouchEventListenerWithType(shareButton, [this, configid, &shareButton] { share(configid, shareButton); },
                                          {.text = kShare});
        }
    }

    // Static, so that a row's claim listener need not hold the screen. The kind travels as its
    // enum value, which therefore has to match the server's numbering.
    static void sendClaim(int configid, MissionKind kind) {
        mission::MSG_MISSION_GET_REWARD_REQ request;
        request.set_configid(static_cast<uint32_t>(configid));
        request.set_datatype(static_cast<uint32_t>(kind));
        // What the claim brings shows on any claim's reply; the row changes with the update that comes before it.
        sendOnce(request, [](const mission::MSG_MISSION_GET_REWARD_RESP&) {});
    }

    // ---- The daily page ----

    void updateNum() {
        widget<Label>("Text_points").setText(std::to_string(g_player.enliven));
        // The points are used as the percentage as they are: 60 points set the bar to 60.
        widget<ProgressBar>("LoadingBar_points").setPercent(static_cast<double>(g_player.enliven));
    }

    void setDailyList() {
        listRows<TAB_DailyMission>(widget<ListView>("ListView_daily"), widget("Panel_daily_item"), MissionPage::Daily,
                                   MissionCache::missions(MissionKind::Daily), true);
    }

    void drawBox() {
        std::vector<ChestGoal> chests;
        // The chests go in table order, each with the points it needs and its drop.
        for (const TAB_DailyActive& chest : g_tabSrc<TAB_DailyActive>())
            chests.push_back({chest.Enliven, chest.Dropid});
        // The strip gets the points and the flags of chests already taken, and calls back with a
        // chest's number, which getRewardFunc sends as the config id.
        drawChests({.bar = widget("LoadingBar_points"),
                    .holder = widget("Panel_boxes"),
                    .model = widget("Panel_box"),
                    .pictureKind = chestPicture,
                    .claim = [this](int number) { getRewardFunc(number); }},
                   chests, g_player.enliven, g_player.enliven_award);
    }

    void getRewardFunc(int number) {
        mission::MSG_MISSION_DAY_ENLIVEN_REQ request;
        request.set_configid(static_cast<uint32_t>(number));
        // The reply is left to onMessage, which shows the award and refreshes the dots; handling
        // it here too would show the award twice.
        sendOnce(request, [](const mission::MSG_MISSION_DAY_ENLIVEN_RESP&) {});
    }

    // ---- The achievements page ----

    void setAchievementList() {
        listRows<TAB_Achievement>(widget<ListView>("ListView_achieve"), widget("Panel_achieve_item"),
                                  MissionPage::Achievements, MissionCache::missions(MissionKind::Achievement), true);
    }

    // ---- The advanced page ----

    void buildAdvancedGroups() {
        // Entry 0 takes all the missions and entries 1 to 3 one Group each, so a mission of group
        // 2 stands in entries 0 and 2. One with a group outside 1 to 3 stands in entry 0 alone.
        m_groups.assign(4, {});
        for (const mission::Mission& mission : MissionCache::missions(MissionKind::Advanced)) {
            const auto row = g_tab<TAB_AdvAchievement>(static_cast<int>(mission.configid()));
            if (!row) continue;
            m_groups[0].push_back(mission);
            if (row->Group >= 1 && row->Group <= 3) m_groups[static_cast<size_t>(row->Group)].push_back(mission);
        }
        // The list stops at the first group without a mission.
        const auto empty = std::ranges::find_if(m_groups, [](const auto& group) { return group.empty(); });
        // Cutting off the tail keeps each remaining entry at its own index, on which its title and
        // picture depend. If group 2 is empty, group 3 goes too, and entries 0 and 1 stay. Without
        // any mission nothing is left.
        m_groups.erase(empty, m_groups.end());
    }

    void setAdvAchievementTitleList() {
        auto& list = widget<ListView>("ListView_groups");
        list.removeAllItems();
        for (size_t entry = 0; entry < m_groups.size(); ++entry) {
            Widget& cell = list.addClone(widget("Panel_group_item"));
            cell.setName(fmt::format("Group_{}", entry + 1));
            const auto& group = m_groups[entry];
            // Counts rewards taken, not goals reached: with 3 of 12 claimed the cell reads 3/12,
            // even if a fourth is complete.
            const auto claimed = std::ranges::count_if(group, isClaimed);
            cell.get<Label>("Text_group").setText(g_getStrById(kGroupTitles[entry]));
            cell.get<Image>("Image_group").setPicture(fmt::format("res/ui/daily/ui_daily_{}.png", entry + 1));
            // Empty groups were cut off before, so the total here is at least 1.
            cell.get<ProgressBar>("LoadingBar_group")
                .setProgress(static_cast<double>(claimed), static_cast<double>(group.size()));
            cell.get<Label>("Text_group_num").setText(fmt::format("{}/{}", claimed, group.size()));
            addTouchEventListenerWithType(cell, [this, entry] { updateBreakList(entry); });
        }
    }

    // Marks the chosen entry and clears the mark of the others, then fills the list beside them
    // with that group's missions.
    void updateBreakList(size_t entry) {
        auto& groups = widget<ListView>("ListView_groups");
        for (size_t each = 0; each < groups.itemCount(); ++each)
            groups.item(each).get("Image_selected").setVisible(each == entry);
        // Stands in when there are no groups at all: entry 0 is then past the end, and the list is
        // emptied rather than left with old rows.
        const std::vector<mission::Mission> none;
        listRows<TAB_AdvAchievement>(widget<ListView>("ListView_advanced"), widget("Panel_advanced_item"),
                                     MissionPage::Advanced, entry < m_groups.size() ? m_groups[entry] : none, false);
    }

    void share(int configid, Widget& button) {
        const auto row = g_tab<TAB_AdvAchievement>(configid);
        // The achievement's name is put into the share text that its row names.
        const std::string text = formatText(g_getStrById(row->Share), row->s_Name);
        // The text and the config id travel as one string joined by a bar, so the receiver has to
        // split them again. The position is the button's centre in world coordinates.
        g_openDlgWithName(route::UIVideoShareTips,
                          {.data = fmt::format("{}|{}", text, configid),
                           .type = kAchievementShare,
                           .pos = button.toWorld(button.size().at(kAnchorCenter))},
                          Layer::_tips);
    }

    // ---- The calendar ----

    void activeList() {
        // Modes that count their days from the arena's season stand where its start puts them: its first day is day 1.
        const int seasonStartWeekday = weekdayOf(arenaSeasonStart());
        auto& week = widget<ListView>("ListView_week");
        week.removeAllItems();
        // Read once, so that all seven days are counted from the same moment.
        const int64_t now = Clock::current().nowSeconds();
        for (int day = 1; day <= kDaysPerWeek; ++day) {
            Widget& entry = week.addClone(widget("Panel_day"));
            entry.setName(fmt::format("Day_{}", day));
            std::vector<int> modes;
            for (const auto& mode : calendarEntries(day, seasonStartWeekday)) modes.push_back(mode->id);
            // Days are counted from today: on a Wednesday, m_week is 3, so Monday is now less 2
            // days and Sunday is now plus 4.
            drawWeekPanel(entry, day, now + static_cast<int64_t>(day - m_week) * kSecondsPerDay, modes);
        }
    }

    void drawWeekPanel(Widget& entry, int day, int64_t date, const std::vector<int>& modes) {
        // Month and day keep their leading zero: 3 May gives 05, the month text, 03 and the day
        // text.
        entry.get<Label>("Text_date")
            .setText(fmt::format("{}{}{}{}", formatTime("%m", date), g_getStrById(kMonth), formatTime("%d", date),
                                 g_getStrById(kDay)));
        entry.get<Label>("Text_week").setText(g_getStrById(kWeekdayNames[day - 1]));
        entry.get("Text_today").setVisible(day == m_week);
        auto& cells = entry.get<ListView>("ListView_modes");
        // There is no cell template for zero modes, so a day without any must leave before the
        // template is looked up.
        if (modes.empty()) return;
        // The template is chosen by how many cells the day shows: two modes use Panel_mode_2,
        // while six use Panel_mode_4 and show the first four.
        const size_t shown = std::min(modes.size(), kMostCellsADay);
        Widget& model = widget(fmt::format("Panel_mode_{}", shown));
        for (size_t index = 0; index < shown; ++index) {
            const int id = modes[index];
            Widget& cell = cells.addClone(model);
            cell.setName(fmt::format("Mode_{}", index + 1));
            cell.get<Label>("Text_mode").setText(g_tab<TAB_ActivityCalendar>(id)->s_AcName);
            // The id is copied into the listener, since modes is gone once the week has been
            // drawn.
            addTouchEventListenerWithType(cell, [id] { openActivity(id); });
        }
    }

    static void openActivity(int id) { g_openDlgWithName(route::UIDailyDetails, {.type = id}, Layer::_view); }

    // What a claim brought shows here, whoever sent it.
    void onMessage(const Inbound& message) override {
        // Both replies are treated alike: the award is shown, then the dots are refreshed. The
        // rows and chests are not touched here; they follow through redrawIfChanged when the
        // caches change.
        if (const auto* chest = message.success<mission::MSG_MISSION_DAY_ENLIVEN_RESP>()) {
            g_award(chest->award());
            showReddot();
        } else if (const auto* claim = message.success<mission::MSG_MISSION_GET_REWARD_RESP>()) {
            g_award(claim->award());
            showReddot();
        }
    }

    MissionPage m_page = MissionPage::Daily;
    /// Today: Monday 1 to Sunday 7, from the device's clock at opening.
    int m_week = 1;
    // Empty while the calendar is shown.
    std::optional<DrawnFrom> m_drawnFrom;
    /// The missions of each page's list, in the order of its rows.
    std::array<std::vector<mission::Mission>, 3> m_rows;
    // The advanced page's entries: first all its missions, then group by group up to the first
    // empty one. Rebuilt on each drawing of that page.
    std::vector<std::vector<mission::Mission>> m_groups;
};

const RegisterScreen<UIDaily> registration;
const RegisterDoor door{route::UIDaily, {.dot = RedDot{MissionCache::reddotHookMain}}};
}  // namespace
}  // namespace tarn
