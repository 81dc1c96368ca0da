// The detail popup of a piece of equipment: attributes, its set, the soul of the slot it is worn in, and what can be
// done with it from where it was opened.
#include "base/Format.h"
#include "data/LocalData.h"
#include "data/Texts.h"
#include "data/rules/Attributes.h"
#include "data/rules/EquipmentSets.h"
#include "data/tables/HeroTables.h"
#include "data/tables/SkillTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "items/rules/TipRules.h"
#include "items/tips/TipSections.h"
#include "net/NetWorkManager.h"
#include "proto/hero.pb.h"
#include "screens/Navigation.h"
#include "screens/Screen.h"
#include "screens/routes/battle.h"
#include "screens/routes/heroes.h"
#include "screens/routes/home.h"
#include "screens/routes/idle.h"
#include "screens/routes/items.h"
#include "screens/text/RichText.h"
#include "widgets/icons/IconSlots.h"
#include "widgets/icons/Skill.h"

namespace tarn {
namespace {
constexpr TextId kSetLine{196};
constexpr TextId kSoulLevel{1319};
constexpr TextId kSoulEntry{1321};
constexpr TextId kSoulLocked{1330};
constexpr TextId kSell{60};
constexpr TextId kPut{5503};
constexpr TextId kChange{5504};
constexpr TextId kUnload{5505};
// Text id of the name of quality 0, with the others following in order: quality 3 reads text 79.
constexpr int kQualityNames = 76;
// Equipment below this quality shows no soul, whatever level its slot has.
constexpr int kSoulFromQuality = 5;
constexpr Color kActive{0, 160, 34};
constexpr Color kInactive{121, 111, 90};

// Null when the popup was opened without a worn slot, or with a slot that names no hero. The
// pointer is borrowed from the arguments and must not outlive them.
const ::hero::Hero* wearerOf(const route::ItemTipArgs& args) {
    return args.worn && args.worn->hero ? args.worn->hero.get() : nullptr;
}

// Slots count from 1 and soul_hole from 0, so slot 2 reads entry 1. No wearer, a slot out of range
// and a negative entry all come out as 0, which the popup treats as no soul.
int soulLevelOf(const route::ItemTipArgs& args) {
    const ::hero::Hero* hero = wearerOf(args);
    if (!hero || args.worn->index < 1 || args.worn->index > hero->soul_hole_size()) return 0;
    return std::max(hero->soul_hole(args.worn->index - 1), 0);
}

// The flags come from whichever screens are open at the moment of the call, and several can be set
// together. equipButtonsOf ranks them: read-only first, then the bag, then worn. The popup calls
// this once, while drawing, so its buttons do not follow screens opened or closed later.
EquipTipContext contextOf(const route::ItemTipArgs& args) {
    const bool readOnly = isScreenOpen(route::UISpaceHeroMessage) || isScreenOpen(route::UIEquipRecord) ||
                          isScreenOpen(route::UIEquip) || isScreenOpen(route::UIChat) || isScreenOpen(route::UICity) ||
                          isScreenOpen(route::UIHook) || isScreenOpen(route::UITipsItem) || isScreenOpen(route::UIWin);
    return {.readOnly = readOnly,
            .bag = isScreenOpen(route::UIBag),
            .bagRecord = args.bagRecord != nullptr,
            .worn = wearerOf(args) != nullptr,
            .picker = isScreenOpen(route::UIMyHeroEquip)};
}

// onInit settles the soul level first, because both the header and the soul section depend on it,
// and then fills the list from top to bottom. The tap handlers read args() again when they run,
// and each closes the popup.
class UITipsEquip final : public Screen<route::UITipsEquip> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        const TAB_Item& item = *g_tab<TAB_Item>(args().configid);
        // A level above 0 proves that there is a wearer and that the slot is at least 1 and within
        // soul_hole. drawHeader and drawSoul rely on this when they read args().worn without a
        // check.
        m_soulLevel = item.Quality >= kSoulFromQuality ? soulLevelOf(args()) : 0;
        drawHeader(item);
        auto& list = widget<ListView>("ListView_info");
        drawAttributes(list, item);
        if (hasSetBonus(item)) drawSet(list, item);
        if (m_soulLevel > 0) drawSoul(list, item);
        if (!item.s_Describe.empty()) addParagraph(list, widget<Label>("Text_describe"), item.s_Describe);
        // The buttons are a section of the list like the others, so they must be in it before the
        // frame is fitted; a section added after that would not be counted in the height.
        drawButtons(list);
        fitFrameToList(widget("Panel_frame"), list);
    }

