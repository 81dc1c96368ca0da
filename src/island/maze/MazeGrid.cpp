/*
 * Turns the model into 25 drawn cells and collects the ones that need no touch. draw() compares
 * each cell's fresh state with the one last drawn, and build() replaces the content of those that
 * differ. Cells that collect themselves go into m_waiting; after a delay collectWaiting() checks
 * them against the model again, and collect() empties each on the screen, notes it in m_collecting
 * and sends its request. The reply updates MazeCache and says what was gained, or marks the cell
 * to be built again.
 */
#include "island/maze/MazeGrid.h"

#include "base/Format.h"
#include "data/Texts.h"
#include "data/tables/HeroTables.h"
#include "data/tables/ItemTables.h"
#include "data/tables/MazeTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Progress.h"
#include "screens/Toasts.h"
#include "screens/Wiring.h"
#include "screens/effects/GameEffect.h"

namespace tarn {
namespace {
constexpr float kCollectDelay = 1.5f;
constexpr float kBossScale = 0.3f;
constexpr int kWayDownEffect = 66;

constexpr TextId kBuffGained{1645};
constexpr TextId kItemGained{1646};
constexpr TextId kGoldGained{1647};
constexpr TextId kGained{1648};
constexpr TextId kPotionName{1651};
constexpr TextId kExorcismName{1652};
constexpr TextId kSummonName{1748};
constexpr int kGold = 8001;

std::string iconOfEvent(MazeEvent event) {
    return fmt::format("res/icon/UIMaze/maze_event_{}.png", static_cast<int>(event));
}

/// The flagstone under a cell: bare once reached and emptied (cracked one of three ways, as the layout lays them),
/// inlaid under an event, a guardian or the way down.
std::string tileOf(const MazeCellState& state, int cell) {
    switch (state.view) {
        case MazeCellView::WayDown: return "res/images/maze/maze_tile_exit.png";
        case MazeCellView::LockedBoss:
        case MazeCellView::Boss: return "res/images/maze/maze_tile_enemy.png";
        case MazeCellView::AutoEvent:
        case MazeCellView::Event:
            // An event cell without a picture gets the plain stone below.
            if (state.showsIcon) return "res/images/maze/maze_tile_event.png";
            break;
        case MazeCellView::Nothing:
        case MazeCellView::Covered: break;
    }
    // Each row starts on the same stone, because five cells and the row's own one make six, a
    // multiple of three: cell 1 gives 1 % 3 + 1 = 2, cell 6 gives (6 + 1) % 3 + 1 = 2, and a row
    // reads 2, 3, 1, 2, 3.
    return fmt::format("res/images/maze/maze_tile_{}.png", (cell + (cell - 1) / 5) % 3 + 1);
}

void playLooping(Node& holder, int effect) {
    holder.removeAllChildren();
    GameEffect::createEffect(EffectKind::uieffect, effect, {.animation = "animation", .loop = Loop::Forever})
        .addTo(holder, {holder.size().width / 2, holder.size().height / 2});
}

/// What a collected cell gave, beyond the awards of the reply.
void toastCollected(const MazeCellState& state, const MazeData& maze) {
    switch (state.event) {
        case MazeEvent::Buff: {
            // The value of this one buff, not the total with earlier repeats that the buff panel
            // shows.
            const int64_t value = g_tab<TAB_LabyrinthBuff>(state.parm)->u_Attribute.value;
            return g_showTipsById(kBuffGained, {mazeBuffText(state.parm, value)});
        }
        case MazeEvent::HealPotion: return g_showTipsById(kGained, {g_getStrById(kPotionName)});
        case MazeEvent::Poison: return g_showTipsById(kGained, {g_getStrById(kExorcismName)});
        case MazeEvent::MerchantSummon: return g_showTipsById(kGained, {g_getStrById(kSummonName)});
        default: (void)maze; return;
    }
}

void toastAwards(const maze::MSG_MAZE_AUTOSELECTPOS_RESP& reply) {
    for (const item::Award& award : reply.award()) {
        if (award.configid() == kGold) {
            g_showTipsById(kGoldGained, {award.count()});
        } else {
            g_showTipsById(kItemGained, {g_tab<TAB_Item>(static_cast<int>(award.configid()))->s_Name, award.count()});
        }
    }
}
}  // namespace

MazeGrid::MazeGrid(UIBase& host, OnTouch onTouch)
    : ScreenPart(host), m_onTouch(std::move(onTouch)), m_model(host.widget("Panel_pos")) {}

void MazeGrid::draw() {
    const MazeData& maze = MazeCache::maze();
    // Cell numbers recur on each layer, so what was drawn, waiting or collecting for the old one
    // must not count for the new. The emptied m_drawn has `built` unset, which makes each cell
    // differ and be built.
    if (maze.mould != m_mould || maze.curlayer != m_layer) {
        m_drawn = {};
        m_waiting.clear();
        m_collecting.clear();
        m_mould = maze.mould;
        m_layer = maze.curlayer;
    }
    for (int cell = 1; cell <= kMazeCells; ++cell) {
        Drawn drawn{.state = mazeCellState(maze, cell), .built = true};
        if (drawn.state.view == MazeCellView::Boss) {
            const MazeBoss* boss = maze.boss(*drawn.state.boss);
            drawn.bossHealth = boss ? boss->curhp : 0;  // a boss that the reply left out shows no health
        }
        // A cell already sent is left out, or a redraw before the reply would send it twice.
        if (drawn.state.collects && !m_collecting.contains(cell)) m_waiting.insert(cell);
        if (m_drawn[cell - 1] == drawn) continue;
        build(cell, drawn);
        m_drawn[cell - 1] = drawn;
    }
    // Redraws within the delay schedule further passes; the first to run takes the whole set, and
    // a later one finds it empty or holding cells added since.
    if (!m_waiting.empty()) host().after(kCollectDelay, [this] { collectWaiting(); });
}

void MazeGrid::build(int cell, const Drawn& drawn) {
    const MazeCellState& state = drawn.state;
    host().widget<Image>(fmt::format("Image_tile_{}", cell)).setPicture(tileOf(state, cell));
    Node& holder = host().widget(fmt::format("Panel_box_{}", cell));
    holder.removeAllChildren();
    Widget& copy = clone(*m_model);
    copy.setName("Panel_pos");
    copy.setVisible(true);
    holder.addChild(copy);
    copy.setAnchor(kAnchorCenter);
    copy.setPosition(holder.size().center());
    copy.get("Image_type").setVisible(state.showsIcon);
    copy.get("Panel_monster_hp").setVisible(state.view == MazeCellView::Boss);
    const Handle<Widget> fog = host().find<Widget>(fmt::format("Image_box_{}", cell));
    if (fog) {
        fog->setVisible(state.view == MazeCellView::Covered);
        // The listeners hold the cell number and read m_drawn at the touch, as draw() and
        // collect() store the new state after build() returns.
        addTouchEventListenerWithType(*fog, [this, cell] { m_onTouch(cell, m_drawn[cell - 1].state); });
    }
    switch (state.view) {
        case MazeCellView::Nothing:
        // Hidden whole, so a covered cell takes its touch through the fog image instead.
        case MazeCellView::Covered: copy.setVisible(false); break;
        case MazeCellView::WayDown: playLooping(copy.get("Panel_effect"), kWayDownEffect); break;
        case MazeCellView::LockedBoss: copy.get<Image>("Image_type").setPicture(iconOfEvent(MazeEvent::Boss)); break;
        case MazeCellView::Boss: {
            // Health is per 10000 and the bar takes a percentage: 7550 shows as 75.5.
            copy.get<Progress>("LoadingBar_hp_monster").setPercent(drawn.bossHealth / 100.0);
            const auto layer = g_tab<TAB_LabyrinthMap>(MazeCache::maze().curlayer);
            const auto monster = g_tab<TAB_Monster>(layer->u_Monster.nth(*state.boss));
            Node& figureHolder = copy.get("Panel_hero");
            GameEffect& figure =
                GameEffect::createEffect(EffectKind::sbody, monster->RoleShapesID,
                                         {.animation = "holdon", .loop = Loop::Forever, .isRemove = false});
            figure.setScale(kBossScale);
            figure.addTo(figureHolder, {figureHolder.size().width / 2, 0});
            break;
        }
        case MazeCellView::AutoEvent:
        case MazeCellView::Event: {
            if (state.showsIcon) copy.get<Image>("Image_type").setPicture(iconOfEvent(state.event));
            const int effect = mazeCell(MazeCache::maze().mould, cell)->Effect;
            // A table value of 0 or less means no effect.
            if (effect > 0) playLooping(copy.get("Panel_effect"), effect);
            break;
        }
    }
    addTouchEventListenerWithType(copy.get<Widget>("Panel_respond"),
                                  [this, cell] { m_onTouch(cell, m_drawn[cell - 1].state); });
}

void MazeGrid::collectWaiting() {
    // The set is emptied before the loop, and the fresh check below drops cells that the model has
    // changed since they were queued.
    const std::set<int> waiting = std::exchange(m_waiting, {});
    const MazeData& maze = MazeCache::maze();
    for (const int cell : waiting) {
        const MazeCellState state = mazeCellState(maze, cell);
        if (state.collects && !m_collecting.contains(cell)) collect(cell, state);
    }
}

// Sends one request for one cell, so that a refusal concerns that cell alone. `state` is copied
// into the reply handler because the caller's object is gone by then.
void MazeGrid::collect(int cell, const MazeCellState& state) {
    // Drawn empty at once; what it gave is said once the server has granted it.
    Drawn collected{.state = {.view = MazeCellView::Nothing}, .built = true};
    build(cell, collected);
    m_drawn[cell - 1] = collected;
    m_collecting.insert(cell);
    maze::MSG_MAZE_AUTOSELECTPOS_REQ request;
    request.add_openpos(cell);
    const auto settled = [self = whileOpen(*this), cell, layer = m_layer] {
        // A late reply from a layer since left must not release the same cell number on the
        // present one.
        if (self && self->m_layer == layer) self->m_collecting.erase(cell);
    };
    send(
        request,
        [self = whileOpen(*this), cell, state, settled](const maze::MSG_MAZE_AUTOSELECTPOS_RESP& reply) {
            // Released whether granted or refused, so that the next draw() can queue a refused
            // cell again. A second call finds nothing to erase and does nothing.
            settled();
            if (!succeeded(reply)) {
                if (self) self->m_drawn[cell - 1].built = false;  // drawn as it stands at the next draw
                return;
            }
            // These run even when the grid has closed, as the model and the toasts do not depend
            // on it.
            MazeCache::takeCollected(reply);
            toastAwards(reply);
            toastCollected(state, MazeCache::maze());
        },
        settled);
}

}  // namespace tarn
