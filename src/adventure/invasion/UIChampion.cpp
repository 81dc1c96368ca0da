// The otherworld invasion's grid map: the layer's 19 cells along a road from the bottom to the top, the player on the
// occupied one, the exit above the last, the reset time and the two counters. A touched cell opens its screen; every
// action comes back as a selection reply, whose battle the map plays, and as a grid update, which it draws.
#include "adventure/invasion/InvasionMode.h"
#include "adventure/invasion/InvasionRules.h"
#include "base/Format.h"
#include "base/Log.h"
#include "battle/Battles.h"
#include "cache/PlayerRecord.h"
#include "cache/ServerClock.h"
#include "data/Texts.h"
#include "data/rules/Items.h"
#include "data/tables/HeroTables.h"
#include "data/tables/InvasionTables.h"
#include "data/tables/ItemTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "net/NetWorkManager.h"
#include "platform/FileSystem.h"
#include "proto/lineup.pb.h"
#include "proto/player.pb.h"
#include "screens/Navigation.h"
#include "screens/Screen.h"
#include "screens/Wiring.h"
#include "screens/effects/GameEffect.h"
#include "screens/routes/activities.h"
#include "screens/routes/adventure.h"
#include "screens/routes/widgets.h"
#include "screens/text/Amounts.h"
#include "widgets/Rewards.h"

namespace tarn {
namespace {
constexpr TextId kLayerTitle{4761};  // 360 is the item tooltip's owned label
constexpr TextId kHireName{1120};
constexpr TextId kPoolName{1121};
constexpr TextId kRevivalName{1122};
constexpr TextId kShopName{1124};
constexpr TextId kHolyRelic{1579};
constexpr TextId kRelic{1580};
constexpr TextId kReviveCaption{5020};
constexpr TextId kHeroesCaption{5021};
constexpr TextId kBagCaption{5022};
constexpr TextId kShopCaption{5023};
constexpr RuleId kInvasionRules{19};
constexpr int kGold = 8001;
constexpr int kBadges = 8010;
constexpr int kInvasionShops = 3;
constexpr int kLastCell = PlanewarCache::kCells;
constexpr float kAvatarScale = 0.3f;
constexpr float kBattleDelay = 0.8f;
constexpr float kRelicLookDelay = 0.8f;

constexpr int kChestEffect = 69;
constexpr int kGroundEffect = 70;
constexpr int kPortalEffect = 71;
constexpr int kSelectableEffect = 72;
constexpr int kHolyRelicEffect = 73;
constexpr int kBurstEffect = 74;
constexpr int kPoolEffect = 75;
constexpr int kRevivalEffect = 76;
constexpr int kRelicEffect = 77;

std::string latticePicture(const Lattice& lattice) {
    return fmt::format("res/icon/UIChampion/champion_{}_{}.png", lattice.shape, lattice.shade);
}

/// The number of the kind's icon, which rivals and caves take from their row.
std::optional<int> kindIcon(const InvasionCell& cell, bool selectable) {
    const auto row = g_tab<TAB_ConquerRegister>(cell.configid);
    switch (cell.gtype) {
        case CellKind::Empty: return std::nullopt;
        case CellKind::Rival:
        case CellKind::Cave: return row ? std::optional<int>(row->Icon) : std::nullopt;
        case CellKind::Hire: return 3;
        case CellKind::Pool: return 7;
        case CellKind::Revival: return 5;
        case CellKind::Relics: return selectable ? std::nullopt : std::optional<int>(1);
        case CellKind::Shop: return 6;
    }
    return std::nullopt;
}

bool isHolyRelic(const InvasionCell& cell) {
    const auto row = g_tab<TAB_ConquerRegister>(cell.configid);
    return row && row->Icon == 1;
}

void loop(Node& holder, int effect) {
    GameEffect::createEffect(EffectKind::uieffect, effect, {.loop = Loop::Forever, .isRemove = false}).centerIn(holder);
}

class UIChampion final : public Screen<route::UIChampion> {
    void onInit() override {
        createNode();
        m_cellModel = widget("Panel_cell");
        addTouchEventListenerWithType("Button_back", [this] { close(); });
        addTouchEventListenerWithType("Button_rule",
                                      [] { g_openDlgWithName(route::UIRule, {.rule = kInvasionRules}); });
        addTouchEventListenerWithType("Button_revive", [] { g_openDlgWithName(route::UIChampionRevive); },
                                      {.text = kReviveCaption});
        addTouchEventListenerWithType("Button_heroes", [] { g_openDlgWithName(route::UIChampionSpriteBag); },
                                      {.text = kHeroesCaption});
        addTouchEventListenerWithType("Button_bag", [] { g_openDlgWithName(route::UIChampionBag); },
                                      {.text = kBagCaption});
        addTouchEventListenerWithType(
            "Button_shop",
            [] { g_openDlgWithName(route::UIShopCentre, {.page = kInvasionShops, .subPage = 1}, Layer::_view); },
            {.text = kShopCaption});
        addTouchEventListenerWithType("Panel_exit", [this] { touchExit(); });
        loop(widget("Panel_ground"), kGroundEffect);
        widget<Image>("Image_item1").setPicture(itemIconPath(*g_tab<TAB_Item>(kGold)));
        widget<Image>("Image_item2").setPicture(itemIconPath(*g_tab<TAB_Item>(kBadges)));
        redrawOn<PlanewarCache>(&UIChampion::drawHeader);
        drawExit();
        NetWorkManager::sendMsg(msg::MSGID_PLANEWAR_OPEN_REQ);
        // The hub's entry has just been released: its dot may go.
        showReddot(0);
    }

