// The endless trial: the comprehensive line and, once its best reaches 200, the race line of the period, each with its
// best level, the way into its run, its ranking's top three, the player's rank and that rank's reward, the next
// first-clear reward and the friend's hero lent for the run. What it shows is the trial's state; only the ranking is
// asked for here.
#include <functional>

#include "adventure/AdventureCache.h"
#include "adventure/trial/TrialRun.h"
#include "base/Format.h"
#include "battle/Battles.h"
#include "cache/PlayerRecord.h"
#include "cache/ServerClock.h"
#include "data/LocalData.h"
#include "data/Texts.h"
#include "data/rules/Drops.h"
#include "data/tables/MilestoneTable.h"
#include "data/tables/TrialTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "proto/player.pb.h"
#include "proto/ranking.pb.h"
#include "screens/Navigation.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/Wiring.h"
#include "screens/routes/adventure.h"
#include "screens/routes/widgets.h"
#include "widgets/Rewards.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
// Runs the trial's main screen: two boards, comprehensive and race, share one column of panels
// drawn from AdventureCache, the player's plans and the last ranking received. Choosing a board
// goes through select(), which only marks the tab and asks for the ranking; the reply reaches
// onMessage(), which moves m_drawn to m_board and redraws everything. Other replies redraw just
// their own part through redraw(). Both paths end in drawn(), which lays the column out again. The
// buttons act on the selected board, the panels show the drawn one.
constexpr TextId kLevel{614};
constexpr TextId kOwnRank{640};
constexpr TextId kUnranked{624};
constexpr TextId kMilestone{641};
constexpr TextId kStartLevel{642};
constexpr TextId kToday{643};
constexpr TextId kRestart{657};
constexpr TextId kGoOn{658};
constexpr TextId kAllCleared{540};
constexpr TextId kRestartQuestion{618};
constexpr TextId kLevelsToGo{4787};  // 337 is the skill popup's kind label
constexpr TextId kComprehensive{4785};
constexpr TextId kRanking{4786};
constexpr TextId kRewardTables{4789};
constexpr TextId kFriendHelp{4790};
constexpr TextId kNextLine{4791};
constexpr TextId kClaim{4795};
constexpr RuleId kTrialRules{10};
/// The best on the comprehensive line that opens the race lines.
constexpr int kRaceLinesFrom = 200;
constexpr int kRankingOffset = 7;
constexpr int kRaceNameBase = 651;
constexpr int kTopRows = 3;
// The least room between two parts of the column; spare height can add up to kMostSpareGap to it,
// so a gap runs from 8 to 56.
constexpr float kColumnGap = 8;
/// Cards further apart than this no longer read as one page.
constexpr float kMostSpareGap = 48;

// Neither value is a line number or an index into the list of lines; lineOf() does that mapping.
enum class Board { Comprehensive = 1, Race = 2 };

