/*
 * Fills the widgets of an existing cell from a table id. The id is first resolved to a picture, a
 * quality and optional stars; the drawing steps then work from that result and no longer ask which
 * table it came from. Having stars is what sets heroes and monsters apart from plain items: it
 * shows the badge and the star panels and rules out the glow. A cell may be filled repeatedly,
 * since the nodes added by an earlier filling are removed first.
 */
#include "widgets/icons/ItemCell.h"

#include <algorithm>
#include <array>
#include <optional>

#include <fmt/core.h>

#include "base/Log.h"
#include "data/LocalData.h"
#include "data/rules/Items.h"
#include "data/tables/HeroTables.h"
#include "engine/widgets/Image.h"
#include "screens/effects/GameEffect.h"
#include "widgets/ItemTips.h"
#include "widgets/icons/IconPictures.h"
#include "widgets/icons/Stars.h"

namespace tarn {
namespace {

constexpr int kGlowEffect = 1190;
constexpr int kLeastGlowingQuality = 4;
// Indexed by quality from 4 up: 4 plays "org", 5 "red" and 6 "glod". The names must match the
// effect's animations as they are spelled.
constexpr std::array<std::string_view, 3> kGlows{"org", "red", "glod"};
constexpr int kHighestSpecies = 5;
constexpr float kSmallPicture = 80;
constexpr float kSmallPieceScale = 0.7f;
constexpr std::string_view kPieceName = "piece";
constexpr std::string_view kGlowName = "quality_glow";

struct CellContent {
    std::string picture;
    int quality = 1;
    /// Only heroes and monsters have them.
    std::optional<int> stars;
    // Adds the piece overlay to the rim.
    bool isShard = false;
};

std::optional<CellContent> contentOf(int id, bool isMonster) {
    const auto item = g_tab<TAB_Item>(id);
    // An id is looked up as an item first, unless the caller says it is a monster's. One without
    // an item row is still tried as a monster, and with neither there is no content.
    if (isMonster || !item) {
        const auto monster = g_tab<TAB_Monster>(id);
        if (!monster) return std::nullopt;
        return CellContent{heroHeadPath(monster->Icon), monster->quality(), monster->InitialStar};
    }
    if (!isHero(*item)) return CellContent{itemIconPath(*item), item->Quality, std::nullopt, isFragment(*item)};

    const auto model = LocalData::getHeroBaseInfo(item->HeroID);
    // The item row supplies the quality in either case. Without a hero model the head falls back
    // to icon 0 and the stars to the item's own.
    return CellContent{heroHeadPath(model ? model->Icon : 0), item->Quality, model ? model->Star : item->Star};
}

void hide(Node& cell, std::string_view name) {
    if (const Handle<Node> node = cell.find(name)) node->setVisible(false);
}

void drawRank(Node& cell, const CellContent& content) {
    // The tables have no species level, so the quality stands in for it.
    if (const auto badge = cell.find<Image>("Image_special_lv")) {
        // Set both ways, so that a cell reused for a plain item loses the badge of the hero it
        // showed before.
        badge->setVisible(content.stars.has_value());
        if (content.stars) g_setHeroSpecailLv(*badge, content.quality);
    }
    // g_setStar takes over the star panels for heroes and monsters; a plain item hides both.
    if (content.stars) return g_setStar(cell, *content.stars);
    hide(cell, "Panel_star");
    hide(cell, "Panel_star_high");
}

void addPiece(Image& rim, float pictureWidth) {
    auto& piece = rim.add<Image>("cell_piece.png");
    piece.setName(kPieceName);
    piece.setPosition(rim.size().at(kAnchorCenter));
    // A picture up to 80 wide marks a small cell, where the overlay is drawn at 0.7 of its size.
    if (pictureWidth <= kSmallPicture) piece.setScale(kSmallPieceScale);
}

void addGlow(Node& holder, int quality) {
    // Quality 3 gives -1, which becomes a huge unsigned number, so the one check below turns away
    // qualities that are too low as well as too high.
    const auto index = static_cast<size_t>(quality - kLeastGlowingQuality);
    if (index >= kGlows.size()) return;
    GameEffect& glow =
        g_playUIeffect(kGlowEffect, {.animation = kGlows[index], .loop = Loop::Forever}).centerIn(holder);
    glow.setName(kGlowName);
    glow.setScale(holder.scale());
}

}  // namespace

void g_creatItem(Widget& cell, int id, const ItemCellOptions& options) {
    // Resolved before anything is changed, so an id without a row leaves the previous drawing
    // whole.
    const std::optional<CellContent> content = contentOf(id, options.monster);
    if (!content) return logWarning("no item or monster {} for {}", id, cell.path());
    // Both nodes are added anew below when needed. Left in place, they would pile up, or stay on
    // an item that has neither.
    cell.find(kPieceName).removeFromParent();
    cell.find(kGlowName).removeFromParent();

    auto& picture = cell.get<Image>("Image_icon");
    picture.setPicture(content->picture);
    hide(cell, "Image_icon_type");  // no table gives items a category
    drawRank(cell, *content);
    if (const auto rim = cell.find<Image>("Image_quality")) {
        rim->setPicture(qualityRimPicture(content->quality));
        // The width is read after the new picture has been set.
        if (content->isShard) addPiece(*rim, picture.width());
    }
    if (const auto plate = cell.find<Image>("Image_bg")) {
        plate->setPicture(qualityPlatePicture(content->quality));
        const Handle<Node> holder = cell.find("Panel_Effect_Quality");
        // The glow needs both the plate and its holder in the layout, and is kept for content
        // without stars.
        if (holder && !content->stars) addGlow(*holder, content->quality);
    }
    // Monsters get no tooltip, as it is looked up by item id.
    if (options.haveTouch && !options.monster) g_setTipsFunc(cell, id, {.isInstance = options.isInstance});
}

void g_setHeroSpecailLv(Image& icon, int speciesLv, int qualityAdd) {
    // A bonus of 1 to 3 decides the badge alone, and the species level is then ignored. Otherwise
    // the level is limited to 1 to 5, so 9 shows special_lv_5.png.
    switch (qualityAdd) {
        case 1: return icon.setPicture("special_lv_4_1.png");
        case 2: return icon.setPicture("special_lv_3_1.png");
        case 3: return icon.setPicture("special_lv_5_1.png");
        default: return icon.setPicture(fmt::format("special_lv_{}.png", std::clamp(speciesLv, 1, kHighestSpecies)));
    }
}

}  // namespace tarn
