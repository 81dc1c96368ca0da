// The fight preview of a rival's cell or a cave guardian's: both sides with their life, both powers, the relics'
// bonus, what the fight may bring, and the two ways in: the lineup first, or a challenge at once with the saved one.
#include "adventure/invasion/InvasionMode.h"
#include "adventure/invasion/InvasionRules.h"
#include "base/Error.h"
#include "base/Format.h"
#include "base/Saturating.h"
#include "cache/PlayerRecord.h"
#include "data/Texts.h"
#include "data/rules/Drops.h"
#include "data/tables/HeroTables.h"
#include "data/tables/InvasionTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "proto/lineup.pb.h"
#include "screens/Navigation.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/Wiring.h"
#include "screens/routes/adventure.h"
#include "screens/routes/heroes.h"
#include "screens/routes/widgets.h"
#include "widgets/icons/IconPictures.h"
#include "widgets/icons/IconSlots.h"
#include "widgets/icons/ItemIcon.h"
#include "widgets/icons/PlayerIcon.h"

namespace tarn {
namespace {
constexpr TextId kRelicBonus{938};
constexpr TextId kEnemyStrength{939};
constexpr TextId kNoneAlive{1695};
constexpr TextId kFewerThanFive{1696};
constexpr TextId kLineupCaption{5026};
constexpr TextId kChallengeCaption{5027};
constexpr int kEnemySlotOffset = 9;
constexpr int kSlots = 9;
constexpr int kFullStrength = 100;
constexpr int kStrengthScale = 100;

class UIChampionFight final : public Screen<route::UIChampionFight> {
    void onInit() override {
        createNode();
        m_cell = PlanewarCache::cellAt(args().position);
        if (!m_cell) fail("the invasion has no cell {}", args().position);
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_lineup", [this] { goToFight(); }, {.text = kLineupCaption});
        addTouchEventListenerWithType("Button_challenge", [this] { challenge(); }, {.text = kChallengeCaption});
        const bool selectable = m_cell->status == CellStatus::Selectable;
        widget("Button_lineup").setVisible(selectable);
        widget("Button_challenge").setVisible(selectable);

        widget<Label>("Text_my_name").setText(g_player.name);
        widget<Label>("Text_enemy_name").setText(enemyName());
        const int strength = isCave() ? kFullStrength : challengerStrength();
        widget<Label>("Text_strength").setText(formatText(g_getStrById(kEnemyStrength), strength) + "%");
        widget<Label>("Text_my_power").setText("0");
        widget<Label>("Text_relic_bonus").setText(formatText(g_getStrById(kRelicBonus), 0));
        for (int slot = 1; slot <= 2 * kSlots; ++slot) widget(fmt::format("Panel_slot_{}", slot)).setVisible(false);

        send(msg::MSGID_PLANEWAR_HIREHEROLIST_REQ,
             [self = whileOpen(*this)](const planewar::MSG_PLANEWAR_HIREHEROLIST_RESP& reply) {
                 if (self && succeeded(reply)) self->updateDraw();
             });
        send(msg::MSGID_PLANEWAR_RELICSLIST_REQ,
             [self = whileOpen(*this)](const planewar::MSG_PLANEWAR_RELICSLIST_RESP& reply) {
                 if (self && succeeded(reply)) self->drawRelics({reply.relicsid().begin(), reply.relicsid().end()});
             });
    }

    bool isCave() const { return m_cell->gtype == CellKind::Cave; }

    int challengerStrength() const {
        const auto row = g_tab<TAB_ConquerChallenger>(m_cell->configid);
        return row ? row->Coefficient / kStrengthScale : 0;
    }

    std::string enemyName() const {
        if (!isCave()) return m_cell->rival.name();
        const planewar::RivalInfo guardian = caveGuardian(*m_cell);
        if (guardian.heros_size() == 0) return {};
        const auto monster = g_tab<TAB_Monster>(static_cast<int>(guardian.heros(0).configid()));
        return monster ? std::string(monster->s_Name) : std::string();
    }

