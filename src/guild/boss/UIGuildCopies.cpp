// The guild's boss dungeon: the strip of chapters, the chosen boss with its hit points, rewards and three best, and the
// member's challenges; from here the member fights, sweeps, buys challenges and the guild's damage bonus, and calls
// the guild to fight.
#include <algorithm>

#include "base/Format.h"
#include "base/KeptText.h"
#include "base/Strings.h"
#include "cache/GuildCache.h"
#include "cache/PlayerCache.h"
#include "cache/ServerClock.h"
#include "data/AnimationConfig.h"
#include "data/Texts.h"
#include "data/Tunables.h"
#include "data/rules/Drops.h"
#include "data/tables/BattleTables.h"
#include "data/tables/GuildBattleTables.h"
#include "data/tables/ItemTables.h"
#include "data/tables/PlayerTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/ProgressBar.h"
#include "guild/boss/GuildBossMode.h"
#include "guild/rules/GuildBoss.h"
#include "proto/chat.pb.h"
#include "screens/Navigation.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/Wiring.h"
#include "screens/effects/GameEffect.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/guild.h"
#include "screens/routes/guildbattles.h"
#include "screens/routes/widgets.h"
#include "screens/text/Amounts.h"
#include "screens/text/Markup.h"
#include "screens/text/PlayerText.h"
#include "widgets/PlayerRequests.h"
#include "widgets/Rewards.h"
#include "widgets/icons/IconPictures.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
constexpr TextId kOnlyTheCurrentBoss{98};
constexpr TextId kTheCurrentBoss{157};
constexpr TextId kNotEnough{312};
constexpr TextId kSweepOnlyTheCurrentBoss{7601};  // 386 is the dungeons' "clear the lower difficulty"
constexpr TextId kBonus{520};
constexpr TextId kDamageWord{525};
constexpr TextId kPurchasesLeft{526};
constexpr TextId kRallyQuestion{530};
constexpr TextId kBonusQuestion{531};
constexpr TextId kChallengesLeft{541};
constexpr TextId kPurchaseQuestion{543};
constexpr TextId kRallyByChairman{621};
constexpr TextId kRallySent{623};
constexpr TextId kNoRecordToSweep{637};
constexpr TextId kBonusEndsIn{674};
constexpr TextId kNothingLeft{891};
constexpr TextId kLocked{1031};
constexpr TextId kRallyByVice{1033};
constexpr TextId kBonusAtMost{1092};
constexpr TextId kSwept{1180};
constexpr TextId kOfficersOnly{493};
constexpr TextId kBonusCaption{7604};
constexpr TextId kRewardsCaption{7612};
constexpr TextId kRallyCaption{7613};
constexpr TextId kSweepCaption{7614};
constexpr TextId kChallengeCaption{7615};
constexpr RuleId kDungeonRules{2};
constexpr int kDiamond = 8002;
constexpr int kAttemptPrices = 9;
constexpr size_t kTopShown = 3;
constexpr float kFigureScale = 0.5f;
/// The stage's height on the shortest screen, where the boss stands at its own scale.
constexpr float kStageHeight = 136;
constexpr float kMostGrowth = 1.8f;
/// Above the stage the boss's head may rise into the band of the chapter's and the boss's names, between them; its
/// horns, feelers and crown reach this much above the point of its head.
constexpr float kHeadroom = 48;
constexpr float kCrownOverHead = 1.1f;

/// The job badges of the screen's sheet, by hero type 1 to 4.
constexpr std::string_view kJobBadges[] = {"common_28.png", "common_29.png", "common_30.png", "common_31.png"};

const faction::MSG_FACTION_LEVEL_LIST_RESP* dungeon() {
    return GuildCache::dungeon();
}

int64_t attemptPrice() {
    const auto row = g_tab<TAB_PurchaseTimes>(kAttemptPrices);
    return row && !row->u_Price.empty() ? row->u_Price.nth(1) : 0;
}

/// Per 10000, of one purchase.
int64_t bonusPerPurchase() {
    const auto row = g_tab<TAB_ExtraAttributes>(TAB_ExtraAttributes::kGuildCopy);
    return row && !row->u_AddAtt.empty() ? row->u_AddAtt.nth(1).value : 0;
}

