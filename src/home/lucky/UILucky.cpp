// The treasure street: two wheels of eight prizes, spun for keys. A light runs over the cells and stops on the cell of
// the first result; the wheel's points fill a bar whose boxes pay once each; its prizes can be refreshed, free at
// times.
#include <array>
#include <utility>

#include <fmt/ranges.h>

#include "base/ClaimFlags.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "cache/ItemCache.h"
#include "cache/LuckyState.h"
#include "cache/PlayerCache.h"
#include "cache/ServerClock.h"
#include "data/Texts.h"
#include "data/Tunables.h"
#include "data/rules/Drops.h"
#include "data/rules/Items.h"
#include "data/tables/ItemTables.h"
#include "data/tables/ShopTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/ProgressBar.h"
#include "home/lucky/LuckyDraws.h"
#include "home/lucky/rules/WheelRules.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/Wiring.h"
#include "screens/effects/GameEffect.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/activities.h"
#include "screens/routes/items.h"
#include "screens/routes/widgets.h"
#include "screens/text/Amounts.h"
#include "screens/text/Markup.h"
#include "screens/text/RichText.h"
#include "widgets/Doors.h"
#include "widgets/Rewards.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
constexpr TextId kDraws{4500};
constexpr TextId kWon{4501};
constexpr TextId kMultiNeedsVip{4502};
constexpr TextId kOrdinaryTab{4504};
constexpr TextId kHighTab{4505};
constexpr TextId kRefresh{4506};
constexpr RuleId kLuckyRules{9};
constexpr int kHighWheelEffect = 43;
// The full length of the score bar; a box with a higher threshold is placed at its end.
constexpr int kMostPoints = 1000;
constexpr int kHighestChest = 6;
constexpr double kIdleStepSeconds = 0.5;
// How often spinStep looks whether the next step may start; the pace of the light comes from
// stepDelay.
constexpr float kSpinPoll = 0.01f;
constexpr float kCellStagger = 0.01f;
constexpr float kResultHold = 0.5f;
// Timer ids, by which stopAction finds a timer again. The cells' timers are kFirstCellTimer plus
// the cell, so from 11 up, and stay clear of these three.
constexpr int kSpinTimer = 1;
constexpr int kStepTimer = 2;
constexpr int kEndTimer = 3;
constexpr int kFirstCellTimer = 10;
constexpr Color kWinner{0x39, 0xEB, 0x22};
constexpr Color kWords{0xFF, 0xFF, 0xFF};
// An item type whose icons show stars, as those of equipment do.
constexpr int kStarCards = 6001;

// Builds widget names: "Panel_icon" and 3 give "Panel_icon_3". The tabs use it too, with the
// wheel's number in place of the cell.
std::string cellName(std::string_view part, int cell) {
    return fmt::format("{}_{}", part, cell);
}

IconSpec prizeIcon(const turntable::RewardData& cell) {
    IconSpec spec{.configid = static_cast<int>(cell.itemid()), .count = cell.count()};
    if (const auto item = g_tab<TAB_Item>(spec.configid);
        item && (item->ButtonType == ItemTab::Equipment || item->ItemType == kStarCards)) {
        spec.star = item->Star;
    }
    return spec;
}

/// A line of the draw log. The winner's name is another player's: it shows as written, never as markup.
std::string logLine(const turntable::TurnTableLog& entry) {
    // An item that the table lacks shows as "?" in the colour of the plain words, so the line is
    // still drawn.
    const auto item = g_tab<TAB_Item>(static_cast<int>(entry.configid()));
    const Color color = item ? g_getColor(itemColorId(item->Quality)) : kWords;
    const std::string_view prize = item ? item->s_Name : std::string_view("?");
    return colorMarker(kWinner) + literalText(entry.name()) + " " + colorMarker(kWords) +
           std::string(g_getStrById(kWon)) + colorMarker(color) + literalText(prize) + "*" +
           std::to_string(entry.num());
}