    void drawHeader(const TAB_Item& item) {
        showIcon(widget("Panel_item"), {.configid = item.id, .star = item.Star});
        Label& name = widget<Label>("Text_name");
        name.setText(item.s_Name);
        name.setTextColor(g_getColor(itemColorId(item.Quality)));
        widget<Label>("Text_type").setText(item.s_TypeDesc);
        // The pictures count from 1 and qualities from 0, so quality 4 loads tipsquality_5.png.
        widget<Image>("Image_quality")
            .setPicture(fmt::format("res/icon/TipsQuality/tipsquality_{}.png", item.Quality + 1));
        const int64_t score = g_getEquipScore(item.id);
        widget("Panel_score").setVisible(score != 0);
        widget<Label>("Text_score").setText(score);
        // The worn slot is read only when m_soulLevel is above 0; equipment opened from the bag
        // may have none. At 0 the badge is hidden.
        const int effective = m_soulLevel > 0 ? effectiveSoulLevel(args().worn->index, m_soulLevel, item.id) : 0;
        widget("Image_soul_bg").setVisible(effective > 0);
        widget<Label>("Text_soul_bg").setText(formatText(g_getStrById(kSoulLevel), effective));
    }

    void drawAttributes(ListView& list, const TAB_Item& item) {
        addAttributeRows(list, widget("Panel_att_row"), item.u_AttributeID);
    }

    /// The full lines only where the hero's own screen shows what it wears.
    void drawSet(ListView& list, const TAB_Item& item) {
        addSection(list, widget("Panel_suit_title"));
        const ::hero::Hero* hero = wearerOf(args());
        // With the equipment picker open over the hero's screen the set is only previewed, since
        // the piece shown may be a candidate and not the one worn.
        const bool full = hero && isScreenOpen(route::UIMyHero) && !isScreenOpen(route::UIMyHeroEquip);
        std::vector<int> worn;
        // All of the hero's equipment ids go in, not just this piece, so that setLinesOf can judge
        // the lines by what is worn together.
        if (full) worn.assign(hero->equip_hole().begin(), hero->equip_hole().end());
        const std::vector<SetLine> lines = full ? setLinesOf(item.id, worn) : setPreviewLines(item.id);
        for (size_t i = 0; i < lines.size(); ++i) {
            const SetLine& line = lines[i];
            Widget& row = addSection(list, widget("Panel_suit_line"));
            // A line without a bonus is hidden but stays in the list, and contentHeight adds its
            // height all the same, so it leaves an empty row.
            row.setVisible(line.bonus.has_value());
            if (!line.bonus) continue;
            const Color color = line.active ? kActive : kInactive;
            Label& name = row.get<Label>("Text_suit_name");
            name.setText(formatText(g_getStrById(kSetLine), g_getStrById(TextId{kQualityNames + line.quality}),
                                    line.star, line.bonus->pieces));
            name.setTextColor(color);
            Label& value = row.get<Label>("Text_suit_att");
            value.setText(attributeEntryText(line.bonus->attribute, static_cast<double>(line.bonus->value)));
            value.setTextColor(color);
            row.get<Image>("Image_suit_icon").setPicture(attributeIconPath(line.bonus->attribute));
        }
    }

