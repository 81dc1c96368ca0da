// What others do to a unit: damage and heals, hit flags, dodges, death, revival and buffs.
#include "base/Log.h"
#include "base/Saturating.h"
#include "battle/stage/Floats.h"
#include "battle/stage/Hero.h"
#include "data/Tunables.h"
#include "engine/actions/Action.h"
#include "engine/render/Textures.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/Skeleton.h"
#include "screens/effects/GameEffect.h"

namespace tarn {
namespace {

constexpr float kDodgeOutSeconds = 4.f / 30;
constexpr float kDodgeBackSeconds = 6.f / 30;
constexpr float kBuffTextInterval = 0.3f;
constexpr FloatScales kBuffBannerScales{0.8f, 1.3f, 0.7f};

// The lowest int64_t has no positive counterpart, so it is raised by one before std::abs, which
// would overflow on it.
int64_t magnitudeOf(int64_t amount) {
    return std::abs(std::max(amount, -std::numeric_limits<int64_t>::max()));
}

// Without an action, row 0 is looked up; where no row is found the damage font serves.
int flagFontOf(const BattleAction* action) {
    const auto effect = g_tab<TAB_Effect>(action ? action->configid : 0);
    return effect ? effect->ColourID : kDamageFont;
}

// A strike shows this blow's share of the whole change, without its sign. An absorb shows its own
// value, shared out only when the series has more than one hit. Other kinds have no picture, which
// makes Floats::flag draw the number alone.
FlagFloat floatOf(const HitFlag& flag, int64_t amount, Blow blow, const BattleAction* action) {
    switch (flag.flag) {
        case HitFlagKind::Miss: return {.image = "shanbi.png"};
        case HitFlagKind::Immune: return {.image = "mianyi.png"};
        case HitFlagKind::Strike:
            return {"baoji.png", blow.shownOf(magnitudeOf(amount)), tunable(Tunable::CriticalNumberFont), true};
        case HitFlagKind::Absorb:
            return {"xishou.png", blow.hit.count > 1 ? blow.shownOf(flag.value) : flag.value,
                    tunable(Tunable::AbsorbNumberFont)};
        default: return {.number = flag.value, .font = flagFontOf(action)};
    }
}

}  // namespace

// Hit points go first because changeBuff looks at them: a blow that takes the last of them leaves
// the buff list as it was, while a heal that revives lets the new list in.
void Hero::takeBlow(const BattleTarget& target, Blow blow) {
    updateHp(target, blow);
    changeBuff(target.buffer, blow.hit);
}

void Hero::changeHp(const BattleTarget& target, int64_t change) {
    // Decided before m_hp changes, as it asks whether the unit was down until now.
    const bool revives = !isAlive() && change > 0;
    // Never below zero: 30 with a change of -50 becomes 0. The cap at m_maxHp applies to heals
    // alone: 90 of 100 with 30 more becomes 100.
    m_hp = std::max<int64_t>(saturatingAdd(m_hp, change), 0);
    if (target.off_hp > 0) m_hp = std::min(m_hp, m_maxHp);
    if (revives) revive();
    m_title.setHp(m_hp, m_maxHp);
}

void Hero::updateHp(const BattleTarget& target, Blow blow) {
    changeHp(target, blow.shareOf(target.off_hp));
    if (target.off_hp < 0) {
        // Death waits for the last hit of a series; an earlier hit that empties the bar shows as
        // an ordinary one. The unit whose action is running skips Behit, which would replace its
        // attack animation.
        if (!isAlive() && blow.hit.isLast()) {
            die();
        } else if (!isActor()) {
            play(Pose::Behit);
        }
    }
    playHitNum(target, blow);
}

// Applies off_hp at once instead of a blow's share, and hides a unit left without hit points
// directly, with no Death pose.
void Hero::updateHpSilently(const BattleTarget& target) {
    changeHp(target, target.off_hp);
    if (target.off_hp < 0) checkHeroIsDead();
}

// The unit stays visible while it falls; checkActionsEnd hides it when the Death animation
// completes.
void Hero::die() {
    // The end of a dash or of a dodge would stand it up again.
    slot().stopAllActions();
    play(Pose::Death);
    m_title.fall();
}

void Hero::revive() {
    setPresent(true);
    // An actor that was only out of hit points between two blows is still in the middle of its animation.
    if (isActing() && !m_figure->isIn(Pose::Death)) return;
    // The slot may have been stopped partway through a dash or dodge when the unit fell.
    host().field().sendHome(m_position);
    play(Pose::Holdon);
    if (!isActing()) return;
    // Holdon has replaced the Death animation, whose completion would have ended this unit's turn,
    // so the turn is ended here.
    host().camareBack();
    figheBegin();
}

Floats Hero::floats() const {
    // At the slot where it stands now; the float keeps to that place, whatever the field does after.
    Node& layer = host().floatLayer();
    // The slot's position is in the container's space, so it goes through world space into that of
    // the layer.
    return {layer, layer.toLocal(host().field().container().toWorld(slot().position())), m_body->size()};
}

void Hero::playHitNum(const BattleTarget& target, Blow blow) {
    // A strike's number comes with its flag, so a plain number here would show it twice.
    if (!target.has(HitFlagKind::Strike)) {
        if (target.off_hp > 0) floats().heal(blow.shownOf(target.off_hp));
        if (target.off_hp < 0) floats().damage(blow.shownOf(target.off_hp));
    }
    if (target.flag.empty()) return;
    // The lambda holds copies, since it runs after this call and its reference to the target have
    // ended.
    after(0, [this, flags = target.flag, amount = target.off_hp, blow] { palyHitEft(flags, amount, blow); });
}

// Shows the front flag, drops it from its own copy of the list and schedules itself with the rest,
// until the list is empty. The action that gives the font is looked up anew at each step.
void Hero::palyHitEft(std::vector<HitFlag> flags, int64_t amount, Blow blow) {
    if (flags.empty()) return;
    floats().flag(floatOf(flags.front(), amount, blow, host().nowActiondata()));
    flags.erase(flags.begin());
    if (!flags.empty()) after(0, [this, flags, amount, blow] { palyHitEft(flags, amount, blow); });
}

// Changes no hit points: off_hp serves only as the amount a flag may show. An acting unit shows
// its flags and buffs but does not step aside.
void Hero::dodge(const BattleTarget& target, Hit hit, int attackerPosition) {
    palyHitEft(target.flag, target.off_hp, {.hit = hit});
    changeBuff(target.buffer, hit);
    if (isAlive() && !isActing()) missAction(attackerPosition);
}

void Hero::missAction(int attackerPosition) {
    const Vec2 home = host().field().home(m_position);
    // With a slot 120 wide the step is 30: towards positive x if the attacker's position number is
    // the lower one, otherwise towards negative x.
    const float step = slot().width() / 4 * (attackerPosition < m_position ? 1.f : -1.f);
    // A second dodge cuts the first short. Both targets are reckoned from home and not from where
    // the slot stands, so repeated dodges do not add up.
    slot().stopAllActions();
    play(Pose::DashBack);
    slot().runAction(act::sequence(moveSlotTo(home + Vec2{step, 0}, kDodgeOutSeconds),
                                   moveSlotTo(home, kDodgeBackSeconds), act::call([this] {
                                       // A hit or a turn that began during the dodge has set
                                       // another pose, which must not be overwritten.
                                       if (m_figure->isIn(Pose::DashBack) && !isActing()) play(Pose::Holdon);
                                   })));
}

void Hero::changeBuff(const std::vector<BattleBuff>& buffs, Hit hit) {
    if (!hit.isLast() || !isAlive()) return;
    // Must come before m_buffs is replaced, because isBuffChange compares the new list with the
    // old one.
    announceBuffs(buffs);
    const bool sameKinds = std::ranges::equal(buffs, m_buffs, {}, &BattleBuff::configid, &BattleBuff::configid);
    m_buffs = buffs;
    // A list with the same ids in the same order changes at most its layers: a buff going from 1
    // to 2 layers is announced, but the title's buffs and the effects are not rebuilt.
    if (sameKinds) return;
    m_title.setBuffs(m_buffs);
    changeBuffEffectPoint();
}

bool Hero::isBuffChange(const BattleBuff& buff) const {
    const auto shown = std::ranges::find(m_buffs, buff.configid, &BattleBuff::configid);
    return shown == m_buffs.end() || buff.layers > shown->layers;
}

void Hero::announceBuffs(const std::vector<BattleBuff>& buffs) {
    for (size_t i = 0; i < buffs.size(); ++i) {
        if (!isBuffChange(buffs[i])) continue;
        const auto row = g_tab<TAB_Buffer>(buffs[i].configid);
        if (!row) {
            logWarning("TAB_Buffer has no row {}", buffs[i].configid);
            continue;
        }
        if (row->IsShow) {
            // The delay goes by the place in the whole list, so if only the first and third buffs
            // are new their words start at 0 and 0.6 s. The banners do not wait.
            after(kBuffTextInterval * static_cast<float>(i),
                  [this, row] { floats().buffText(row->s_Show, row->Flag); });
        }
        playBuffImageActions(row->Type);
    }
}

void Hero::playBuffImageActions(int type) {
    const std::string frame = fmt::format("buff_image_{}.png", type);
    if (!Textures::current().hasPicture(frame)) return;
    Sprite& banner = m_body->add<Sprite>(std::string_view(frame));
    banner.setPosition(m_body->size().center() + Vec2{0, banner.height()});
    riseAndVanish(banner, kBuffBannerScales);
}

// Builds all effects afresh from m_buffs. They are children of the figure's skeleton, so a new
// figure needs this call too.
void Hero::changeBuffEffectPoint() {
    if (!isAlive()) return;
    for (auto& effect : m_buffEffects) effect.removeFromParent();
    m_buffEffects.clear();

    for (auto buff = m_buffs.begin(); buff != m_buffs.end(); ++buff) {
        const auto row = g_tab<TAB_Buffer>(buff->configid);
        // Searches only the entries before this one; an id listed twice gets one set of effects.
        const bool repeated = std::ranges::find(m_buffs.begin(), buff, buff->configid, &BattleBuff::configid) != buff;
        if (!row || repeated || row->BuffPoint == BodyPoint::None) continue;
        for (const BuffLook& look : row->u_BuffEffect) {
            // The first zero ends the row's list, and entries after it are not read.
            if (look.effect == 0) break;
            Skeleton& effect = GameEffect::createEffect(
                EffectKind::sbuff, look.effect, {.animation = "animation", .loop = Loop::Forever, .isRemove = false});
            effect.setPosition(m_figure->localPoint(row->BuffPoint));
            m_figure->skeleton().addChild(effect, look.order);
            m_buffEffects.emplace_back(effect);
        }
    }
    // New effects have to be hidden if the elements are hidden at the moment, as they are during
    // an attack.
    refreshElements();
}

}  // namespace tarn
