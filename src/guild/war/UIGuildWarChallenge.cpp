// An enemy fort: its defenders, power, stars and defences, the player's challenges left and what a win pays; a
// challenge at one of three difficulties or, for a ruin, of the ruin to raise the own guild's war buff.
#include "base/Format.h"
#include "battle/Battles.h"
#include "cache/PlayerRecord.h"
#include "data/Texts.h"
#include "data/Tunables.h"
#include "data/rules/Drops.h"
#include "data/tables/AttributeTable.h"
#include "data/tables/BattleTables.h"
#include "data/tables/GuildBattleTables.h"
#include "data/tables/HeroTables.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/ProgressBar.h"
#include "guild/rules/GuildWar.h"
#include "guild/war/GuildWarCache.h"
#include "guild/war/GuildWarMode.h"
#include "screens/Navigation.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/Wiring.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/guildbattles.h"
#include "screens/routes/widgets.h"
#include "widgets/icons/GoodsGrid.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
constexpr TextId kDefences{1167};
constexpr TextId kDifficulty{1169};
constexpr TextId kMerit{1170};
constexpr TextId kChallengesLeft{1198};
constexpr TextId kRuinQuestion{1200};
constexpr TextId kBuffLevel{1108};
constexpr TextId kRuinAttacks{1221};
constexpr TextId kAtTheTop{1230};
constexpr TextId kNoChallengeLeft{1772};
constexpr TextId kFight{7615};
constexpr TextId kLookFor{7633};
constexpr TextId kGo{7634};
constexpr int kDifficulties = 3;
// The star count from which a fort counts as a ruin. It decides which panel shows and whether the
// buff is drawn.
constexpr uint32_t kRuin = 3;

