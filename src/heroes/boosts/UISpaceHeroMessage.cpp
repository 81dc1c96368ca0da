// The read-only card of a hero as a server record describes it, the player's own or another player's.
#include "cache/ItemCache.h"
#include "data/LocalData.h"
#include "data/Texts.h"
#include "data/rules/Items.h"
#include "data/tables/GrowthTables.h"
#include "data/tables/HeroTables.h"
#include "data/tables/ItemTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "heroes/HeroId.h"
#include "heroes/boosts/HeroSheet.h"
#include "proto/hero.pb.h"
#include "proto/item.pb.h"
#include "screens/Navigation.h"
#include "screens/Screen.h"
#include "screens/routes/heroes.h"
#include "screens/routes/items.h"
#include "widgets/icons/IconPictures.h"
#include "widgets/icons/IconSlots.h"
#include "widgets/icons/IconSpec.h"

namespace tarn {
namespace {
constexpr int kEquipSlots = 4;
constexpr int kRuneSlots = 2;
constexpr TextId kAttributeDetail{2800};

// Everything hangs on `args().heroData`, so the card can also draw a hero that the player does not
// own. The player's own caches serve only to recognise an owned hero, to score equipment, and to
// find runes when the opener gave no items.
class UISpaceHeroMessage final : public Screen<route::UISpaceHeroMessage> {
    void onInit() override {
        createNode();
        // Checked first, because the lines below and the draw methods use the record without
        // testing it again.
        if (!args().heroData) fail("a hero card without its hero");
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        widget("Button_comment").setVisible(false);
        for (int n = 1; n <= 3; ++n) widget(fmt::format("Image_gifskill_bg_{}", n)).setVisible(false);

        const hero::Hero& record = *args().heroData;
        const auto hero = g_tab<TAB_Hero>(record.configid());
        showIcon(widget("Panel_102"), iconOf(record));
        widget<Label>("Text_hero_name").setText(hero->s_Name);
        sheet::drawJob(widget("Image_culture_attribute"), hero->HeroType);
        widget<Label>("Text_culture_power").setText(record.fight());

        // Without a row for this star the number of possible break steps is taken as 0.
        const auto starRow = LocalData::getElevateStarInfo(hero->StarID, static_cast<int>(record.star()));
        sheet::drawBreakSteps(root(), static_cast<int>(record.breaklv()), starRow ? starRow->MaxBreakLv : 0);
        // Built once and used twice: for the card here and, copied into the handler below, for the
        // detail popup, so both show the same values.
        std::vector<AttributeValue> attributes;
        for (const hero::Attribute& pair : record.attribute())
            attributes.push_back({static_cast<int>(pair.id()), pair.value()});
        sheet::drawBasicAttributes(root(), attributes);
        // The account's bonuses belong in the detail only for a hero that the player owns.
        const uint64_t own = findHero(HeroId{record.id()}) ? record.id() : 0;
        addTouchEventListenerWithType(
            "Button_culture_mark",
            [attributes, configid = record.configid(), own] {
                g_openDlgWithName(route::UIMyHeroAttribute,
                                  {.attribute = attributes, .configid = static_cast<int>(configid), .heroId = own},
                                  Layer::_tips);
            },
            {.text = kAttributeDetail});
        drawSkills(*hero, record);
        drawEquipment(record);
        drawRunes(*hero, record);
    }

    void drawSkills(const TAB_Hero& hero, const hero::Hero& record) {
        sheet::SkillSlots slots;
        for (int n = 1; n <= sheet::kSkillSlots; ++n) {
            // A slot stays empty when the table has no skill for it, when that skill is 0, or when
            // the record lists fewer skills. Slots count from 1 and the record from 0, so slot 3
            // reads `fixed_skill(2)`.
            if (!hero.u_SkillID.hasNth(n) || hero.u_SkillID.nth(n) == 0 || n > record.fixed_skill_size()) continue;
            const auto& skill = record.fixed_skill(n - 1);
            // A level of 0 in the record is shown as 1; whether the skill is available is told by
            // `unlocked` alone.
            slots[n - 1] = sheet::SkillShown{.group = hero.u_SkillID.nth(n),
                                             .lv = std::max(1, static_cast<int>(skill.lv())),
                                             .unlocked = skill.unlock() != 0};
        }
        sheet::drawSkills(root(), slots, route::SkillWording::Unlocked);
    }