    void drawSoul(ListView& list, const TAB_Item& item) {
        // onInit calls this only with a soul level above 0, which guarantees the hero and a slot
        // of at least 1.
        const ::hero::Hero& hero = *wearerOf(args());
        const int slot = args().worn->index;
        Widget& section = addSection(list, widget("Panel_soul"));
        // The slot's lower bound is already known, so only the hero's row and the upper end of its
        // skill list need checking before u_SkillID is indexed with slot - 1.
        const auto heroRow = g_tab<TAB_Hero>(static_cast<int>(hero.configid()));
        if (!heroRow || slot > static_cast<int>(heroRow->u_SkillID.size()))
            fail("hero {} has no soul skill in slot {}", hero.configid(), slot);
        const int group = heroRow->u_SkillID[slot - 1];
        const auto rows = LocalData::skillModel(group);
        // An empty group has to stop here, because the row picked below is clamped to the last
        // one, and size() - 1 would wrap around at 0.
        if (rows.empty()) fail("soul skill group {} has no rows", group);
        // A hero whose fixed_skill list does not reach this slot counts as level 0, which the
        // entry's text and the skill icon both raise to 1.
        const int skillLevel = slot <= hero.fixed_skill_size() ? static_cast<int>(hero.fixed_skill(slot - 1).lv()) : 0;

        const int effective = effectiveSoulLevel(slot, m_soulLevel, item.id);
        section.get<Label>("Text_soul_lv").setText(formatText(g_getStrById(kSoulLevel), effective));
        // The soul level picks the row from 1 up and stops at the last: with five rows, level 2
        // takes index 1 and level 7 takes index 4.
        const auto& named = rows[std::min<size_t>(std::max(m_soulLevel, 1), rows.size()) - 1];
        // The entry's text has no colour of its own: it takes the section's.
        const std::string entry = colorMarker(section.get<Label>("Text_open").textColor()) +
                                  formatText(g_getStrById(kSoulEntry), named->s_Name, std::max(skillLevel, 1));
        const auto level = soulLevelRow(slot, m_soulLevel);
        // Equipment with too few stars keeps the soul locked: an EffStar of 5 locks a piece of 4
        // stars. Without a row for the level nothing is locked.
        const bool locked = level && item.Star < level->EffStar;
        section.get("Panel_lock").setVisible(locked);
        section.get("Text_open").setVisible(!locked);
        if (locked) {
            section.get<Label>("Text_lock").setText(g_getStrById(kSoulLocked));
            // The same entry goes to either label, but it starts with the colour of Text_open in
            // both cases, so the locked one does not take its colour from Text_lock_entry.
            g_createRichLabelByCopy(section.get<Label>("Text_lock_entry"), entry);
        } else {
            g_createRichLabelByCopy(section.get<Label>("Text_open"), entry);
        }
        placeInSlot(section.get("Panel_skill"), create<Skill>(group, std::max(skillLevel, 1)));
        // Group and level are captured by value, so the handler needs neither this popup's members
        // nor the section when it is tapped.
        addTouchEventListenerWithType(section.get<Widget>("Button_preview"), [group, lv = m_soulLevel] {
            g_openDlgWithName(route::UIEquipSoulTip, {.skillGroup = group, .soulLevel = lv}, Layer::_tips);
        });
    }

    void drawButtons(ListView& list) {
        const EquipButtons buttons = equipButtonsOf(contextOf(args()));
        // At most one panel of buttons is added. A read-only popup gets none and ends with its
        // last section.
        if (buttons.change) {
            Widget& panel = addSection(list, widget("Panel_btns_hero"));
            addTouchEventListenerWithType(panel.get<Widget>("Button_change"), [this] { changeIt(); },
                                          {.text = kChange});
            addTouchEventListenerWithType(panel.get<Widget>("Button_unloads"), [this] { takeOff(); },
                                          {.text = kUnload});
        } else if (buttons.put) {
            // The two panels differ by the sale button, so Button_sell is looked up only in the
            // one chosen for a sale.
            Widget& panel = addSection(list, widget(buttons.sell ? "Panel_btns_bag" : "Panel_btns_put"));
            addTouchEventListenerWithType(panel.get<Widget>("Button_put"), [this] { putOn(); }, {.text = kPut});
            if (buttons.sell)
                addTouchEventListenerWithType(panel.get<Widget>("Button_sell"), [this] { sellIt(); }, {.text = kSell});
        }
    }

    void sellIt() {
        // The sale dialog gets the same arguments, bag record included, and args() is read before
        // close() ends the popup.
        g_openDlgWithName(route::UITipsSell, {.item = args()}, Layer::_tips);
        close();
    }
    void putOn() {
        // Nothing after close() touches a member or args(), so closing first does no harm here,
        // unlike in the other handlers. The bag goes last, once the hero view has been opened.
        close();
        g_openDlgWithName(route::UIMyHeroBag, {}, Layer::_view);
        g_closeDlgWithName(route::UIBag);
    }
    void changeIt() {
        // The change button needs a wearer, so `worn` is set whenever this runs. The picker
        // receives the slot, the hero and the present piece, all read before the popup closes.
        g_openDlgWithName(route::UIMyHeroEquip, {.equipIndex = args().worn->index,
                                                 .heroId = args().worn->hero ? args().worn->hero->id() : 0,
                                                 .configid = args().configid});
        close();
    }
    /// The popup does not wait for the reply.
    void takeOff() {
        // Offered under the same condition as the change, so `worn` can be dereferenced; wearerId
        // would fail on a slot without a hero. The request is built and sent before close(), while
        // args() can still be read.
        sendTakeOff<hero::MSG_HERO_DETTACH_EQUIPMENT_REQ>(*args().worn);
        close();
    }

    // The slot's own level, not the effective one that the badge shows; that is worked out from
    // this level, the slot and the item where it is drawn.
    int m_soulLevel = 0;
};

const RegisterScreen<UITipsEquip> registration;
}  // namespace
}  // namespace tarn
