// The two members with the best claim to the chair, by activity and level.
#include "cache/GuildCache.h"
#include "data/Texts.h"
#include "data/Tunables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "guild/members/MemberRow.h"
#include "guild/rules/Members.h"
#include "screens/Screen.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/guild.h"
#include "screens/text/PlayerText.h"

namespace tarn {
namespace {
// Ranks the guild's members once, as the screen opens, and lists them by place. heirRanking
// chooses them from the roster, the chairman's id and a tunable weight for level; the result is
// copied into m_rows, which the row callback reads by index. Nothing here redraws the list, so a
// roster that changes meanwhile does not show while the screen stays open.
constexpr TextId kActivity{395};

class UIGuildInheritRank final : public Screen<route::UIGuildInheritRank> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_close", [this] { close(); });
        // Takes the place of a roster that is unset. It is declared outside the loop so that it
        // outlives the member pointers that heirRanking returns.
        const std::vector<faction::Member> none;
        if (const MyGuild* guild = GuildCache::myGuild()) {
            for (const faction::Member* member :
                 heirRanking(guild->member ? *guild->member : none, guild->base.chairmanid(),
                             tunable(Tunable::HeirLevelWeight)))
                m_rows.push_back(*member);
        }
        widget<ListView>("ListView_man").removeAllItems();
        g_createListViewItem(widget<ListView>("ListView_man"),
                             {.model = widget("Panel_item"),
                              .count = m_rows.size(),
                              .fill = [this](Widget& row, size_t index) { drawRow(row, index); }});
    }

    void drawRow(Widget& row, size_t index) const {
        const faction::Member& member = m_rows.at(index);
        // The index starts at zero and the pictures at one: row 0 takes number_1.png and row 1
        // takes number_2.png.
        row.get<Image>("Image_rank").setPicture(fmt::format("number_{}.png", index + 1));
        setNameText(row.get<Label>("Text_name"), member.name());
        row.get<Label>("Text_level").setText(member.lv());
        row.get<Label>("Text_active").setText(fmt::format("{}{}", g_getStrById(kActivity), member.enliven()));
        row.get<Label>("Text_pos").setText(rankTitle(member.authority()));
    }

    // Copies of the ranked members, in order. They keep the rows independent of the cached roster
    // after onInit returns.
    std::vector<faction::Member> m_rows;
};

const RegisterScreen<UIGuildInheritRank> registration;
}  // namespace
}  // namespace tarn
