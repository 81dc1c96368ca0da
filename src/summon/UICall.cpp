// The summon hall: the normal, senior and friendship pools, one or ten at a time, their free summons, the points box
// and whether the reveal plays its intro.
#include "base/Clock.h"
#include "cache/ItemCache.h"
#include "cache/PlayerCache.h"
#include "data/Texts.h"
#include "data/Tunables.h"
#include "data/rules/Items.h"
#include "data/tables/ItemTables.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RadialProgress.h"
#include "proto/hero.pb.h"
#include "runtime/AudioUtils.h"
#include "screens/Screen.h"
#include "screens/ScreenCommands.h"
#include "screens/Wiring.h"
#include "screens/effects/GameEffect.h"
#include "screens/routes/idle.h"
#include "screens/routes/summon.h"
#include "screens/text/RichText.h"
#include "summon/SummonRedDots.h"
#include "summon/Summoning.h"
#include "widgets/Doors.h"
#include "widgets/ItemTips.h"

namespace tarn {
namespace {
constexpr TextId kFree{120};
constexpr TextId kUntilFree{134};
constexpr TextId kSummonOne{3801};
constexpr TextId kSummonTen{3802};
// This array and the next three are indexed by slotOf, so their entries must keep the order
// normal, senior, friendship.
constexpr std::array kPoolNames{TextId{3803}, TextId{3804}, TextId{3805}};
constexpr std::array kDescriptions{TextId{1574}, TextId{1576}, TextId{1575}};
constexpr std::array kTitles{"ui_call_10.png", "ui_call_11.png", "ui_call_9.png"};
constexpr std::array kHeldItems{summonItem::kNormalTicket, summonItem::kSeniorTicket, summonItem::kFriendCoin};
constexpr int kStageEffect = 1;
constexpr int kSeniorBackdrop = 86;
constexpr int kBoxGlow = 62;

size_t slotOf(Pool pool) {
    // Pools are numbered from 1 and the arrays from 0, so pool 1 reads slot 0.
    return static_cast<size_t>(pool) - 1;
}

// Shows one pool at a time, held in m_pool. changeCall switches the pool and its scenery, then
// calls drawPool for prices and holdings, which ends with the countdowns. After that the caches
// redraw what depends on them, and update() keeps the countdowns running. The summon itself is
// left to summon(), which needs only the pool and the draw, so the hall learns of a result through
// the caches and onMessage.
class UICall final : public Screen<route::UICall> {
public:
    /// The tutorial's statements select a pool by its number: {index = 1}.
    void changeCall(const CommandArguments& record) {
        // A record without an index selects pool 1. A number outside 1 to 3 is ignored, since it
        // would index past the arrays.
        const int index = record.named("index").value_or(1);
        if (index >= 1 && index <= 3) changeCall(static_cast<Pool>(index));
    }

private:
    void onInit() override {
        createNode();
        for (const Pool pool : {Pool::Normal, Pool::Senior, Pool::Friendship}) {
            addTouchEventListenerWithType(tabName(pool), [this, pool] { changeCall(pool); },
                                          {.text = kPoolNames[slotOf(pool)]});
        }
        addTouchEventListenerWithType("Button_one", [this] { summon(m_pool, Draw::Single); }, {.text = kSummonOne});
        addTouchEventListenerWithType("Button_ten", [this] { summon(m_pool, Draw::Ten); }, {.text = kSummonTen});
        // The box is judged at the press, so the dialog gets the score of that moment and not the
        // one last drawn.
        addTouchEventListenerWithType("Button_box",
                                      [] { g_openDlgWithName(route::UICallKeep, {.full = pointsBoxNow().full}); });
        addTouchEventListenerWithType("Button_help", [] { g_openDlgWithName(route::UICallTips); });
        addTouchEventListenerWithType("Button_recommend",
                                      [] { g_openDlgWithName(route::UIStronger, {}, Layer::_view); });

        CheckBox& skip = widget<CheckBox>("CheckBox_skip");
        // The stored setting is put in before the handler is attached, so showing it does not
        // write it back.
        skip.setChecked(skipsIntro());
        skip.setToggleHandler([](bool checked) { setSkipsIntro(checked); });

        // The tabs and the box use the same predicates that reddotCallHome joins for the hall's
        // door, so the door and the hall agree on what is due.
        addReddot(widget(tabName(Pool::Normal)), {.predicate = reddotCallNormal, .offset = {-12, -10}});
        addReddot(widget(tabName(Pool::Senior)), {.predicate = reddotCallSenior, .offset = {-12, -10}});
        addReddot(widget("Button_box"), {.predicate = reddotCallBoxrate, .offset = {-16, -16}});
        showReddot();

        AudioUtils::playEffect("callcharacter");
        // The stage plays its opening and then loops "holdon"; isRemove = false keeps the effect
        // alive for the queued animation.
        GameEffect& stage =
            GameEffect::createEffect(EffectKind::uieffect, kStageEffect, {.animation = "introPage", .isRemove = false});
        stage.centerIn(widget("Panel_stage"));
        stage.queue("holdon", Loop::Forever);
        GameEffect::createEffect(EffectKind::uieffect, kSeniorBackdrop,
                                 {.animation = "animation", .loop = Loop::Forever})
            .centerIn(widget("Panel_senior_backdrop"));
        GameEffect::createEffect(EffectKind::uieffect, kBoxGlow, {.animation = "animation", .loop = Loop::Forever})
            .centerIn(widget("Panel_box_glow"));

        // Sets the first pool through the same path as a tap, so the tabs, the scenery and the
        // prices all start in agreement.
        changeCall(Pool::Senior);
        // drawPool follows both caches, because tickets, coins and diamonds are items while the
        // free times and the senior count belong to the player. The box needs only the player's
        // score.
        redrawOn<PlayerCache, ItemCache>(&UICall::drawPool);
        redrawOn<PlayerCache>(&UICall::drawBox);
    }

