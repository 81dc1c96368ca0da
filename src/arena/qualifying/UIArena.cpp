// The qualifying arena: the rivals offered, with their challenge, the chests of the attacks made and the season's time
// left; the ranking with praise; and the daily and season rewards by rank. What it lists is the arena model's; the
// challenge's reply is taken by the model and the arena wherever the player is.
#include <algorithm>
#include <array>

#include "arena/cup/CupPraise.h"
#include "arena/model/ArenaCache.h"
#include "arena/qualifying/ArenaChallenge.h"
#include "arena/rules/QualifyingRules.h"
#include "base/Clock.h"
#include "base/KeptText.h"
#include "battle/Battles.h"
#include "cache/ItemCache.h"
#include "cache/PlayerCache.h"
#include "cache/PlayerRecord.h"
#include "cache/PlayerVip.h"
#include "data/Texts.h"
#include "data/rules/Drops.h"
#include "data/rules/Items.h"
#include "data/tables/ArenaTables.h"
#include "data/tables/ItemTables.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/ProgressBar.h"
#include "net/NetWorkManager.h"
#include "proto/arena.pb.h"
#include "proto/lineup.pb.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/Tutorial.h"
#include "screens/WarmingAhead.h"
#include "screens/Wiring.h"
#include "screens/lists/ListCell.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/activities.h"
#include "screens/routes/arena.h"
#include "screens/routes/framework.h"
#include "screens/text/Amounts.h"
#include "widgets/Rewards.h"
#include "widgets/goals/ChestStrip.h"
#include "widgets/icons/IconSlots.h"
#include "widgets/icons/PlayerIcon.h"
#include "widgets/ranking/RankingBoard.h"

namespace tarn {
namespace {

constexpr TextId kRefresh{247};
constexpr TextId kScore{249};
constexpr TextId kRank{477};
constexpr TextId kAttacksMade{825};
constexpr TextId kSeasonLeft{830};
constexpr TextId kSkipLocked{1105};
constexpr TextId kChallenge{4703};
constexpr TextId kDefence{4722};
constexpr TextId kFightLog{4723};
constexpr TextId kShop{4724};
// The captions stand in tab order: tab 1 takes index 0, tab 4 takes index 3.
constexpr TextId kTabs[] = {TextId{4703}, TextId{4705}, TextId{4720}, TextId{4721}};
constexpr int kTabCount = 4;
// The shop button passes these two numbers, shop and page, to the shop screen.
constexpr int kPointsShop = 3;
constexpr int kPointsShopPage = 2;

// The values are part of the widget names, as in Button_tab_2 or Panel_tab_2. The reward tabs also
// use theirs for ListView_band_3 and ListView_band_4, so renumbering would break the lookups.
enum class Tab { Challenge = 1, Ranking = 2, Daily = 3, Season = 4 };

// Joins caption and number with a colon: a score of 1200 gives the caption followed by ":1200".
std::string labelled(TextId text, int64_t value) {
    return fmt::format("{}:{}", g_getStrById(text), value);
}

class UIArena final : public Screen<route::UIArena> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Button_close", [this] { leave(); });
        for (int tab = 1; tab <= kTabCount; ++tab) {
            // The number is captured by value, since the loop variable is gone by the time a
            // button is tapped.
            addTouchEventListenerWithType(fmt::format("Button_tab_{}", tab),
                                          [this, tab] { changeType(static_cast<Tab>(tab)); }, {.text = kTabs[tab - 1]});
        }
        addTouchEventListenerWithType("Button_add", [] { openTicketPurchase(); });
        addTouchEventListenerWithType("Button_defence", [] { openLineupEditor(lineup::RANKDEF); }, {.text = kDefence});
        addTouchEventListenerWithType("Button_challengerecord", [] { g_openDlgWithName(route::UIArenaVideo); },
                                      {.text = kFightLog});
        addTouchEventListenerWithType(
            "Button_shop",
            [] {
                g_openDlgWithName(route::UIShopCentre, {kPointsShop, kPointsShopPage}, Layer::_view);
            },
            {.text = kShop});
        addTouchEventListenerWithType("Button_refresh", [this] { refresh(); });
        addTouchEventListenerWithType("CheckBox_skip", [this] { toggleSkip(); });

