// The daily dungeons: five kinds of nine difficulties each. A kind's page lists its difficulties, the next to clear
// marked; cleared ones are swept for their rewards, free first and then bought on the kind's price ladder, one at a
// time or all at once; the next is fought on the battle screen, which comes back to the same kind.
#include "adventure/dungeons/DailyMode.h"
#include "adventure/dungeons/DungeonRules.h"
#include "adventure/dungeons/InstanceCache.h"
#include "base/Format.h"
#include "cache/PlayerCache.h"
#include "data/Texts.h"
#include "data/rules/Adventure.h"
#include "data/rules/Drops.h"
#include "data/rules/Items.h"
#include "data/rules/Vip.h"
#include "data/tables/AdventureTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "proto/instance.pb.h"
#include "screens/Navigation.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/Wiring.h"
#include "screens/effects/GameEffect.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/adventure.h"
#include "screens/routes/widgets.h"
#include "widgets/Rewards.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
constexpr TextId kOpensAtLevel{7};
constexpr TextId kFreeAttempts{744};
constexpr TextId kPurchasableAttempts{745};
constexpr TextId kConfirmSweepAll{351};
constexpr TextId kNeedsPower{354};
constexpr TextId kOnlyTheNext{386};
constexpr TextId kNothingCleared{1867};
constexpr TextId kNoAttempts{1643};
constexpr TextId kChallengeCaption{4766};
constexpr TextId kSweepCaption{4767};
constexpr TextId kSweepAllCaption{4780};
constexpr TextId kNotOpenCaption{4781};
constexpr RuleId kDungeonRules{5};
constexpr int kKinds = 5;
constexpr int kSelectionEffect = 40;
constexpr Vec2 kTabDotOffset{-16, -16};

std::string pictureOf(int number) {
    return fmt::format("res/icon/UIAdventureDaily/ui_adventuredaily_{}.png", number);
}