    void update(float) override {
        // Only these two pools have free summons, so Friendship has no countdown. Both run
        // whichever pool is chosen, as each tab shows its own time.
        drawCountdown(Pool::Normal);
        drawCountdown(Pool::Senior);
    }

    static std::string tabName(Pool pool) { return fmt::format("Button_pool_{}", static_cast<int>(pool)); }

    static PointsBox pointsBoxNow() { return pointsBox(g_player.catch_score, tunable(Tunable::SummonBoxPoints)); }

    void changeCall(Pool pool) {
        m_pool = pool;
        const SummonPrices prices = SummonPrices::fromTable();
        widget<Image>("Image_bg").setPicture(fmt::format("res/images/UICall/call_bg_{}.png", prices.background(pool)));
        widget<Image>("Image_title").setPicture(kTitles[slotOf(pool)]);
        g_createRichLabelByCopy(widget<Label>("Text_des"), g_getStrById(kDescriptions[slotOf(pool)]), {.wrap = true});
        for (const Pool each : {Pool::Normal, Pool::Senior, Pool::Friendship}) {
            Widget& tab = widget(tabName(each));
            // The chosen tab is the one that is not bright, and its text is drawn to match.
            tab.setBright(each != pool);
            drawTabText(tab.get<Label>("Text_btn"), each == pool);
        }
        widget("Panel_senior_backdrop").setVisible(pool == Pool::Senior);
        // Comes after m_pool is set, because drawPool and the countdowns take the pool from there.
        drawPool();
    }