    void onMessage(const Inbound& message) override {
        if (message.success<planewar::MSG_PLANEWAR_OPEN_RESP>()) return fullDraw();
        if (const auto* update = message.success<planewar::MSG_PLANEWAR_UPDATE_GRID_RESP>()) {
            for (const planewar::Grid& grid : update->grid()) {
                const int location = static_cast<int>(grid.location());
                if (location >= 1 && location <= kLastCell && !m_views.empty()) drawCell(location, true);
            }
            return;
        }
        if (message.success<planewar::MSG_PLANEWAR_NEXTLAYER_RESP>())
            return NetWorkManager::sendMsg(msg::MSGID_PLANEWAR_OPEN_REQ);
        if (const auto* acted = message.success<planewar::MSG_PLANEWAR_SELETE_RESP>()) return startBattle(*acted);
        if (message.success<player::MSG_PLAYER_CHANGE_APPEARANCE_RESP>() && !m_views.empty()) fullDraw();
    }

    void fullDraw() {
        m_views.clear();
        for (int location = 1; location <= kLastCell; ++location) {
            Widget& slot = widget(fmt::format("Panel_lattice{}", location));
            slot.removeAllChildren();
            Widget& view = clone(*m_cellModel);
            view.setVisible(true);
            slot.addChild(view);
            view.setPosition({});
            addTouchEventListenerWithType(view.get<Widget>("Panel_touch_cell"),
                                          [this, location] { touchCell(location); });
            m_views.emplace_back(view);
        }
        for (int location = 1; location <= kLastCell; ++location) drawCell(location, false);
        if (PlanewarCache::layer() == 1 && m_myPosition == 1) NetWorkManager::sendMsg(msg::MSGID_LINEUP_LIST_REQ);
    }

    void drawCell(int location, bool animated) {
        const Handle<Widget>& held = m_views[static_cast<size_t>(location - 1)];
        if (!held) return;
        Widget& view = *held;
        view.setVisible(true);
        const std::shared_ptr<InvasionCell> cell = PlanewarCache::cellAt(location);
        if (cell) drawCellState(view, *cell, location, animated);
        // Whatever was drawn, the exit follows the player standing on the last cell.
        drawExit();
    }