// A draw runs from sendDraw through its reply to spinTo, which starts a polling timer; spinStep
// moves the light, and endPlay shows the reward after a short hold. While m_isPlaying is set, the
// handlers that change the wheel, draw, refresh or claim return at once, and drawState puts off
// the cells and the log. The data stays in LuckyState; the screen keeps a note of what it last
// drew, to tell what has changed.
class UILucky final : public Screen<route::UILucky> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Button_tab_1", [this] { changeWheel(LuckyState::kOrdinaryWheel); },
                                      {.text = kOrdinaryTab});
        addTouchEventListenerWithType("Button_tab_2", [this] { changeWheel(LuckyState::kHighWheel); },
                                      {.text = kHighTab});
        addTouchEventListenerWithType("Button_one", [this] { drawOnce(); });
        addTouchEventListenerWithType("Button_ten", [this] { drawMany(); });
        addTouchEventListenerWithType("Button_refresh", [this] { refresh(); }, {.text = kRefresh});
        addTouchEventListenerWithType("Button_odds", [this] { showOdds(); });
        addTouchEventListenerWithType("Panel_odds", [this] { widget("Panel_odds").setVisible(false); });
        addTouchEventListenerWithType(
            "Button_shop", [] { g_openDlgWithName(route::UIShopCentre, {.page = 3, .subPage = 4}, Layer::_view); });
        addTouchEventListenerWithType("Button_help", [] { g_openDlgWithName(route::UIRule, {.rule = kLuckyRules}); });
        addTouchEventListenerWithType("Button_close", [this] { closeFunc(); });
        // drawOnce sends a count of 1 whatever the wheel, so this caption is set once; that of the
        // multi draw comes from the table, in drawTitleBoard.
        setCaption(widget("Button_one"), formatText(g_getStrById(kDraws), 1));
        for (const uint32_t wheel : {LuckyState::kOrdinaryWheel, LuckyState::kHighWheel}) {
            addReddot(widget(cellName("Button_tab", static_cast<int>(wheel))),
                      {.predicate = [wheel] { return LuckyState::reddotLuckyTabs(wheel); }});
        }

        // A full drawing comes first, so that drawState has drawn cells and points to compare
        // with.
        drawWheel(LuckyState::kOrdinaryWheel, true);
        redrawOn<LuckyState, ItemCache>(&UILucky::drawState);
    }

    void onExit() override {
        // Closed during a spin: the player still sees what the draw gave.
        if (m_isPlaying) g_openDlgWithName(route::UILuckyReward, {.reward = m_reward, .chooseType = m_chooseType});
    }

    void update(float) override {
        const double now = Clock::current().now();
        if (!m_isPlaying && now - m_delTime > kIdleStepSeconds) {
            // Cells count from 1: on eight cells, 7 goes to 8, and 8 goes to 8 % 8 + 1 = 1.
            m_index = m_index % kWheelCells + 1;
            m_delTime = now;
            light(m_index);
        }
        // There is no countdown until both wheels have data; the dereference below relies on this
        // check.
        if (LuckyState::wheels(LuckyState::kOrdinaryWheel).empty() ||
            LuckyState::wheels(LuckyState::kHighWheel).empty())
            return;
        const WheelRecord& record = *LuckyState::wheel(m_chooseType);
        widget<Label>("Text_countdown")
            .setText(g_getLeaveTimeH(static_cast<int64_t>(record.refreshtime()) - Clock::current().nowSeconds()));
        // The refresh has just become free. Once the mark is set, free() is no longer 0, so the
        // board is redrawn once and not at each later update.
        if (record.free() == 0 && int64_t{record.refreshtime()} - g_server_time() <= 0) {
            LuckyState::setFree(m_chooseType, 1);
            drawTitleBoard();
        }
    }

    void closeFunc() {
        // endPlay leaves m_isPlaying set until its hold has passed, so onExit still finds the spin
        // under way and shows the reward.
        if (m_isPlaying) endPlay();
        close();
    }

    // Drawing.

    void changeWheel(uint32_t wheel) {
        // The light and the waiting reward belong to the wheel being spun, so the tabs do nothing
        // until the spin is over.
        if (m_isPlaying) return;
        drawWheel(wheel, true);
    }

    /// The tabs, the backdrop, the cells, the title board and the log of a wheel; the score bar too, unless a refresh
    /// of the prizes asks for the drawing, which leaves the points as they were.
    void drawWheel(uint32_t wheel, bool withScoreBar) {
        // The idle light starts again at cell 1, matching the mark shown below. m_chooseType has
        // to be set before the drawing calls, since they read the wheel from it.
        m_index = 1;
        m_chooseType = wheel;
        for (const uint32_t each : {LuckyState::kOrdinaryWheel, LuckyState::kHighWheel})
            drawTab(widget(cellName("Button_tab", static_cast<int>(each))), each == wheel);
        widget<Image>("Image_bg").setPicture(fmt::format("res/images/UILucky/lucky_bg_{}.png", wheel));
        Widget& effectArea = widget("Panel_effect");
        // Takes away the effect of the wheel shown before; only the high wheel puts one back.
        effectArea.removeAllChildren();
        if (wheel == LuckyState::kHighWheel) {
            GameEffect::createEffect(EffectKind::uieffect, kHighWheelEffect,
                                     {.animation = "animation", .loop = Loop::Forever})
                .centerIn(effectArea);
        }
        for (int cell = 1; cell <= kWheelCells; ++cell) {
            widget(cellName("Image_select", cell)).setVisible(false);
            clearIcon(widget(cellName("Panel_icon", cell)));
        }
        widget(cellName("Image_select", 1)).setVisible(true);
        drawCells();
        drawTitleBoard();
        drawLog();
        if (withScoreBar) drawScoreBar();
    }

    /// What a message changed: the board and the points at once; the cells and the log wait for a running spin.
    void drawState() {
        drawTitleBoard();
        const WheelRecord* record = LuckyState::wheel(m_chooseType);
        // Drawing the bar replaces its boxes, so it is done only when the score or the claimed
        // boxes differ from those last drawn.
        if (record && std::make_tuple(record->boxscore(), record->boxmark()) != m_drawnPoints) drawScoreBar();
        // During a spin m_drawnCells stays as it was, so the call at the end of the spin still
        // finds the difference and draws the new cells. Equal cells may yet differ in black(),
        // which cellsOf leaves out; for that the greying is enough.
        if (cellsOf(record) != m_drawnCells) {
            if (!m_isPlaying) drawCells();
        } else if (!m_isPlaying) {
            drawGreying();
        }
        if (!m_isPlaying) drawLog();
    }

    // The item and count of each cell, in order. Without a record the list is empty.
    static std::vector<std::pair<uint32_t, uint32_t>> cellsOf(const WheelRecord* record) {
        std::vector<std::pair<uint32_t, uint32_t>> cells;
        if (record) {
            for (const auto& cell : record->rewardlist()) cells.emplace_back(cell.itemid(), cell.count());
        }
        return cells;
    }

    /// The icons come one after another, a hundredth of a second apart.
    void drawCells() {
        const WheelRecord* record = LuckyState::wheel(m_chooseType);
        m_drawnCells = cellsOf(record);
        for (int cell = 1; cell <= kWheelCells; ++cell) {
            // Icons still due from an earlier drawing are called off, so that they cannot appear
            // among the new ones.
            stopAction(kFirstCellTimer + cell);
            clearIcon(widget(cellName("Panel_icon", cell)));
            m_icons[static_cast<size_t>(cell - 1)] = {};
        }
        if (!record) return;
        // The record's list may be shorter or longer than the wheel: cells without a prize stay
        // empty, and surplus prizes are not drawn.
        const int cells = std::min(record->rewardlist_size(), kWheelCells);
        for (int cell = 1; cell <= cells; ++cell) {
            // Cell 1 is due at once and cell 8 after 0.07 seconds, each under its own timer id, by
            // which the loop above can stop it.
            after(
                kCellStagger * static_cast<float>(cell - 1), [this, cell] { drawCell(cell); }, kFirstCellTimer + cell);
        }
    }

    void drawCell(int cell) {
        // This runs from a timer, so the record is read afresh and the cell checked against the
        // list as it is now. Cells count from 1, the list from 0.
        const WheelRecord* record = LuckyState::wheel(m_chooseType);
        if (!record || cell > record->rewardlist_size()) return;
        const turntable::RewardData& prize = record->rewardlist(cell - 1);
        ItemIcon& icon = showItem(widget<Widget>(cellName("Panel_icon", cell)), prizeIcon(prize));
        icon.setSpent(prize.black() == 1);
        m_icons[static_cast<size_t>(cell - 1)] = icon;
    }

    void drawGreying() {
        const WheelRecord* record = LuckyState::wheel(m_chooseType);
        if (!record) return;
        for (int cell = 1; cell <= std::min(record->rewardlist_size(), kWheelCells); ++cell) {
            // The handle is empty for a cell whose icon still waits for its timer; drawCell sets
            // the greying itself when it gets there.
            if (const Handle<ItemIcon>& icon = m_icons[static_cast<size_t>(cell - 1)])
                icon->setSpent(record->rewardlist(cell - 1).black() == 1);
        }
    }

    void drawTitleBoard() {
        const WheelRecord* record = LuckyState::wheel(m_chooseType);
        widget<Label>("Text_score").setText(fmt::format("{}/{}", record ? record->boxscore() : 0, kMostPoints));
        // Without draws in the table, the tickets and captions keep what they showed before; the
        // refresh part below is drawn all the same.
        if (const auto options = drawOptionsOf(m_chooseType)) {
            const std::string ticket = fmt::format("res/icon/Item/item_{}.png", options->single.ticket);
            for (const char* picture : {"Image_one_ticket", "Image_ten_ticket", "Image_have"})
                widget<Image>(picture).setPicture(ticket);
            widget<Label>("Text_have").setText(ItemCache::getItemCount(options->single.ticket));
            widget<Label>("Text_one_count").setText(options->single.tickets);
            widget<Label>("Text_ten_count").setText(options->multi.tickets);
            setCaption(widget("Button_ten"), formatText(g_getStrById(kDraws), options->multi.draws));
        }
        const bool free = !record || refreshIsFree(record->refreshtime(), g_server_time());
        widget("Text_free_refresh").setVisible(free);
        widget("Panel_paid_refresh").setVisible(!free);
        // Zero for a free refresh, so that the check of diamonds in refresh() lets it through.
        m_refreshCost = free ? 0 : record->refreshcost();
        widget<Label>("Text_refresh_cost").setText(m_refreshCost);
    }

    void drawScoreBar() {
        Widget& boxes = widget("Panel_boxes");
        boxes.removeAllChildren();
        const WheelRecord* record = LuckyState::wheel(m_chooseType);
        const uint32_t score = record ? record->boxscore() : 0;
        const uint32_t claimed = record ? record->boxmark() : 0;
        // Noted for drawState, even when the table has no row for the wheel and no boxes follow.
        m_drawnPoints = {score, claimed};
        widget<Label>("Text_score").setText(fmt::format("{}/{}", score, kMostPoints));
        widget<ProgressBar>("Bar_score").setProgress(score, kMostPoints);
        const auto row = g_tab<TAB_Turnbox>(static_cast<int>(m_chooseType));
        if (!row) return;
        const Widget& model = widget("Panel_box");
        int64_t index = 0;
        for (const TurnboxScoreBox& box : row->u_PointReward) {
            // Counted before a box can be skipped: the index is the box's place in the table, by
            // which its claim flag is read and its reward asked for, so a skipped box must still
            // use up its number.
            ++index;
            const auto drops = dropRows(box.dropId);
            // A box whose drop gives no known item is logged and skipped, because the lines below
            // read the first drop and its item without a check.
            if (drops.size() == 0 || !g_tab<TAB_Item>(drops.front().DropItemID)) {
                logWarning("box {} of wheel {} gives drop {}, which gives no item", index, m_chooseType, box.dropId);
                continue;
            }
            const TAB_Item& item = *g_tab<TAB_Item>(drops.front().DropItemID);
            Widget& cell = clone(model);
            cell.setName(fmt::format("Panel_box_{}", index));
            cell.setVisible(true);
            boxes.addChild(cell);
            // On a bar 500 wide, a box at 300 points stands at 500 * 300 / 1000 = 150. The clamp
            // keeps a threshold beyond the scale on the bar.
            cell.setPosition(
                {boxes.width() * static_cast<float>(std::clamp<int64_t>(box.score, 0, kMostPoints)) / kMostPoints,
                 boxes.height() / 2});
            Image& chest = cell.get<Image>("Image_chest");
            // The chest picture goes by the item's quality; one outside 0 to 6 takes the nearer
            // end of that range.
            chest.setPicture(fmt::format("quality_small_{}.png", std::clamp(item.Quality, 0, kHighestChest)));
            Image& picture = cell.get<Image>("Image_item");
            picture.setPicture(fmt::format("res/icon/Item/item_{}.png", item.Icon));
            cell.get<Label>("Text_count").setText(g_getBigNumString(drops.front().MinDropNum));
            cell.get<Label>("Text_threshold").setText(box.score);
            const bool taken = g_isFinishByIndex(claimed, index);
            chest.setGrey(taken);
            picture.setGrey(taken);
            // Copied, so that the dot keeps asking about the wheel this box was drawn for, even
            // after m_chooseType has changed.
            const uint32_t wheel = m_chooseType;
            const int itemId = item.id;
            addTouchEventListenerWithType(cell,
                                          [this, index, score = box.score, itemId] { tapBox(index, score, itemId); });
            addReddot(cell, {.predicate = [wheel, index, score = box.score] {
                          return LuckyState::reddotLuckyStage(wheel, index, score);
                      }});
        }
        showReddot();
    }

    void drawLog() {
        auto& list = widget<ListView>("ListView_log");
        list.removeAllItems();
        const WheelRecord* record = LuckyState::wheel(m_chooseType);
        if (!record) return;
        const Label& model = widget<Label>("Text_log");
        for (const turntable::TurnTableLog& entry : record->loglist())
            list.addItem(createParagraph(model, logLine(entry)));
        list.scrollToEnd();
    }

    void showOdds() {
        const auto row = g_tab<TAB_Turnbox>(static_cast<int>(m_chooseType));
        // Kept in a member because the fill handler reads it by index through `this`, and set
        // before the list is made. A wheel without a row gives an empty panel.
        m_odds = row ? oddsOf(row->s_ShowPro) : std::vector<Odds>{};
        widget("Panel_odds").setVisible(true);
        // Clears the cells of the last showing, which may have been those of the other wheel.
        widget<ListView>("ListView_odds").removeAllItems();
        g_createListViewItem(widget<ListView>("ListView_odds"),
                             {.model = widget("Panel_odds_cell"),
                              .count = m_odds.size(),
                              .fill =
                                  [this](Widget& cell, size_t index) {
                                      cell.get<Label>("Text_prize").setText(m_odds[index].prize);
                                      cell.get<Label>("Text_chance").setText(m_odds[index].chance);
                                  },
                              .columns = 2});
    }

    /// Only the cell's mark shows.
    void light(int cell) {
        for (int each = 1; each <= kWheelCells; ++each) widget(cellName("Image_select", each)).setVisible(each == cell);
    }

    // Requests.

    void drawOnce() {
        if (m_isPlaying) return;
        const auto options = drawOptionsOf(m_chooseType);
        if (!options) return;
        if (ItemCache::getItemCount(options->single.ticket) <= 0) return g_showItemNotEnough(options->single.ticket);
        sendDraw(1);
    }

    void drawMany() {
        if (m_isPlaying) return;
        const auto options = drawOptionsOf(m_chooseType);
        if (!options) return;
        // The VIP level is checked before the tickets, so a player short of both is told of the
        // level.
        const int vipNeeded = tunable(Tunable::TurntableTenDrawVipLevel);
        if (static_cast<int64_t>(g_player.vipLv) < vipNeeded)
            return g_openTips(g_getStrById(kMultiNeedsVip), {vipNeeded});
        if (ItemCache::getItemCount(options->multi.ticket) < options->multi.tickets)
            return g_showItemNotEnough(options->multi.ticket);
        sendDraw(options->multi.draws);
    }

    void sendDraw(int draws) {
        turntable::MSG_TURNTABLE_RURN_REQ request;
        request.set_ttype(m_chooseType);
        request.set_count(static_cast<uint32_t>(draws));
        // m_isPlaying is set only when the reply starts the spin, so it cannot hold back a second
        // tap before that; sendOnce does.
        sendOnce(request, [self = whileOpen(*this)](const turntable::MSG_TURNTABLE_RURN_RESP& reply) {
            if (self && succeeded(reply)) self->spinTo(reply);
        });
    }

    void spinTo(const turntable::MSG_TURNTABLE_RURN_RESP& reply) {
        // A type other than the ordinary wheel's counts as the high wheel, so what is drawn below
        // is one of the two.
        const uint32_t wheel =
            reply.ttype() == LuckyState::kOrdinaryWheel ? LuckyState::kOrdinaryWheel : LuckyState::kHighWheel;
        // The light runs over the wheel that was drawn, should the player have turned to the other meanwhile.
        if (wheel != m_chooseType) drawWheel(wheel, true);
        std::vector<int> cells;
        for (const uint32_t pos : reply.pos()) cells.push_back(static_cast<int>(pos));
        m_reward = toRewards(reply.award());
        // front() and back() need at least one cell, and the light needs cells that exist.
        // Otherwise the reward is shown at once without a spin, so the player still learns what he
        // won.
        if (cells.empty() || std::ranges::any_of(cells, [](int cell) { return cell < 1 || cell > kWheelCells; })) {
            logWarning("a draw of wheel {} landed on cells {}, which the wheel does not have", wheel,
                       fmt::join(cells, ","));
            g_openDlgWithName(route::UILuckyReward, {.reward = std::exchange(m_reward, {}), .chooseType = wheel});
            return;
        }
        // The spin stops on the first result, but the idle light later goes on from the last. For
        // results 3, 5 and 7 the spin ends on 3, and the idle light next marks 8.
        m_index = cells.back();
        m_target = cells.front();
        m_steps = spinSteps(m_target);
        m_stepsStarted = 0;
        m_stepWaiting = false;
        light(1);
        m_isPlaying = true;
        every(
            kSpinPoll, [this] { spinStep(); }, kSpinTimer);
        drawTitleBoard();
    }

    void spinStep() {
        // The poll fires every hundredth of a second and does nothing while a step is waiting.
        // This lets each step have its own delay, which a repeating timer alone could not give.
        if (m_stepWaiting) return;
        const int step = ++m_stepsStarted;
        // With m_steps at 20, steps 1 to 19 move the light and the twentieth call ends the spin;
        // the target cell is then lit by endPlay.
        if (step >= m_steps) return endPlay();
        m_stepWaiting = true;
        after(
            static_cast<float>(stepDelay(step, m_steps)),
            [this, step] {
                light(cellOfStep(step));
                m_stepWaiting = false;
            },
            kStepTimer);
    }

    void endPlay() {
        if (!m_isPlaying) return;
        // Both timers have to stop: a step still waiting would move the light during the hold.
        stopAction(kSpinTimer);
        stopAction(kStepTimer);
        after(
            kResultHold,
            [this] {
                light(m_target);
                // The exchange leaves m_reward empty, so the same reward is not kept for a later
                // spin.
                g_openDlgWithName(route::UILuckyReward,
                                  {.reward = std::exchange(m_reward, {}), .chooseType = m_chooseType});
                // Has to come before drawState, which passes over the cells and the log while this
                // is set.
                m_isPlaying = false;
                m_delTime = 0;
                // The log and the greyed cells, and whatever else came while the light ran.
                drawState();
            },
            kEndTimer);
    }

    void refresh() {
        if (m_isPlaying) return;
        // Compares with the price that the board last showed, not with a fresh reading of the
        // record.
        if (ItemCache::getItemCount(itemId::kDiamond) < m_refreshCost) return g_showItemNotEnough(itemId::kDiamond);
        turntable::MSG_TURNTABLE_RESET_REQ request;
        request.set_ttype(m_chooseType);
        sendOnce(request, [self = whileOpen(*this)](const turntable::MSG_TURNTABLE_RESET_RESP& reply) {
            // Drawn only if the player still looks at the refreshed wheel, since drawWheel would
            // otherwise turn the screen to it.
            if (self && succeeded(reply) && reply.ttype() == self->m_chooseType) self->drawWheel(reply.ttype(), false);
        });
    }

    void tapBox(int64_t index, int64_t score, int itemId) {
        if (m_isPlaying) return;
        // The rule behind the dot also decides what a tap means: a box ready to be claimed is
        // claimed, while another only shows its item.
        if (!LuckyState::reddotLuckyStage(m_chooseType, index, score))
            return void(g_openDlgWithName(route::UITipsItem, {.configid = itemId}, Layer::_tips));
        turntable::MSG_TURNTABLE_GETBOXREWARD_REQ request;
        request.set_ttype(m_chooseType);
        request.set_boxpos(static_cast<uint32_t>(index));
        // The points and the claim go to the wheel that the reply names (the state does that); the rewards show
        // wherever the player is by then.
        sendOnce(request, [](const turntable::MSG_TURNTABLE_GETBOXREWARD_RESP& reply) {
            if (succeeded(reply)) g_openDlgWithName(route::UIReward, {toRewards(reply.award())});
        });
    }

    uint32_t m_chooseType = LuckyState::kOrdinaryWheel;
    /// The cell of the idle light, from 1.
    int m_index = 1;
    /// When the idle light last moved, by the local clock.
    double m_delTime = 0;
    // True from spinTo until the hold in endPlay has passed, hence also while the light already
    // rests.
    bool m_isPlaying = false;
    /// What the running spin shows at its end.
    std::vector<Reward> m_reward;
    // In diamonds; written by drawTitleBoard and read by refresh.
    int64_t m_refreshCost = 0;
    int m_target = 1;
    // The call of spinStep that reaches this number ends the spin, so the light makes one step
    // fewer.
    int m_steps = 0;
    int m_stepsStarted = 0;
    bool m_stepWaiting = false;
    std::vector<Odds> m_odds;
    // What the cells show, which may lag behind LuckyState during a spin.
    std::vector<std::pair<uint32_t, uint32_t>> m_drawnCells;
    // The icon of cell 1 is at index 0. A handle is empty until drawCell has made its icon.
    std::array<Handle<ItemIcon>, kWheelCells> m_icons;
    // The starting pair stands for nothing drawn yet; drawScoreBar replaces it.
    std::tuple<uint32_t, uint32_t> m_drawnPoints{UINT32_MAX, UINT32_MAX};
};

const RegisterScreen<UILucky> registration;
const RegisterDoor door{route::UILucky, {.dot = RedDot{LuckyState::reddotLuckyHome}}};
}  // namespace
}  // namespace tarn