/// The chapter's boss: the first of its monsters, whose figure and head are its own.
RowRef<TAB_Monster> bossOf(const TAB_GuildLevel& row) {
    return row.u_Monster.empty() ? RowRef<TAB_Monster>() : g_tab<TAB_Monster>(row.u_Monster.nth(1).id);
}

class UIGuildCopies final : public Screen<route::UIGuildCopies> {
    void onInit() override {
        createNode();
        m_levelid = GuildCache::bossLevel();
        addTouchEventListenerWithType("Button_back", [this] { back(); });
        addTouchEventListenerWithType("Button_challenge", [this] { challenge(); }, {.text = kChallengeCaption});
        addTouchEventListenerWithType("Button_raiding", [this] { sweep(); }, {.text = kSweepCaption});
        addTouchEventListenerWithType("Button_add_num", [this] { addAttempt(); });
        addTouchEventListenerWithType("Button_activate", [this] { buyBonus(); }, {.text = kBonusCaption});
        addTouchEventListenerWithType("Button_gather", [this] { rally(); }, {.text = kRallyCaption});
        addTouchEventListenerWithType("Button_rewards", [this] { openRewards(); }, {.text = kRewardsCaption});
        addTouchEventListenerWithType("Text_look_hurt", [this] { openRanking(); });
        addTouchEventListenerWithType("Button_tips", [] { g_openDlgWithName(route::UIRule, {.rule = kDungeonRules}); });
        m_cellModel = widget("Panel_monster");
        m_cellModel->setVisible(false);
        m_rankModel = widget("Panel_player_hurt");
        m_rankModel->setVisible(false);
        fillChapters();
        select(m_levelid);
        redrawOn<GuildCache>(&UIGuildCopies::drawChapter);
    }

    // The strip of chapters.

    /// The chapters run from 1 without a gap.
    static size_t chapters() { return static_cast<size_t>(g_tab<TAB_GuildLevel>().count()); }

    void fillChapters() {
        auto& list = widget<ListView>("ListView_monster");
        list.removeAllItems();
        m_cells = g_createListViewItemWidth(
            list, {.model = *m_cellModel, .count = chapters(), .fill = [this](Widget& cell, size_t index) {
                       drawCell(cell, static_cast<uint32_t>(index + 1));
                   }});
        list.scrollToPercent(chapterScrollPercent(m_levelid, chapters()));
    }

    void drawCell(Widget& cell, uint32_t chapter) {
        const auto row = g_tab<TAB_GuildLevel>(static_cast<int>(chapter));
        if (!row) return;
        cell.setVisible(true);
        // The chapter above its place, rather than a place broken wherever the cell's width ends.
        cell.get<Label>("Text_monster_chapter").setText(replaceAll(row->s_Name, " ", "\n"));
        // The head of the chapter's boss, the figure that the chosen chapter stands in its place.
        auto& head = cell.get<Image>("Image_monster_hero");
        if (const auto boss = bossOf(*row)) head.setPicture(heroHeadPath(boss->Icon));
        const ChapterState state = chapterState(chapter, m_levelid);
        cell.get("Image_over").setVisible(state == ChapterState::Cleared);
        cell.get("Image_lock").setVisible(state == ChapterState::Locked);
        head.setGrey(state == ChapterState::Locked);
        cell.get("Image_select").setVisible(chapter == m_selected);
        addTouchEventListenerWithType(cell, [this, chapter] { tapChapter(chapter); });
    }

    void tapChapter(uint32_t chapter) {
        if (chapterState(chapter, m_levelid) == ChapterState::Locked) return g_showTipsById(kLocked);
        select(chapter);
    }

    /// Marks the chapter and asks for its record, which the drawing follows.
    void select(uint32_t chapter) {
        m_selected = chapter;
        m_cells->refresh();
        faction::MSG_FACTION_LEVEL_LIST_REQ request;
        request.add_levelid(chapter);
        NetWorkManager::sendMsg(request);
        drawChapter();
    }

    /// The boss moved on: the strip, the selection and the scroll follow it.
    void onMessage(const Inbound& message) override {
        if (!message.success<faction::MSG_FACTION_LEVEL_UPDATE_RESP>()) return;
        if (GuildCache::bossLevel() == m_levelid) return;
        m_levelid = GuildCache::bossLevel();
        select(m_levelid);
        widget<ListView>("ListView_monster").scrollToPercent(chapterScrollPercent(m_levelid, chapters()));
    }

