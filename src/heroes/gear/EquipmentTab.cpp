// The equipment and rune tab of the hero detail screen: four equipment slots, two rune slots, the one-key button and
// the way into the equipment soul. Every piece put on or taken off, from its picker or from the item's popup, flashes
// the slot last tapped; the rune picker calls it back on its successful reply.
#include "base/Format.h"
#include "cache/HeroCache.h"
#include "cache/ItemCache.h"
#include "data/Texts.h"
#include "data/tables/HeroTables.h"
#include "data/tables/ItemTables.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "heroes/HostedParts.h"
#include "heroes/gear/GearRedDots.h"
#include "heroes/gear/rules/Gear.h"
#include "net/NetWorkManager.h"
#include "proto/hero.pb.h"
#include "screens/LayoutLoading.h"
#include "screens/Navigation.h"
#include "screens/Toasts.h"
#include "screens/Tutorial.h"
#include "screens/UIBase.h"
#include "screens/effects/GameEffect.h"
#include "screens/routes/framework.h"
#include "screens/routes/heroes.h"
#include "screens/routes/items.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
// Draws a hero's equipment and rune slots and turns taps on them into popups, pickers and one-key
// requests. What the slots show is read from the hero and item caches: show sets the hero and
// draws, and a change in either cache draws again while the tab is visible. Drawing also settles
// m_equips, so the one-key button's label and the request it sends agree. Single pieces come back
// through onMessage and m_equipIndex, one-key and rune changes through callbacks that test the
// screen's handle before touching the tab.
constexpr TextId kEquipAll{24};
constexpr TextId kRemoveAll{321};
constexpr TextId kNothingWorn{1103};
constexpr TextId kOpensAtLevel{7};
constexpr TextId kOpensAtStar{23};
constexpr TextId kNoSuchRune{161};
constexpr TextId kSoulLevel{1319};
constexpr TextId kSoul{2900};
constexpr std::string_view kEmptyFrame = "res/ui/slot.png";
constexpr int kSlotFlash = 19;
constexpr int kRuneHint = 41;
constexpr int kEquipmentSlots = 4;
constexpr int kRuneSlots = 2;

// Quality 4 gives quality_bg_4.png; 0 or less gives the plain slot picture, which drawRunes uses
// to reset a frame.
std::string qualityFrame(int quality) {
    return quality > 0 ? fmt::format("quality_bg_{}.png", quality) : std::string(kEmptyFrame);
}

class EquipmentTab final : public HostedPart {
public:
    EquipmentTab(UIBase& host, Node& panel) : m_host(whileOpen(host)), m_root(loadLayout("ccs/HeroEquipTab.xml")) {
        panel.addChild(*m_root);
        m_root->setPosition(panel.size().center() - m_root->size().center());
        for (int slot = 1; slot <= kEquipmentSlots; ++slot) {
            Widget& holder = equipSlot(slot);
            // The holder opens the popup of the piece worn, its add button the picker. drawEquip
            // shows the add button only on an empty slot, where touchEquip does nothing.
            addTouchEventListenerWithType(holder, [this, slot] { touchEquip(slot); }, {.pressScale = 1});
            addTouchEventListenerWithType(holder.get<Widget>("Button_equ_add"),
                                          [this, slot] { openEquipSelect(slot); });
        }
        for (int slot = 1; slot <= kRuneSlots; ++slot) {
            Widget& holder = runeSlot(slot);
            addTouchEventListenerWithType(holder, [this, slot] { touchRune(slot); }, {.pressScale = 1});
            addTouchEventListenerWithType(holder.get<Widget>("Button_sp_add"), [this, slot] { openRuneSelect(slot); });
        }
        addTouchEventListenerWithType(m_root->get<Widget>("Button_equip_up"), [this] { onekeyEquip(); });
        addTouchEventListenerWithType(m_root->get<Widget>("Button_soul"),
                                      [this] { g_openDlgWithName(route::UIEquipSoul, {raw(m_hero)}, Layer::_view); },
                                      {.text = kSoul});
        // The hero's record and the bag both decide what the slots show.
        m_root->keep(HeroCache::current().changed.connect([this] { redraw(); }));
        m_root->keep(ItemCache::current().changed.connect([this] { redraw(); }));
    }

