// The special gift skill of a profession: what it does now and at its next level, and the price of that level.
#include "cache/ItemCache.h"
#include "data/Texts.h"
#include "data/tables/SkillTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "guild/skills/PopupLayer.h"
#include "guild/skills/SkillRecords.h"
#include "net/NetWorkManager.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/routes/guild.h"
#include "screens/text/Amounts.h"

namespace tarn {
namespace {
constexpr TextId kNone{517};
constexpr TextId kEvery{518};
constexpr TextId kRaised{1104};
constexpr TextId kRaise{7337};

// The "none" text stands in for a row of level 0, even one that names a skill, and for a skill id
// without a row.
std::string_view describe(const TAB_GuildPvpSkill& row) {
    const auto skill = g_tab<TAB_Skill>(row.Skillid);
    return row.Lv > 0 && skill ? skill->s_Describe : g_getStrById(kNone);
}

class UIGuildSkillUp final : public Screen<route::UIGuildSkillUp> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_lvup", [this] { raise(); }, {.text = kRaise});
        const player::TRICKINFO& record = args().record;
        const uint32_t profession = record.profession();
        // Icon and name come from the row of level 1, so they show for a skill that has not been
        // raised yet.
        if (const auto first = giftRow(profession, kSpecialGift, 1)) {
            widget<Image>("Image_skill_icon").setPicture(fmt::format("res/icon/Skill/skill_{}.png", first->Icon));
            if (const auto skill = g_tab<TAB_Skill>(first->Skillid))
                widget<Label>("Text_skill_name").setText(skill->s_Name);
        }
        widget<Label>("Text_des").setText(formatText(g_getStrById(kEvery), 1, 1));
        const auto current = giftRow(profession, kSpecialGift, record.lv());
        // The level is widened before 1 is added, so the sum cannot wrap round to 0. No row is
        // found past the last level, and the next level then reads as "none".
        m_next = giftRow(profession, kSpecialGift, int64_t{record.lv()} + 1);
        widget<Label>("Text_now_lv").setText(current ? current->Lv : 0);
        widget<Label>("Text_skill_now_des").setText(current ? describe(*current) : g_getStrById(kNone));
        widget<Label>("Text_skill_next_des").setText(m_next ? describe(*m_next) : g_getStrById(kNone));
        widget<Label>("Text_next_lv").setText(m_next ? std::to_string(m_next->Lv) : std::string(g_getStrById(kNone)));
        // The price is read from the row of the level held: at level 3 the items of row 3 are
        // shown. Both places are indexed below, so a row with fewer than two items, or no row,
        // leaves the layout's pictures and texts.
        if (current && current->u_NeedItem.size() >= 2) {
            for (const auto& [image, label, index] :
                 {std::tuple{"Image_devotion", "Text_devotion_num", 0}, std::tuple{"Image_book", "Text_book_num", 1}}) {
                const RefundableCost& cost = current->u_NeedItem[index];
                widget<Image>(image).setPicture(fmt::format("res/icon/Item/item_{}.png", cost.id));
                // The amount held comes first, then the cost: 50 held of 20 needed reads 50/20.
                widget<Label>(label).setText(
                    fmt::format("{}/{}", g_getBigNumString(ItemCache::getItemCount(cost.id)), cost.count));
            }
        }
    }

    /// The price, the prerequisites and the top level are the server's to judge.
    void raise() {
        player::MSG_PLAYER_TRICK_REQ request;
        request.set_profession(args().record.profession());
        request.set_pos(kSpecialGift);
        request.set_skilltype(static_cast<uint32_t>(SkillKind::Gift));
        // Copied out now, because the reply may arrive when the screen and its m_next are gone. 0
        // means that no next row is known; the request is still sent, but no level-up popup
        // follows.
        const int64_t reached = m_next ? m_next->id : 0;
        sendOnce(request, [self = whileOpen(*this), reached,
                           layer = popupLayerOver(*this)](const player::MSG_PLAYER_TRICK_RESP& reply) {
            // On failure the screen stays as it is. On success the tip and the level-up popup
            // appear even if this screen was closed meanwhile, which is why the layer is taken at
            // the press and not here.
            if (!succeeded(reply)) return;
            g_showTipsById(kRaised);
            if (reached) g_openDlgWithName(route::UIGuildSkillLvUp, {.row = reached}, layer);
            if (self) self->close();
        });
    }

    // Set once in onInit and not advanced after a raise, since a successful reply closes the
    // screen.
    RowRef<TAB_GuildPvpSkill> m_next;
};

const RegisterScreen<UIGuildSkillUp> registration;
}  // namespace
}  // namespace tarn