    // The chosen chapter.

    /// The last reply's record when it is the chosen chapter's; replies for another chapter (the result screen's, or
    /// one that the player has tapped past) leave the boss's part of the drawing empty.
    const faction::Level* selectedRecord() const {
        if (!dungeon() || dungeon()->level_size() == 0) return nullptr;
        const faction::Level& level = dungeon()->level(0);
        return level.levelid() == m_selected ? &level : nullptr;
    }

    ChapterState selectedState() const { return chapterState(m_selected, m_levelid); }

    void drawChapter() {
        const auto row = g_tab<TAB_GuildLevel>(static_cast<int>(m_selected));
        const faction::Level* record = selectedRecord();
        const auto& counts = dungeon();
        widget<Label>("Text_buff_des")
            .setText(
                formatText(g_getStrById(kBonus), bossBonusText(counts ? counts->addcount() : 0, bonusPerPurchase())));
        widget<Label>("Text_chapter").setText(row ? row->s_Name : std::string_view());
        widget<Label>("Text_buy_num").setText(std::to_string(counts ? counts->count() : 0));
        widget<Label>("Text_last_buy_num").setText(std::to_string(counts ? counts->buycount() : 0));
        setBtnBright(widget("Button_activate"), bonusPurchasable());
        drawButtons(record);
        drawLife();
        if (!row) return;
        drawBoss(*row);
        drawRewards(*row);
        drawTopThree(record);
    }

    void drawButtons(const faction::Level* record) {
        const bool cleared = selectedState() == ChapterState::Cleared;
        const bool fought = record && recordOf(*record, g_player.id);
        for (const auto& [name, open] :
             {std::pair{"Button_challenge", !cleared}, {"Button_raiding", !cleared && fought}}) {
            Widget& button = widget(name);
            button.setGreyTree(!open);
            button.setTouchEnabled(open);
        }
    }

    void drawLife() {
        const auto& counts = dungeon();
        const int percent =
            bossLifePercent(selectedState(), counts ? counts->curhp() : 0, counts ? counts->maxhp() : 0);
        widget("Image_kill_over").setVisible(percent == 0);
        widget<ProgressBar>("LoadingBar_hp").setPercent(static_cast<float>(percent));
        widget<Label>("Text_69").setText(fmt::format("{}%", percent));
    }

    /// The chapter's hero names the boss and gives its job; its first monster stands on the stage.
    void drawBoss(const TAB_GuildLevel& row) {
        const auto boss = bossOf(row);
        const auto hero = g_tab<TAB_Hero>(row.u_HeroId.id);
        const int type = hero ? hero->HeroType : 0;
        const bool job = type >= 1 && type <= 4;
        auto& badge = widget<Image>("Image_type");
        badge.setVisible(job);
        if (job) badge.setPicture(kJobBadges[type - 1]);
        widget<Label>("Text_boss_name").setText(hero ? std::string(hero->s_Name) : std::string());
        if (m_figureOf == row.id) return;
        m_figureOf = row.id;
        Node& holder = widget("Panel_hero");
        holder.removeAllChildren();
        if (!boss) return;
        GameEffect& figure = GameEffect::createEffect(
            EffectKind::sbody, boss->RoleShapesID, {.animation = "holdon", .loop = Loop::Forever, .isRemove = false});
        // The boss stands as much larger than a hero as it does in battle (its figure's own scale), grows with a
        // taller stage up to a point, and keeps its crown within the card.
        const float grown = kFigureScale * std::clamp(holder.size().height / kStageHeight, 1.0f, kMostGrowth);
        const float crown = g_animation_config().attachPoint(boss->RoleShapesID, BodyPoint::Head).y * kCrownOverHead;
        figure.setScale(crown > 0 ? std::min(grown, (holder.size().height + kHeadroom) / crown) : grown);
        figure.addTo(holder, {holder.size().width / 2, 0});
    }

    void drawRewards(const TAB_GuildLevel& row) {
        if (m_rewardsOf == row.id) return;
        m_rewardsOf = row.id;
        showItemRow(widget("ListView_hurt_reward"), g_getRewardByDropId(row.u_Drop.damage), {.centered = false});
        showItemRow(widget("ListView_kill_reward"), g_getRewardByDropId(row.u_Drop.kill), {.centered = false});
    }