        // No tab is set yet, so this call passes the check for an unchanged tab and hides the
        // other three panels.
        changeType(Tab::Challenge);
        // The season bands are filled while their panel is still hidden; changeType fills them
        // again when the tab is opened.
        drawRewardBands(Tab::Season);
        const std::string myRank = labelled(kRank, ArenaCache::current().myRank);
        widget<Label>("Text_myrank_3").setText(myRank);
        widget<Label>("Text_myrank_4").setText(myRank);
        // The player's own row has a praise button too, but it stays grey and dead, as nobody
        // praises himself here.
        Widget& ownPraise = widget<Widget>("Panel_my_rank").get<Widget>("Button_praise_my");
        g_gray(ownPraise);
        ownPraise.setTouchEnabled(false);

        // Skipping starts switched on as soon as the attacks made allow it. Opening the screen
        // sets the shared flag anew, whatever the box held the last time.
        m_skip = maySkipBattles(g_player.rank_atk_count);
        g_arenaSkipsBattles = m_skip;
        widget<CheckBox>("CheckBox_skip").setChecked(m_skip);
        widget<Label>("Text_skip").setText(g_getStrById(TextId{4725}));
        drawRefresh();
        // The table row is dereferenced unchecked, so the item table must contain the ticket.
        const std::string ticket = itemIconPath(*g_tab<TAB_Item>(arenarules::kTicket));
        widget<Image>("Image_ticket").setPicture(ticket);
        // The path is kept before drawRivals is bound below, because that method puts it on the
        // ticket button of each row.
        m_ticketPicture = ticket;
        // The three drawing methods are bound to the caches whose data they show: tickets come
        // from ItemCache, rivals from ArenaCache, and the free attacks and chests from the
        // player's record.
        redrawOn<ArenaCache, ItemCache, PlayerCache>(&UIArena::drawUI);
        redrawOn<ArenaCache, PlayerCache>(&UIArena::drawRivals);
        redrawOn<PlayerCache>(&UIArena::drawBox);
        addReddot(widget("Button_challengerecord"), {.predicate = [] {
                      return ArenaCache::reddotFightRecord(ArenaCache::fightRecordSetting(g_player.id));
                  }});
        NetWorkManager::sendMsg(msg::MSGID_ARENA_RANK_LOG_REQ);
    }

    void update(float dt) override {
        Screen::update(dt);
        // The countdown of the refresh button has no timer of its own; it is worked out from the
        // clock on each update.
        drawRefresh();
        // The time left is derived from the season's start in the cache and the clock, so no
        // message is needed to make it run down.
        const int64_t left = seasonSecondsLeft(ArenaCache::current().starTime, Clock::current().now());
        widget<Label>("Text_season_time").setText(g_getLeaveTimeH(left));
        widget<Label>("Text_season_time_4")
            .setText(
                m_seasonLeft.format("%s%s", TextValue::borrowed(g_getStrById(kSeasonLeft)), g_getLeaveTimeH(left)));
    }

    void leave() {
        g_openDlgWithName(route::UIArenaMain, {}, Layer::_view);
        close();
    }

    void changeType(Tab tab) {
        // Tapping the open tab again does nothing, which spares rebuilding its list.
        if (m_tab == tab) return;
        m_tab = tab;
        for (int each = 1; each <= kTabCount; ++each) {
            drawTab(widget<Widget>(fmt::format("Button_tab_{}", each)), each == static_cast<int>(tab));
            widget(fmt::format("Panel_tab_{}", each)).setVisible(each == static_cast<int>(tab));
        }
        switch (tab) {
            // The challenge tab needs no drawing here, because drawUI, drawRivals and drawBox are
            // bound to their caches. The other tabs are filled from the cache as they are opened.
            case Tab::Challenge: break;
            case Tab::Ranking: drawRanking(); break;
            case Tab::Daily:
            case Tab::Season: drawRewardBands(tab); break;
        }
    }

    // ---- The challenge tab ----

    /// The tickets, the score and the rank.
    void drawUI() {
        const ArenaCache& arena = ArenaCache::current();
        widget<Label>("Text_ticket").setText(ItemCache::getItemCount(arenarules::kTicket));
        widget<Label>("Text_score").setText(labelled(kScore, arena.myScore));
        widget<Label>("Text_rank").setText(labelled(kRank, arena.myRank));
    }

