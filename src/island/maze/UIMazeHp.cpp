// Spends one of the maze's consumables: a healing potion on a hero (type 1), or an exorcism on a boss (type 2), bought
// first when none is held. The server applies it; the maze comes again after.
#include "base/Format.h"
#include "data/Texts.h"
#include "data/Tunables.h"
#include "data/tables/HeroTables.h"
#include "data/tables/MazeTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Progress.h"
#include "island/maze/MazeCache.h"
#include "island/maze/MazeRules.h"
#include "proto/maze.pb.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/Wiring.h"
#include "screens/routes/island.h"
#include "widgets/icons/IconSlots.h"
#include "widgets/icons/ItemIcon.h"

namespace tarn {
namespace {
// Any other type is handled as an exorcism, since the code tests only for this one.
constexpr int kHealing = 1;
// In hundredths of a percent, like a hero's health: the bar divides by 100.0, so 10000 stands at
// 100.
constexpr int64_t kFullHealth = 10000;

constexpr TextId kUsesLeft{1339};
constexpr TextId kExorcismsHeld{1340};
constexpr TextId kPotionsHeld{1341};
constexpr TextId kExorcismDoes{1343};
constexpr TextId kPotionDoes{1344};
constexpr TextId kUsed{1457};
constexpr TextId kChooseBoss{1460};
constexpr TextId kHealthFull{1463};
constexpr TextId kNoUsesLeft{1465};
constexpr TextId kNoPotion{1483};
constexpr TextId kHeroFallen{1774};
constexpr TextId kPotionName{1651};
constexpr TextId kExorcismName{1652};
constexpr TextId kUse{9212};

// The type in the arguments splits the popup in two: heroes are listed and m_hero is the target,
// or bosses are listed and m_boss is. A touch only moves the mark; use runs the checks and sends.
// An exorcism may take two requests, the purchase and then the use, the second sent from the reply
// to the first.
class UIMazeHp final : public Screen<route::UIMazeHp> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_close", [this] { close(); });
        addTouchEventListenerWithType("Button_use", [this] { use(); }, {.text = kUse});
        widget<ListView>("ListView_hero").setCentredWhenShort(true);
        const MazeData& maze = MazeCache::maze();
        const bool healing = args().type == kHealing;
        widget<Image>("Image_useitem").setPicture(fmt::format("res/icon/UIMaze/maze_event_{}.png", healing ? 5 : 6));
        widget<Label>("Text_item_name").setText(g_getStrById(healing ? kPotionName : kExorcismName));
        widget<Label>("Text_result").setText(g_getStrById(healing ? kPotionDoes : kExorcismDoes));
        widget<Label>("Text_residue").setText(formatText(g_getStrById(kUsesLeft), usesLeft()));
        widget<Label>("Text_surplus")
            .setText(healing ? formatText(g_getStrById(kPotionsHeld), maze.counters.hppotion)
                             : formatText(g_getStrById(kExorcismsHeld), maze.counters.exorcism));
        // The price shows only for an exorcism with none held. Potions aren't bought here: use
        // turns the player away when there are none.
        const bool buys = !healing && maze.counters.exorcism <= 0;
        widget("Image_cost").setVisible(buys);
        if (buys) widget<Label>("Text_cost").setText(tunable(Tunable::MazePurificationDiamonds));
        if (healing) {
            // The maze's selected hero is the first target, but only if the list still holds that
            // id. Otherwise 0 marks no hero, and use does nothing until one is touched.
            m_hero = maze.hero(maze.selecthero) ? maze.selecthero : 0;
            drawHeroes();
        } else {
            drawBosses();
        }
    }

    // The limit less what the maze has counted as used: a limit of 5 with 2 used leaves 3. A
    // lowered limit could take it below zero, so callers test for 0 or less.
    int64_t usesLeft() const {
        const MazeCounters& counters = MazeCache::maze().counters;
        return args().type == kHealing ? tunable(Tunable::MazeHealingUses) - counters.usehppotion
                                       : tunable(Tunable::MazePurificationUses) - counters.useexorcism;
    }

