// The adventure hub behind its tab of the home bar: the daily dungeons, the endless trial, the otherworld invasion and
// the temple, each with its unlock level, what it yields and its red dot. Its trial entry leads back into a trial
// battle that runs in the background, or into the skill that its run waits for.
#include "adventure/AdventureCache.h"
#include "adventure/dungeons/InstanceCache.h"
#include "adventure/invasion/PlanewarCache.h"
#include "base/Format.h"
#include "battle/Battles.h"
#include "cache/PlayerRecord.h"
#include "cache/TrialSkillChoice.h"
#include "data/Texts.h"
#include "data/tables/AdventureTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "screens/Navigation.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/WarmingAhead.h"
#include "screens/Wiring.h"
#include "screens/routes/adventure.h"
#include "widgets/Doors.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
constexpr TextId kOpensAtLevel{7};
constexpr TextId kGo{150};
// The layout holds four fixed rows, Panel_Tran_1 to Panel_Tran_4. A shorter table leaves the later
// rows hidden, and a table entry past the fourth has no row here.
constexpr int kEntries = 4;
constexpr float kItemScale = 0.63f;
constexpr Vec2 kDotOffset{-17, -17};

// Positions count from one and follow the order of TAB_Adventure, so these four numbers have to
// change together with the order of that table.
constexpr int kDailyEntry = 1;
constexpr int kTrialEntry = 2;
constexpr int kInvasionEntry = 3;
constexpr int kTempleEntry = 4;

// Chooses by the entry's position, not by the screen it opens: moving a row of the table would put
// another mode's dot on it. The predicates are evaluated whenever the dot is asked, long after
// this function has returned.
RedDot dotOf(int entry) {
    switch (entry) {
        case kDailyEntry: return {.predicate = [] { return InstanceCache::reddotAdvDaily(); }, .offset = kDotOffset};
        case kTrialEntry: return {.predicate = [] { return AdventureCache::reddotAdvTrial(); }, .offset = kDotOffset};
        case kInvasionEntry:
            return {.predicate = [](const RedDotQuery& query) { return PlanewarCache::reddotAdvChampion(query); },
                    .offset = kDotOffset,
                    .pushType = PushType::UntilNextLogin};
        // Unlike the predicate, the click argument is a value worked out now, so it keeps the band
        // of the rank held when the row is drawn.
        case kTempleEntry:
            return {.predicate = [](const RedDotQuery& query) { return AdventureCache::reddotAdvTemple(query); },
                    .offset = kDotOffset,
                    .pushType = PushType::UntilClick,
                    .clickarg = AdventureCache::templeBand(AdventureCache::arenaRank())};
        default: return {};
    }
}

class UIAdventure final : public Screen<route::UIAdventure> {
    void onInit() override {
        createNode();
        const auto entries = g_tabSrc<TAB_Adventure>();
        for (int position = 1; position <= kEntries; ++position) {
            Widget& row = widget(fmt::format("Panel_Tran_{}", position));
            row.setVisible(position <= entries.count());
            if (position <= entries.count()) drawEntry(row, position, entries.nth(position));
        }
        // Comes after the loop, when each drawn row has registered its dot.
        showReddot(0);
    }

    void drawEntry(Widget& row, int position, const TAB_Adventure& entry) {
        row.get<Image>("Image_entry")
            .setPicture(fmt::format("res/icon/UIAdventure/ui_adventure_{}.png", entry.IconShow));
        row.get<Label>("Text_lock").setText(formatText(g_getStrById(kOpensAtLevel), entry.OpenLv));
        // The lock shows the level at the time of drawing. The row takes touches even when locked,
        // and enter compares the level afresh, so a press after a level-up is judged by the new
        // level.
        const bool open = g_player.lv >= entry.OpenLv;
        row.get("Image_lock").setVisible(!open);
        row.get("Text_lock").setVisible(!open);
        if (!open) g_gray(row.get("Image_entry"));
        std::vector<IconSpec> shown;
        for (const int item : entry.u_ItemShow) shown.push_back({.configid = item});
        showIconRow(row.get("ListView_items"), shown, {.side = ItemIcon::kSide * kItemScale, .centered = false});
        // Both handlers keep a reference to the entry and run long after onInit, so the table's
        // rows must outlive the screen.
        addTouchEventListenerWithType(row, [this, position, &entry] { enter(position, entry); });
        Widget& go = addTouchEventListenerWithType(row.get<Widget>("Button_go"),
                                                   [this, position, &entry] { enter(position, entry); }, {.text = kGo});
        go.setVisible(open);
        // The dot is added for a locked entry too; this switch keeps it dark there, whatever its
        // predicate says.
        setRedDotOff(row, !open);
        addReddot(row, dotOf(position));
    }

    // The checks run from the strongest claim to the weakest: a locked entry tells the level it
    // needs and stops, a running trial battle comes before a waiting skill choice, and the table's
    // own screen opens when neither holds.
    void enter(int position, const TAB_Adventure& entry) {
        if (g_player.lv < entry.OpenLv) return g_showTipsById(kOpensAtLevel, {entry.OpenLv});
        if (position == kTrialEntry || entry.s_OpenUI == "UIAdventureTrial") {
            // A battle of the run that plays on in the background comes first; its screen, if open, is in front.
            if (isBattleRunning(FightType::EndlessTrial)) {
                if (!isBattleScreenOpen(FightType::EndlessTrial)) resumeBattle(FightType::EndlessTrial);
                return;
            }
            // Reached only with no trial battle running. The skill selection then opens in place
            // of the trial's screen, after the notice has been stopped and the skills set.
            if (TrialSkillChoice::isSkillChoicePending()) {
                TrialSkillChoice::stopSkillNotice();
                TrialSkillChoice::setTrialSkills();
                g_openDlgWithName(route::UIAdventureTrialSelect, {.canclose = true, .openline = true});
                return;
            }
        }
        openScreenNamed(entry.s_OpenUI, Layer::_view);
    }
};

const RegisterScreen<UIAdventure> registration;
const RegisterDoor door{route::UIAdventure, {.dot = RedDot{[] { return kAdventureRedDot(); }}}};
/// The modes that the player's level has opened.
const LeadsTo leads{route::UIAdventure, [] {
                        std::vector<std::string> modes;
                        // Uses the same comparison as the rows' locks: at level 20, entries that
                        // open at 10 and 20 are listed and one that opens at 30 is not.
                        for (const TAB_Adventure& entry : g_tabSrc<TAB_Adventure>()) {
                            if (g_player.lv >= entry.OpenLv) modes.emplace_back(entry.s_OpenUI);
                        }
                        return modes;
                    }};
// These two lines supply the answers to dots that are asked elsewhere by key: the hub's door asks
// the first, and the claim-all button of the dispatch board asks the second.
const AnswerRedDot home{kAdventureRedDot, [] { return AdventureCache::reddotMainHome(); }};
const AnswerRedDot dispatch{kDispatchRedDot, [] { return AdventureCache::reddotRisks(); }};

}  // namespace
}  // namespace tarn