    void drawRivals() {
        // A copy is sorted, so the cache keeps its own order. The buttons below carry an index
        // into this copy, so rows and copy must be rebuilt together, as this method does.
        m_rivals = ArenaCache::current().ArenaRank;
        sortRivals(m_rivals);
        // One free attack left is enough to show the free button on all rows; with none left they
        // all show the ticket button instead.
        const bool free =
            freeAttacksLeft(g_getVipCount(VipPrivilege::FreeArenaAttacks), g_player.rank_free_atk_num) >= 1;
        auto& list = widget<ListView>("ListView_rival");
        list.removeAllItems();
        for (size_t index = 0; index < m_rivals.size(); ++index) {
            const PlayerBrief& rival = m_rivals[index];
            Widget& row = clone(widget("Panel_rival"));
            row.setName(fmt::format("Panel_rival_{}", index + 1));
            row.setVisible(true);
            row.get<Label>("Text_name").setText(rival.name);
            row.get<Label>("Text_lv").setText(fmt::format("Lv.{}", rival.lv));
            row.get<Label>("Text_power").setText(rival.power);
            row.get<Label>("Text_rival_score").setText(labelled(kScore, rival.score));
            auto& head = row.get<Image>("Image_head");
            g_setPlayerIcon(head, rival.headid, rival.frameid, rival.lv);
            // The handler keeps the player id by value, because the brief it comes from is
            // replaced at the next redraw.
            addTouchEventListenerWithType(head, [player = rival.playerid] { look(player); });
            // Both buttons are fetched before the free one is renamed; after that the old name
            // would no longer find it.
            Widget& freeButton = row.get<Widget>("Button_free_challenge");
            Widget& ticketButton = row.get<Widget>("Button_ticket_challenge");
            row.get<Image>("Image_ticket_cost").setPicture(m_ticketPicture);
            // The number makes the name unique among the rows: the first row's button becomes
            // Button_free_challenge_1.
            freeButton.setName(fmt::format("Button_free_challenge_{}", index + 1));
            freeButton.setVisible(free);
            ticketButton.setVisible(!free);
            addTouchEventListenerWithType(freeButton, [this, index] { challenge(index, true); }, {.text = kChallenge});
            addTouchEventListenerWithType(ticketButton, [this, index] { challenge(index, false); },
                                          {.text = kChallenge});
            list.addItem(row);
        }
    }

    void challenge(size_t index, bool fromFirstFreeButton) {
        // The index was fixed when the row was drawn, so it is checked against the list as it is
        // now.
        if (index >= m_rivals.size()) return;
        // The check comes before the tutorial step so that a refused challenge does not complete
        // it. challengeRival repeats the check for its other callers.
        if (!checkArenaAttack()) return;
        // The tutorial step ends just for the free button of the first row, and while the guild
        // task screen is open.
        if (fromFirstFreeButton && index == 0 && isScreenOpen(route::UIGuildTask))
            Tutorial::current().g_checkLearnTaskEnd(true);
        challengeRival(m_rivals[index]);
    }

    static void look(uint32_t player) {
        arena::MSG_ARENA_RANK_LOOK_REQ request;
        request.set_playerid(player);
        // The handler captures nothing of this screen, so the reply may arrive after it has
        // closed.
        send(request, [](const arena::MSG_ARENA_RANK_LOOK_RESP& reply) {
            // Over the home frame, so that its veil darkens the bars as every other popup's does.
            if (succeeded(reply))
                g_openDlgWithName(route::UIArenaInfor,
                                  {std::make_shared<const arena::MSG_ARENA_RANK_LOOK_RESP>(reply)});
        });
    }

    void refresh() {
        // This tests whether a countdown exists, not its value, so even a remaining time of 0
        // would still block the refresh.
        if (refreshSecondsLeft(Clock::current().nowSeconds(), m_lastRefresh)) return;
        // The wait starts when the request is sent, not when its reply comes, so quick taps cannot
        // send several. The new rivals show through the redraw bound to ArenaCache.
        m_lastRefresh = Clock::current().nowSeconds();
        NetWorkManager::sendMsg(msg::MSGID_ARENA_RANK_TARGET_REQ);
        drawRefresh();
    }

    void drawRefresh() {
        const std::optional<int64_t> left = refreshSecondsLeft(Clock::current().nowSeconds(), m_lastRefresh);
        // Once the wait is over the stored time returns to 0, which stands for no refresh pending.
        if (!left) m_lastRefresh = 0;
        // This runs on each update, but the button changes when the shown second does: after "12s"
        // further calls return here until 11 are left. The second flag lets the first call
        // through, when both values are still empty and would compare equal.
        if (left == m_refreshShown && m_refreshDrawn) return;
        m_refreshShown = left;
        m_refreshDrawn = true;
        Widget& button = widget("Button_refresh");
        button.setTouchEnabled(!left);
        if (left) {
            g_gray(button);
            setCaption(button, fmt::format("{}s", *left));
        } else {
            g_disGray(button);
            setCaption(button, kRefresh);
        }
    }