    void drawPool() {
        const SummonPrices prices = SummonPrices::fromTable();
        const SummonPurse purse = currentPurse();
        const auto price = [&](Draw draw) {
            // Senior summons show diamonds once the tickets fall short of the whole summon.
            const bool inDiamonds = m_pool == Pool::Senior && purse.seniorTickets < static_cast<int64_t>(draw);
            return prices.price(m_pool, draw, inDiamonds ? 2 : 1);
        };
        // The two draws are priced apart. With 7 senior tickets, one summon needs 1 and shows
        // tickets, while ten need 10 and show diamonds.
        const ItemCount one = price(Draw::Single);
        const ItemCount ten = price(Draw::Ten);
        widget<Image>("Image_one_cost").setPicture(itemIconPath(*g_tab<TAB_Item>(one.id)));
        widget<Label>("Text_one_cost").setText(one.count);
        widget<Image>("Image_ten_cost").setPicture(itemIconPath(*g_tab<TAB_Item>(ten.id)));
        widget<Label>("Text_ten_cost").setText(ten.count);
        // Follows the item just priced: with 10 senior tickets or more the summon of ten costs
        // tickets, and the sale mark goes.
        widget("Image_sale").setVisible(m_pool == Pool::Senior && ten.id == itemId::kDiamond);

        // The holding shown is the pool's own ticket or coin, even while a price beside it is in
        // diamonds.
        const int held = kHeldItems[slotOf(m_pool)];
        widget<Image>("Image_have").setPicture(itemIconPath(*g_tab<TAB_Item>(held)));
        g_showItemTips(widget("Image_have"), {.configid = held});
        widget<Label>("Text_have").setText(purse.of(held));
        widget("Panel_senior_count").setVisible(m_pool == Pool::Senior);
        widget<Label>("Text_senior_count").setText(seniorCounter(g_player.accrued_catch_count));
        // Must follow the prices: for the chosen pool, a free summon that is due writes over the
        // cost of the single draw set above.
        drawCountdown(Pool::Normal);
        drawCountdown(Pool::Senior);
    }

    void drawCountdown(Pool pool) {
        const double remaining = nextFreeTime(pool) - Clock::current().now();
        Label& tabTime = widget<Label>(fmt::format("Text_time_{}", static_cast<int>(pool)));
        // Asks the same test that summon() uses, so the hall says free exactly when a single press
        // would be checked as free.
        const bool due = isFreeDueNow(pool);
        tabTime.setVisible(!due);
        // The text changes only while the time is visible; a due summon hides it and leaves the
        // old text.
        if (!due) tabTime.setText(freeCountdown(remaining) + std::string(g_getStrById(kUntilFree)));
        // The rest concerns the price of the single draw, which the pools share, so a pool that is
        // not chosen must not touch it.
        if (pool != m_pool) return;
        widget("Image_one_cost").setVisible(!due);
        widget("Image_one_deco").setVisible(!due);
        // Replaces the number that drawPool wrote, while the icon and its decoration are hidden
        // above.
        if (due) widget<Label>("Text_one_cost").setText(g_getStrById(kFree));
    }

    // A claimed box stops glowing at once, whoever claimed it; the next score that fills it lights it again.
    void onMessage(const Inbound& message) override {
        if (message.success<hero::MSG_HERO_ACCRUED_CATCH_RESP>()) widget("Panel_box_glow").setVisible(false);
    }

    void drawBox() {
        // The bar, the label and the glow come from one reading of the score, so they cannot
        // disagree.
        const PointsBox box = pointsBoxNow();
        widget<RadialProgress>("Bar_box").setPercent(box.percent);
        widget<Label>("Text_box").setText(box.label);
        widget("Panel_box_glow").setVisible(box.full);
    }

    Pool m_pool = Pool::Senior;
};

const RegisterScreen<UICall> registration;
// The cast holds because the operation is registered for route::UICall, the route this class is
// the screen of.
const CommandOperation changeCall{route::UICall, "changeCall", [](UIBase& screen, const CommandArguments& record) {
                                      static_cast<UICall&>(screen).changeCall(record);
                                  }};
const RegisterDoor door{route::UICall, {.dot = RedDot{reddotCallHome}}};
}  // namespace
}  // namespace tarn