    void drawEquipment(const hero::Hero& record) {
        for (int n = 1; n <= kEquipSlots; ++n) {
            Node& slot = widget(fmt::format("Panel_equip_{}", n));
            // The record may list fewer holes than the card has slots; the missing ones count as
            // 0, which means empty. With two holes listed, slots 3 and 4 are empty.
            const int configid = n <= record.equip_hole_size() ? static_cast<int>(record.equip_hole(n - 1)) : 0;
            const auto row = configid != 0 ? g_tab<TAB_Item>(configid) : RowRef<TAB_Item>{};
            // The placeholder depends on the table row, not on the id, so an id without a row also
            // looks like an empty slot.
            slot.get("Button_equ_add").setVisible(!row);
            slot.get<Image>("Image_equ_bg").setVisible(!row);
            if (!row) continue;
            auto& holder = slot.get<Widget>("Panel_item");
            showIcon(holder, IconSpec{.configid = configid, .star = row->Star});
            addTouchEventListenerWithType(holder, [configid, n, hero = args().heroData] {
                // The record names equipment by `configid` only, so the score comes from an item
                // of that kind in the player's own cache, looked up at the tap, and is 0 when
                // there is none.
                const item::Item* own = ItemCache::getItemInfoByConfigid(configid);
                g_openDlgWithName(route::UITipsEquip,
                                  {.configid = configid,
                                   .worn = route::WornSlot{.index = n, .hero = hero},
                                   .score = own ? own->score() : 0},
                                  Layer::_tips);
            });
        }
    }

    /// In the owner's items when the opener gave them, else in the player's own bag.
    const item::Item* findRune(uint64_t id) const {
        if (id == 0) return nullptr;
        // This tests whether items were given, not whether there are any. Once they are, a rune
        // missing from them is not sought in the player's bag.
        if (!args().items) return ItemCache::getItemInfo(id);
        const auto found = std::ranges::find(*args().items, id, &item::Item::id);
        return found == args().items->end() ? nullptr : &*found;
    }

    void drawRunes(const TAB_Hero& hero, const hero::Hero& record) {
        for (int n = 1; n <= kRuneSlots; ++n) {
            Node& slot = widget(fmt::format("Panel_equip_sp_{}", n));
            // Each slot starts out as if empty, and only a rune that is found and has a table row
            // turns this round at the end. The early `continue`s rely on it.
            slot.get("Image_sp_icon").setVisible(false);
            slot.get("Button_sp_add").setVisible(true);
            // A slot that the hero's level and star do not open yet is left here, so its frame
            // keeps the picture from the layout; an open but empty one gets the plain plate below.
            if (!hero.u_Rune.hasNth(n) ||
                !hero.u_Rune.nth(n).isOpenAt(static_cast<int>(record.lv()), static_cast<int>(record.star())))
                continue;
            const item::Item* rune = findRune(n <= record.rune_hole_size() ? record.rune_hole(n - 1) : 0);
            const auto row = rune ? g_tab<TAB_Item>(rune->configid()) : RowRef<TAB_Item>{};
            auto& frame = slot.get<Image>("Image_sp_bg");
            // Covers both an empty hole and a rune whose item has no table row.
            if (!row) {
                frame.setPicture("quality_bg_0.png");
                continue;
            }
            frame.setPicture(qualityPlatePicture(row->Quality));
            auto& icon = slot.get<Image>("Image_sp_icon");
            icon.setPicture(itemIconPath(*row));
            icon.setVisible(true);
            slot.get("Button_sp_add").setVisible(false);
            // Decides which field of the tip receives the rune: `othersRecord` when the opener
            // gave the items, `bagRecord` when it came from the player's bag. The other one is
            // left unset.
            const bool others = bool(args().items);
            // The handler keeps its own copy of the rune, as the pointer from `findRune` refers to
            // an entry in a list that this screen does not control.
            addTouchEventListenerWithType(
                icon, [copy = std::make_shared<const item::Item>(*rune), others, n, hero = args().heroData] {
                    route::ItemTipArgs tip{.configid = static_cast<int>(copy->configid()),
                                           .worn = route::WornSlot{.index = n, .hero = hero},
                                           .score = copy->score()};
                    (others ? tip.othersRecord : tip.bagRecord) = copy;
                    g_openDlgWithName(route::UITipsRunes, tip, Layer::_tips);
                });
        }
    }
};

const RegisterScreen<UISpaceHeroMessage> registration;
}  // namespace
}  // namespace tarn