    void toggleSkip() {
        auto& box = widget<CheckBox>("CheckBox_skip");
        if (!maySkipBattles(g_player.rank_atk_count)) {
            // The member, the box and the shared flag are set together in both branches; a
            // challenge's reply reads the shared flag and not the box.
            m_skip = false;
            box.setChecked(false);
            g_arenaSkipsBattles = false;
            return g_showTipsById(kSkipLocked);
        }
        m_skip = !m_skip;
        box.setChecked(m_skip);
        g_arenaSkipsBattles = m_skip;
    }

    void drawBox() {
        const auto rewards = g_tab<TAB_QualifyingReward>(TAB_QualifyingReward::kRow);
        widget<Label>("Text_attacks").setText(formatText(g_getStrById(kAttacksMade), g_player.rank_atk_count));
        std::vector<ChestGoal> chests;
        for (const ArenaChest& chest : rewards->u_TimeReward) chests.push_back({chest.challenges, chest.drop});
        // The bar fills on the chests' own scale, so that a chest opens as the bar reaches it.
        const double scale = chests.empty() ? 100.0 : static_cast<double>(chests.back().needed);
        widget<ProgressBar>("LoadingBar_attacks").setPercent(g_player.rank_atk_count * 100.0 / scale);
        drawChests({.bar = widget("LoadingBar_attacks"),
                    .holder = widget("Panel_boxes"),
                    .model = widget("Panel_box"),
                    .scale = scale,
                    .pictureKind = chestKind,
                    .claim = [this](int number) { claimChest(number); }},
                   chests, g_player.rank_atk_count, g_player.rank_award_flag);
    }

    void claimChest(int number) {
        arena::MSG_ARENA_RANK_REWARD_REQ request;
        // The number handed over by the chest strip goes to the server unchanged.
        request.set_index(static_cast<uint32_t>(number));
        // The handler shows the award and leaves the chests alone; drawBox is bound to PlayerCache
        // and takes the claimed flags from the player's record.
        sendOnce(request, [](const arena::MSG_ARENA_RANK_REWARD_RESP& reply) {
            if (succeeded(reply)) g_award(reply.award());
        });
    }

    // ---- The ranking tab ----

    void drawRanking() {
        const std::vector<PlayerBrief>& ranking = ArenaCache::current().ArenaRankList;
        widget("Image_no_list").setVisible(ranking.empty());
        // Rows are filled on demand, so the fill function gets an index and reads the cache at
        // that moment instead of holding entries.
        fillLazily(widget<ListView>("ListView_rank"),
                   {.model = widget("Panel_rank_row"),
                    .count = ranking.size(),
                    .fill = [this](Widget& row, size_t index) { drawRankRow(row, index); }});
        drawMyRank();
    }

    void drawRankRow(Widget& row, size_t index) {
        const std::vector<PlayerBrief>& ranking = ArenaCache::current().ArenaRankList;
        // The ranking may have become shorter between the count given to the list and the filling
        // of this row.
        if (index >= ranking.size()) return;
        const PlayerBrief& entry = ranking[index];
        row.get<Label>("Text_rank_name").setText(entry.name);
        row.get<Label>("Text_rank_power").setText(entry.power);
        row.get<Label>("Text_rank_score").setText(labelled(kScore, entry.score));
        // The place comes from the entry itself, not from its position in the list.
        showPlace(row.get<Widget>("Panel_place"), static_cast<int>(entry.rankid));
        row.get<Label>("Text_praise").setText(entry.praise);
        auto& head = row.get<Image>("Image_rank_head");
        g_setPlayerIcon(head, entry.headid, entry.frameid, entry.lv);
        addTouchEventListenerWithType(head, [player = entry.playerid] { look(player); });
        auto& praise = row.get<Widget>("Button_praise");
        const bool praisable = entry.isCanPraise != 0;
        praise.setBright(praisable);
        praise.setGrey(!praisable);
        praise.setTouchEnabled(praisable);
        // Rank and praise count are copied as they were when the row was filled, while the row is
        // held by reference and must exist when the button is tapped.
        addTouchEventListenerWithType(
            praise, [this, &row, rank = entry.rankid, count = entry.praise] { rankPraise(row, rank, count); });
    }

    void drawMyRank() {
        Widget& own = widget("Panel_my_rank");
        const ArenaCache& arena = ArenaCache::current();
        g_setPlayerIcon(own.get<Image>("Image_rank_head_my"), g_player.configid, g_player.head_frame, g_player.lv);
        showPlace(own.get<Widget>("Panel_place_my"), static_cast<int>(arena.myRank), "0");
        own.get<Label>("Text_rank_name_my").setText(g_player.name);
        own.get<Label>("Text_rank_power_my").setText(g_player.fightpower);
        own.get<Label>("Text_praise_my").setText(arena.myPraise);
        own.get<Label>("Text_rank_score_my").setText(labelled(kScore, arena.myScore));
    }