    void drawTopThree(const faction::Level* record) {
        auto& list = widget<ListView>("ListView_hurt_rank");
        list.removeAllItems();
        m_ranked.clear();
        if (record) m_ranked = byDamage(*record);
        widget("Text_no").setVisible(m_ranked.empty());
        if (m_ranked.empty()) return;
        list.removeAllItems();
        g_createListViewItem(
            list,
            {.model = *m_rankModel,
             .count = std::min(kTopShown, m_ranked.size()),
             .fill = [this](Widget& row, size_t i) {
                 const faction::LevelLog& entry = m_ranked[i];
                 row.setVisible(true);
                 row.get<Image>("Image_rank_num").setPicture(fmt::format("number_{}.png", i + 1));
                 setNameText(row.get<Label>("Text_player_name"), entry.name());
                 row.get<Label>("Text_hurt_num")
                     .setText(fmt::format("[{}{}]", g_getBigNumString(entry.hurtsum()), g_getStrById(kDamageWord)));
             }});
    }

    bool bonusPurchasable() const {
        const uint32_t bought = dungeon() ? dungeon()->addcount() : 0;
        return static_cast<int64_t>(bought) < tunable(Tunable::GuildBossBuffPurchases);
    }

    /// The bonus's time left, with its button beside it.
    void update(float) override {
        if (!dungeon()) return;
        auto& text = widget<Label>("Text_end_time");
        auto& button = widget("Button_activate");
        const int64_t end = dungeon()->endtime();
        const bool running = end - g_server_time() > 0;
        text.setVisible(running);
        const float left = text.position().x - text.anchor().x * text.size().width;
        if (running) {
            m_bonusLeft.clear();
            appendTimeLoadString(m_bonusLeft, end);
            text.setText(m_bonusEndsIn.format(g_getStrById(kBonusEndsIn), TextValue::borrowed(m_bonusLeft)));
            const float right = left + text.size().width;
            button.setPosition({right + 40 + button.anchor().x * button.size().width, button.position().y});
        } else {
            button.setPosition({left + 20 + button.anchor().x * button.size().width, button.position().y});
        }
    }

    // The buttons.

    static uint32_t attemptsLeft() { return dungeon() ? dungeon()->count() : 0; }
    static uint32_t purchasesLeft() { return dungeon() ? dungeon()->buycount() : 0; }

    void challenge() {
        if (m_selected != m_levelid) {
            return g_openTips(std::string(g_getStrById(kOnlyTheCurrentBoss)) +
                              std::string(g_getStrById(kTheCurrentBoss)));
        }
        if (attemptsLeft() > 0) {
            openGuildBossBattle(m_levelid);
            return delayFunc([this] { close(); });
        }
        if (purchasesLeft() > 0) return buyAttempt(false);
        g_showTipsById(kNothingLeft);
    }

    void sweep() {
        if (m_selected != m_levelid) return g_showTipsById(kSweepOnlyTheCurrentBoss);
        const faction::Level* record = selectedRecord();
        const bool fought = record && recordOf(*record, g_player.id);
        if (attemptsLeft() == 0 && purchasesLeft() == 0) return g_showTipsById(kNothingLeft);
        if (!fought) return g_showTipsById(kNoRecordToSweep);
        if (attemptsLeft() > 0) return sendSweep();
        buyAttempt(true);
    }

    /// A sweep spends a challenge: a second tap before the reply sends nothing.
    static void sendSweep() {
        sendOnce(msg::MSGID_FACTION_LEVELAUTO_REQ,
                 [chapter = GuildCache::bossLevel()](const faction::MSG_FACTION_LEVELAUTO_RESP& reply) {
                     if (!succeeded(reply)) return;
                     openRewards(toRewards(reply.award()));
                     const auto row = g_tab<TAB_GuildLevel>(static_cast<int>(chapter));
                     g_showTipsById(kSwept, {row ? row->s_Name : std::string_view()});
                 });
    }

    static void openRewards(std::vector<Reward> rewards) {
        g_openDlgWithName(route::UIReward, {std::move(rewards)}, Layer::_border);
    }

