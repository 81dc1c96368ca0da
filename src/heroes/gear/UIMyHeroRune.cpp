// The rune picker of one rune slot of one hero: every unworn rune, the best quality and score first, with its main
// attribute and its skills. The opener hears of the rune put on only once the server has placed it.
#include "cache/ItemCache.h"
#include "data/Texts.h"
#include "data/rules/Attributes.h"
#include "data/tables/ItemTables.h"
#include "data/tables/SkillTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "heroes/HeroId.h"
#include "heroes/gear/rules/Gear.h"
#include "proto/hero.pb.h"
#include "screens/Screen.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/framework.h"
#include "screens/routes/heroes.h"
#include "screens/routes/skills.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
// The candidates are copied out of the item cache once and drawn row by row as the list builds its
// cells. Choosing a rune sends its record id for the hero's rune slot and closes the picker
// without waiting. The opener's callback travels with the reply handler, so it can still run after
// the screen has closed.
constexpr TextId kChoose{2904};
constexpr TextId kSources{2905};
/// The rune whose sources stand for those of every rune.
constexpr int kSourcesOfRunes = 1401101;

class UIMyHeroRune final : public Screen<route::UIMyHeroRune> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType(
            "Button_more", [] { g_openDlgWithName(route::UIGetAway, {.itemId = kSourcesOfRunes}, Layer::_tips); },
            {.text = kSources});
        heroOf(HeroId{args().heroId});  // fails here, not at the choice, for a hero that is gone
        // Copies, not pointers: cells are filled through a callback that reads m_runes by index,
        // whatever the cache does meanwhile.
        for (const item::Item* rune : runeCandidates(ItemCache::getItemAllInfo())) m_runes.push_back(*rune);
        widget<ListView>("ListView_rune").removeAllItems();
        g_createListViewItem(widget<ListView>("ListView_rune"),
                             {.model = widget("Panel_rune"),
                              .count = m_runes.size(),
                              .fill = [this](Widget& cell, size_t index) { drawRow(cell, m_runes[index]); }});
    }

    void drawRow(Widget& row, const item::Item& rune) {
        showItem(row.get<Widget>("Panel_rune_item"), {.configid = static_cast<int>(rune.configid())});
        row.get<Label>("Text_rune_name").setText(g_tab<TAB_Item>(rune.configid())->s_Name);
        auto& icon = row.get<Image>("Image_attribute");
        auto& main = row.get<Label>("Text_attribute");
        // Icon and text are hidden together for a rune without properties, and prop(0) is read
        // only when there is one.
        icon.setVisible(rune.prop_size() > 0);
        main.setVisible(rune.prop_size() > 0);
        if (rune.prop_size() > 0) {
            // Just the first property is shown; a rune with three still has one line here.
            const item::RuneProp& first = rune.prop(0);
            icon.setPicture(attributeIconPath(static_cast<int>(first.id())));
            main.setText(fmt::format("{}:{}", attributeName(static_cast<int>(first.id())), first.value()));
        }
        auto& skills = row.get<ListView>("ListView_rune_skill");
        skills.setVisible(rune.skill_size() > 0);
        // Skill entries are appended, so whatever the cell's list already holds is cleared first.
        skills.removeAllItems();
        for (const uint32_t skill : rune.skill()) {
            Widget& entry = skills.addClone(widget("Panel_rune_skill"));
            entry.setVisible(true);
            const auto row = g_tab<TAB_Skill>(skill);
            // A skill missing from the table leaves an empty name instead of failing, and its
            // entry still opens the tip.
            entry.get<Label>("Text_rune_skill").setText(row ? row->s_Name : std::string_view{});
            // The id is captured by value because the loop variable is gone by the time of the
            // tap.
            addTouchEventListenerWithType(entry, [skill] {
                g_openDlgWithName(route::UITipsSkill,
                                  {.skillId = static_cast<int>(skill), .wording = route::SkillWording::Unlocked},
                                  Layer::_tips);
            });
        }
        // This is the id of the record, so two runes with the same configid remain distinct
        // choices.
        addTouchEventListenerWithType(row.get<Widget>("Button_choose"), [this, id = rune.id()] { choose(id); },
                                      {.text = kChoose});
    }

    // Sends the choice and closes in one go. A second choice needs the picker to be opened again.
    void choose(uint64_t runeId) {
        hero::MSG_HERO_ATTACH_RUNE_REQ request;
        request.set_heroid(args().heroId);
        request.set_itemid(runeId);
        request.set_index(args().runeIndex);
        request.set_guidid(0);
        request.set_guidid2(0);
        // The handler captures a copy of the callback and not this, since the screen closes just
        // below. The callback may be empty, so it is tested before the call.
        send(request, [done = args().onAttached](const hero::MSG_HERO_ATTACH_RUNE_RESP& reply) {
            if (succeeded(reply) && done) done();
        });
        // If the server refuses, the picker is closed all the same and the opener is not called.
        close();
    }

    // Filled once in onInit; the row order is the order of runeCandidates.
    std::vector<item::Item> m_runes;
};

const RegisterScreen<UIMyHeroRune> registration;
}  // namespace
}  // namespace tarn
