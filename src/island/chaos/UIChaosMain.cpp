// A chaos realm's ten levels: the next one is challenged on the battle screen, cleared ones are swept, and once all are
// cleared every challenge at hand can be swept at once. The realm's hero, bonus and skills head it; the counts follow
// the player record and the levels the realm's progress.
#include "base/Format.h"
#include "battle/Battles.h"
#include "cache/PlayerCache.h"
#include "data/Texts.h"
#include "data/rules/Drops.h"
#include "data/rules/Vip.h"
#include "data/tables/HeroTables.h"
#include "data/tables/SkillTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "island/chaos/ChaosCache.h"
#include "island/chaos/ChaosMode.h"
#include "island/chaos/ChaosPurchase.h"
#include "net/Inbound.h"
#include "net/NetWorkManager.h"
#include "proto/chaos.pb.h"
#include "screens/Navigation.h"
#include "screens/Screen.h"
#include "screens/Wiring.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/island.h"
#include "screens/routes/ladder.h"
#include "screens/routes/widgets.h"
#include "screens/text/RichText.h"
#include "widgets/Rewards.h"
#include "widgets/icons/IconSlots.h"
#include "widgets/icons/Skill.h"

namespace tarn {
namespace {
constexpr TextId kDifficulty{1738};
constexpr TextId kSweepAllQuestion{1288};
constexpr TextId kChallenge{9209};
constexpr TextId kSweep{9552};
constexpr TextId kSweepAll{9553};
constexpr TextId kBuy{9554};
constexpr TextId kLevelOf{9564};
constexpr int kSkillPanels = 4;
constexpr int64_t kFreeChallengesTold = 10;
constexpr int64_t kBoughtChallengesTold = 2;
/// The arrow hides once the end of the list stands this far above the foot of the screen.
constexpr float kEndInView = 100;

class UIChaosMain final : public Screen<route::UIChaosMain> {
    void onInit() override {
        m_realm = g_tab<TAB_ChaosType>(args().race);
        // The realm's pictures are given to the layout, so that no other realm's is decoded and replaced.
        createNode({{"background", fmt::format("res/images/UIChaosMain/chaosmain_bg_{}.png", args().race)},
                    {"realm", fmt::format("ui_chaosmain_{}.png", args().race)}});
        addTouchEventListenerWithType("Button_back", [this] { close(); });
        addTouchEventListenerWithType("Button_buy", [] { buyChaosChallenges(); }, {.text = kBuy});
        addTouchEventListenerWithType("Button_fast", [this] { sweepAll(); }, {.text = kSweepAll});
        drawHeader();
        redrawOn<PlayerCache>(&UIChaosMain::drawCounts);
        redrawOn<ChaosCache>(&UIChaosMain::drawLevels);
        setUpdateEnabled(true);
    }

    int cleared() const { return ChaosCache::cleared(args().race).value_or(0); }

    void drawHeader() {
        const auto hero = g_tab<TAB_Hero>(m_realm->Heroid);
        widget<Label>("Text_title").setText(fmt::format("{}       {}", hero->s_Name, m_realm->s_Name));
        widget<Label>("Text_bonus").setText(m_realm->s_Describe);
        int panel = 1;
        for (const int id : m_realm->u_ShowSkillid) {
            if (panel > kSkillPanels) break;
            const auto skill = g_tab<TAB_Skill>(id);
            placeInSlot(widget(fmt::format("Panel_skill_{}", panel++)), create<Skill>(skill->GroupID, 1, true));
        }
        for (; panel <= kSkillPanels; ++panel) widget(fmt::format("Panel_skill_{}", panel)).setVisible(false);
    }

    void drawCounts() {
        drawChaosCounts(widget<Label>("Text_free_num"), widget<Label>("Text_buy_num"));
        widget("Button_fast").setVisible(cleared() >= kChaosLevels);
    }

    void drawLevels() {
        m_levels.clear();
        for (const TAB_ChaosLevel& row : g_tabSrc<TAB_ChaosLevel>()) {
            if (row.Race == args().race) m_levels.push_back(&row);
        }
        g_createListViewItem(widget<ListView>("ListView_level"),
                             {.model = widget("Panel_level"),
                              .count = m_levels.size(),
                              .fill = [this](Widget& row, size_t index) { drawLevel(row, *m_levels[index]); }});
        widget("Button_fast").setVisible(cleared() >= kChaosLevels);
    }

