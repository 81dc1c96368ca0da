// The equipment picker of one slot of one hero: the unworn pieces that fit, the server's best first, and the worn one
// with a button to take it off. It closes as it sends; the hero screen takes the reply.
#include "cache/ItemCache.h"
#include "data/Texts.h"
#include "data/rules/Attributes.h"
#include "data/tables/HeroTables.h"
#include "data/tables/ItemTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "heroes/HeroId.h"
#include "heroes/gear/rules/Gear.h"
#include "net/NetWorkManager.h"
#include "proto/hero.pb.h"
#include "screens/Screen.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/heroes.h"
#include "screens/routes/items.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
// The screen settles which piece is worn, draws it as a separate row above a shortened list, then
// fills the list with copies of the bag records that fit the slot. Both kinds of row go through
// drawRow, which tells them apart by whether a bag record is passed. Tapping a row's button sends
// one request and closes, while tapping its icon opens the item tip with a fresh snapshot of the
// hero.
constexpr TextId kReplace{136};
constexpr TextId kPutOn{117};
constexpr TextId kLevel{20};
constexpr TextId kScore{118};
constexpr TextId kTakeOff{2903};
constexpr float kWornGap = 5;

class UIMyHeroEquip final : public Screen<route::UIMyHeroEquip> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        widget("Image_no_list").setVisible(false);
        const hero::Hero& hero = heroOf(HeroId{args().heroId});
        const int worn = wornConfig(hero);
        // Set before any row is drawn, because drawRow reads it to choose between the replace and
        // put-on captions.
        m_occupied = worn != 0;
        widget<Image>("Image_title")
            .setPicture(fmt::format("res/icon/UITitle/title_{}.png", m_occupied ? kOccupiedTitle : kEmptyTitle));
        auto& list = widget<ListView>("ListView_equip");
        Widget& model = widget("Panel_equip");
        if (m_occupied) {
            Widget& panel = clone(model);
            widget("Panel_now_equip").addChild(panel);
            panel.setName("Panel_worn");
            panel.setVisible(true);
            panel.setPosition({0, 0});
            // The list gives up one row and the gap: with a height of 600 and a row of 120 it
            // becomes 475.
            list.setSize({list.width(), list.height() - model.height() - kWornGap});
            drawRow(panel, worn, std::nullopt);
        }
        drawCandidates(hero);
    }

    static constexpr int kOccupiedTitle = 15;
    static constexpr int kEmptyTitle = 19;

    // A configid given by the opener wins over the hero's own record. A result of 0 means that the
    // slot is empty.
    int wornConfig(const hero::Hero& hero) const {
        if (args().configid != 0) return args().configid;
        return wornAt(hero, args().equipIndex);
    }

    void drawCandidates(const hero::Hero& hero) {
        const TAB_Hero& row = *g_tab<TAB_Hero>(hero.configid());
        const int slot = args().equipIndex;
        // Slots count from 1 while u_Equip counts from 0: with four entries, slot 4 reads index 3,
        // and slots 0 and 5 fail here. cmp_greater compares the signed slot with the unsigned size
        // without a conversion surprise.
        if (slot < 1 || std::cmp_greater(slot, row.u_Equip.size())) fail("hero {} has no slot {}", row.id, slot);
        // The records are copied, so rows that are filled later do not depend on pointers into the
        // item cache.
        for (const item::Item* record : equipmentCandidates(ItemCache::getItemAllInfo(), row.u_Equip[slot - 1]))
            m_candidates.push_back(*record);
        widget("Image_no_list").setVisible(m_candidates.empty());
        widget<ListView>("ListView_equip").removeAllItems();
        // The fill callback looks candidates up by index, so m_candidates must keep its order and
        // size while cells are still being built.
        g_createListViewItem(
            widget<ListView>("ListView_equip"),
            {.model = widget("Panel_equip"), .count = m_candidates.size(), .fill = [this](Widget& cell, size_t index) {
                 drawRow(cell, static_cast<int>(m_candidates[index].configid()), m_candidates[index]);
             }});
    }

    /// A candidate of the bag, or the worn piece when `record` is empty.
    void drawRow(Widget& row, int configid, const std::optional<item::Item>& record) {
        const TAB_Item& kind = *g_tab<TAB_Item>(configid);
        IconSpec icon{.configid = configid, .star = kind.Star};
        // Only a bag piece gets a count; the worn row leaves it unset.
        if (record) icon.count = ItemCache::getItemCount(configid);
        showIcon(row.get("Panel_equip_item"), icon);
        row.get<Label>("Text_equip_name").setText(kind.s_Name);
        row.get<Label>("Text_equip_lv").setText(fmt::format("{}1", g_getStrById(kLevel)));
        // The worn row gets its score text only if the bag also holds a piece of the same
        // configid; otherwise the label keeps what the template has.
        if (record || ItemCache::getItemCount(configid) > 0)
            row.get<Label>("Text_score").setText(fmt::format("{}{}", g_getStrById(kScore), g_getEquipScore(configid)));
        auto& attributes = row.get<ListView>("ListView_attrs");
        // Lines are appended below, so the list is emptied first or the template's own lines would
        // stay among them.
        attributes.removeAllItems();
        for (const AttributeValue& pair : kind.u_AttributeID) {
            Widget& line = attributes.addClone(widget("Panel_attr"));
            line.setVisible(true);
            line.get<Image>("Image_attribute").setPicture(attributeIconPath(pair.id));
            line.get<Label>("Text_attribute").setText(fmt::format("{}:{}", attributeName(pair.id), pair.value));
        }
        // Exactly one of the two buttons shows: put on for a bag record, take off for the worn
        // piece.
        row.get("Button_puton").setVisible(record.has_value());
        row.get("Button_putoff").setVisible(!record);
        if (record) {
            addTouchEventListenerWithType(row.get<Widget>("Button_puton"), [this, configid] { putOn(configid); },
                                          {.text = m_occupied ? kReplace : kPutOn});
        } else {
            addTouchEventListenerWithType(row.get<Widget>("Button_putoff"), [this] { takeOff(); }, {.text = kTakeOff});
        }
        // The tip receives the record's own score, unlike the label above, which is worked out
        // from the configid. The worn piece has no record here, so its score stays empty.
        const std::optional<int64_t> score = record ? std::optional<int64_t>(record->score()) : std::nullopt;
        addTouchEventListenerWithType(
            row.get<Widget>("Panel_equip_item"),
            [this, configid, score] {
                g_openDlgWithName(
                    route::UITipsEquip,
                    {.configid = configid, .worn = route::WornSlot{args().equipIndex, snapshot()}, .score = score});
            },
            {.pressScale = 1});
    }

    // Called at the tap, not when the row is drawn, so the tip gets the hero as it is then. The
    // shared copy outlives this screen if the tip does, and is null when there is no hero to copy.
    std::shared_ptr<const hero::Hero> snapshot() const {
        const auto copy = snapshotOf(HeroId{args().heroId});
        return copy ? std::make_shared<hero::Hero>(*copy) : nullptr;
    }

    // The item is named by its configid, not by a bag record's id, so equal pieces are not told
    // apart.
    void putOn(int configid) {
        hero::MSG_HERO_ATTACH_EQUIPMENT_REQ request;
        request.set_heroid(args().heroId);
        request.set_itemid(configid);
        request.set_index(args().equipIndex);
        // The picker is gone by the reply, which the hero screen's equipment tab takes.
        NetWorkManager::sendMsg(request);
        close();
    }

    // The slot alone names what to remove, so no item is sent.
    void takeOff() {
        hero::MSG_HERO_DETTACH_EQUIPMENT_REQ request;
        request.set_heroid(args().heroId);
        request.set_index(args().equipIndex);
        NetWorkManager::sendMsg(request);
        close();
    }

    bool m_occupied = false;
    // Own copies in the order that equipmentCandidates gave, indexed by list row.
    std::vector<item::Item> m_candidates;
};

const RegisterScreen<UIMyHeroEquip> registration;
}  // namespace
}  // namespace tarn
