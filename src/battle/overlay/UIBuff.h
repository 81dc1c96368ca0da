// The panel that lists every unit of a battle with its statuses, and follows the battle while it is open.
#pragma once

#include <map>
#include <optional>

#include "battle/overlay/StatusTracker.h"
#include "screens/Screen.h"
#include "screens/routes/battlescreen.h"

namespace tarn {

class ItemIcon;

/// The screen that plays the battle calls `follow` after each action, and `closeFor` when it closes.
class UIBuff final : public Screen<route::UIBuff> {
public:
    /// That action of that record has been played. Does nothing unless the panel is open on the record.
    static void follow(const BattleRecord& record, route::ActionPlace place);
    static bool isShowing(const BattleRecord& record);
    /// Closes the panel and its popup, if they are open on the record.
    static void closeFor(const BattleRecord& record);

    /// Goes on to another battle.
    void onReopen(const Args& args) override;

private:
    struct Row {
        Handle<Node> panel;
        Handle<ItemIcon> icon;
    };

    void onInit() override;
    void showBattle();
    void addRows(const BattleSide& side, std::string_view listName, std::string_view rowTemplate);
    void updateAction(route::ActionPlace place);
    void drawRow(int64_t unitId);

    std::optional<StatusTracker> m_statuses;
    std::map<int64_t, Row> m_rows;  ///< by unit id
};

}  // namespace tarn