    void drawLevel(Widget& row, const TAB_ChaosLevel& level) {
        row.get<Label>("Text_difficulty").setText(g_getStrById(kDifficulty));
        row.get<Label>("Text_power").setText(level.ShowCombat);
        row.get<Label>("Text_level").setText(formatText(g_getStrById(kLevelOf), level.Level));
        row.get("Text_need").setVisible(false);
        const ChaosLevelState state = chaosLevelState(level.Level, cleared());
        row.get("Button_mop").setVisible(state == ChaosLevelState::Cleared);
        row.get("Button_challenge").setVisible(state == ChaosLevelState::Next);
        // Only the level that can be challenged now asks for a tap; a locked one refuses it.
        row.get("Image_red").setVisible(state == ChaosLevelState::Next);
        row.get("Image_lock").setVisible(state == ChaosLevelState::Locked);
        addTouchEventListenerWithType(row.get<Widget>("Button_mop"), [this] { sweep(); }, {.text = kSweep});
        addTouchEventListenerWithType(row.get<Widget>("Button_challenge"),
                                      [this, number = level.Level] { challenge(number); }, {.text = kChallenge});
        const int drop = state == ChaosLevelState::Cleared ? level.DropId2 : level.DropId;
        showItemRow(row.get("ListView_reward"), g_getRewardByDropId(drop), {.centered = false});
    }

    void challenge(int level) {
        const ChaosCounts counts = chaosCounts();
        if (counts.atHand() <= 0) {
            // The first price of the ladder, with the day's 10 free challenges and 2 bought.
            g_openDlgWithName(route::UIChaosTips, {.cost = nextPurchasePrice(PriceLadder::ChaosRealm, 0),
                                                   .freeCount = kFreeChallengesTold,
                                                   .extraCount = kBoughtChallengesTold,
                                                   .onOk = [] { buyChaosChallenges(); }});
            return;
        }
        // The challenge names the race only: the server fights its next level.
        openBattle({.mode = std::make_shared<ChaosMode>(args().race, level)});
    }

    // Every cleared level sweeps alike: the count is chosen, the level is not sent.
    void sweep() { g_openDlgWithName(route::UIMartialArtsBuy, {.chaosRace = static_cast<uint32_t>(args().race)}); }

    void sweepAll() {
        const SweepAllSplit split = sweepAllSplit(chaosCounts().atHand());
        const int race = args().race;
        g_openDlgWithName(route::UISureAgain,
                          {.text = formatText(g_getStrById(kSweepAllQuestion), split.all, split.full, split.rest),
                           .rich = true,
                           .onOk = [race] { sendSweep(race); }});
    }

    // Counted again at the confirm; with none at hand it is still sent, and the server answers.
    static void sendSweep(int race) {
        chaos::MSG_CHAOS_AUTO_REQ request;
        request.set_race(static_cast<uint32_t>(race));
        request.set_num(static_cast<uint32_t>(std::max<int64_t>(chaosCounts().atHand(), 0)));
        sendOnce(request, [](const chaos::MSG_CHAOS_AUTO_RESP&) {});
    }

    // The sweeps' rewards, from this screen's button or the count dialog; after a battle, the levels are asked again
    // whatever its answer.
    void onMessage(const Inbound& message) override {
        if (message.is(msg::MSGID_CHAOS_BATTLE_RESP)) return NetWorkManager::sendMsg(msg::MSGID_CHAOS_INIT_REQ);
        if (const auto* swept = message.success<chaos::MSG_CHAOS_AUTO_RESP>())
            g_openDlgWithName(route::UIReward, {toRewards(swept->award())});
    }

    void update(float) override {
        auto& list = widget<ListView>("ListView_level");
        // The content's foot lies below the view's by what is left to scroll.
        const float contentFoot = list.toWorld({0, 0}).y - (list.scrollRange().y - list.offset().y);
        widget("Image_arrow").setVisible(contentFoot <= kEndInView);
    }

    RowRef<TAB_ChaosType> m_realm;
    std::vector<const TAB_ChaosLevel*> m_levels;
};

const RegisterScreen<UIChaosMain> registration;

}  // namespace
}  // namespace tarn
