/*
 * Draws both sides' units on one field and turns touches on the player's slots into taps and
 * drops. The player's slots are positions 1 to kGridPositions, and enemy slot s is position
 * kGridPositions + s. showOwn() remembers what each slot was drawn from and rebuilds only where
 * that differs. A touch goes through touchSlot() and follow(), which tells a tap from a drag, and
 * on release slotHolding() finds the target. The view changes no lineup itself: it reports the
 * gesture, and the result comes back through showOwn().
 */
#include "battle/lineup/LineupGridView.h"

#include "battle/lineup/EnemyPreview.h"
#include "battle/lineup/LineupPictures.h"
#include "battle/lineup/LineupRules.h"
#include "battle/stage/Figure.h"
#include "battle/stage/TitlePanel.h"
#include "data/LocalData.h"
#include "data/rules/Formations.h"
#include "data/tables/HeroTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ProgressBar.h"
#include "screens/LayoutLoading.h"

namespace tarn {
namespace {

/// A finger that stays this near to where it began, on both axes, is tapping.
constexpr float kTapSlop = 8;
/// How far a marker shows below its slot.
constexpr int kHeldOrder = 50;
// The quality taken for a unit that the tables do not know.
constexpr int kPlainQuality = 2;
constexpr int64_t kFullBar = 10000;

int qualityOf(const PoolHero& hero) {
    const auto model = LocalData::getHeroBaseInfo(hero.configid(), static_cast<int>(hero.record.star()));
    return model ? model->Quality : kPlainQuality;
}

int qualityOf(const PreviewUnit& unit) {
    const auto monster = g_tab<TAB_Monster>(unit.configid);
    return monster ? monster->quality() : kPlainQuality;
}

}  // namespace

LineupGridView::LineupGridView(Node& layout, Gestures gestures) : m_field(layout), m_gestures(std::move(gestures)) {
    for (int position = 1; position <= kFieldPositions; ++position) showMarker(position, false);
    for (int slot = 1; slot <= kGridPositions; ++slot) {
        // Only the player's slots listen. The cast is to a reference, so a slot that is no Widget
        // throws here instead of failing at the first touch.
        dynamic_cast<Widget&>(m_field.slot(slot)).setTouchHandler([this, slot](TouchPhase phase, const Touch& touch) {
            touchSlot(slot, phase, touch);
        });
    }
}

void LineupGridView::showOwn(const Lineup& lineup, const HeroPool& pool) {
    for (int slot = 1; slot <= kGridPositions; ++slot) {
        const PoolHero* hero = pool.find(heroAt(lineup, slot));
        // A hero standing off the formation's points keeps a marker too; quality 0 is the mark of
        // an empty point.
        showMarker(slot, hero || isFormationPoint(lineup, slot), hero ? qualityOf(*hero) : 0);
        // Touches can begin only on a slot with a hero, so onTap and onDrop start from a filled
        // one.
        m_field.slot(slot).setTouchEnabled(hero != nullptr);

        Occupant occupant;
        if (hero) {
            // Where wounds are not kept the share is 1, so the bar is full and a change in life
            // causes no rebuild.
            occupant = {hero->id(), static_cast<int>(hero->record.star()), static_cast<int>(hero->record.lv()),
                        pool.keepsWounds ? hero->lifeShare() : 1};
        }
        // Stores the new occupant and compares it with the old one in one step. Moving a hero from
        // slot 1 to an empty slot 2 rebuilds both, while a slot that stays empty equals the
        // default and is skipped. The marker is set before this, since a new formation can change
        // it under the same hero.
        if (std::exchange(m_occupants.at(slot - 1), occupant) == occupant) continue;
        m_field.slot(slot).removeAllChildren();
        if (hero) putUnit(slot, {hero->configid(), occupant.star, occupant.level}, occupant.lifeShare);
    }
}

void LineupGridView::showEnemy(const EnemyPreview& enemy) {
    for (int slot = 1; slot <= kGridPositions; ++slot)
        showMarker(kGridPositions + slot, std::ranges::count(enemy.points, slot) > 0);
    for (const PreviewUnit& unit : enemy.units) {
        // Without this check slot 0 would land on kGridPositions, the player's own last slot.
        if (unit.slot < 1 || unit.slot > kGridPositions) {
            reportError(fmt::format("enemy {} stands on slot {}, off the grid", unit.configid, unit.slot));
            continue;
        }
        const int position = kGridPositions + unit.slot;
        m_field.slot(position).removeAllChildren();
        putUnit(position, {unit.configid, unit.star, unit.level, enemy.monsters}, unit.lifeShare);
        // Replaces the empty mark from the loop above, and shows one even where the enemy's points
        // lack this slot.
        showMarker(position, true, qualityOf(unit));
    }
}

void LineupGridView::putUnit(int position, const UnitLook& look, double lifeShare) {
    // A unit with no life left gets no figure, but its marker stays.
    if (lifeShare <= 0) return;
    Layout& unit = loadLayout("ccs/Hero.xml");
    unit.setName("Unit");
    m_field.slot(position).addChild(unit);
    Figure& figure = unit.get("Panel_hero").add<Figure>(shapeOf(look), facingAt(position));
    figure.setPosition({unit.width() / 2, 0});
    if (isDefenderPosition(position)) unit.get<ProgressBar>("LoadingBar_hp").setPicture("fight_hp_foe.png");

    TitlePanel title(unit);
    // On the head, as in battle: a figure that towers over the rest would wear the plate across its face.
    if (const float head = figure.localPoint(BodyPoint::Head).y * Figure::kUnitScale; head > 0) title.standOver(head);
    title.setVisible(true);
    title.setLevel(look.level);
    title.setRace(raceOfUnit(look.configid));
    // A share of 0.25 becomes 2500 of 10000.
    title.setHp(std::llround(lifeShare * kFullBar), kFullBar);
}

void LineupGridView::showMarker(int position, bool shown, int quality) {
    auto& marker = m_field.container().get<Image>(fmt::format("Image_hero_line_{}", position));
    marker.setVisible(shown);
    marker.setPicture(slotMarkerPath(quality));
}

void LineupGridView::touchSlot(int slot, TouchPhase phase, const Touch& touch) {
    switch (phase) {
        case TouchPhase::Began:
            m_dragging = false;
            // Drawn above its neighbours while held, so that a dragged figure passes in front of
            // them.
            m_field.slot(slot).setLocalZ(kHeldOrder);
            break;
        case TouchPhase::Moved: follow(slot, touch); break;
        case TouchPhase::Ended: {
            // Must come before sendHome(), after which the slot would only find itself. The slot
            // is home again before a gesture is reported, as the answer may redraw it.
            const auto target = slotHolding(m_field.slot(slot).boundingBox().center());
            m_field.sendHome(slot);
            if (!m_dragging) {
                m_gestures.onTap(slot);
            } else if (target && *target != slot) {
                // A drag that ends on its own slot or beside the grid reports nothing.
                m_gestures.onDrop(slot, *target);
            }
            break;
        }
        case TouchPhase::Cancelled: m_field.sendHome(slot); break;
    }
}

void LineupGridView::follow(int slot, const Touch& touch) {
    // Both points are converted first, so the offset is in the units of the slots' positions even
    // if the container is scaled.
    const Vec2 offset = m_field.container().toLocal(touch.location) - m_field.container().toLocal(touch.start);
    // Once a drag, it stays one, even if the finger returns. An offset of (8, -3) is still a tap,
    // (9, 0) is a drag.
    m_dragging = m_dragging || std::abs(offset.x) > kTapSlop || std::abs(offset.y) > kTapSlop;
    if (m_dragging) m_field.slot(slot).setPosition(m_field.home(slot) + offset);
}

// A slot's home is the middle of its lower edge: with home (200, 50) and size 100 by 80 it holds x
// from 150 to 250 and y from 50 to 130. Homes are used, not present positions, so the dragged slot
// does not count where it hovers. Where areas touch, the lower number wins.
std::optional<int> LineupGridView::slotHolding(Vec2 point) const {
    for (int slot = 1; slot <= kGridPositions; ++slot) {
        const Size size = m_field.slot(slot).size();
        const Vec2 offset = point - m_field.home(slot);
        if (std::abs(offset.x) <= size.width / 2 && offset.y >= 0 && offset.y <= size.height) return slot;
    }
    return std::nullopt;
}

}  // namespace tarn