    // Another hero sets m_isFirst, so the hint on empty rune slots may play again; drawEquip
    // clears it afterwards. m_opened has to be read before it is set, because the tutorial call at
    // the end depends on its earlier value.
    void show(HeroId hero) override {
        if (hero != m_hero) m_isFirst = true;
        // The host shows the tab again after each change of the hero; only an opening counts for the tutorial.
        const bool opening = !m_opened;
        m_opened = true;
        m_hero = hero;
        m_root->setVisible(true);
        drawSoulEntry();
        drawEquip();
        if (opening && isScreenOpen(route::UIGuildTask)) Tutorial::current().g_checkLearnTaskEnd(true);
    }

    void hide() override {
        m_opened = false;
        m_root->setVisible(false);
    }

    // The slot to flash comes from m_equipIndex, set at the tap. The hero is looked up first
    // because it may have left the cache before the reply arrived.
    void onMessage(const Inbound& message) override {
        if (message.is(msg::MSGID_HERO_ATTACH_EQUIPMENT_RESP, msg::MSGID_HERO_DETTACH_EQUIPMENT_RESP) &&
            message.succeeded() && findHero(m_hero))
            equipAction(m_equipIndex);
    }

private:
    Widget& equipSlot(int slot) const { return m_root->get<Widget>(fmt::format("Panel_equip_{}", slot)); }
    Widget& runeSlot(int slot) const { return m_root->get<Widget>(fmt::format("Panel_equip_sp_{}", slot)); }
    std::string_view rootName() const { return m_host->className(); }

    // The cache signals also come while the tab is hidden or after its hero is gone. heroOf
    // returns a reference and cannot report a missing hero, so findHero is asked before drawing.
    void redraw() {
        if (m_root->isVisible() && findHero(m_hero)) drawEquip();
    }

    void drawSoulEntry() {
        const hero::Hero& hero = heroOf(m_hero);
        Widget& soul = m_root->get<Widget>("Button_soul");
        soul.setVisible(offersSoul(hero));
        // The predicate takes the id by value: it may run after this draw, when a reference to the
        // record could be stale.
        if (offersSoul(hero))
            addRedDot(rootName(), soul, {.predicate = [id = hero.id()] { return reddotSoulTab(id); }});
    }

    void drawEquip() {
        const hero::Hero& hero = heroOf(m_hero);
        for (int slot = 1; slot <= kEquipmentSlots; ++slot) {
            Widget& holder = equipSlot(slot);
            Widget& item = holder.get<Widget>("Panel_item");
            clearIcon(item);
            holder.get("Image_soul_bg").setVisible(false);
            // Placed before the skip for empty slots, because a part with nothing worn can have a
            // dot too when the bag holds a piece for it.
            addRedDot(rootName(), holder, {.predicate = [id = hero.id(), slot] { return reddotEquipPart(id, slot); }});
            const int worn = wornAt(hero, slot);
            holder.get("Button_equ_add").setVisible(worn == 0);
            if (worn == 0) continue;
            showIcon(item, {.configid = worn, .star = g_tab<TAB_Item>(worn)->Star});
            if (const auto badge = soulBadge(hero, slot)) {
                holder.get("Image_soul_bg").setVisible(true);
                holder.get<Label>("Text_soul_lv").setText(formatText(g_getStrById(kSoulLevel), *badge));
            }
        }
        drawRunes(hero);
        m_host->showReddot();
        upDatatext();
        // Cleared only now because drawRunes reads it; done before that call, the hint would not
        // play at all.
        m_isFirst = false;
        Tutorial::current().g_checkLearnTaskEnd();
    }