    void drawCellState(Widget& view, const InvasionCell& cell, int location, bool animated) {
        auto& lattice = view.get<Image>("Image_lattice");
        auto& icon = view.get<Image>("Image_kind");
        Widget& badge = view.get<Widget>("Panel_power");
        Widget& name = view.get<Widget>("Text_name");
        Widget& touch = view.get<Widget>("Panel_touch_cell");
        Widget& effect = view.get<Widget>("Panel_effect");
        view.get("Panel_avatar").removeAllChildren();
        const auto look = latticeOf(cell.status, cell.gtype);
        if (look) lattice.setPicture(latticePicture(*look));

        switch (cell.status) {
            case CellStatus::Dark:
                icon.setVisible(false);
                badge.setVisible(false);
                name.setVisible(false);
                return;
            case CellStatus::Destroyed:
                view.setVisible(false);
                if (animated) {
                    GameEffect::createEffect(EffectKind::uieffect, kBurstEffect)
                        .centerIn(widget(fmt::format("Panel_lattice{}", location)));
                }
                return;
            case CellStatus::Occupied:
                m_myPosition = location;
                badge.setVisible(false);
                name.setVisible(false);
                icon.setVisible(false);
                effect.removeAllChildren();
                touch.removeAllChildren();
                drawAvatar(view.get("Panel_avatar"));
                scrollToCell(location);
                return;
            case CellStatus::Selectable:
                icon.setVisible(true);
                drawSelectable(view, cell, animated);
                effect.removeAllChildren();
                loop(effect, kSelectableEffect);
                return;
            case CellStatus::Revealed:
                badge.setVisible(false);
                name.setVisible(false);
                icon.setVisible(false);
                icon.stopAllActions();
                if (const auto number = kindIcon(cell, false)) {
                    icon.setVisible(true);
                    icon.setPicture(fmt::format("res/icon/UIChampion/ui_champion_dark_{}.png", *number));
                }
                return;
        }
    }

    void drawSelectable(Widget& view, const InvasionCell& cell, bool animated) {
        auto& icon = view.get<Image>("Image_kind");
        Widget& badge = view.get<Widget>("Panel_power");
        auto& name = view.get<Label>("Text_name");
        Widget& touch = view.get<Widget>("Panel_touch_cell");
        if (const auto number = kindIcon(cell, true))
            icon.setPicture(fmt::format("res/icon/UIChampion/ui_champion_{}.png", *number));
        const auto named = [&](TextId text) {
            badge.setVisible(false);
            name.setVisible(true);
            name.setText(g_getStrById(text));
        };
        const auto powered = [&](int64_t power) {
            name.setVisible(false);
            badge.setVisible(true);
            badge.get<Label>("Text_power").setText(formatNumber(static_cast<double>(power)));
        };
        const auto animate = [&](int effect) {
            touch.removeAllChildren();
            loop(touch, effect);
        };
        switch (cell.gtype) {
            // Shown with the template's picture: an empty cell that can be chosen says so by its icon.
            case CellKind::Empty: break;
            case CellKind::Rival: powered(cell.rival.power()); break;
            case CellKind::Hire: named(kHireName); break;
            case CellKind::Pool:
                named(kPoolName);
                animate(kPoolEffect);
                break;
            case CellKind::Revival:
                named(kRevivalName);
                animate(kRevivalEffect);
                break;
            case CellKind::Relics: {
                const bool holy = isHolyRelic(cell);
                icon.setVisible(false);
                const auto relicLook = [&view, holy] {
                    auto& label = view.get<Label>("Text_name");
                    view.get("Panel_power").setVisible(false);
                    label.setVisible(true);
                    label.setText(g_getStrById(holy ? kHolyRelic : kRelic));
                    Widget& area = view.get<Widget>("Panel_touch_cell");
                    area.removeAllChildren();
                    loop(area, holy ? kHolyRelicEffect : kRelicEffect);
                };
                if (animated) {
                    view.after(kRelicLookDelay, relicLook);
                } else {
                    relicLook();
                }
                break;
            }
            case CellKind::Shop: named(kShopName); break;
            case CellKind::Cave: powered(caveGuardian(cell).power()); break;
        }
    }

    void drawAvatar(Node& holder) {
        if (!FileSystem::current().exists(fmt::format("res/sanim/sanim_{}.skel", g_player.modelid))) return;
        GameEffect& figure = GameEffect::createEffect(
            EffectKind::sanim, g_player.modelid, {.animation = "holdon", .loop = Loop::Forever, .isRemove = false});
        figure.setScale(kAvatarScale);
        holder.addChild(figure);
        figure.setPosition({holder.size().width / 2, 0});
    }

    /// Scrolls the road by the cell's share of it: the last cell at the top, the first near the bottom.
    void scrollToCell(int location) { widget<ScrollView>("ScrollView_road").scrollToPercent(roadPercentOf(location)); }

