// Re-rolling a rune: the current attributes and skills beside the pending roll, the price of the next recast, and the
// count towards a pick of a skill. The rolls are the server's; the screen reads the rune and the player back.
#include "cache/ItemCache.h"
#include "cache/PlayerCache.h"
#include "data/Texts.h"
#include "data/tables/AttributeTable.h"
#include "data/tables/ForgeTables.h"
#include "data/tables/ItemTables.h"
#include "data/tables/SkillTables.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/ProgressBar.h"
#include "items/rules/RuneRecast.h"
#include "proto/item.pb.h"
#include "proto/player.pb.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/routes/items.h"
#include "screens/routes/skills.h"
#include "screens/routes/widgets.h"
#include "screens/text/Amounts.h"
#include "widgets/ItemTips.h"
#include "widgets/icons/IconPictures.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
constexpr TextId kPendingSkill{847};
constexpr TextId kLuckBanner{377};
constexpr TextId kNormalBanner{378};
constexpr TextId kRecast{6119};
constexpr TextId kSave{6120};
constexpr TextId kPick{6121};
constexpr RuleId kRecastRules{8};
constexpr RuleId kLuckRules{13};
constexpr int kNormalSlots = 2;
constexpr int kLuckSlots = 3;
constexpr Color kShortColor = Color::rgb(0xd03030);
constexpr Color kEnoughColor = Color::rgb(0x5a3a1c);

struct Column {
    std::vector<::item::RuneProp> props;
    std::vector<uint32_t> skills;
};

