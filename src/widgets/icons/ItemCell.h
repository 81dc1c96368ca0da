// Filling an item cell that a screen's own layout holds, such as the component `ItemCell`.
#pragma once

namespace tarn {

class Image;
class Widget;

struct ItemCellOptions {
    /// Pressing the cell shows the item's tooltip.
    bool haveTouch = true;
    /// The cell shows an item that the player holds, not just its kind.
    bool isInstance = false;
    /// The id is a monster's, even if an item has it too.
    bool monster = false;
};

/// Draws an item, a hero or a monster into the cell's "Image_icon", and into those of these that it has:
/// "Image_bg", "Image_quality", "Panel_Effect_Quality", "Image_icon_type", "Image_special_lv", "Panel_star" and
/// "Panel_star_high". An unknown id is logged and leaves the cell as it is.
void g_creatItem(Widget& cell, int id, const ItemCellOptions& options = {});

/// A hero's species badge: that of its quality bonus (1 to 3) if it has one, else that of its species level.
void g_setHeroSpecailLv(Image& icon, int speciesLv, int qualityAdd = 0);

}  // namespace tarn
