/*
 * Builds a unit from its layout, figure and title plate, and keeps what is shown in step with its
 * hit points, buffs and darkening. Each figure drawn has its skeleton's events and completions
 * tied to eventfunc and checkActionsEnd, through which the animations drive a turn. Visibility
 * rests on the body's own state, m_titled and m_elementsShown, which meet in refreshElements; code
 * that changes one of them has to call it for the title to follow.
 */
#include "battle/stage/Hero.h"

#include "data/tables/HeroTables.h"
#include "engine/actions/Action.h"
#include "engine/widgets/ProgressBar.h"
#include "screens/LayoutLoading.h"
#include "screens/effects/SkeletonCache.h"

namespace tarn {
namespace {

/// Where the layout puts the plate, for a figure that names no head.
constexpr float kTitleHeight = 94;

// Monsters and heroes have separate tables, so the same configid may name one of each. A missing
// row gives race 0.
int getHeroRace(const UnitLook& look) {
    if (look.monster) {
        const auto monster = g_tab<TAB_Monster>(look.configid);
        return monster ? monster->HeroRace : 0;
    }
    const auto hero = g_tab<TAB_Hero>(look.configid);
    return hero ? hero->HeroRace : 0;
}

}  // namespace

UnitLook lookOf(const Warrior& warrior) {
    return {warrior.configid, warrior.star, warrior.level, warrior.wtype == WarriorType::Monster};
}

Hero::Hero(UnitHost& host, int position, const UnitLook& look, Readiness readiness)
    : Performer(host, facingAt(position), Figure::kUnitScale),
      m_position(position),
      m_look(look),
      m_layout(loadLayout("ccs/Hero.xml")),
      m_body(m_layout->get("Panel_hero")),
      m_title(*m_layout) {
    setName("Hero");
    addChild(*m_layout);
    setSize(m_layout->size());
    setAnchor({0.5f, 0});
    m_title.setLevel(look.level);
    m_title.setRace(getHeroRace(look));
    if (facing() == Facing::Left) m_layout->get<ProgressBar>("LoadingBar_hp").setPicture("fight_hp_foe.png");

    const int shape = shapeOf(look);
    // Asked before drawHeros, because building the figure may itself bring the shape into the
    // cache.
    m_ready = readiness == Readiness::AtOnce || SkeletonCache::iscached(shape);
    drawHeros(shape);
}

// Runs once from the constructor, while m_figure is still empty, and again from transform with a
// new shape. The callbacks belong to the skeleton, so they are set anew for each figure.
void Hero::drawHeros(int shape) {
    m_figure.removeFromParent();
    m_figure = m_body->add<Figure>(shape, facing(), heroScale());
    m_figure->setPosition({m_body->width() / 2, 0});
    // The field may draw its figures larger than the rig's battle size; their effects keep that size.
    const float scale = host().field().figureScale();
    m_figure->setScale(scale);
    const float head = m_figure->localPoint(BodyPoint::Head).y * heroScale();
    // A head at 200 with a hero scale of 0.5 and a field scale of 1.2 puts the plate at 120; a
    // head at zero or below counts as none.
    m_title.standOver((head > 0 ? head : kTitleHeight) * scale);
    m_title.setWidth(host().field().plateWidth());
    Skeleton& skeleton = m_figure->skeleton();
    skeleton.setTimeScale(getScaleSpeed());
    skeleton.onEvent([this](std::string_view name) { eventfunc(AnimationEvent(name)); });
    skeleton.onComplete([this](const Skeleton::Completion& completion) {
        m_ready = true;
        checkActionsEnd(completion.animation);
    });
}

void Hero::initFightData(const Warrior& state) {
    // Read before the hit points are overwritten. The m_titled test keeps a first state from
    // counting as a revival, since m_hp starts at 0.
    const bool wasDown = m_titled && !isAlive();
    m_titled = true;
    m_maxHp = state.max_hp;
    m_hp = std::max<int64_t>(state.curr_hp, 0);
    if (!isAlive()) return setPresent(false);

    if (wasDown) revive();
    // Needs m_hp set already: changeBuff ignores a unit without hit points.
    changeBuff(state.buffer);
    setPresent(true);
    m_title.setHp(m_hp, m_maxHp);
    m_title.setLevel(state.level);
}

void Hero::showFullBar() {
    initFightData({.level = m_look.level, .curr_hp = 100, .max_hp = 100});
}

void Hero::setPresent(bool present) {
    m_body->setVisible(present);
    refreshElements();
}

void Hero::elementShowOrHide(bool shown) {
    m_elementsShown = shown;
    refreshElements();
}

void Hero::refreshElements() {
    m_title.setVisible(m_titled && m_elementsShown && m_body->isVisible());
    for (const auto& effect : m_buffEffects) {
        if (effect) effect->setVisible(m_elementsShown);
    }
}

void Hero::setDarkened(bool darkened) {
    // A unit without hit points cannot be darkened, but one that was darkened earlier can still be
    // released.
    if (darkened == m_darkened || (darkened && !isAlive())) return;
    m_darkened = darkened;
    // The flag is kept, but an acting unit's pose and title are left to its turn.
    if (isActing()) return;
    if (isAlive()) play(darkened ? Pose::Black : Pose::Holdon);
    elementShowOrHide(!darkened);
}

void Hero::play(Pose pose) {
    m_figure->play(pose);
    const bool keepsItsRate = pose == Pose::WindUp || pose == Pose::Land || pose == Pose::Black;
    if (!keepsItsRate) m_figure->skeleton().setTimeScale(getScaleSpeed());
}

Action Hero::moveSlotTo(Vec2 point, float seconds) const {
    // At a speed of 2, a move of 0.2 s takes 0.1 s.
    return act::moveTo(seconds / getScaleSpeed(), point);
}

bool Hero::isActor() const {
    const BattleAction* action = host().nowActiondata();
    return action && action->position == m_position;
}

void Hero::checkHeroIsDead() {
    if (!isAlive()) setPresent(false);
}

}  // namespace tarn