    void updateDraw() {
        drawRewards();
        g_setPlayerIcon(widget<Image>("Image_my_head"), g_player.configid, g_player.head_frame);
        int64_t power = 0;
        const Lineup lineup = g_player.lineupOf(lineup::PLANEWAR);
        for (int slot = 1; slot <= kSlots; ++slot) {
            const InvasionHero* hero = PlanewarCache::getHeroInfo(lineup.heroid[static_cast<size_t>(slot - 1)]);
            Widget& place = widget(fmt::format("Panel_slot_{}", slot));
            place.setVisible(hero && hero->hp() > 0);
            if (!hero || hero->hp() <= 0) continue;
            ItemIcon& icon = showIcon(place.get("Panel_icon"), iconOf(hero->hero));
            icon.setMark(ItemIcon::Mark::Leased, hero->lease);
            place.get<ProgressBar>("LoadingBar_hp").setProgress(hero->hp(), hero->maxHp());
            addTouchEventListenerWithType(place.get<Widget>("Panel_icon"), [record = hero->hero] {
                g_openDlgWithName(route::UISpaceHeroMessage, {.heroData = std::make_shared<const hero::Hero>(record)});
            });
            power = saturatingAdd(power, hero->hero.fight());
        }
        widget<Label>("Text_my_power").setText(formatNumber(static_cast<double>(power)));
        drawEnemy();
    }

    void drawRewards() {
        int drop = 0;
        if (isCave()) {
            if (const auto row = g_tab<TAB_ConquerCave>(m_cell->configid)) drop = row->Dropid;
        } else if (const auto row = g_tab<TAB_ConquerChallenger>(m_cell->configid)) {
            drop = row->Dropid;
        }
        showItemRow(widget("ListView_reward"), g_getRewardByDropId(drop, DropAmount::Least), {.centered = false});
    }

    void drawEnemy() {
        const planewar::RivalInfo rival = isCave() ? caveGuardian(*m_cell) : m_cell->rival;
        if (isCave()) {
            if (rival.heros_size() > 0) {
                if (const auto monster = g_tab<TAB_Monster>(static_cast<int>(rival.heros(0).configid())))
                    widget<Image>("Image_enemy_head").setPicture(heroHeadPath(monster->Icon));
            }
        } else {
            g_setPlayerIcon(widget<Image>("Image_enemy_head"), rival.headid(), rival.headframe());
        }
        widget<Label>("Text_enemy_power").setText(formatNumber(static_cast<double>(rival.power())));
        for (const planewar::RivalHero& hero : rival.heros()) {
            const int slot = static_cast<int>(hero.position());
            if (slot < 1 || slot > kSlots) continue;
            Widget& place = widget(fmt::format("Panel_slot_{}", slot + kEnemySlotOffset));
            place.setVisible(true);
            const int64_t life = hero.value_size() > 1 ? hero.value(1) : 0;
            const int64_t most = hero.value_size() > 2 ? hero.value(2) : 0;
            ItemIcon& icon = showIcon(place.get("Panel_icon"), {.configid = static_cast<int>(hero.configid()),
                                                                .star = static_cast<int>(hero.star()),
                                                                .lv = static_cast<int>(hero.lv()),
                                                                .monster = isCave()});
            icon.setMark(ItemIcon::Mark::Dead, !isCave() && life <= 0);
            place.get<ProgressBar>("LoadingBar_hp").setProgress(std::max<int64_t>(life, 0), most);
        }
    }

    void drawRelics(const std::vector<int>& relics) {
        const RelicTally tally = tallyRelics(relics);
        for (int quality = 0; quality < 3; ++quality)
            widget<Label>(fmt::format("Text_relic_{}", quality + 1)).setText(std::to_string(tally.counts[quality]));
        widget<Label>("Text_relic_bonus").setText(formatText(g_getStrById(kRelicBonus), tally.power));
    }

    void challenge() {
        const Lineup lineup = g_player.lineupOf(lineup::PLANEWAR);
        const std::vector<uint64_t> slots(lineup.heroid.begin(), lineup.heroid.end());
        switch (checkInvasionFight(slots, PlanewarCache::heroData())) {
            case FightCheck::NoneAlive: return g_showTipsById(kNoneAlive);
            case FightCheck::AskFirst:
                g_openDlgWithName(route::UISureAgain, {.text = std::string(g_getStrById(kFewerThanFive)),
                                                       .onOk = [self = whileOpen(*this)] {
                                                           if (self) self->challengeNow();
                                                       }});
                return;
            case FightCheck::Go: return challengeNow();
        }
    }

    void challengeNow() {
        sendCellAction(m_cell->location);
        close();
    }

    void goToFight() {
        openInvasionLineup(m_cell->location, m_cell->gtype);
        close();
    }

    /// Shared with the cache: grid updates reach it where it stands.
    std::shared_ptr<InvasionCell> m_cell;
};

const RegisterScreen<UIChampionFight> registration;

}  // namespace
}  // namespace tarn
