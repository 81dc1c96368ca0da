// Teaching a hero a talent: the first level of every book, those that the player can learn now first and those that
// suit the hero's job next, the chosen one's details and price, and the learning.
#include "cache/ItemCache.h"
#include "data/Texts.h"
#include "data/rules/HeroGrowth.h"
#include "data/tables/GrowthTables.h"
#include "data/tables/HeroTables.h"
#include "data/tables/ItemTables.h"
#include "data/tables/SkillTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "heroes/HeroId.h"
#include "proto/hero.pb.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/heroes.h"
#include "widgets/ItemTips.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
// onInit ranks the learnable talents into m_talents, and from then on the list cells, the detail
// panel and the learn button all work by index into that vector. A tap on a cell only moves
// m_selected and redraws the panel. Learning checks the price again against the item cache, sends
// the request and closes the screen once the server has agreed.
constexpr TextId kLearn{2909};

// Points at a row of the loaded table and does not own it; the rank is the one worked out when the
// screen opened.
struct RankedTalent {
    const TAB_LearnSkill* row;
    TalentRank rank;
};

/// Frames of the popup's sheet.
std::string_view badgeOf(TalentRank rank) {
    // Every rank but BookOwned gets the second frame. Plain does not get this far, since
    // updateTran hides the badge for it.
    return rank == TalentRank::BookOwned ? "common_184.png" : "common_135.png";
}

class UIMyHeroGift final : public Screen<route::UIMyHeroGift> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_learn", [this] { learn(); }, {.text = kLearn});
        const int job = g_tab<TAB_Hero>(heroOf(HeroId{args().heroId}).configid())->HeroType;
        for (const TAB_LearnSkill& row : g_tabSrc<TAB_LearnSkill>()) {
            // Rows without a needed item must go, because the ranking, the detail panel and
            // learn() all take the front of u_NeedItem unchecked.
            if (row.Lv != 1 || row.u_NeedItem.empty()) continue;
            // The rank looks at the first needed item only. The sort below puts higher ranks first
            // and keeps table order among equals: ranks 0, 2, 1, 2 end up as the second, fourth,
            // third and first rows.
            m_talents.push_back({&row, rankTalent(row, job, ItemCache::getItemCount(row.u_NeedItem.front().id))});
        }
        // Ranks are taken once: what the player gains meanwhile does not reorder the list.
        std::ranges::stable_sort(m_talents, std::greater(), [](const RankedTalent& t) { return int(t.rank); });
        // Must come before drawCurrSkill, which reads m_talents[0] straight away.
        if (m_talents.empty()) fail("no talent book has a first level");
        // Drawn after the sort, so the talent selected at first is the best ranked one.
        drawCurrSkill();
        widget<ListView>("ListView_1").removeAllItems();
        g_createListViewItem(widget<ListView>("ListView_1"),
                             {.model = widget("Panel_skill"),
                              .count = m_talents.size(),
                              .fill = [this](Widget& cell, size_t index) { updateTran(cell, index); },
                              .columns = 4,
                              .cellsPerFrame = 4});
    }

    void updateTran(Widget& cell, size_t index) {
        const RankedTalent& talent = m_talents[index];
        const TAB_Skill& skill = *g_tab<TAB_Skill>(talent.row->SkillId);
        cell.get<Image>("Image_skill").setPicture(fmt::format("res/icon/Skill/skill_{}.png", skill.Icon));
        cell.get<Label>("Text_item_name").setText(skill.s_Name);
        auto& badge = cell.get<Image>("Image_special_lv");
        badge.setVisible(talent.rank != TalentRank::Plain);
        // The picture is left alone for a plain talent, as its badge is hidden anyway.
        if (talent.rank != TalentRank::Plain) badge.setPicture(badgeOf(talent.rank));
        // The index is captured by value and stays right because m_talents does not change after
        // onInit.
        addTouchEventListenerWithType(cell, [this, index] {
            m_selected = index;
            drawCurrSkill();
        });
    }

    // Runs at opening and again on each tap of a cell, always for m_selected.
    void drawCurrSkill() {
        const TAB_LearnSkill& row = *m_talents[m_selected].row;
        const TAB_Skill& skill = *g_tab<TAB_Skill>(row.SkillId);
        Widget& panel = widget("Panel_select");
        panel.get<Image>("Image_skill").setPicture(fmt::format("res/icon/Skill/skill_{}.png", skill.Icon));
        panel.get<Label>("Text_skill_name_select").setText(skill.s_Name);
        panel.get<Label>("Text_describe").setText(skill.s_Describe);
        auto& cost = widget<ListView>("ListView_item");
        // Without this, each new choice would add its price line below the previous one.
        cost.removeAllItems();
        // Only the first needed item is shown as the price, though learn() checks the whole list.
        const ItemCount& book = row.u_NeedItem.front();
        Widget& line = cost.addClone(widget("Panel_shards"));
        line.setVisible(true);
        ItemIcon& icon = showIcon(line.get("Panel_item"), {.configid = book.id});
        icon.setCount(ItemCache::getItemCount(book.id), book.count);
        g_showItemTips(line.get<Widget>("Panel_item"), {.configid = book.id});
        line.get<Label>("Text_item_name").setText(g_tab<TAB_Item>(book.id)->s_Name);
    }

    // Stops at the first item that is short and points the player to it, so no request leaves
    // without the full price in the cache.
    void learn() {
        const TAB_LearnSkill& row = *m_talents[m_selected].row;
        for (const ItemCount& need : row.u_NeedItem) {
            if (ItemCache::getItemCount(need.id) < need.count) return g_showItemNotEnough(need.id);
        }
        // The request wants the id of a bag record, not the configid, so the book has to be looked
        // up. The null check also covers a needed count of 0, which the loop above lets through
        // with no book owned.
        const item::Item* book = ItemCache::getItemInfoByConfigid(row.u_NeedItem.front().id);
        if (!book) return g_showItemNotEnough(row.u_NeedItem.front().id);
        hero::MSG_HERO_LEARN_SKILL_REQ request;
        request.set_heroid(args().heroId);
        request.set_index(args().index);
        request.set_itemid(book->id());
        // Books: a second tap before the reply would teach twice.
        sendOnce(request, [self = whileOpen(*this), skill = row.SkillId](const hero::MSG_HERO_LEARN_SKILL_RESP& reply) {
            // On a refusal the screen stays open with the same selection.
            if (!succeeded(reply)) return;
            // The celebration opens even if this screen was closed while waiting, which is why the
            // skill id was captured by value.
            g_openDlgWithName(route::UISkillActivate, {.skillId = skill});
            if (self) self->close();
        });
    }

    std::vector<RankedTalent> m_talents;
    // Index into m_talents after sorting, not a table id.
    size_t m_selected = 0;
};

const RegisterScreen<UIMyHeroGift> registration;
}  // namespace
}  // namespace tarn
