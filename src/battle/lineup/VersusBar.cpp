/*
 * Fills the two halves of the bar from a SideSummary each. Both sides take the same path: unit
 * config ids become races, and drawHalf writes the name and power, has drawAura set the emblem and
 * counts, and makes the half open the aura list on a tap. The halves differ in their widget names,
 * held in kOwn and kEnemy, and in how a race is looked up. summaryOf builds such a summary from a
 * side of a recorded battle.
 */
#include "battle/lineup/VersusBar.h"

#include "battle/lineup/LineupPictures.h"
#include "battle/playback/BattleRecord.h"
#include "data/rules/Formations.h"
#include "data/tables/HeroTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "screens/LayoutLoading.h"
#include "screens/Navigation.h"
#include "screens/routes/lineup.h"

namespace tarn {
namespace {

constexpr std::string_view kUnknownPower = "???";

/// The names of one half's widgets.
struct Half {
    std::string_view panel;
    std::string_view name;
    std::string_view emblem;
    // This and countText are prefixes; drawAura appends a number from 1 upwards, as in
    // Image_line_num_1.
    std::string_view countImage;
    std::string_view countText;
};
constexpr Half kOwn{"Image_myline", "Text_myname", "Image_my_camp", "Image_line_num_", "Text_line_title_"};
constexpr Half kEnemy{"Image_foeline", "Text_foename", "Image_foeline_camp", "Image_line_other_", "Text_line_other_"};

void drawAura(Node& panel, const Half& half, std::span<const int> races) {
    const BondEmblem emblem = bondEmblem(races);
    panel.get<Image>(half.emblem).setPicture(auraEmblemPath(emblem.icon));
    for (size_t i = 0; i < emblem.counts.size(); ++i) {
        // An absent count hides its image and empties its text, so nothing stays from an earlier
        // side.
        const std::optional<int> count = emblem.counts[i];
        panel.get(fmt::format("{}{}", half.countImage, i + 1)).setVisible(count.has_value());
        panel.get<Label>(fmt::format("{}{}", half.countText, i + 1)).setText(count ? std::to_string(*count) : "");
    }
}

void drawHalf(Node& bar, const Half& half, const SideSummary& side, std::vector<int> races) {
    auto& panel = bar.get<Widget>(half.panel);
    panel.setVisible(true);
    panel.get<Label>(half.name).setText(side.name);
    // Only a missing power is shown as unknown; a power of zero is printed as 0.
    panel.get<Label>("Text_fight_num").setText(side.power ? std::to_string(*side.power) : std::string(kUnknownPower));
    drawAura(panel, half, races);
    // The listener keeps its own copy of the races, since the tap comes long after this call has
    // returned.
    addTouchEventListenerWithType(panel, [races] { g_openDlgWithName(route::UIMyHeroRestraint, {races}); });
}

}  // namespace

SideSummary summaryOf(const BattleSide& side, std::string name) {
    SideSummary summary{.name = std::move(name), .power = side.power()};
    for (const Warrior& warrior : side.warrior) {
        // Units that are not on the field are left out, and so do not count towards the aura.
        if (isOnField(warrior.position)) summary.units.push_back(warrior.configid);
    }
    return summary;
}

VersusBar::VersusBar() {
    setName("VersusBar");
    Layout& layout = loadLayout("ccs/VersusBar.xml");
    setSize(layout.size());
    addChild(layout);
}

void VersusBar::showOwn(const SideSummary& side) {
    std::vector<int> races;
    for (const int configid : side.units) {
        // A config id without a row in the hero table adds no race.
        if (const auto hero = g_tab<TAB_Hero>(configid)) races.push_back(hero->HeroRace);
    }
    m_ownName = side.name;
    drawHalf(*this, kOwn, side, std::move(races));
}

void VersusBar::showEnemy(const SideSummary& side) {
    std::vector<int> races;
    for (const int configid : side.units) {
        // A race of 0 means that none was found for the unit, and it is left out.
        if (const int race = raceOfUnit(configid)) races.push_back(race);
    }
    m_enemyName = side.name;
    get("Image_vs").setVisible(true);
    drawHalf(*this, kEnemy, side, std::move(races));
}

void VersusBar::setEnemyName(std::string_view name) {
    // Replaces only the name; power, aura and the visibility of the half stay as they are.
    m_enemyName = name;
    get<Label>(kEnemy.name).setText(name);
}

}  // namespace tarn