class UIAdventureDaily final : public Screen<route::UIAdventureDaily> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Button_back", [this] { close(); });
        addTouchEventListenerWithType("Button_rule", [] { g_openDlgWithName(route::UIRule, {.rule = kDungeonRules}); });
        // The highest cleared difficulty is read at the tap, not when the page opens, so a victory
        // since then counts.
        addTouchEventListenerWithType("Button_sweep_all", [this] { sweep(highestCleared(), true); },
                                      {.text = kSweepAllCaption});
        for (int kind = 1; kind <= kKinds; ++kind) drawTab(kind);
        // An argument outside the kinds is pulled to the nearest: 0 opens kind 1, and 9 opens kind
        // 5.
        m_kind = std::clamp(args()._type, 1, kKinds);
        // showKind refuses a locked kind and would leave the page undrawn, so the first kind
        // stands in for it.
        if (g_player.lv < InstanceCache::gateLevel(m_kind)) m_kind = 1;
        showKind(m_kind);
        redrawOn<InstanceCache, PlayerCache>(&UIAdventureDaily::drawState);
    }

    void onReopen(const route::AdventureDailyArgs& args) override { showKind(std::clamp(args._type, 1, kKinds)); }

    void drawTab(int kind) {
        Widget& tab = widget(fmt::format("Button_type_{}", kind));
        const auto levels = dungeonLevels(kind);
        const int gate = InstanceCache::gateLevel(kind);
        const bool locked = g_player.lv < gate;
        addTouchEventListenerWithType(tab, [this, kind] { showKind(kind); });
        // A kind without rows in the table keeps the picture and caption of the layout.
        if (!levels.empty()) {
            tab.get<Image>("Image_icon").setPicture(pictureOf(levels.front().TitleIcon));
            setCaption(tab, levels.front().s_TypeName);
        }
        tab.get<Label>("Text_lock").setText(formatText(g_getStrById(kOpensAtLevel), gate));
        tab.get("Text_lock").setVisible(locked);
        // The dot's own predicate does not look at the player's level, so a locked tab has to be
        // silenced here.
        setRedDotOff(tab, locked);
        addReddot(tab,
                  {.predicate = [kind] { return InstanceCache::reddotAdvDailyIns(kind); }, .offset = kTabDotOffset});
    }

    // Switches the whole page to a kind. m_kind must be set before the list is built, because
    // drawRow, record and highestCleared all read it rather than take the kind as an argument.
    void showKind(int kind) {
        const int gate = InstanceCache::gateLevel(kind);
        if (g_player.lv < gate) return g_showTipsById(kOpensAtLevel, {gate});
        m_kind = kind;
        for (int each = 1; each <= kKinds; ++each) {
            Widget& tab = widget(fmt::format("Button_type_{}", each));
            // Qualified because the member drawTab(int) hides the free function of the same name.
            tarn::drawTab(tab, each == kind);
            Node& effect = tab.get("Panel_select");
            // Cleared on each tab, the chosen one too; otherwise tapping the same kind again would
            // lay a second effect over the first.
            effect.removeAllChildren();
            if (each == kind) {
                GameEffect::createEffect(EffectKind::uieffect, kSelectionEffect,
                                         {.animation = "animation", .loop = Loop::Forever, .isRemove = false})
                    .centerIn(effect);
            }
        }
        const auto levels = dungeonLevels(kind);
        widget<Image>("Image_kind").setPicture(pictureOf(levels.empty() ? 1 : levels.front().Icon));

        ListView& list = widget<ListView>("ListView_level");
        list.removeAllItems();
        // The list calls fill for a row when it draws it, and m_rows->refresh() in drawState draws
        // the rows again without rebuilding the list or moving it.
        m_rows = g_createListViewItem(list, {.model = widget("Panel_level"),
                                             .count = levels.size(),
                                             .fill = [this](Widget& row, size_t index) { drawRow(row, index); }});
        list.scrollToPercent(dungeonListPercent(highestCleared(), levels.count()));
        drawCounters();
        showReddot(0);
    }

    /// The kind's record, or an untouched one before the list has come.
    instance::Instance record() const {
        if (const instance::Instance* held = InstanceCache::getDataByType(m_kind)) return *held;
        instance::Instance none;
        none.set_instancetype(static_cast<instance::InstanceType>(m_kind));
        return none;
    }
    int highestCleared() const { return static_cast<int>(record().difficulty()); }

    // Runs when the instance or player cache changes: a sweep's reply alters the attempts, and a
    // change of power can open or close rows.
    void drawState() {
        drawCounters();
        if (m_rows) m_rows->refresh();
        showReddot(0);
    }

    void drawCounters() {
        const instance::Instance held = record();
        Label& counter = widget<Label>("Text_count");
        // Shows free attempts while there are some, and only then the number that can still be
        // bought.
        if (held.count() > 0) {
            counter.setText(fmt::format("{}{}", g_getStrById(kFreeAttempts), held.count()));
        } else {
            counter.setText(fmt::format("{}{}", g_getStrById(kPurchasableAttempts), InstanceCache::purchasable(held)));
        }
        // Only dims or brightens the button; sweep() itself refuses when nothing is cleared.
        setBtnBright(widget("Button_sweep_all"), held.difficulty() > 0);
    }

    // Draws one difficulty, and is called again on the same widget at each refresh, so every part
    // is set anew whichever state the row was in. Exactly one of the three buttons is visible, as
    // dungeonRowOf decides.
    void drawRow(Widget& row, size_t index) {
        const auto levels = dungeonLevels(m_kind);
        // Guards the index below against a row beyond the kind's difficulties.
        if (index >= levels.size()) return row.setVisible(false);
        const TAB_Instance& level = levels[index];
        const instance::Instance held = record();
        const int cleared = static_cast<int>(held.difficulty());
        row.get<Label>("Text_name").setText(level.s_Name);
        row.get<Image>("Image_badge").setPicture(fmt::format("common_{}.png", level.DifficultyIcon));
        row.get("Image_forward").setVisible(level.Difficulty == forwardDifficulty(cleared, levels.count()));

        const DungeonRow shows =
            dungeonRowOf(level.Difficulty, cleared, g_player.fightpower, level.FightValueRecommend);
        // Named by its place for the tutorial; a cell drawn again has its name already.
        const std::string placed = fmt::format("Button_challenge_{}", index + 1);
        Handle<Widget> found = row.find<Widget>(placed);
        // The first drawing finds the button under its layout name and renames it; from then on
        // only the new name leads to it.
        Widget& challenge = found ? *found : row.get<Widget>("Button_challenge");
        challenge.setName(placed);
        challenge.setVisible(shows == DungeonRow::Challenge);
        // The handlers run after this method has returned, so they take copies of the id and the
        // difficulty.
        const int id = level.id;
        addTouchEventListenerWithType(challenge, [this, id] { challengeLevel(id); }, {.text = kChallengeCaption});

        Widget& sweepButton = row.get<Widget>("Button_sweep");
        sweepButton.setVisible(shows == DungeonRow::Sweep);
        const int difficulty = level.Difficulty;
        addTouchEventListenerWithType(sweepButton, [this, difficulty] { sweep(difficulty, false); },
                                      {.text = kSweepCaption});
        // The price panel appears once the free attempts are used up. The price beneath it is that
        // of the next purchase: with 2 already bought, the ladder's step for 2.
        const bool paid = held.count() == 0;
        sweepButton.get("Panel_price").setVisible(paid);
        sweepButton.get<Label>("Text_cost")
            .setText(std::to_string(nextPurchasePrice(dailyInstanceLadder(m_kind), held.buycount())));

        const std::string needs = formatText(g_getStrById(kNeedsPower), level.FightValueRecommend);
        Widget& notOpen = row.get<Widget>("Button_not_open");
        notOpen.setVisible(shows == DungeonRow::NotOpen);
        addTouchEventListenerWithType(notOpen, [needs] { g_openTips(needs); }, {.text = kNotOpenCaption});
        row.get<Label>("Text_need").setText(needs);
        row.get("Text_need").setVisible(shows == DungeonRow::NotOpen);

        // Shows the least each drop gives, so the real reward may be larger.
        std::vector<ItemCount> preview;
        for (const TAB_Drop& drop : dropRows(level.ResDrop)) preview.push_back({drop.DropItemID, drop.MinDropNum});
        showItemRow(row.get("ListView_reward"), preview, {.centered = false});
    }

    void challengeLevel(int id) {
        const auto level = g_tab<TAB_Instance>(id);
        if (!level) fail("no dungeon {}", id);
        // Checked again at the tap with the current record: with 3 cleared, difficulty 4 passes
        // and difficulty 5 gets the message.
        if (!mayChallenge(level->Difficulty, highestCleared())) return g_showTipsById(kOnlyTheNext);
        openDungeonBattle(*level);
        // The battle screen is opened first and this page closed afterwards; its onReturn opens a
        // page anew on the same kind.
        delayFunc([this] { close(); });
    }

    // Handles the button of a row and the one for all attempts. A single sweep is sent at once,
    // since its row already shows the price, while sweeping everything first asks for consent to
    // the whole sum.
    void sweep(int difficulty, bool all) {
        const instance::Instance held = record();
        if (all && held.difficulty() == 0) return g_showTipsById(kNothingCleared);
        const int purchasable = InstanceCache::purchasable(held);
        // Refused only when both sources are empty; without free attempts, a sweep can still be
        // bought.
        if (held.count() == 0 && purchasable == 0) return g_showTipsById(kNoAttempts);

        instance::MSG_INSTANCE_AUTOCHALLENGE_REQ request;
        request.set_instancetype(held.instancetype());
        request.set_difficulty(static_cast<uint32_t>(difficulty));
        request.set_all(all ? 1 : 0);
        if (!all) return send(request);
        // Every attempt to be bought at its own step of the ladder, which rises.
        const int64_t price = boughtSweepsPrice(m_kind, held.buycount(), purchasable);
        // The request is copied into the handler and goes out only when the player agrees; closing
        // the question sends nothing.
        g_openDlgWithName(route::UISureAgain, {.text = formatText(g_getStrById(kConfirmSweepAll), held.count(),
                                                                  purchasable, itemId::kDiamond, price),
                                               .rich = true,
                                               .onOk = [request] { send(request); }});
    }

    /// Bought attempts cost diamonds: a second tap before the reply sends nothing.
    static void send(const instance::MSG_INSTANCE_AUTOCHALLENGE_REQ& request) {
        sendOnce(request, [](const instance::MSG_INSTANCE_AUTOCHALLENGE_RESP& reply) {
            // Only the rewards are handled here. The attempts left reach the page through
            // InstanceCache, which reads the same reply and brings on drawState.
            if (succeeded(reply)) g_award(reply.award());
        });
    }

    int m_kind = 1;
    // Handle to the current kind's rows, replaced by each showKind; drawState skips the refresh
    // while it is empty.
    Handle<StagedCells> m_rows;
};

const RegisterScreen<UIAdventureDaily> registration;

}  // namespace
}  // namespace tarn