// The fort comes with the route's arguments and stays as it was on opening, while the challenges
// used and the buff level come from GuildWarCache. The three difficulty buttons and the ruin
// button all end in challenge, which sends the request, plays the battle from the reply and closes
// the screen.
class UIGuildWarChallenge final : public Screen<route::UIGuildWarChallenge> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_lookfor",
                                      [this] {
                                          g_openDlgWithName(route::UIGuildWarDef, {.tserverid = args().tserverid,
                                                                                   .tfactionid = args().tfactionid,
                                                                                   .hold = args().data});
                                      },
                                      {.text = kLookFor});
        // The number is both the suffix of the button's name and the difficulty sent, so it starts
        // at 1; 0 is what a ruin challenge sends.
        for (int difficulty = 1; difficulty <= kDifficulties; ++difficulty) {
            addTouchEventListenerWithType(fmt::format("Button_fight{}", difficulty),
                                          [this, difficulty] { challenge(difficulty); }, {.text = kFight});
        }
        addTouchEventListenerWithType("Button_go", [this] { challengeRuin(); }, {.text = kGo});
        const factionwar::StrongholdInfo& fort = args().data;
        widget<Label>("Text_def").setText(formatText(g_getStrById(kDefences), fort.defsussnum()));
        widget<Label>("BitmapFontLabel_fight_num").setText(std::to_string(fort.power()));
        // A fort with 2 stars shows the first two pictures and hides the third.
        for (uint32_t star = 1; star <= 3; ++star)
            widget(fmt::format("Image_star_{}", star)).setVisible(star <= fort.star());
        // Exactly one of the two panels shows: the ruin's single challenge or the choice of
        // difficulty, whose texts are filled only when they are needed.
        const bool ruin = fort.star() >= kRuin;
        widget("Panel_challenge").setVisible(ruin);
        widget("Panel_select").setVisible(!ruin);
        if (!ruin) drawDifficulties();
        showIconRow(widget("ListView_hero"), defenders(), {.centered = false});
        // Fewer than five stand centred in one row; five or more fill a grid of five a row.
        std::vector<IconSpec> rewards;
        for (const ItemCount& reward : winRewards()) rewards.push_back(iconOf(reward));
        fillGoodsGrid(widget<ListView>("ListView_item"), widget("Panel_item"), std::move(rewards));
        // The challenges left and the buff follow the held war, which each fought challenge counts down.
        redrawOn<GuildWarCache>(&UIGuildWarChallenge::drawCounts);
    }

    std::vector<IconSpec> defenders() const {
        std::vector<IconSpec> heroes;
        for (const factionwar::StrongholdHero& hero : args().data.heros()) {
            heroes.push_back({.configid = static_cast<int>(hero.configid()),
                              .star = static_cast<int>(hero.star()),
                              .lv = static_cast<int>(hero.lv())});
        }
        return heroes;
    }

    // The drop depends on the table row for this fort's index and on its stars. A missing row or
    // no drop for that star count gives an empty list, so the grid has no goods.
    std::vector<ItemCount> winRewards() const {
        const auto row = g_tab<TAB_GuildWarAtk>(args().index);
        const std::optional<int> drop = row ? warWinDrop(*row, args().data.star()) : std::nullopt;
        return drop ? g_getRewardByDropId(*drop) : std::vector<ItemCount>();
    }

    // A missing table row still leaves the percentages readable; only the merit falls back to 0.
    void drawDifficulties() {
        const auto row = g_tab<TAB_GuildWarAtk>(args().index);
        for (int difficulty = 1; difficulty <= kDifficulties; ++difficulty) {
            Widget& panel = widget(fmt::format("Panel_difficulty_{}", difficulty));
            // Reads the tunables that directly follow GuildWarAttacks: difficulty 1 takes the next
            // one, 3 the third after it. Moving or inserting an enumerator there would change
            // these figures without a compile error.
            const int percent = tunable(static_cast<Tunable>(static_cast<int>(Tunable::GuildWarAttacks) + difficulty));
            panel.get<Label>("Text_difficulty")
                .setText(formatText(g_getStrById(kDifficulty), fmt::format("{}%", percent)));
            // nth is asked with the difficulty itself, counting from 1, so a difficulty equal to
            // the size is still in range. With two values in the list, difficulty 3 shows 0.
            const int64_t merit = row && static_cast<size_t>(difficulty) <= row->u_WinRecord.size()
                                      ? row->u_WinRecord.nth(difficulty)
                                      : 0;
            panel.get<Label>("Text_record").setText(formatText(g_getStrById(kMerit), merit));
        }
    }

    // Without a held war nothing counts as spent, so the screen can be drawn before the cache has
    // one.
    uint32_t used() const {
        const auto& war = GuildWarCache::war();
        return war ? war->fightcount() : 0;
    }
    uint32_t buffLevel() const {
        const auto& war = GuildWarCache::war();
        return war ? war->bufflevel() : 0;
    }

    // Runs again through redrawOn, so it must set everything that depends on the held war. Each
    // fort shows the challenges left; the rest is for ruins only.
    void drawCounts() {
        const int attacks = tunable(Tunable::GuildWarAttacks);
        widget<Label>("Text_challenge")
            .setText(formatText(g_getStrById(kChallengesLeft), warChallengesLeft(attacks, used()), attacks));
        if (args().data.star() < kRuin) return;
        const int top = tunable(Tunable::GuildWarRuinsBuffMaxLevel);
        widget<Label>("Text_buff_level").setText(formatText(g_getStrById(kBuffLevel), buffLevel(), top));
        // The level is capped at the top so that the bar never passes 100: level 3 of 10 gives 30,
        // and 12 of 10 gives 100. A top of 0 gives an empty bar instead of a division by zero. The
        // comparison is made in int64_t because the level is unsigned and the top signed.
        widget<ProgressBar>("LoadingBar_lv")
            .setPercent(
                top > 0 ? static_cast<float>(std::min<int64_t>(buffLevel(), top)) * 100 / static_cast<float>(top) : 0);
        widget<Label>("Text_challenge_hold")
            .setText(
                formatText(g_getStrById(kRuinAttacks), args().data.ruinsnum(), tunable(Tunable::GuildWarRuinsAttacks)));
        drawBuff(top);
    }

    // Shows each attribute of the war buff twice, at the present level and at the next. A missing
    // table row gives an empty list of cells.
    void drawBuff(int top) {
        const auto buff = g_tab<TAB_ExtraAttributes>(TAB_ExtraAttributes::kGuildWar);
        const List<AttributeValue> values = buff ? buff->u_AddAtt : List<AttributeValue>();
        Widget& model = widget("Panel_lv");
        // Only the model is hidden here; the fill callback makes each cell visible.
        model.setVisible(false);
        const uint32_t level = buffLevel();
        g_createListViewItem(
            widget<ListView>("ListView_att"),
            {.model = model,
             .count = values.size(),
             .fill =
                 [values, level, top](Widget& cell, size_t i) {
                     // The callback holds copies of the values, the level and the top, so it does
                     // not depend on this call's locals still being there.
                     const AttributeValue& value = values[i];
                     const auto attribute = g_tab<TAB_Attribute>(value.id);
                     // An attribute that the table lacks gets a blank name and is shown as a plain
                     // number.
                     const bool percent = attribute && attribute->Percent == AttributeDisplay::Percentage;
                     cell.setVisible(true);
                     cell.get<Label>("Text_att_name").setText(attribute ? attribute->s_Describe : "");
                     cell.get<Label>("Text_att_now").setText(warBuffValue(value.value, level, percent));
                     // With a top of 5, level 4 shows the value for level 5, while level 5 shows
                     // the text for the top instead of a level that does not exist.
                     cell.get<Label>("Text_att_next")
                         .setText(static_cast<int>(level) >= top ? std::string(g_getStrById(kAtTheTop))
                                                                 : warBuffValue(value.value, level + 1, percent));
                 },
             .columns = 2});
    }

    // The count is tested before the question so that the player is not asked for a challenge they
    // cannot make. challenge tests it again, because the held war can change while the dialog is
    // open.
    void challengeRuin() {
        if (outOfChallenges()) return;
        g_openDlgWithName(route::UISureAgain,
                          {.text = std::string(g_getStrById(kRuinQuestion)), .onOk = [self = whileOpen(*this)] {
                               // The dialog can outlast this screen, hence the test. Difficulty 0
                               // marks the attack on a ruin.
                               if (self) self->challenge(0);
                           }});
    }

    // Not a plain query: it also shows the tip when nothing is left, so callers just return on
    // true.
    bool outOfChallenges() const {
        if (warChallengesLeft(tunable(Tunable::GuildWarAttacks), used()) > 0) return false;
        g_showTipsById(kNoChallengeLeft);
        return true;
    }

    /// Each challenge spends one of the day's: a second touch before the reply sends nothing.
    void challenge(int difficulty) {
        if (outOfChallenges()) return;
        factionwar::MSG_FACTIONWAR_CHANGELL_REQ request;
        request.set_factionid(args().tfactionid);
        request.set_id(args().data.id());
        // The lineup's formation is read at the moment of sending, so a change made while this
        // screen is open counts.
        request.set_formationid(static_cast<uint32_t>(g_player.lineupOf().formationid));
        request.set_difficulty(static_cast<uint32_t>(difficulty));
        sendOnce(request, [self = whileOpen(*this),
                           fort = args().data.name()](const factionwar::MSG_FACTIONWAR_CHANGELL_RESP& reply) {
            // A reply to a screen that has gone is not played; the map learns of it from the fort's update.
            if (!self || !succeeded(reply)) return;
            // The mode is held by a shared pointer, so the battle does not need this screen, which
            // closes next. A failed reply returns earlier and leaves the screen open for another
            // try.
            playBattle(std::make_shared<GuildWarMode>(fort), BattleOutcome::of(reply));
            self->close();
        });
    }
};

const RegisterScreen<UIGuildWarChallenge> registration;
}  // namespace
}  // namespace tarn