    /// The exit is armed exactly while the player stands on the last cell.
    void drawExit() {
        m_exitArmed = exitArmed(PlanewarCache::mapData());
        Widget& lattice = widget("Image_exit");
        Widget& holder = widget("Panel_exit_effect");
        holder.removeAllChildren();
        if (!m_exitArmed) {
            holder.setVisible(false);
            lattice.setVisible(true);
            return;
        }
        lattice.setVisible(false);
        holder.setVisible(true);
        const bool claimed = PlanewarCache::bosreward().value_or(false);
        if (!claimed) return loop(holder, kChestEffect);
        if (PlanewarCache::layer().value_or(1) < 3) return loop(holder, kPortalEffect);
        holder.setVisible(false);
    }

    void drawHeader() {
        if (const auto layer = PlanewarCache::layer())
            widget<Label>("Text_title").setText(formatText(g_getStrById(kLayerTitle), *layer));
        const int64_t left = PlanewarCache::resettime().value_or(0);
        widget<Label>("Text_reset").setText(left > 0 ? g_getTimeLoadString(g_server_time() + left) : std::string());
        widget<Label>("Text_item1").setText(g_getBigNumString(PlanewarCache::item_1()));
        widget<Label>("Text_item2").setText(g_getBigNumString(PlanewarCache::item_2()));
    }

    void touchCell(int location) {
        const std::shared_ptr<InvasionCell> cell = PlanewarCache::cellAt(location);
        if (!cell) return;
        m_lastKind = cell->gtype;
        if (cell->status != CellStatus::Selectable && cell->status != CellStatus::Revealed) return;
        const bool selectable = cell->status == CellStatus::Selectable;
        const route::ChampionCellArgs args{.position = location};
        switch (cell->gtype) {
            case CellKind::Empty: return;
            case CellKind::Rival:
            case CellKind::Cave:
                if (selectable) m_fightPosition = location;
                return void(g_openDlgWithName(route::UIChampionFight, args));
            case CellKind::Hire: return void(g_openDlgWithName(route::UIChampionHelp, args));
            case CellKind::Pool:
            case CellKind::Revival: return void(g_openDlgWithName(route::UIChampionRecover, args));
            case CellKind::Relics: return void(g_openDlgWithName(route::UIChampionSelect, args));
            case CellKind::Shop: return void(g_openDlgWithName(route::UIChampionShop, args));
        }
    }

    void touchExit() {
        const ExitTouch touch = exitTouch(m_exitArmed, PlanewarCache::layer(), PlanewarCache::bosreward(),
                                          static_cast<int64_t>(g_player.tower_process));
        switch (touch.action) {
            case ExitAction::Nothing: return;
            case ExitAction::ClaimReward: return claimExit(touch.layer);
            case ExitAction::NextLayer: return nextLayer(touch.layer);
            case ExitAction::ChooseDifficulty: return void(g_openDlgWithName(route::UIChampionDifficulty));
        }
    }

    void claimExit(int layer) {
        planewar::MSG_PLANEWAR_GETREWARD_REQ request;
        request.set_layer(static_cast<uint32_t>(layer));
        sendOnce(request, [self = whileOpen(*this)](const planewar::MSG_PLANEWAR_GETREWARD_RESP& reply) {
            if (!succeeded(reply)) return;
            if (PlanewarCache::layer().value_or(1) >= 3) g_openDlgWithName(route::UIChampionOver);
            g_openDlgWithName(route::UIReward, {toRewards(reply.award())});
            if (self && !self->m_views.empty()) self->drawCell(kLastCell, false);
        });
    }

    static void nextLayer(int layer) {
        planewar::MSG_PLANEWAR_NEXTLAYER_REQ request;
        request.set_layer(static_cast<uint32_t>(layer));
        NetWorkManager::sendMsg(request);
    }

    void startBattle(const planewar::MSG_PLANEWAR_SELETE_RESP& reply) {
        if (reply.data().round_size() == 0) return;
        BattleOutcome outcome = BattleOutcome::of(reply);
        auto mode = std::make_shared<InvasionMode>(m_fightPosition, m_lastKind);
        // Dropped with the map if it closes first.
        delayFunc([mode = std::move(mode), outcome = std::move(outcome)] { playBattle(mode, outcome); }, kBattleDelay);
    }

    Handle<Widget> m_cellModel;
    std::vector<Handle<Widget>> m_views;
    int m_myPosition = 0;
    int m_fightPosition = 0;
    CellKind m_lastKind = CellKind::Empty;
    bool m_exitArmed = false;
};

const RegisterScreen<UIChampion> registration;

}  // namespace
}  // namespace tarn
