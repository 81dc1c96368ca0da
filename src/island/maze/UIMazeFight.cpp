// Before a boss fight: the hero who fights and the boss, each with the health that the maze last reported, the other
// heroes to switch to, and from a layer on the choice to skip playback. Skipping, the popup stays after a fight that
// settled nothing, so that the player fights again.
#include "data/Texts.h"
#include "data/tables/HeroTables.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Progress.h"
#include "island/maze/MazeBattle.h"
#include "island/maze/MazeCache.h"
#include "island/maze/MazeRules.h"
#include "net/NetWorkManager.h"
#include "screens/Navigation.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/Wiring.h"
#include "screens/routes/island.h"
#include "widgets/icons/IconSlots.h"
#include "widgets/icons/ItemIcon.h"

namespace tarn {
namespace {
constexpr TextId kHeroFallen{1653};
constexpr TextId kFight{9209};

IconSpec iconOf(const MazeHero& hero) {
    return {.configid = hero.configid, .star = hero.star, .lv = hero.lv, .heroId = hero.id};
}

// Control runs in a loop while playback is skipped: fight sends the boss's number, fought judges
// the reply, and an unsettled fight selects the hero again and leaves the popup open. What is
// drawn comes from MazeCache, so a choice shows only once the cache has changed, not at the touch.
class UIMazeFight final : public Screen<route::UIMazeFight> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_fight", [this] { fight(); }, {.text = kFight});
        const MazeData& maze = MazeCache::maze();
        auto& box = widget<CheckBox>("CheckBox_jump");
        const bool offered = offersFightSkip(maze.maxlayer, maze.curlayer);
        box.setVisible(offered);
        widget("Text_jump").setVisible(offered);
        box.setChecked(offered && mazeSkipsPlayback());
        // The setting follows the box even when the box is hidden. On a layer that doesn't offer
        // the skip the box is unchecked, so a setting left on from elsewhere is turned off here
        // and fought closes the popup for the playback.
        setMazeSkipsPlayback(box.isChecked());
        box.setToggleHandler([](bool checked) { setMazeSkipsPlayback(checked); });

        // Boss numbers count from 1 and bossData from 0, so boss 3 is read at index 2.
        const auto monster = g_tab<TAB_Monster>(args().bossData.at(args().bossId - 1));
        showIcon(widget("Panel_hero_enemy").get("Panel_hero"), iconOfMonster(monster->id));
        widget<Label>("Text_enemy_name").setText(monster->s_Name);
        // Between skipped fights the maze comes again: both sides show its health as it now stands.
        redrawOn<MazeCache>(&UIMazeFight::drawFight);
    }

    void drawFight() {
        const MazeData& maze = MazeCache::maze();
        // The selected id may match no hero in the list. The slot is then cleared and health and
        // power are drawn as 0, rather than left from an earlier draw.
        const MazeHero* fighter = maze.hero(maze.selecthero);
        Widget& mine = widget("Panel_hero_my");
        if (fighter) {
            showIcon(mine.get("Panel_hero"), iconOf(*fighter));
        } else {
            clearIcon(mine.get("Panel_hero"));
        }
        // Health is held in hundredths of a percent: 7350 fills the bar to 73.5. Dividing by 100.0
        // and not 100 keeps the fraction.
        mine.get<Progress>("LoadingBar_hp").setPercent(fighter ? fighter->health() / 100.0 : 0);
        widget<Label>("Text_power").setText(fighter ? fighter->power : 0);
        const MazeBoss* boss = maze.boss(args().bossId);
        widget("Panel_hero_enemy").get<Progress>("LoadingBar_hp").setPercent(boss ? boss->curhp / 100.0 : 0);

        auto& list = widget<ListView>("ListView_all_hero");
        list.removeAllItems();
        for (const MazeHero& hero : maze.herolist) {
            Widget& entry = list.addClone(widget("Panel_hero_show"));
            entry.setVisible(true);
            ItemIcon& icon = showIcon(entry.get("Panel_hero"), iconOf(hero));
            icon.setSelect(hero.id == maze.selecthero);
            icon.setMark(ItemIcon::Mark::Dead, hero.fallen());
            entry.get<Progress>("LoadingBar_hp").setPercent(hero.health() / 100.0);
            // The row keeps the id, not a reference to the hero, which could dangle once the
            // cached list is replaced; choose looks the hero up afresh.
            addTouchEventListenerWithType(entry, [this, id = hero.id] { choose(id); });
        }
    }

    void choose(uint64_t id) {
        const MazeHero* hero = MazeCache::maze().hero(id);
        if (!hero) return;
        if (hero->fallen()) return g_showTipsById(kHeroFallen);
        // Counted before the server answers, so a choice counts even if it is refused. The count
        // goes into the test that ends a run of skipped fights.
        ++m_fights;
        m_chosen = id;
        select(id);
    }

    // Static, as it needs nothing of the popup: the reply updates the cache even when the popup
    // has closed meanwhile.
    static void select(uint64_t id) {
        maze::MSG_MAZE_SELECEHERO_REQ request;
        request.set_id(id);
        send(request, [](const maze::MSG_MAZE_SELECEHERO_RESP& reply) {
            // The id the server confirms is stored, not the one asked for; until then the earlier
            // hero stays marked.
            if (succeeded(reply)) MazeCache::setSelectedHero(reply.id());
        });
    }

    void fight() {
        maze::MSG_MAZE_SELECTPOS_REQ request;
        request.set_openpos(args().pos);
        request.set_val(args().bossId);
        sendOnce(request, [self = whileOpen(*this)](const maze::MSG_MAZE_SELECTPOS_RESP& reply) {
            if (self && succeeded(reply)) self->fought(reply);
        });
    }

    void fought(const maze::MSG_MAZE_SELECTPOS_RESP& reply) {
        if (!mazeSkipsPlayback()) return close();  // the maze plays the battle
        const auto& fighters = reply.data().atk().warrior();
        // Only the first warrior on the attacking side is looked at; an empty side counts as no
        // health left.
        const int64_t healthLeft = fighters.empty() ? 0 : fighters[0].curr_hp();
        if (skippedFightsEnd(reply.data().returncode() == 1, healthLeft, m_fights)) {
            // The maze is asked for again before closing, because a skipped fight has no playback
            // to follow it. The answer isn't waited for here.
            NetWorkManager::sendMsg(msg::MSGID_MAZE_OPEN_REQ);
            return close();
        }
        ++m_fights;
        // With no hero touched here m_chosen is still 0, and the one the maze already has selected
        // is sent again.
        select(m_chosen ? m_chosen : MazeCache::maze().selecthero);
    }

    int m_fights = 0;       ///< heroes chosen here and fights that settled nothing
    uint64_t m_chosen = 0;  ///< the hero last chosen here
};

const RegisterScreen<UIMazeFight> registration;

}  // namespace
}  // namespace tarn
