// Icons in the slots of a layout, one line each.
//     showItem(widget("Panel_item"), iconOf(award));
//     showIcon(widget("Panel_hero"), iconOf(hero)).setSelect(true);
//     showItemRow(widget("ListView_goods"), g_getRewardByDropId(stage.DropID));
#pragma once

#include <optional>
#include <vector>

#include "widgets/icons/ItemIcon.h"

namespace tarn {

/// Centres the icon in `slot`, as large as fits, in place of the one that an earlier call put there. The slot's other
/// children stay, above it.
ItemIcon& showIcon(Node& slot, const IconSpec& spec);
/// The same, and a tap on the slot opens the item's popup; `nogetway` hides its button to the item's sources.
ItemIcon& showItem(Widget& slot, const IconSpec& spec, bool nogetway = false);
/// The same, but pressing the slot shows the item's tooltip until the finger lifts, and a tap does nothing.
ItemIcon& showHeldItem(Widget& slot, const IconSpec& spec);
/// Takes the icon out, and the touch of `showItem` or `showHeldItem` with it.
void clearIcon(Node& slot);
/// Any square node in place of an icon: a skill, a placeholder.
void placeInSlot(Node& slot, Node& icon);

struct IconRowOptions {
    /// Of an icon; by default the holder's height, or the icon's own size if that is less.
    std::optional<float> side;
    float gap = 10;
    /// Otherwise the row starts at the left.
    bool centered = true;
    /// A tap on an item opens its popup.
    bool tips = true;
    /// In its place, pressing an item shows its tooltip (`showHeldItem`).
    bool tooltips = false;
};

/// Empties `holder` and lines the icons up in it. A scroll or list view scrolls sideways when they do not fit; in any
/// other node they shrink until they do.
std::vector<Handle<ItemIcon>> showIconRow(Node& holder, const std::vector<IconSpec>& specs,
                                          const IconRowOptions& options = {});

/// For a range of anything that has an `iconOf`.
template <class Range>
std::vector<Handle<ItemIcon>> showItemRow(Node& holder, const Range& goods, const IconRowOptions& options = {}) {
    std::vector<IconSpec> specs;
    for (const auto& entry : goods) specs.push_back(iconOf(entry));
    return showIconRow(holder, specs, options);
}

}  // namespace tarn