class UIAdventureTrial final : public Screen<route::UIAdventureTrial> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Button_back", [this] { close(); });
        addTouchEventListenerWithType("Button_rule", [] { g_openDlgWithName(route::UIRule, {.rule = kTrialRules}); });
        addTouchEventListenerWithType("Button_again", [this] { again(); });
        addTouchEventListenerWithType("Button_rank", [this] { openRanking(); }, {.text = kRanking});
        addTouchEventListenerWithType("Button_reward", [this] { openRewards(); }, {.text = kRewardTables});
        addTouchEventListenerWithType("Button_help", [] { g_openDlgWithName(route::UIAdventureTrialHelp); },
                                      {.text = kFriendHelp});
        addTouchEventListenerWithType("Button_type", [] { g_openDlgWithName(route::UIAdventureTrialType); },
                                      {.text = kNextLine});
        addTouchEventListenerWithType("Button_get", [this] { claim(); }, {.text = kClaim});
        addTouchEventListenerWithType("Button_board_1", [this] { select(Board::Comprehensive); },
                                      {.text = kComprehensive});
        // Gets no caption here, since its text depends on which race line is on; it is set below
        // once the races are known to be open.
        Widget& race = addTouchEventListenerWithType("Button_board_2", [this] { select(Board::Race); });

        const std::vector<int> lines = AdventureCache::Types();
        // Both conditions matter: the second keeps lines[1] below within the list when only one
        // line is known.
        const bool racesOpen = bestOnLine(1) >= kRaceLinesFrom && lines.size() > 1;
        for (const char* name : {"Panel_boards", "Button_type"}) widget(name).setVisible(racesOpen);
        if (racesOpen) setCaption(race, g_getStrById(TextId{kRaceNameBase + lines[1]}));

        const auto standing = AdventureCache::getCurchapterData();
        // A standing on any line but 1 opens the race board, provided the races are open; with no
        // standing the comprehensive board is chosen.
        select(standing && standing->line.ctype != 1 && racesOpen ? Board::Race : Board::Comprehensive);
        // select() leaves m_drawn alone, so it is set by hand here. Otherwise the first drawing
        // would show the comprehensive line even when the race board was chosen.
        m_drawn = m_board;
        addReddot(widget("Button_get"), {.predicate = [] { return AdventureCache::reddotAdvTrialReward(); }});
        addReddot(widget("Button_again"), {.predicate = [] { return AdventureCache::reddotAdvTrialChallenge(); },
                                           .pushType = PushType::UntilTomorrow});
        // Drawn now and on the replies below, not on every change of the trial's state: a board stays as it was
        // drawn until its ranking comes.
        drawAll();
        // Needed for update(), which keeps the countdown's text current.
        setUpdateEnabled(true);
    }

    // A line without a standing counts as best 0, so callers need no case of their own for it: the
    // races stay closed and the milestone is measured from nothing.
    static int bestOnLine(int line) {
        const auto standing = AdventureCache::getTypchapterData(line);
        return standing ? standing->line.maxchapterid : 0;
    }

    /// The line of a board; none before the trial's state has come.
    static std::optional<int> lineOf(Board board) {
        // The list is read anew at each call and its size checked, so a race board with just one
        // line known gives no line, and callers then do nothing.
        const std::vector<int> lines = AdventureCache::Types();
        const size_t index = board == Board::Race ? 1 : 0;
        if (index >= lines.size()) return std::nullopt;
        return lines[index];
    }
    std::optional<int> selectedLine() const { return lineOf(m_board); }
    std::optional<int> drawnLine() const { return lineOf(m_drawn); }

    /// The board is drawn when its ranking comes; until then the one before stays. Whichever ranking comes last is
    /// drawn as the selected board's.
    void select(Board board) {
        m_board = board;
        drawTab(widget("Button_board_1"), board == Board::Comprehensive);
        drawTab(widget("Button_board_2"), board == Board::Race);
        const std::optional<int> line = selectedLine();
        // The tabs are already marked by now; without a line there is merely no ranking to ask
        // for, and the drawn board stays.
        if (!line) return;
        ranking::MSG_RANKING_INFO_REQ request;
        request.set_rank(static_cast<uint32_t>(*line + kRankingOffset));
        NetWorkManager::sendMsg(request);
    }

    void drawAll() {
        const std::optional<int> line = drawnLine();
        widget("Panel_trial").setVisible(line.has_value());
        // Returning here also skips the layout in drawn(), as the whole column is hidden.
        if (!line) return;
        drawTrial(*line);
        drawRank();
        drawRankReward(*line);
        drawPassReward(*line);
        drawLeasehero();
        drawn();
    }

    /// Draws one part of the board shown, if there is one.
    void redraw(const std::function<void(int line)>& part) {
        // Takes the drawn line and not the selected one, so that a reply arriving between a tab's
        // press and its ranking does not mix two boards in one column.
        const std::optional<int> line = drawnLine();
        if (!line) return;
        part(*line);
        drawn();
    }

    void drawn() {
        closeUp(widget("Panel_trial"));
        showReddot(0);
    }

    /// Lines the parts that show up from the column's top, leaving no room where a part is hidden; what a tall screen
    /// has to spare goes between them, up to a point, so that the column does not leave its last third empty.
    void closeUp(Node& column) {
        const std::span<Node* const> parts = column.children();
        if (parts.empty()) return;
        const auto topOf = [](const Node& part) {
            // The top edge, whatever the anchor: a part 100 high, anchored at 0.5 and placed at y
            // 400, has its top at 450. The second loop below uses the same sum in reverse to place
            // a part by its top.
            return part.position().y + part.size().height * (1 - part.anchor().y);
        };
        // Taken on the first call, before any part has been moved, and from the first child even
        // if that one is hidden. Every later layout starts from the same height.
        if (!m_columnTop) m_columnTop = topOf(*parts.front());
        float used = 0;
        int shown = 0;
        for (const Node* part : parts) {
            if (!part->isVisible()) continue;
            used += part->size().height;
            ++shown;
        }
        // What is left between the column's top and y 0 after the visible parts and their least
        // gaps. With the top at 1000 and four parts of 850 in total, that is 1000 - 850 - 24 =
        // 126.
        const float spare = *m_columnTop - used - kColumnGap * static_cast<float>(std::max(shown - 1, 0));
        // The spare height is split over the gaps: 126 over three gives 42, so the gap is 50; 300
        // would give 100, cut to 48, so 56. A negative spare counts as 0, and the parts then run
        // on below y 0 with gaps of 8. A single part has no gap to divide by.
        const float gap =
            kColumnGap + (shown > 1 ? std::clamp(spare / static_cast<float>(shown - 1), 0.f, kMostSpareGap) : 0.f);
        float top = *m_columnTop;
        for (Node* part : parts) {
            if (!part->isVisible()) continue;
            part->setPositionY(top - part->size().height * (1 - part->anchor().y));
            top -= part->size().height + gap;
        }
    }

    void drawTrial(int line) {
        const auto standing = AdventureCache::getTypchapterData(line);
        if (!standing) return;
        const TrialLine& shown = standing->line;
        const int running = AdventureCache::openData().ctype;
        const bool over = AdventureCache::openData().over;
        widget<Label>("Text_record").setText(shown.maxchapterid);

        Widget& again = widget("Button_again");
        m_restart = running == 0 || (over && running == line);
        // A run on another line dims the button but leaves it touchable: m_restart is false then,
        // so a tap goes on with the current standing's line and not with this board's.
        const bool dimmed = running != 0 && running != line;
        setCaption(again, g_getStrById(m_restart ? kRestart : kGoOn));
        setBtnBright(again, !dimmed);
        again.setTouchEnabled(true);
        widget<Label>("Text_start")
            .setText(m_restart ? formatText(g_getStrById(kStartLevel), shown.initchapterid) : "");
        // While a run is live the count is the drawn line's current level; with no run, or one
        // that is over, it is the level in rewardchapterid.
        const int today = running != 0 && !over ? shown.curchapterid : shown.rewardchapterid;
        widget<Label>("Text_today").setText(formatText(g_getStrById(kToday), today));

        // Shown only with no run at all, not even one that is over, and once the races' threshold
        // is met. The countdown inside it belongs to the race board alone.
        const bool reminder = bestOnLine(1) >= kRaceLinesFrom && running == 0;
        widget("Panel_reminder").setVisible(reminder);
        for (const char* name : {"Text_countdown_caption", "Text_countdown"})
            widget(name).setVisible(reminder && m_drawn == Board::Race);
    }

    void update(float) override {
        // Runs each frame, so the text is made only while drawTrial() has left the countdown
        // visible.
        if (!widget("Text_countdown").isVisible()) return;
        widget<Label>("Text_countdown").setText(g_getTimeLoadString(AdventureCache::openData().nexttypetime));
    }

    // Fills the rows in the order of the reply: with two rankers, rows 1 and 2 show and row 3 is
    // hidden. The medal follows the entry's own index, not the row.
    void drawRank() {
        widget("Text_no_rank").setVisible(m_ranking.empty());
        for (int row = 1; row <= kTopRows; ++row) {
            Widget& panel = widget(fmt::format("Panel_rank_{}", row));
            const size_t index = static_cast<size_t>(row - 1);
            panel.setVisible(index < m_ranking.size());
            if (index >= m_ranking.size()) continue;
            const ranking::Ranker& ranker = m_ranking[index];
            panel.get<Image>("Image_medal").setPicture(fmt::format("number_{}.png", ranker.index()));
            panel.get<Label>("Text_name").setText(ranker.name());
            panel.get<Label>("Text_level").setText(formatText(g_getStrById(kLevel), ranker.param()));
        }
    }

    // Finds the player by id in the ranking received, so a player outside that list counts as
    // unranked. The pointer leads into m_ranking and is good only until the next ranking replaces
    // it.
    const ranking::Ranker* ownEntry() const {
        const auto found = std::ranges::find_if(
            m_ranking, [](const ranking::Ranker& ranker) { return static_cast<int64_t>(ranker.id()) == g_player.id; });
        return found == m_ranking.end() ? nullptr : &*found;
    }

    void drawRankReward(int line) {
        const ranking::Ranker* own = ownEntry();
        widget<Label>("Text_own_rank")
            .setText(own ? formatText(g_getStrById(kOwnRank), own->index()) : std::string(g_getStrById(kUnranked)));
        widget("Text_rank_hint").setVisible(!own);
        // Stays empty when the player is unranked, the line has no reward table or no band holds
        // the rank; the row is drawn in each case, so it never keeps the reward of the board
        // before.
        std::vector<ItemCount> rewards;
        const auto bands = g_tab<TAB_EndlessReward>(line);
        if (own && bands) {
            if (const auto band = bandOfRank(bands->u_RewardDrop, own->index())) {
                rewards = g_getRewardByDropId(band->drop);
            }
        }
        showItemRow(widget("ListView_rank_reward"), rewards, {.centered = false});
    }

    /// With no progress listed for the line yet, its first milestone is next and its best is its progress.
    void drawPassReward(int line) {
        const int planType = AdventureCache::planTypeOf(line);
        const Plan* listed = g_player.planOf(planType);
        const Plan plan = listed ? *listed : Plan{.tid = planType};
        // rewardindex is the last milestone claimed, so the next is one further: after 2, the
        // third is looked up. When there is none left the panel is hidden and drawn() closes the
        // gap.
        const auto next = LocalData::getStageClearData(planType, plan.rewardindex + 1);
        widget("Panel_pass").setVisible(static_cast<bool>(next));
        if (!next) return;
        widget<Label>("Text_pass").setText(formatText(g_getStrById(kMilestone), next->Param));
        showItemRow(widget("ListView_pass"), next->u_Reward, {.centered = false});
        const bool reached = (listed ? plan.val : bestOnLine(line)) >= next->Param;
        widget("Button_get").setVisible(reached);
        widget("Text_pass_left").setVisible(!reached);
        // Kept from going below zero: a milestone at 30 with a best of 27 leaves 3, with a best of
        // 34 it leaves 0.
        widget<Label>("Text_pass_left")
            .setText(formatText(g_getStrById(kLevelsToGo), std::max(next->Param - bestOnLine(line), int64_t{0})));
    }

    void drawLeasehero() {
        const auto& leased = AdventureCache::leasehero();
        widget("Text_no_lease").setVisible(!leased);
        widget("Panel_lease").setVisible(leased.has_value());
        if (!leased) return;
        showIcon(widget("Panel_lease_icon"), {.configid = leased->configid, .star = leased->star, .lv = leased->lv});
        widget<Label>("Text_lease_power").setText(std::to_string(leased->fight));
    }

    // Starts a new run on the selected line or goes on with the current standing, as m_restart was
    // set by the last drawTrial(). Nothing happens while a trial battle's screen is open, or
    // without a standing.
    void again() {
        if (isBattleScreenOpen(FightType::EndlessTrial)) return;
        const std::optional<int> selected = selectedLine();
        const std::optional<TrialStanding> standing =
            m_restart && selected ? AdventureCache::getTypchapterData(*selected) : AdventureCache::getCurchapterData();
        showReddot(0);
        if (!standing) return;
        const int line = standing->line.ctype;
        // A line whose current level has reached its maximum has nothing left to fight, so the
        // player gets a tip and neither the question nor the run.
        if (standing->line.curchapterid >= AdventureCache::getcmaxchapterid(line)) return g_showTipsById(kAllCleared);
        // May run long after this call, when the question is answered, so it holds the line by
        // value and the screen through a guard; the run opens even if the screen has closed
        // meanwhile.
        const auto start = [self = whileOpen(*this), line] {
            trialrun::open(line);
            if (self) self->close();
        };
        // Going on needs no consent; a restart, which includes a first run, is asked about first.
        if (!m_restart) return start();
        g_openDlgWithName(route::UISureAgain,
                          {.text = std::string(g_getStrById(kRestartQuestion)), .rich = true, .onOk = start});
    }

    void claim() {
        const std::optional<int> line = selectedLine();
        if (!line) return;
        const int planType = AdventureCache::planTypeOf(*line);
        const Plan* plan = g_player.planOf(planType);
        player::MSG_PLAYER_GETREWARD_REQ request;
        request.set_tid(static_cast<uint32_t>(planType));
        // The same step as in drawPassReward(): one past the last claimed, or 1 when the player
        // has no plan for the line yet.
        request.set_rewardindex(static_cast<uint32_t>((plan ? plan->rewardindex : 0) + 1));
        // Only shows the award. The panel is redrawn in onMessage(), which sees the same reply.
        send(request, [](const player::MSG_PLAYER_GETREWARD_RESP& reply) {
            if (succeeded(reply)) g_openDlgWithName(route::UIReward, {toRewards(reply.award())}, Layer::_border);
        });
    }

    void openRanking() {
        if (const std::optional<int> line = selectedLine())
            g_openDlgWithName(route::UIAdventureTrialRank, {.ctype = *line, .rankdata = m_ranking});
    }
    void openRewards() {
        if (const std::optional<int> line = selectedLine())
            g_openDlgWithName(route::UIAdventureTrialReward, {.ctype = *line});
    }

    void onMessage(const Inbound& message) override {
        if (const auto* ranking = message.success<ranking::MSG_RANKING_INFO_RESP>()) {
            // Replaces the whole list before drawAll(), since the top rows and the player's own
            // rank are both read from it.
            m_ranking.assign(ranking->ranker().begin(), ranking->ranker().end());
            m_drawn = m_board;
            drawAll();
        }
        // The caches have taken each of these before the screen sees it.
        if (message.success<player::MSG_PLAYER_GETREWARD_RESP>()) redraw([this](int line) { drawPassReward(line); });
        if (message.success<nfriend::MSG_NFRIEND_LEASELIST_RESP>()) redraw([this](int) { drawLeasehero(); });
        if (message.success<infinitetrial::MSG_INFINITETRIAL_CHALLENGE_RESP>())
            redraw([this](int line) { drawTrial(line); });
        // The friend-help screen changed the lease.
        if (message.success<nfriend::MSG_NFRIEND_SELECT_LEASEHERO_RESP>() ||
            message.success<nfriend::MSG_NFRIEND_SETLEASELIST_RESP>()) {
            // The lease shown is not taken from these replies: the list is asked for again, and
            // its answer redraws the lease through the branch above.
            nfriend::MSG_NFRIEND_LEASELIST_REQ request;
            request.set_playertype(1);
            NetWorkManager::sendMsg(request);
        }
        if (const auto* given = message.success<infinitetrial::MSG_INFINITETRIAL_CANCElCHALLENGE_RESP>()) {
            g_openDlgWithName(route::UIReward, {toRewards(given->award())}, Layer::_border);
            redraw([this](int line) { drawTrial(line); });
        }
    }

    /// The board whose ranking was asked for last, and the one drawn, which is the same once its ranking has come.
    Board m_board = Board::Comprehensive;
    Board m_drawn = Board::Comprehensive;
    // Written by drawTrial() and read by again(), so the button does what its caption last said.
    bool m_restart = true;
    /// Where the column's first part stood as laid out.
    std::optional<float> m_columnTop;
    // As received, in the order of the reply; empty until the first one, which draws the column as
    // unranked.
    std::vector<ranking::Ranker> m_ranking;
};

// The class is local to this file; this object, built at program start, ties it to its route.
const RegisterScreen<UIAdventureTrial> registration;

}  // namespace
}  // namespace tarn