// Recast and save only send a request and do nothing with the reply. What the player sees changes
// when the item or player cache does, through drawRune. The screen itself keeps just the price
// row, the quality and the luck tick.
class UIRuneRecast final : public Screen<route::UIRuneRecast> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_tips", [] { g_openDlgWithName(route::UIRule, {.rule = kRecastRules}); });
        addTouchEventListenerWithType("Button_luck_des",
                                      [] { g_openDlgWithName(route::UIRule, {.rule = kLuckRules}); });
        for (const char* link : {"Text_rare_go", "Text_rare_up_go"}) {
            addTouchEventListenerWithType(link, [] { g_openDlgWithName(route::UIMyHeroSkill); });
        }
        addTouchEventListenerWithType("Button_recast_start", [this] { recast(0); }, {.text = kRecast});
        addTouchEventListenerWithType("Button_save", [this] { save(); }, {.text = kSave});
        addTouchEventListenerWithType("Button_up", [this] { openPick(); }, {.text = kPick});
        // The tick alters only the banner and the price, so the two columns are left as they are.
        widget<CheckBox>("CheckBox_luck").setToggleHandler([this](bool checked) {
            m_luck = checked;
            drawBottom();
        });

        // The chain runs from rune to item row to the recast row of the item's quality, and a gap
        // at any step leaves m_recast empty. The screen cannot go on without it, since counter()
        // and the price read it unchecked. The lines after the check rely on fail not returning.
        const item::Item* rune = ItemCache::getItemInfo(args().runeId);
        const auto item = rune ? g_tab<TAB_Item>(rune->configid()) : RowRef<TAB_Item>();
        m_recast = item ? g_tab<TAB_RuneRecast>(item->Quality) : RowRef<TAB_RuneRecast>();
        if (!m_recast) {
            close();
            fail("rune {} is not one that can be recast", args().runeId);
        }
        m_quality = item->Quality;
        // The rune changes with the item pushes before each reply, and the counter and essence with the player's.
        redrawOn<ItemCache, PlayerCache>(&UIRuneRecast::drawRune);
    }

    // For callers that need the rune to be there. drawRune therefore looks in the cache itself
    // first and closes the screen quietly when the rune is gone, where this would fail. The
    // reference is into the cache's record, so it is fetched anew for each use and not kept in a
    // member.
    const item::Item& rune() const {
        const item::Item* record = ItemCache::getItemInfo(args().runeId);
        if (!record) fail("rune {} has left the bag", args().runeId);
        return *record;
    }

    void drawRune() {
        // Sold, or composed away from elsewhere: there is nothing left to recast.
        if (!ItemCache::getItemInfo(args().runeId)) return close();
        const item::Item& record = rune();
        const TAB_Item& item = *g_tab<TAB_Item>(record.configid());
        Widget& icon = widget("Panel_rune");
        ItemIcon& shown = showIcon(icon, iconOf(record));
        shown.countLabel().setVisible(false);
        // The tip holds a copy of the record as it is at this redraw; the next redraw replaces it.
        g_showItemTips(icon, {.configid = static_cast<int>(record.configid()),
                              .bagRecord = std::make_shared<const item::Item>(record)});
        widget<Label>("Text_name").setText(item.s_Name);
        widget<Label>("Text_name").setTextColor(g_getColor(itemColorId(item.Quality)));

        const Column now{{record.prop().begin(), record.prop().end()}, {record.skill().begin(), record.skill().end()}};
        drawColumn(widget<ListView>("ListView_before"), now);
        // A roll is pending by its attributes alone.
        if (record.ready_prop().empty()) {
            drawPlaceholders(widget<ListView>("ListView_after"), now);
        } else {
            drawColumn(widget<ListView>("ListView_after"),
                       {{record.ready_prop().begin(), record.ready_prop().end()},
                        {record.ready_skill().begin(), record.ready_skill().end()}});
        }
        drawBottom();
    }

    // A row as wide as its list, whatever the list's width at this size.
    static Widget& addRow(ListView& list, Widget& model) {
        Widget& row = list.addClone(model);
        row.setSize({list.size().width, row.size().height});
        return row;
    }

    void drawColumn(ListView& list, const Column& column) {
        list.removeAllItems();
        for (const ::item::RuneProp& prop : column.props) {
            Widget& row = addRow(list, widget("Panel_attr"));
            const auto attribute = g_tab<TAB_Attribute>(static_cast<int>(prop.id()));
            row.get("Image_attr").setVisible(static_cast<bool>(attribute));
            if (!attribute) continue;
            row.get<Image>("Image_attr")
                .setPicture(fmt::format("res/icon/UIAttribute/attribute_{}.png", attribute->Icon));
            row.get<Label>("Text_attr").setText(fmt::format("{}:{}", attribute->s_Describe, prop.value()));
        }
        // The lookup comes before addRow here, so a skill without a table row leaves no gap. An
        // attribute without one does keep its row, with the picture hidden.
        for (const uint32_t id : column.skills) {
            const auto skill = g_tab<TAB_Skill>(static_cast<int>(id));
            if (!skill) continue;
            Widget& row = addRow(list, widget("Panel_skill"));
            // Fetched as a Widget for the touch handler and cast for the picture. The cast is not
            // checked at run time, so this node must stay an Image in the layout.
            Widget& picture = row.get<Widget>("Image_skill");
            static_cast<Image&>(picture).setPicture(skillIconPath(skill->Icon));
            addTouchEventListenerWithType(picture, [group = skill->GroupID, lv = skill->Level] {
                g_openDlgWithName(route::UITipsSkill, {.skillId = group, .lv = lv}, Layer::_tips);
            });
            Label& name = row.get<Label>("Text_skill_name");
            name.setText(skill->s_Name);
            name.setTextColor(g_getColor(skill->Quality));
            name.setOutline(Color{0x1c, 0x12, 0x10}, 2);  // a quality's colour may be as light as the card
            row.get<Label>("Text_skill_des").setText(skill->s_Describe);
        }
    }

    // The empty side copies the row counts of the current roll so that the two lists line up: two
    // attributes and one skill give two blank rows and one pending skill.
    void drawPlaceholders(ListView& list, const Column& now) {
        list.removeAllItems();
        for (size_t i = 0; i < now.props.size(); ++i) {
            Widget& row = addRow(list, widget("Panel_attr"));
            row.get("Image_attr").setVisible(false);
            row.get<Label>("Text_attr").setText("");
        }
        for (size_t i = 0; i < now.skills.size(); ++i) {
            Widget& row = addRow(list, widget("Panel_skill"));
            row.get<Image>("Image_skill").setPicture("res/icon/UIEquip/pending.png");
            row.get<Label>("Text_skill_name").setText(g_getStrById(kPendingSkill));
            row.get<Label>("Text_skill_des").setText("");
        }
    }

    // Worked out anew at each call from the player's count, so there is no stored copy to keep in
    // step. drawBottom and recast both use it, so the price shown and the price checked come from
    // the same rule.
    RecastCounter counter() const { return recastCounter(*m_recast, m_quality, g_player.recast_count); }

    void drawBottom() {
        const RecastCounter counted = counter();
        const bool pending = !rune().ready_prop().empty();
        const bool counts = counted.counts();
        // The tick alone is not enough: m_luck stays true while the counter offers no luck and the
        // box is hidden. Such a tick must not bring up the luck banner or the three-slot price.
        const bool luck = m_luck && counted.offersLuck();
        widget("Image_luck").setVisible(counts);
        widget("CheckBox_luck").setVisible(counted.offersLuck());
        widget("Button_luck_des").setVisible(counted.offersLuck());
        // While the counter counts, exactly one of the two banners is visible; otherwise neither
        // is.
        widget("Panel_rare").setVisible(counts && !luck);
        widget("Panel_rare_up").setVisible(counts && luck);
        if (counts) {
            widget<ProgressBar>("LoadingBar_count").setPercent(100 * counted.fill());
            widget<Label>("Text_count").setText(fmt::format("{}/{}", counted.counted, counted.needTime));
            widget<Label>("Text_rare").setText(formatText(g_getStrById(kNormalBanner), counted.left()));
            widget<Label>("Text_rare_up").setText(formatText(g_getStrById(kLuckBanner), counted.left()));
        }
        widget("Button_save").setVisible(pending);
        // When a pick is due its button takes the place of the recast button, so one of the two is
        // always there. Saving is separate and can stand beside either.
        widget("Button_up").setVisible(counted.pickDue());
        widget("Button_recast_start").setVisible(!counted.pickDue());

        // The price is a view and not a copy, so it is used within this method and not kept.
        const std::span<const ItemCount> price = recastPrice(*m_recast, counted, m_luck);
        widget("Panel_cost_2").setVisible(!luck);
        widget("Panel_cost_3").setVisible(luck);
        const int slots = luck ? kLuckSlots : kNormalSlots;
        // The number of slots is also the end of the panel's name: with luck, slots 1 to 3 lie in
        // Panel_cost_3, without it slots 1 and 2 in Panel_cost_2. Slots count from 1 and the price
        // from 0, so slot 1 shows price[0], the essence. A price with fewer entries than slots
        // ends the loop early and is not read past its end.
        for (int slot = 1; slot <= slots && slot <= std::ssize(price); ++slot) {
            drawCost(widget(fmt::format("Panel_cost_{}", slots)).get(fmt::format("Panel_slot_{}", slot)),
                     price[static_cast<size_t>(slot - 1)], slot == 1, counts);
        }
    }

    void drawCost(Node& slot, const ItemCount& entry, bool essence, bool shorten) {
        // Essence is a number on the player and not an item in the bag, so the bag's count would
        // be the wrong source for the first entry.
        const int64_t owned = essence ? g_player.rune_elite : ItemCache::getItemCount(entry.id);
        Label& text = slot.get<Label>("Text_cost");
        text.setText(fmt::format("{}/{}", g_getBigNumString(owned),
                                 shorten ? g_getBigNumString(entry.count) : std::to_string(entry.count)));
        // Owning exactly the price is enough: 5 of 5 takes kEnoughColor, 4 of 5 takes kShortColor.
        text.setTextColor(owned < entry.count ? kShortColor : kEnoughColor);
        Widget& picture = slot.get<Widget>("Image_cost");
        static_cast<Image&>(picture).setPicture(fmt::format("res/icon/Item/item_{}.png", entry.id));
        g_showItemTips(picture, {.configid = entry.id});
    }

    // The recast button passes 0 and the skill picker passes the player's choice; both go through
    // the same price check.
    void recast(int choice) {
        const RecastCounter counted = counter();
        const std::span<const ItemCount> price = recastPrice(*m_recast, counted, m_luck);
        // Checked here so that a recast the player cannot pay for is not sent. The first entry
        // that falls short is the one named to the player.
        if (const auto shortOf =
                firstShortEntry(price, g_player.rune_elite, [](int id) { return ItemCache::getItemCount(id); })) {
            return g_showItemNotEnough(*shortOf);
        }
        // The mode comes from the counter as it is now, not as it was when the picker opened. If
        // it is not Pick, the choice is dropped and 0 is sent.
        const RecastMode mode = recastMode(counted, m_luck);
        item::MSG_ITEM_RUNE_RECAST_REQ request;
        request.set_itemid(args().runeId);
        request.set_recast(static_cast<uint32_t>(mode));
        request.set_chose(mode == RecastMode::Pick ? static_cast<uint32_t>(choice) : 0);
        // Essence and gold: a second press before the reply would pay twice. What it rolled arrives with the rune.
        sendOnce(request, [](const item::MSG_ITEM_RUNE_RECAST_RESP&) {});
    }

    // Names only the rune. The button for it is visible only while a roll is pending, and the new
    // state is drawn when the item cache changes.
    void save() {
        item::MSG_ITEM_RUNE_REPLACE_REQ request;
        request.set_itemid(args().runeId);
        sendOnce(request, [](const item::MSG_ITEM_RUNE_REPLACE_RESP&) {});
    }

    void openPick() {
        // The picker may answer after this screen has closed; the choice is then dropped and
        // nothing is sent.
        g_openDlgWithName(route::UIRuneSkillSelect,
                          {.quality = m_quality, .onChosen = [self = whileOpen(*this)](int choice) {
                               if (self) self->recast(choice);
                           }});
    }

    // Set once in onInit and read unchecked from then on.
    RowRef<TAB_RuneRecast> m_recast;
    int m_quality = 0;
    bool m_luck = false;
};

const RegisterScreen<UIRuneRecast> registration;
}  // namespace
}  // namespace tarn