    void drawRunes(const hero::Hero& hero) {
        const TAB_Hero& row = *g_tab<TAB_Hero>(hero.configid());
        for (int slot = 1; slot <= kRuneSlots; ++slot) {
            Widget& holder = runeSlot(slot);
            // Only an open, empty slot gets a dot further down, so one left from an earlier state
            // has to go first.
            remReddot(holder);
            const RuneSlotState state = runeSlotState(hero, row, slot);
            holder.setVisible(state.kind != RuneSlotState::Kind::Hidden);
            auto& frame = holder.get<Image>("Image_sp_bg");
            auto& icon = holder.get<Image>("Image_sp_icon");
            Widget& add = holder.get<Widget>("Button_sp_add");
            const bool locked = state.kind == RuneSlotState::Kind::Locked;
            holder.get("Image_sp_mask").setVisible(locked);
            holder.get("Text_sp_open").setVisible(locked);
            icon.setVisible(false);
            add.setVisible(!locked);
            frame.setPicture(qualityFrame(0));
            // Hidden slots pass here as well. A requirement of 0 adds nothing: level 30 with star
            // 0 gives the level text alone, level 30 with star 5 gives both, level first.
            if (state.kind != RuneSlotState::Kind::Open) {
                std::string wait;
                if (state.level != 0) wait += formatText(g_getStrById(kOpensAtLevel), state.level);
                if (state.star != 0) wait += formatText(g_getStrById(kOpensAtStar), state.star);
                holder.get<Label>("Text_sp_open").setText(wait);
                continue;
            }
            const uint64_t runeId = runeAt(hero, slot);
            // A rune id without a record in the item cache is drawn like an empty slot, add button
            // included.
            if (const item::Item* rune = runeId ? ItemCache::getItemInfo(runeId) : nullptr) {
                const TAB_Item& kind = *g_tab<TAB_Item>(rune->configid());
                frame.setPicture(qualityFrame(kind.Quality));
                icon.setPicture(fmt::format("res/icon/Item/item_{}.png", kind.Icon));
                icon.setVisible(true);
                add.setVisible(false);
                continue;
            }
            if (m_isFirst)
                GameEffect::createEffect(EffectKind::uieffect, kRuneHint, {.animation = "animation_1"}).centerIn(add);
            addRedDot(rootName(), holder,
                      {.predicate = [id = hero.id(), slot] { return reddotHeroRunePart(id, slot); }});
        }
    }

    // Keeps the answer of oneKeyEquips for onekeyEquip. It has to run after each change of what is
    // worn or held, or the button would say one thing and send another.
    void upDatatext() {
        const hero::Hero& hero = heroOf(m_hero);
        m_equips = oneKeyEquips(hero, ItemCache::getItemAllInfo());
        m_root->get<Label>("Text_equip_up").setText(g_getStrById(m_equips ? kEquipAll : kRemoveAll));
    }

    void onekeyEquip() {
        // A step that asks for the one-key button while the bag holds nothing to put on is done by the press alone.
        if (isScreenOpen(route::UIGuildTask) && !holdsUnwornEquipment()) {
            Tutorial::current().g_checkLearnTaskEnd(true);
            return;
        }
        const uint64_t id = raw(m_hero);
        // Both replies come back to this tab only while its screen is open.
        const auto after = [host = m_host, this](bool equipped) {
            if (!host) return;
            upDatatext();
            if (equipped) onekeyEquipAction();
        };
        if (m_equips) {
            hero::MSG_HERO_AUTO_ATTACH_EQUIPMENT_REQ request;
            request.set_heroid(id);
            NetWorkManager::sendMsg(request, [after](const Inbound& reply) {
                if (reply.succeeded()) after(true);
            }).detach();
        } else {
            hero::MSG_HERO_AUTO_DETTACH_EQUIPMENT_REQ request;
            request.set_heroid(id);
            NetWorkManager::sendMsg(request, [after](const Inbound& reply) {
                if (reply.succeeded()) after(false);
            }).detach();
        }
    }

    // A record with hero id 0 is worn by nobody. Records without a table row are passed over.
    static bool holdsUnwornEquipment() {
        return std::ranges::any_of(ItemCache::getItemAllInfo(), [](const item::Item& record) {
            const auto kind = g_tab<TAB_Item>(record.configid());
            return record.heroid() == 0 && kind && kind->ButtonType == ItemTab::Equipment;
        });
    }

