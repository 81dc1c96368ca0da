// The panel that lists every unit of a battle with its statuses, and follows the battle while it is open.
#pragma once

#include <map>
#include <optional>

#include "battle/overlay/StatusTracker.h"
#include "screens/Screen.h"
#include "screens/routes/battlescreen.h"

namespace tarn {

/// The screen that plays the battle calls `follow` after each action, and `closeAll` when it closes.
class UIBuff final : public Screen<route::UIBuff> {
public:
    /// That action of that record has been played. Does nothing unless the panel is open on the record.
    static void follow(const BattleRecord& record, route::ActionPlace place);
    /// Closes the panel and its popup.
    static void closeAll();

    /// Goes on to another battle.
    void onReopen(const Args& args) override;

private:
    void onInit() override;
    void showBattle();
    void addRows(const BattleSide& side, std::string_view list, std::string_view rowTemplate);
    void updateAction(route::ActionPlace place);
    void drawRow(int64_t unitId);

    std::optional<StatusTracker> m_statuses;
    std::map<int64_t, Handle<Node>> m_rows;  ///< by unit id
};

}  // namespace tarn
