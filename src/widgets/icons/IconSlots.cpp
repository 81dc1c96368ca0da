/*
 * Puts icons into layout slots, one at a time or as a row, and wires the touch that goes with
 * them. The icon in a slot is marked by a tag, so a later call finds and replaces it without
 * disturbing the slot's other children. Whether the slot's touch was wired here is kept in an
 * attachment, which lets clearing remove that touch and leave a screen's own alone. Rows are built
 * from small slots filled by the same functions, then scrolled or shrunk to fit.
 */
#include "widgets/icons/IconSlots.h"

#include <algorithm>

#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "widgets/ItemTips.h"

namespace tarn {
namespace {

/// A tag, unlike an attachment, survives the cloning of a filled row.
constexpr int kSlotContentTag = 0x1C04;

/// Whether the slot's touch is one that `showItem` or `showHeldItem` wired, and not its screen's own.
struct SlotTips {
    // Set on each filling by `showItem` and `showHeldItem`, reset by `clearIcon`.
    bool wired = false;
};

/// A panel that holds icons side by side, and is as wide as they are.
Panel& makeStrip(const std::vector<IconSpec>& specs, float side, const IconRowOptions& options,
                 std::vector<Handle<ItemIcon>>& icons) {
    // Three icons of side 100 with a gap of 10 have a pitch of 110: the strip is 330 - 10 = 320
    // wide, and the slots stand at x 50, 160 and 270. `specs` must not be empty, or the width
    // would come out as minus the gap; showIconRow returns before that.
    const float pitch = side + options.gap;
    auto& strip = create<Panel>(Size{pitch * static_cast<float>(specs.size()) - options.gap, side});
    for (const IconSpec& spec : specs) {
        auto& slot = strip.add<Widget>();
        slot.setName("Panel_item_" + std::to_string(icons.size() + 1));
        // The size has to be set before the slot is filled, because placeInSlot scales the icon by
        // it.
        slot.setSize({side, side});
        slot.setPosition({pitch * static_cast<float>(icons.size()) + side / 2, side / 2});
        // `tooltips` is tested first, so it wins over `tips`, which is on by default.
        icons.emplace_back(options.tooltips ? showHeldItem(slot, spec)
                           : options.tips   ? showItem(slot, spec)
                                            : showIcon(slot, spec));
    }
    return strip;
}

void alignIn(Node& strip, Size room, bool centered) {
    // The bounding box counts the strip's scale, so a shrunken row is centred by the width it
    // really takes.
    const Size taken = strip.boundingBox().size();
    strip.setPosition({centered ? (room.width - taken.width) / 2 : 0, (room.height - taken.height) / 2});
}

void putInScrollView(ScrollView& view, Node& strip, bool centered) {
    // The page is at least as wide as the view, which gives a short strip room to be centred. A
    // longer strip makes the page wider, and the view scrolls.
    auto& page = create<Panel>(Size{std::max(view.width(), strip.width()), view.height()});
    page.addChild(strip);
    alignIn(strip, page.size(), centered);
    view.setDirection(ScrollDirection::Horizontal);
    view.content().addChild(page);
    view.setContentSize(page.size());
    view.scrollToStart();
}

}  // namespace

void placeInSlot(Node& slot, Node& icon) {
    slot.childByTag(kSlotContentTag).removeFromParent();
    const float room = std::min(slot.width(), slot.height());
    // The smaller side of the slot decides: an icon 100 wide in a slot of 80 by 120 is scaled to
    // 0.8. Without a usable size the icon keeps its scale.
    if (room > 0 && icon.width() > 0) icon.setScale(room / icon.width());
    icon.setTag(kSlotContentTag);
    icon.setAnchor(kAnchorCenter);
    icon.setPosition(slot.size().at(kAnchorCenter));
    slot.insertChild(icon, 0);
}

ItemIcon& showIcon(Node& slot, const IconSpec& spec) {
    auto& icon = create<ItemIcon>(spec);
    placeInSlot(slot, icon);
    return icon;
}

ItemIcon& showItem(Widget& slot, const IconSpec& spec, bool nogetway) {
    // Clearing first drops the touch of the previous item. A monster wires none of its own, so
    // otherwise its slot would still open that item's popup.
    clearIcon(slot);
    if (!spec.monster) g_showItemTips(slot, {.configid = spec.configid, .nogetway = nogetway});
    slot.attachment<SlotTips>().wired = !spec.monster;
    return showIcon(slot, spec);
}

ItemIcon& showHeldItem(Widget& slot, const IconSpec& spec) {
    clearIcon(slot);
    if (!spec.monster) g_setTipsFunc(slot, spec.configid);
    slot.attachment<SlotTips>().wired = !spec.monster;
    return showIcon(slot, spec);
}

void clearIcon(Node& slot) {
    slot.childByTag(kSlotContentTag).removeFromParent();
    // The exchange resets the flag as it reads it, so a second clearing doesn't disable a touch
    // that the screen has wired since.
    if (auto* tips = slot.findAttachment<SlotTips>(); tips && std::exchange(tips->wired, false))
        slot.setTouchEnabled(false);
}

std::vector<Handle<ItemIcon>> showIconRow(Node& holder, const std::vector<IconSpec>& specs,
                                          const IconRowOptions& options) {
    auto* view = dynamic_cast<ScrollView*>(&holder);
    (view ? view->content() : holder).removeAllChildren();
    std::vector<Handle<ItemIcon>> icons;
    // The holder has been emptied by now, so an empty row also takes away the previous icons.
    if (specs.empty()) return icons;

    Panel& strip = makeStrip(specs, options.side.value_or(std::min(holder.height(), ItemIcon::kSide)), options, icons);
    if (view) {
        putInScrollView(*view, strip, options.centered);
    } else {
        // Shrinks but doesn't enlarge: a strip of 320 in a holder of 240 gets 0.75. The scale must
        // be set before alignIn measures the strip.
        if (strip.width() > holder.width()) strip.setScale(holder.width() / strip.width());
        holder.addChild(strip);
        alignIn(strip, holder.size(), options.centered);
    }
    return icons;
}

}  // namespace tarn
