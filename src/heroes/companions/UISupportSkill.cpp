// A companion's skill, raised a level at a time for violins and gold, up to what her level allows.
#include "base/Format.h"
#include "cache/HeartenCache.h"
#include "cache/ItemCache.h"
#include "cache/PlayerCache.h"
#include "data/LocalData.h"
#include "data/Texts.h"
#include "data/rules/Artifacts.h"
#include "data/rules/Companions.h"
#include "data/rules/Items.h"
#include "data/tables/SkillTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "heroes/companions/CompanionCells.h"
#include "proto/hearten.pb.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/routes/heroes.h"
#include "widgets/ItemTips.h"

namespace tarn {
namespace {
// Compares the skill's text at the current level with the next, and sends the request for one step
// up. A page opened for looking, or a skill at its highest level, shows a single text without a
// price. Unlike the refine page, the second cost is weighed against the player's gold and not
// against an item count. The reply only shows a toast; the new level appears when HeartenCache
// changes and drawPage runs again.
constexpr TextId kSkillLevel{1440};
constexpr TextId kAtItsTop{1735};
constexpr TextId kRaised{1759};

class UISupportSkill final : public Screen<route::UISupportSkill> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_date", [this] { raise(); }, {.text = TextId{2681}});
        // The step may be missing, and within it either cost may be; a tip is attached only for
        // what is there.
        if (const auto step = companionSkillRow(args().heartenid, shownStanding(args()).skilllv)) {
            if (step->u_Material) g_showItemTips(widget("Image_flower"), {.configid = step->u_Material->id});
            if (!step->u_Consume.empty())
                g_showItemTips(widget("Image_coin"), {.configid = step->u_Consume.front().id});
        }
        redrawOn<HeartenCache, ItemCache>(&UISupportSkill::drawPage);
    }

    // The companion's row names a skill group, and the group together with a level gives one skill
    // row. The id must be in the table, as the row is dereferenced.
    int group() const { return g_tab<TAB_Hearten>(args().heartenid)->Skill; }
    // Either condition ends the raising: the page was opened for looking, or the skill has reached
    // the level of a fully raised companion.
    bool atTop() const {
        return args().look || shownStanding(args()).skilllv >= fullyRaisedCompanion(args().heartenid).skilllv;
    }

    void drawPage() {
        const CompanionStanding shown = shownStanding(args());
        const auto skill = LocalData::skillModel(group(), shown.skilllv);
        // The current level must have a skill row, since name and icon are read from it below; a
        // gap in the table fails here with the group and level named.
        if (!skill) fail("skill group {} has no level {}", group(), shown.skilllv);
        widget<Label>("Text_type").setText(skill->s_Name);
        widget<Label>("Text_now_lv").setText(formatText(g_getStrById(kSkillLevel), shown.skilllv));
        widget<Image>("Image_head").setPicture(fmt::format("res/icon/Skill/skill_{}.png", skill->Icon));
        const bool top = atTop();
        widget("Panel_go").setVisible(!top);
        widget("Panel_skill_up").setVisible(!top);
        // Shown when her own level holds the skill back although higher skill levels exist:
        // MaxSkillLv 10 with skilllv 10 shows it, skilllv 9 does not.
        widget("Text_des").setVisible(!top && capped(shown));
        widget("Text_max").setVisible(top);
        widget("Panel_skill_max").setVisible(top);
        if (top) return widget<Label>("Text_skill_des_max").setText(skillGroupText(group(), shown.skilllv));
        widget<Label>("Text_skill_des_1").setText(skillGroupText(group(), shown.skilllv));
        // The next level is looked up before its text is asked for, so a group that ends here
        // shows the top note instead.
        const bool hasNext = static_cast<bool>(LocalData::skillModel(group(), shown.skilllv + 1));
        widget<Label>("Text_skill_des_2")
            .setText(hasNext ? skillGroupText(group(), shown.skilllv + 1) : std::string(g_getStrById(kAtItsTop)));
        drawPrice(shown);
    }

    // A companion level without a row counts as not capped, so raise() then relies on the step
    // lookup to stop.
    static bool capped(const CompanionStanding& shown) {
        const auto level = companionLevelRow(shown.configid, shown.lv);
        return level && shown.skilllv >= level->MaxSkillLv;
    }

    void drawPrice(const CompanionStanding& shown) {
        // Keyed by the level she has now: the row for level 3 prices the step to 4.
        const auto step = companionSkillRow(shown.configid, shown.skilllv);
        if (!step) return;
        if (step->u_Material) {
            widget<Image>("Image_flower").setPicture(itemIconPath(*g_tab<TAB_Item>(step->u_Material->id)));
            drawHeldAgainstNeeded(widget("Image_flower_bg").get<Label>("Text_num"),
                                  ItemCache::getItemCount(step->u_Material->id), step->u_Material->count);
        }
        if (!step->u_Consume.empty()) {
            const ItemCount gold = step->u_Consume.front();
            widget<Image>("Image_coin").setPicture(itemIconPath(*g_tab<TAB_Item>(gold.id)));
            // The icon comes from the item's row, but the amount held is the player's gold, the
            // same figure that raise() tests.
            drawHeldAgainstNeeded(widget("Image_coin_bg").get<Label>("Text_num"), g_player.gold, gold.count);
        }
    }

    // Refuses in order: capped by her level, no step or no material in it, too little material,
    // too little gold. The first refusal shows its tip and returns, so one tap never shows two.
    void raise() {
        const CompanionStanding shown = shownStanding(args());
        if (capped(shown)) return g_showTipsById(kAtItsTop);
        const auto step = companionSkillRow(shown.configid, shown.skilllv);
        if (!step || !step->u_Material) return g_showTipsById(kAtItsTop);
        // Having exactly the needed count is enough: 20 of 20 goes on, 19 of 20 names the missing
        // item.
        if (ItemCache::getItemCount(step->u_Material->id) < step->u_Material->count)
            return g_showItemNotEnough(step->u_Material->id);
        if (!step->u_Consume.empty() && g_player.gold < step->u_Consume.front().count)
            return g_showItemNotEnough(step->u_Consume.front().id);
        hearten::MSG_HEARTEN_SKILL_REQ request;
        request.set_configid(static_cast<uint32_t>(shown.configid));
        // Nothing of the screen is captured, so the toast does not need the page to be open still.
        sendOnce(request, [](const hearten::MSG_HEARTEN_SKILL_RESP& reply) {
            if (succeeded(reply)) g_showTipsById(kRaised);
        });
    }
};

const RegisterScreen<UISupportSkill> registration;

}  // namespace
}  // namespace tarn