    void addAttempt() {
        if (attemptsLeft() > 0) return g_showTipsById(kChallengesLeft);
        if (purchasesLeft() > 0) return buyAttempt(false);
        g_openTips(std::string(g_getStrById(kPurchasesLeft)) + "0");
    }

    /// Asks first; the confirmation reads the counts again, since they may have run out meanwhile.
    void buyAttempt(bool thenSweep) {
        const std::string question = formatText(g_getStrById(kPurchaseQuestion), kDiamond, attemptPrice(), 1);
        g_openDlgWithName(route::UISureAgain,
                          {.text = question, .rich = true, .onOk = [thenSweep] {
                               if (purchasesLeft() == 0) {
                                   return g_openTips(std::string(g_getStrById(kPurchasesLeft)) + "0");
                               }
                               if (attemptPrice() > g_player.diamond) {
                                   return g_showTipsById(kNotEnough, {itemName(kDiamond)});
                               }
                               faction::MSG_FACTION_BUY_LEVEL_REQ request;
                               request.set_count(1);
                               sendOnce(request, [](const faction::MSG_FACTION_BUY_LEVEL_RESP&) {});
                               // Right behind the purchase, which the server takes first.
                               if (thenSweep) sendSweep();
                           }});
    }

    static std::string itemName(int id) {
        const auto row = g_tab<TAB_Item>(id);
        return row ? std::string(row->s_Name) : std::to_string(id);
    }

    void buyBonus() {
        if (!bonusPurchasable()) return g_showTipsById(kBonusAtMost);
        const uint32_t next = (dungeon() ? dungeon()->addcount() : 0) + 1;
        const std::string question =
            formatText(g_getStrById(kBonusQuestion), kDiamond, tunable(Tunable::GuildBossBuffDiamonds),
                       bossBonusText(next, bonusPerPurchase()));
        // Who may buy it is the server's to decide.
        g_openDlgWithName(route::UISureAgain, {.text = question, .rich = true, .onOk = [] {
                                                   sendOnce(msg::MSGID_FACTION_LEVEL_BUY_REQ,
                                                            [](const faction::MSG_FACTION_LEVEL_BUY_RESP&) {});
                                               }});
    }

    void rally() {
        const MyGuild* guild = GuildCache::myGuild();
        const GuildRole rank = guild ? guild->authority : GuildRole::None;
        if (rank <= GuildRole::Member) return g_showTipsById(kOfficersOnly);
        g_openDlgWithName(
            route::UISureAgain,
            {.text = std::string(g_getStrById(kRallyQuestion)), .rich = true, .onOk = [rank] { sendRally(rank); }});
    }

    /// The call goes to the guild's channel as a share whose text the chat draws as markup, so the player's name goes
    /// in as literal text. The tip waits for the server to take the message.
    static void sendRally(GuildRole rank) {
        const TextId text = rank == GuildRole::Leader ? kRallyByChairman : kRallyByVice;
        const std::string call = formatText(g_getStrById(text), literalText(g_player.name));
        send(shareRequest({{"context", call}}, ShareKind::HeroOrText, chat::CHANNEL_FACTION, g_player.id),
             [](const chat::MSG_CHAT_CHANNEL_RESP& reply) {
                 if (succeeded(reply)) g_showTipsById(kRallySent);
             });
    }

    void openRewards() {
        g_openDlgWithName(route::UIGuildCopiesReward, {.levelid = m_selected});
        close();
    }

    void openRanking() {
        route::GuildCopiesRankArgs ranking;
        if (dungeon() && dungeon()->level_size() > 0) {
            ranking.loglist = byDamage(dungeon()->level(0));
        }
        g_openDlgWithName(route::UIGuildCopiesRank, std::move(ranking));
        close();
    }

    void back() {
        close();
        g_openDlgWithName(route::UIGuildHall, {}, Layer::_view);
    }

    uint32_t m_levelid = 1;
    uint32_t m_selected = 1;
    int m_figureOf = 0;
    int m_rewardsOf = 0;
    std::vector<faction::LevelLog> m_ranked;
    Handle<Widget> m_cellModel;
    Handle<Widget> m_rankModel;
    Handle<StagedCells> m_cells;
    std::string m_bonusLeft;
    KeptText m_bonusEndsIn;
};

const RegisterScreen<UIGuildCopies> registration;
}  // namespace
}  // namespace tarn