    void drawHeroes() {
        auto& list = widget<ListView>("ListView_hero");
        list.removeAllItems();
        for (const MazeHero& hero : MazeCache::maze().herolist) {
            Widget& cell = list.addClone(widget("Panel_hero_show"));
            cell.setVisible(true);
            ItemIcon& icon = showIcon(cell.get("Panel_hero"),
                                      {.configid = hero.configid, .star = hero.star, .lv = hero.lv, .heroId = hero.id});
            icon.setSelect(hero.id == m_hero);
            icon.setMark(ItemIcon::Mark::Dead, hero.fallen());
            cell.get<Progress>("LoadingBar_hp").setPercent(hero.health() / 100.0);
            addTouchEventListenerWithType(cell, [this, id = hero.id] {
                // Looked up again at the touch, since the maze may have changed after the row was
                // drawn: the hero may be gone or have fallen.
                const MazeHero* touched = MazeCache::maze().hero(id);
                if (!touched) return;
                if (touched->fallen()) return g_showTipsById(kHeroFallen);
                m_hero = id;
                // Kept as the last step, because redrawing removes the very row whose touch is
                // being handled.
                drawHeroes();
            });
        }
    }

    void drawBosses() {
        auto& list = widget<ListView>("ListView_hero");
        list.removeAllItems();
        const MazeData& maze = MazeCache::maze();
        const auto layer = g_tab<TAB_LabyrinthMap>(maze.curlayer);
        // Bosses keep their own numbers and aren't counted anew by row: if 1, 3 and 5 are listed,
        // the second row stands for boss 3, and 3 is what picks its monster and is sent to the
        // server.
        for (const int boss : livingBosses(maze.openpos)) {
            Widget& cell = list.addClone(widget("Panel_monster"));
            cell.setName(fmt::format("Panel_monster_{}", boss));
            cell.setVisible(true);
            // Framed with its level and stars, as the boss's own challenge shows it.
            const auto monster = g_tab<TAB_Monster>(layer->u_Monster.nth(boss));
            showIcon(cell.get("Panel_head"), iconOfMonster(monster->id)).setSelect(boss == m_boss);
            addTouchEventListenerWithType(cell, [this, boss] {
                m_boss = boss;
                drawBosses();
            });
        }
    }

    void use() {
        const MazeData& maze = MazeCache::maze();
        if (args().type == kHealing) {
            // Stock comes first, then uses, then the hero and his health. Each refusal returns
            // before anything is sent, so no potion is spent and the popup stays open.
            if (maze.counters.hppotion < 1) return g_showTipsById(kNoPotion);
            if (usesLeft() <= 0) return g_showTipsById(kNoUsesLeft);
            const MazeHero* hero = maze.hero(m_hero);
            if (!hero) return;  // the maze has no fighter to heal first; another one is chosen by a touch
            // Only a full bar is refused: at 9999 the potion is still sent, at 10000 it isn't.
            if (hero->health() >= kFullHealth) return g_showTipsById(kHealthFull);
            maze::MSG_MAZE_USEHPPOTION_REQ request;
            request.add_id(m_hero);
            return sendOnce(request, [self = whileOpen(*this)](const maze::MSG_MAZE_USEHPPOTION_RESP& reply) {
                if (!succeeded(reply)) return;
                g_showTipsById(kUsed, {g_getStrById(kPotionName)});
                if (self) self->close();
            });
        }
        // Uses and target are both checked ahead of the purchase, so that nobody pays for an
        // exorcism that has no use left or no boss to go to.
        if (usesLeft() <= 0) return g_showTipsById(kNoUsesLeft);
        if (m_boss == 0) return g_showTipsById(kChooseBoss);
        if (maze.counters.exorcism > 0) return exorcise();
        maze::MSG_MAZE_BUYPOISON_REQ purchase;
        purchase.set_count(1);
        sendOnce(purchase, [self = whileOpen(*this)](const maze::MSG_MAZE_BUYPOISON_RESP& reply) {
            if (!succeeded(reply)) return;
            // Counted at once: should the use that follows fail, the next press only uses what was paid for.
            MazeCache::countBoughtExorcism();
            // If the popup was closed before the purchase came through, the exorcism is not used;
            // it stays counted as held for the next time.
            if (self) self->exorcise();
        });
    }

    void exorcise() {
        maze::MSG_MAZE_USEEXORCISM_REQ request;
        // The target is read when this request is built. After a purchase that is on its reply, so
        // a boss touched in between becomes the target. It can't be 0 here: use has checked it,
        // and touches only set listed bosses.
        request.add_bossindex(m_boss);
        sendOnce(request, [self = whileOpen(*this)](const maze::MSG_MAZE_USEEXORCISM_RESP& reply) {
            if (!succeeded(reply)) return;
            g_showTipsById(kUsed, {g_getStrById(kExorcismName)});
            if (self) self->close();
        });
    }

    uint64_t m_hero = 0;  ///< the potion's target
    int m_boss = 0;       ///< the exorcism's, 1 to 5; 0 for none yet
};

const RegisterScreen<UIMazeHp> registration;

}  // namespace
}  // namespace tarn