    // The index is noted before the picker opens, since the reply reaches onMessage without coming
    // back through here.
    void openEquipSelect(int slot) {
        m_equipIndex = slot;
        g_openDlgWithName(route::UIMyHeroEquip, {.equipIndex = slot, .heroId = raw(m_hero)});
    }

    // An empty slot returns before m_equipIndex changes. The popup gets its own copy of the hero,
    // so later cache updates do not alter it.
    void touchEquip(int slot) {
        const hero::Hero& hero = heroOf(m_hero);
        const int worn = wornAt(hero, slot);
        if (worn == 0) return;
        m_equipIndex = slot;
        const auto& bag = ItemCache::getItemAllInfo();
        const auto record =
            std::ranges::find_if(bag, [&](const item::Item& it) { return std::cmp_equal(it.configid(), worn); });
        g_openDlgWithName(route::UITipsEquip, {.configid = worn,
                                               .worn = route::WornSlot{slot, std::make_shared<hero::Hero>(hero)},
                                               .score = record == bag.end() ? 0 : int64_t{record->score()}});
    }

    void openRuneSelect(int slot) {
        g_openDlgWithName(route::UIMyHeroRune,
                          {.runeIndex = slot, .heroId = raw(m_hero), .onAttached = [host = m_host, this, slot] {
                               if (host) runeAction(slot);
                           }});
    }

    // An empty slot does nothing, while an id whose record is missing shows a message. The rune is
    // copied for the popup so that it does not depend on the cache's pointer.
    void touchRune(int slot) {
        const hero::Hero& hero = heroOf(m_hero);
        const uint64_t runeId = runeAt(hero, slot);
        if (runeId == 0) return;
        const item::Item* rune = ItemCache::getItemInfo(runeId);
        if (!rune) return g_showTipsById(kNoSuchRune);
        g_openDlgWithName(route::UITipsRunes, {.configid = static_cast<int>(rune->configid()),
                                               .bagRecord = std::make_shared<item::Item>(*rune),
                                               .worn = route::WornSlot{slot, std::make_shared<hero::Hero>(hero)}});
    }

    void flash(Widget& slot) {
        GameEffect::createEffect(EffectKind::uieffect, kSlotFlash, {.animation = "animation"}).centerIn(slot);
    }

    // While the soul page is open, neither flash nor message is given, but the label is still
    // brought up to date.
    void equipAction(int slot) {
        const bool souls = isScreenOpen(route::UIEquipSoul);
        if (!souls) flash(equipSlot(slot));
        if (const hero::Hero* hero = findHero(m_hero); hero && !wearsEquipment(*hero) && !souls)
            g_showTipsById(kNothingWorn);
        upDatatext();
    }

    void runeAction(int slot) { flash(runeSlot(slot)); }

    // Looks the hero up anew, since the reply comes later than the tap. With slots 1 and 3 filled,
    // just those two flash; with none filled only the message appears.
    void onekeyEquipAction() {
        const hero::Hero* hero = findHero(m_hero);
        if (!hero) return;
        for (int slot = 1; slot <= kEquipmentSlots; ++slot) {
            if (wornAt(*hero, slot) != 0) flash(equipSlot(slot));
        }
        if (!wearsEquipment(*hero)) g_showTipsById(kNothingWorn);
    }

    /// The part lives as long as its host's layout; callbacks that may come later test the host first.
    Handle<UIBase> m_host;
    Handle<Layout> m_root;
    HeroId m_hero{};
    /// The equipment slot last tapped, which the replies of putting on and taking off flash.
    int m_equipIndex = 1;
    // True until the first draw for a hero, the one draw in which empty rune slots play the hint.
    bool m_isFirst = true;
    bool m_equips = true;
    bool m_opened = false;
};

// Constructed during static initialisation. The class is local to this file, so this entry is how
// the host gets at the tab.
const RegisterHostedPart<EquipmentTab> registration{HostedPlace::EquipmentTab};
}  // namespace
}  // namespace tarn
