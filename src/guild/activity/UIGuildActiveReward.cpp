// What each activity level gives when it is claimed, level by level.
#include "base/Format.h"
#include "data/Texts.h"
#include "data/tables/GuildTables.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "screens/Screen.h"
#include "screens/lists/ListCell.h"
#include "screens/routes/guild.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
constexpr TextId kLevelReward{758};

class UIGuildActiveReward final : public Screen<route::UIGuildActiveReward> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        widget("Panel_get_item").setVisible(false);
        // Captured by value in the filler, which can run for a row after onInit has returned.
        const auto levels = g_tabSrc<TAB_GuildMembersLv>();
        fillLazily(
            widget<ListView>("ListView_chapter_reward"),
            {.model = widget("Panel_get_item"), .count = levels.size(), .fill = [levels](Widget& row, size_t index) {
                 // The list counts from 0 and nth from 1, so index 0 takes the first row and is
                 // titled level 1. The title comes from the position and not from the row's id, so
                 // the table must hold the levels in order from 1 without a gap.
                 const TAB_GuildMembersLv& level = levels.nth(static_cast<int>(index) + 1);
                 row.get<Label>("Text_chapter").setText(formatText(g_getStrById(kLevelReward), index + 1));
                 showItemRow(row.get("ListView_reward"), level.u_Reward, {.centered = false});
             }});
    }
};

const RegisterScreen<UIGuildActiveReward> registration;
}  // namespace
}  // namespace tarn
