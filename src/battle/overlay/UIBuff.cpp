/*
 * Shows a row for each placed unit of both sides and redraws those that an action changes. The
 * playing screen reaches the panel through static functions, which act only if the open panel
 * holds the very same record. showBattle builds the tracker first and then the rows, since drawing
 * a row reads the tracker. After that, updateAction advances the tracker, redraws the units it
 * returns and passes the place on to the popup, which has a tracker of its own.
 */
#include "battle/overlay/UIBuff.h"

#include "battle/overlay/UIBuffShow.h"
#include "data/tables/HeroTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "screens/DlgManager.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
const RegisterScreen<UIBuff> registration;

constexpr size_t kIconsInView = 4;

IconSpec iconOf(const Warrior& warrior) {
    return {.configid = warrior.configid,
            .star = warrior.star,
            .lv = warrior.level,
            .monster = warrior.wtype == WarriorType::Monster};
}

/// A side without a name goes by that of the battle's first hero.
std::string_view rightTitleOf(const route::BuffArgs& args) {
    const std::vector<Warrior>& attackers = args.battleData->atk.warrior;
    // With no attackers there is nobody to name the side after, and the empty name is returned; a
    // first attacker without a hero row also gives an empty title.
    if (!args.rightName.empty() || attackers.empty()) return args.rightName;
    const auto hero = g_tab<TAB_Hero>(attackers.front().configid);
    return hero ? hero->s_Name : std::string_view();
}
}  // namespace

bool UIBuff::isShowing(const BattleRecord& record) {
    const auto panel = findScreen<UIBuff>();
    // Records are compared by address, so an equal copy of the record does not count as the same
    // battle.
    return panel && panel->args().battleData.get() == &record;
}

void UIBuff::follow(const BattleRecord& record, route::ActionPlace place) {
    if (isShowing(record)) findScreen<UIBuff>()->updateAction(place);
}

void UIBuff::closeFor(const BattleRecord& record) {
    if (!isShowing(record)) return;
    g_manager().closeWindowByName(route::UIBuffShow);
    g_manager().closeWindowByName(route::UIBuff);
}

void UIBuff::onInit() {
    // Without a record the panel closes before anything is built, as showBattle dereferences it.
    if (!args().battleData) return close();
    createNode();
    useSheet("buff");
    addTouchEventListenerWithType("Panel_touch", [this] { close(); });
    addTouchEventListenerWithType("Button_close", [this] { close(); });
    showBattle();
}

void UIBuff::onReopen(const Args& args) {
    if (!args.battleData) return;
    // The arguments must be replaced first, because showBattle reads the new battle from them.
    setArgs(args);
    showBattle();
}

void UIBuff::showBattle() {
    widget<Label>("Text_def_camp").setText(args().leftName);
    widget<Label>("Text_atk_camp").setText(rightTitleOf(args()));
    // A new tracker drops the state of the previous battle, and the rows are cleared with it,
    // since unit ids may occur again in the next one.
    m_statuses.emplace(args().battleData, args().place);
    m_rows.clear();
    addRows(args().battleData->atk, "ListView_my", "Panel_item_left");
    addRows(args().battleData->def, "ListView_other", "Panel_item_right");
}

void UIBuff::addRows(const BattleSide& side, std::string_view listName, std::string_view rowTemplate) {
    auto& list = widget<ListView>(listName);
    list.removeAllItems();
    for (const Warrior& warrior : side.warrior) {
        // Units without a position get no row. Changes to them are still tracked, but drawRow
        // finds no row and returns.
        if (warrior.position <= 0) continue;
        Widget& row = list.addClone(widget(rowTemplate));
        // The id is copied because the loop variable is gone by the time of a tap. The place is
        // read at the tap, so the popup opens at the current action and not at the one shown when
        // the row was made.
        const auto explain = [this, id = warrior.id] {
            g_openDlgWithName(route::UIBuffShow, {id, args().battleData, m_statuses->place()}, Layer::_border);
        };
        addTouchEventListenerWithType(row, explain);
        addTouchEventListenerWithType(row.get<Widget>("ListView_buff"), explain);
        // The row has to be stored before drawRow, which looks it up by id.
        m_rows[warrior.id] = {row, showIcon(row.get("Panel_head"), iconOf(warrior))};
        drawRow(warrior.id);
    }
}

void UIBuff::updateAction(route::ActionPlace place) {
    for (const int64_t id : m_statuses->advanceTo(place)) drawRow(id);
    if (const auto popup = findScreen<UIBuffShow>()) popup->updateAction(*args().battleData, place);
}

void UIBuff::drawRow(int64_t unitId) {
    const auto found = m_rows.find(unitId);
    const StatusTracker::Unit* unit = m_statuses->find(unitId);
    if (found == m_rows.end() || !unit) return;
    const Row& row = found->second;

    auto& strip = row.panel->get<ListView>("ListView_buff");
    strip.removeAllItems();
    row.icon->setMark(ItemIcon::Mark::Dead, unit->hp <= 0);
    // A dead unit shows no statuses even if its list still has some; its strip stays empty and the
    // text for no statuses appears.
    if (unit->hp > 0) {
        for (const StatusGroup& group : statusIcons(unit->buffs)) {
            Image& cell = strip.addClone(widget<Image>("Image_24"));
            showStatusIcon(cell, *group.first);
            cell.get<Label>("Text_buff_num").setText(group.count);
        }
    }
    // Four icons fit, so the arrow appears from the fifth on.
    row.panel->get("Image_arrow").setVisible(strip.itemCount() > kIconsInView);
    row.panel->get("Text_no_buff").setVisible(strip.itemCount() == 0);
}

}  // namespace tarn
