/*
 * Builds an icon in its constructor: the id is looked up as an item or a monster, the result
 * settles `m_kind`, and one of the draw methods adds the child nodes. No pointers to those nodes
 * are kept. Later operations find them by name, so the names in the constants below tie what is
 * drawn to what can be changed afterwards. `m_kind` decides which marks and operations apply, and
 * `m_hasStars` makes the count label leave room for the stars, so stars have to be drawn before
 * the count.
 */
#include "widgets/icons/ItemIcon.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "base/Format.h"
#include "base/Log.h"
#include "data/LocalData.h"
#include "data/Texts.h"
#include "data/rules/Items.h"
#include "data/tables/HeroTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "screens/Navigation.h"
#include "screens/effects/GameEffect.h"
#include "screens/routes/heroes.h"
#include "screens/routes/items.h"
#include "screens/text/Amounts.h"
#include "widgets/icons/IconParts.h"
#include "widgets/icons/IconPictures.h"
#include "widgets/icons/Stars.h"

namespace tarn {
namespace {

using namespace icon;
using Kind = ItemIcon::Kind;

constexpr TextId kHaveAndNeed{1264};
constexpr int kGlowEffect = 18;
constexpr int kFaintGlowQuality = 4;
constexpr Color kResonanceBlue{30, 116, 202};

constexpr ImagePart kPicture{"Image_icon", {50, 51}, {80, 80}, kPictureZ};
constexpr ImagePart kRace{"Image_race_type", {15, 85}, {32, 32}, kBadgeZ};
constexpr ImagePart kPiece{"Image_piece", {84, 84}, {30, 30}, kBadgeZ};
constexpr ImagePart kStar{"Image_star", {50, 13}, {22, 22}, kBadgeZ};
constexpr ImagePart kHighStar{"Image_star", {50, 14}, {36, 36}, kBadgeZ};
constexpr float kStarPitch = 16.5f;

constexpr TextPart kCount{"Text_num", {92, 5}, {1, 0}, 21};
constexpr TextPart kLevel{"Text_lv", {92, 95}, {1, 1}, 20};
constexpr TextPart kTally{"Text_god_equip_quality", {50, 36}, kAnchorCenter, 21};
constexpr TextPart kStarNumber{"Text_star_lv", {50, 13}, kAnchorCenter, 17};
constexpr float kCountAboveStars = 20;
// The count ends at x 92, so at this width it reaches left to x 6, just inside the icon's side of
// 100.
constexpr float kWidestCount = 86;

template <class... Kinds>
constexpr unsigned anyOf(Kinds... kinds) {
    // One bit for each kind: Hero is 1 and Item is 2, so anyOf(Hero, Item) is 2 | 4 = 6. A single
    // `&` then tells whether a mark suits an icon.
    return ((1u << static_cast<unsigned>(kinds)) | ...);
}
// Leaves out only the bit of Empty, so an icon that shows nothing gets no mark.
constexpr unsigned kAnyDrawn = ~anyOf(Kind::Empty);

struct MarkLook {
    ImagePart part;
    std::string_view picture;
    unsigned kinds;  ///< the icons that can bear it
};
/// In the order of `Mark`.
constexpr std::array<MarkLook, 7> kMarks{{
    {{"Image_selected", kMiddle, {116, 116}, kSelectionZ}, "res/ui/selection.png", kAnyDrawn},
    {{"Image_line", {16, 42}, {28, 28}, kMarkZ}, "mark_locked.png", anyOf(Kind::Hero)},
    {{"Image_lock_0", kMiddle, {100, 100}, kMarkZ}, "mark_padlock.png", anyOf(Kind::Hero, Kind::Item, Kind::Equipment)},
    {{"Image_use", {33, 86}, {60, 24}, kMarkZ}, "mark_use.png", anyOf(Kind::Item)},
    {{"Image_dead", kMiddle, {100, 100}, kMarkZ}, "mark_dead.png", anyOf(Kind::Hero)},
    {{"Image_help", {84, 42}, {30, 30}, kMarkZ}, "mark_leased.png", anyOf(Kind::Hero)},
    {{"Image_get", kMiddle, {100, 100}, kMarkZ}, "mark_received.png", kAnyDrawn},
}};

// The text is set first because the scale follows from its width: 172 wide gives 86 / 172 = 0.5.
// Text that fits sets the scale back to 1, so a short count after a long one isn't left small.
void setFittedText(Label& label, std::string_view text) {
    label.setText(text);
    label.setScale(label.width() > kWidestCount ? kWidestCount / label.width() : 1);
}

void addRaceBadge(Node& icon, int race) {
    if (const std::string badge = raceBadgePicture(race); !badge.empty()) addImage(icon, kRace, badge);
}

Kind kindOf(const TAB_Item& item) {
    // Heroes are sorted out before the tab is looked at, so Empty is left for a row of the Heroes
    // tab that `isHero` refuses.
    if (isHero(item)) return Kind::Hero;
    switch (item.ButtonType) {
        case ItemTab::Equipment: return Kind::Equipment;
        case ItemTab::Fragments: return Kind::Shard;
        case ItemTab::Imprints: return Kind::Rune;
        case ItemTab::Heroes: return Kind::Empty;
        default: return Kind::Item;
    }
}

}  // namespace

ItemIcon::ItemIcon(const IconSpec& spec) : m_configid(spec.configid) {
    setName("ItemIcon");
    setSize({kSide, kSide});
    const auto item = g_tab<TAB_Item>(spec.configid);
    // An id that has no item row is tried as a monster too, even if the caller didn't ask for one.
    if (spec.monster || !item) {
        drawMonster(spec);
        return;
    }
    m_kind = kindOf(*item);
    if (m_kind == Kind::Hero) {
        drawHero(*item, spec);
    } else if (m_kind != Kind::Empty) {
        drawItem(*item, spec);
    }
}

void ItemIcon::drawItem(const TAB_Item& item, const IconSpec& spec) {
    addImage(*this, kPlate, qualityPlatePicture(item.Quality));
    addImage(*this, kPicture, itemIconPath(item));
    if (item.ItemEffect != 0) drawGlow(item.Quality);

    // A Shard gets its race badge whatever its race number, while a fragment of kind Item gets one
    // only for a race other than 0.
    if (m_kind == Kind::Shard || (m_kind == Kind::Item && isFragment(item))) {
        addImage(*this, kPiece, "mark_piece.png");
        if (m_kind == Kind::Shard || item.HeroRace != 0) addRaceBadge(*this, item.HeroRace);
    }
    // Equipment falls back on the stars of its row; a Shard shows stars only if the caller gave
    // them.
    if (m_kind == Kind::Equipment) drawStars(spec.star.value_or(item.Star));
    if (m_kind == Kind::Shard && spec.star) drawStars(*spec.star);
    // Comes after the stars, because `countLabel` reads `m_hasStars` only when it makes the label.
    if (spec.count) setFittedText(countLabel(), g_getBigNumString(*spec.count));
    // Asked for on any gift box while the bag is open; the mark's own `kinds` then lets it through
    // for Item alone.
    if (isGiftBox(item) && isScreenOpen(route::UIBag)) setMark(Mark::Use);
}

void ItemIcon::drawHero(const TAB_Item& card, const IconSpec& spec) {
    const auto hero = g_tab<TAB_Hero>(card.HeroID);
    // The row for the requested star is preferred, then the one found without a star. If neither
    // exists, the card's own quality and head 0 are drawn.
    auto model = LocalData::getHeroBaseInfo(card.HeroID, spec.star);
    if (!model) model = LocalData::getHeroBaseInfo(card.HeroID);
    drawFigure(model ? model->Quality : card.Quality, model ? model->Icon : 0, hero ? hero->HeroRace : 0, spec);
}

void ItemIcon::drawMonster(const IconSpec& spec) {
    const auto monster = g_tab<TAB_Monster>(spec.configid);
    if (!monster) return logWarning("no item or monster {} to draw", spec.configid);
    // Set only once the row is found, so a failed lookup leaves the icon Empty. As a Hero, a
    // monster can bear the hero marks, such as Dead.
    m_kind = Kind::Hero;
    drawFigure(monster->Quality.value_or(1), monster->Icon, monster->HeroRace, spec);
}

void ItemIcon::drawFigure(int quality, int head, int race, const IconSpec& spec) {
    addImage(*this, kPlate, qualityPlatePicture(quality));
    addImage(*this, kPicture, heroHeadPath(head));
    if (race != 0) addRaceBadge(*this, race);
    if (spec.star) drawStars(*spec.star);
    if (spec.tally)
        addText(*this, kTally, formatText(g_getStrById(kHaveAndNeed), spec.tally->haveNum, spec.tally->needNum));
    if (!spec.lv) return;

    Label& level = addText(*this, kLevel, std::to_string(*spec.lv));
    // A `heroId` of 0 means that no particular hero is meant, so resonance isn't asked about.
    // `resetTextCol` undoes both settings below.
    if (spec.heroId != 0 && kHeroResonates({.arg = static_cast<int64_t>(spec.heroId)})) {
        level.setTextColor(kResonanceBlue);
        level.setOutline(kWhite, 2);
    }
}

void ItemIcon::drawGlow(int quality) {
    if (quality < kFaintGlowQuality) return;
    // Quality 4 plays "animation_2", 5 and above "animation_1"; lower ones have returned already.
    const std::string_view strength = quality == kFaintGlowQuality ? "animation_2" : "animation_1";
    GameEffect::createEffect(EffectKind::uieffect, kGlowEffect,
                             {.animation = strength, .loop = Loop::Forever, .isRemove = false})
        .addTo(*this, kMiddle, kGlowZ)
        .setName("eff_panel");
}

void ItemIcon::drawStars(int star) {
    const StarLook look(star);
    // Follows what is really shown: a grade of 0 or less leaves the count at its usual height.
    m_hasStars = look.shown > 0;
    for (int index = 0; index < look.shown; ++index) {
        // Keeps the row centred: three stars have the offsets -1, 0 and 1 and stand 16.5 apart,
        // while two stand 8.25 to either side of the middle.
        addImage(*this, look.high ? kHighStar : kStar, look.picture)
            .setPositionX(kMiddle.x + look.slotOffset(index) * kStarPitch);
    }
    if (look.number > 0) addText(*this, kStarNumber, std::to_string(look.number));
}

// Looks at direct children only and returns the first of that name, or null. Callers rely on the
// null, since many parts are drawn only for some icons.
Node* ItemIcon::part(std::string_view name) const {
    const auto found = std::ranges::find(children(), name, &Node::name);
    return found == children().end() ? nullptr : *found;
}

void ItemIcon::setMark(Mark mark, bool shown) {
    const MarkLook& look = kMarks.at(static_cast<size_t>(mark));
    // A mark that exists is only shown or hidden. Switching off one that was never made adds no
    // node, and `kinds` is checked just when a node would be made.
    if (Node* existing = part(look.part.name)) {
        existing->setVisible(shown);
    } else if (shown && (look.kinds & anyOf(m_kind))) {
        addImage(*this, look.part, look.picture);
    }
}

bool ItemIcon::hasMark(Mark mark) const {
    const Node* image = part(kMarks.at(static_cast<size_t>(mark)).part.name);
    // A mark that was never made and one that is hidden both count as absent.
    return image && image->isVisible();
}

void ItemIcon::setGray(bool grey) {
    // An Empty icon has no picture to grey; a Rune has one, which keeps its colours here.
    if (m_kind != Kind::Empty && m_kind != Kind::Rune) get<Image>(kPicture.name).setGrey(grey);
}

void ItemIcon::setSpent(bool spent) {
    if (m_kind == Kind::Empty) return;
    setGray(spent);
    // A cast of null gives null, so the test covers a missing plate as well as one of another
    // type.
    if (auto* plate = dynamic_cast<Image*>(part(kPlate.name))) plate->setGrey(spent);
    if (Node* glow = part("eff_panel")) glow->setVisible(!spent);
}

void ItemIcon::hidBack() {
    if (Node* plate = part(kPlate.name)) plate->setVisible(false);
}

void ItemIcon::hideLv() {
    if (Node* level = part(kLevel.name)) level->setVisible(false);
}

void ItemIcon::resetTextCol() {
    // Only figures drawn with a level have this label; for other icons the null passes through the
    // cast and nothing happens.
    if (auto* level = static_cast<Label*>(part(kLevel.name))) {
        level->setTextColor(kWhite);
        level->setOutline(kInk, 2);
    }
}

void ItemIcon::setCount(int64_t current, int64_t maximum) {
    if (m_kind != Kind::Item) return;
    // Both numbers share the one label and are fitted as a whole, so a long maximum shrinks the
    // current number too.
    setFittedText(countLabel(), fmt::format("{}/{}", g_getBigNumString(current), g_getBigNumString(maximum)));
}

Label& ItemIcon::countLabel() {
    // Reusing the label lets a new count replace the old one instead of lying over it. The cast
    // holds because the name is given only to the label made below.
    if (Node* existing = part(kCount.name)) return static_cast<Label&>(*existing);
    Label& label = addText(*this, kCount, {});
    // Raises the label from y 5 to 20, clear of the stars at y 13. This is decided once, when the
    // label is made.
    if (m_hasStars) label.setPositionY(kCountAboveStars);
    return label;
}

}  // namespace tarn