    void rankPraise(Widget& row, uint32_t rank, uint32_t count) {
        // The praises already given today count against the limit, so this check comes before
        // anything on the row changes.
        if (!mayPraise(TAB_Thumbsup::kQualifying, ArenaCache::current().praisednum, rank, true)) return;
        Widget& button = row.get<Widget>("Button_praise");
        // The row answers the tap at once: the button goes dead, which stops a second tap, and a
        // count of 7 shows as 8 before the server has replied.
        g_gray(button);
        button.setTouchEnabled(false);
        row.get<Label>("Text_praise").setText(count + 1);
        arena::MSG_ARENA_RANK_PRAISE_REQ request;
        request.set_rank(rank);
        // Just the rank is captured, not the row, which may have been reused or destroyed by the
        // time the reply comes.
        sendOnce(request, [rank](const arena::MSG_ARENA_RANK_PRAISE_RESP& reply) {
            if (!succeeded(reply)) return;
            showPraiseAwards(reply.award());
            // The model takes the day's number of praises from the reply rather than counting it
            // here, and mayPraise reads it at the next tap.
            ArenaCache::notePraised(rank, reply.praisednum());
        });
    }

    // ---- The reward tabs ----

    void drawRewardBands(Tab tab) {
        const auto rewards = g_tab<TAB_QualifyingReward>(TAB_QualifyingReward::kRow);
        // One table row holds both lists. The page number 3 or 4 then selects the widgets of the
        // matching tab.
        const List<RankDrop> bands = tab == Tab::Daily ? rewards->u_EveryDayReward : rewards->u_EndReward;
        const int page = static_cast<int>(tab);
        // The bands are copied into a vector that the fill function captures by value, so cells
        // can still be filled after this method has returned.
        std::vector<RankDrop> rows(bands.begin(), bands.end());
        g_createListViewItem(
            widget<ListView>(fmt::format("ListView_band_{}", page)),
            {.model = widget("Panel_band"), .count = rows.size(), .fill = [rows](Widget& cell, size_t index) {
                 const RankDrop& band = rows[index];
                 // Bands starting at rank 1, 2 or 3 show the place itself; one from 4 to 10 shows
                 // its two ends as text.
                 const bool medal = band.min >= 1 && band.min <= 3;
                 if (medal) {
                     showPlace(cell.get<Widget>("Panel_band_place"), band.min);
                 } else {
                     showPlace(cell.get<Widget>("Panel_band_place"), std::nullopt, bandEndsText(band.min, band.max));
                 }
                 // The cells list the least amounts of a drop, while the player's own strip below
                 // uses the most.
                 showItemRow(cell.get<Widget>("Panel_band_items"), g_getRewardByDropId(band.drop, DropAmount::Least),
                             {.centered = false});
             }});
        // A rank that falls in no band gives no value, and the strip is then drawn empty.
        const std::optional<RankDrop> mine = bandOfRank(bands, ArenaCache::current().myRank);
        const std::vector<ItemCount> own =
            mine ? g_getRewardByDropId(mine->drop, DropAmount::Most) : std::vector<ItemCount>{};
        Widget& strip = widget(fmt::format("Panel_my_reward_{}", page));
        showItemRow(strip, own, {.centered = false});
        // The note appears when the player's band exists but its drop yields nothing. Without a
        // band it stays hidden.
        widget(fmt::format("Text_no_reward_{}", page)).setVisible(mine && own.empty());
    }

    // Empty until the first changeType, so that opening the first tab is not taken for a repeat.
    std::optional<Tab> m_tab;
    std::string m_ticketPicture;
    // The rivals in the order of the rows; a tap finds its rival here by index.
    std::vector<PlayerBrief> m_rivals;
    // In seconds of the clock; 0 while no wait runs.
    int64_t m_lastRefresh = 0;
    // The seconds last drawn on the refresh button, or empty when it showed its normal caption.
    std::optional<int64_t> m_refreshShown;
    bool m_refreshDrawn = false;
    bool m_skip = false;
    KeptText m_seasonLeft;
};

const RegisterScreen<UIArena> registration;
/// A rival's lineup is looked at before a challenge; the records come next.
const LeadsTo leads{route::UIArena, {&route::UIArenaInfor, &route::UIArenaVideo}};

}  // namespace
}  // namespace tarn
