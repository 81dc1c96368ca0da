/*
 * Runs an endless chain of small fights on a layout. update counts down to a wave, beginWave
 * brings in up to three monsters, and the last arrival starts the fight. From then on
 * checkNextFight and HookHero::playAttack call each other in turn, one monster per attack, until
 * none is left and endWave restarts the countdown. m_fighting covers the walk-in and the attacks,
 * and holds back new waves and tips. The figures are children of the field's slots; the lists here
 * hold only handles to them.
 */
#include "idle/fight/IdleFight.h"

#include "base/Random.h"
#include "battle/stage/Floats.h"
#include "cache/HeroCache.h"
#include "cache/PlayerRecord.h"
#include "data/Tunables.h"
#include "data/rules/Items.h"
#include "data/tables/BattleTables.h"
#include "data/tables/CampaignTables.h"
#include "data/tables/HeroTables.h"
#include "data/tables/TextTables.h"
#include "engine/actions/Action.h"
#include "engine/render/Textures.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "screens/effects/SkeletonCache.h"

namespace tarn {
namespace {
constexpr std::array kHeroSlots{2, 4, 6};
constexpr std::array kMonsterSlots{11, 13, 15};
constexpr std::array kLoot{itemId::kGold, itemId::kRiskValue, itemId::kPlayerExp, itemId::kHeroExp};
constexpr float kSecondsBetweenWaves = 1.8f;
constexpr float kBubbleFadeSeconds = 2;
constexpr int kDamageAttribute = 2;

/// The first of the main lineup, or else the strongest hero.
std::vector<uint64_t> heroesToShow() {
    std::vector<uint64_t> ids;
    for (const uint64_t id : g_player.lineupOf().heroid) {
        // Ids the hero cache doesn't know are passed over, so drawHeroes can use each id without a
        // test. The limit matches the number of hero slots.
        if (ids.size() < kHeroSlots.size() && HeroCache::getHeroInfo(id)) ids.push_back(id);
    }
    if (const hero::Hero* strongest = HeroCache::getFightMaxHero(); ids.empty() && strongest)
        ids.push_back(strongest->id());
    return ids;
}

/// Of the next stage's chapter; after the last stage, of its own.
std::vector<int> monsterPool() {
    const auto next = g_tab<TAB_Level>(g_player.levelid + 1);
    const auto stage = next ? next : g_tab<TAB_Level>(g_player.levelid);
    const auto chapter = g_tab<TAB_Chapter>(stage ? stage->ChapterId : 0);
    if (!chapter) return {};
    // A copy, because beginWave takes monsters out of its pool.
    return {chapter->u_MonsterShow.begin(), chapter->u_MonsterShow.end()};
}

template <class T>
T takeAtRandom(std::vector<T>& from) {
    // `from` must not be empty. Five entries give an index from 0 to 4. What is taken leaves the
    // vector, so nothing is picked twice from one pool.
    const auto picked = from.begin() + Random::current().between(0, static_cast<int>(from.size()) - 1);
    T taken = *picked;
    from.erase(picked);
    return taken;
}

/// Counted from 1. A hero whose slot is one of the formation's speaks through the bubble of that place.
int bubbleOfHero(int heroNumber) {
    const auto formation = g_tab<TAB_Arrangment>(g_player.lineupOf().formationid);
    if (!formation) return heroNumber;
    const auto place = std::ranges::find(formation->u_Point, kHeroSlots[static_cast<size_t>(heroNumber) - 1]);
    // Hero 2 stands in slot 4. If that slot comes first in the formation, bubble 1 speaks; if it
    // comes fifth, the place is cut to 3, the last bubble there is.
    return place == formation->u_Point.end() ? heroNumber
                                             : std::min(static_cast<int>(place - formation->u_Point.begin()) + 1, 3);
}
}  // namespace

IdleFight::IdleFight(Node& layout) : m_layout(layout), m_field(layout), m_landscape(layout) {
    setUpdateEnabled(true);
    hideBubbles();
    // The heroes come first, because warmMonsters adds their attack effects to its list.
    drawHeroes(heroesToShow());
    warmMonsters(monsterPool());
}

void IdleFight::warmMonsters(std::vector<int> pool) {
    // Taken before the heroes are appended, so it marks the border: with five monsters and three
    // heroes, indices 0 to 4 are monsters. Only these need their skeletons warmed, as the heroes
    // already stand on the field; attack effects are gathered for both.
    const size_t monsters = pool.size();
    for (const Handle<HookHero>& hero : m_heroes) {
        if (hero) pool.push_back(hero->configid());
    }
    // beginWave calls this for each wave, and an unchanged pool ends here without work.
    if (pool == m_warmPool) return;
    std::vector<Picture> pictures;
    std::vector<std::string> effects;
    for (size_t i = 0; i < pool.size(); ++i) {
        const int id = pool[i];
        if (i < monsters) {
            const std::string path =
                effectPath(EffectKind::sanim, shapeOf({.configid = id, .monster = !g_tab<TAB_Hero>(id)}));
            guarded([&] { std::ranges::move(Skeleton::warm(path), std::back_inserter(pictures)); });
        }
        for (std::string& effect : HookHero::attackEffects(id)) {
            if (std::ranges::find(effects, effect) == effects.end()) effects.push_back(std::move(effect));
        }
    }
    // Behind what the screens want now: the first blow is seconds away.
    constexpr auto kBehind = PictureDecoder::Priority::Ahead;
    for (const std::string& effect : effects)
        guarded([&] { std::ranges::move(Skeleton::warm(effect, kBehind), std::back_inserter(pictures)); });
    pictures.push_back(Textures::current().warm(fmt::format("res/fnt/fight_{}.png", kDamageFont), kBehind));
    // Both members are replaced only after the new set has been gathered, and m_warmPool then
    // marks this pool as done for the next call.
    m_warmPictures = std::move(pictures);
    m_warmPool = std::move(pool);
}

void IdleFight::followLineup() {
    // The comparison includes the order, so swapping two heroes redraws them as well. An unchanged
    // lineup leaves a running fight undisturbed.
    if (std::vector<uint64_t> ids = heroesToShow(); ids != m_heroIds) drawHeroes(std::move(ids));
}

void IdleFight::drawHeroes(std::vector<uint64_t> heroIds) {
    // Slots count from 1. Both sides are cleared, and a slot caught in the middle of a dash or
    // walk-in goes back home. This breaks off a running wave, so the flags and lists below must be
    // reset with it.
    for (int position = 1; position <= kFieldPositions; ++position) {
        m_field.slot(position).removeAllChildren();
        m_field.sendHome(position);
    }
    m_fighting = false;
    m_landscape.setMoving(true);
    m_monsters.clear();
    m_heroes.clear();
    m_heroIds = std::move(heroIds);
    for (const uint64_t id : m_heroIds) {
        const hero::Hero& hero = *HeroCache::getHeroInfo(id);
        // The size of m_heroes before the insertion picks the slot: the first hero gets 2, the
        // second 4, the third 6. More than three ids would run past the array.
        m_heroes.emplace_back(
            place(kHeroSlots[m_heroes.size()], {static_cast<int>(hero.configid()), static_cast<int>(hero.star())}));
    }
}

HookHero& IdleFight::place(int position, const UnitLook& look) {
    Node& slot = m_field.slot(position);
    // A dead monster is only hidden by its own end-of-animation handler. Its figure leaves here,
    // when the next one takes the slot.
    slot.removeAllChildren();
    auto& unit = slot.add<HookHero>(*this, position, look);
    unit.setPositionX(slot.width() / 2);
    return unit;
}

void IdleFight::update(float dt) {
    m_landscape.update(dt);
    // Both timers run on during a fight. The wave timer is set again at its end, but the bubble
    // timer may be long past zero, so a tip can appear as soon as the fight is over.
    m_untilWave -= dt;
    m_untilBubble -= dt;
    if (m_heroes.empty()) return;
    if (!m_fighting && m_untilWave <= 0) beginWave();
    // beginWave may just have set m_fighting, so the flag is tested again and no tip opens over a
    // new wave.
    if (!m_fighting && m_untilBubble <= 0) showBubble();
}

// A wave.

void IdleFight::beginWave() {
    std::vector<int> pool = monsterPool();
    // With no monsters to show, the wave ends at once and is tried again after the usual pause.
    if (pool.empty()) return endWave();
    // The player may have reached another chapter since the last wave. `pool` is passed by value,
    // so the draw below still has all its monsters.
    warmMonsters(pool);
    m_fighting = true;
    hideBubbles();
    for (const int position : kMonsterSlots) {
        const int id = takeAtRandom(pool);
        // True once, at the last monster of the wave. A pool of two runs out at slot 13; a pool of
        // five stops at slot 15 with two left over. Only that monster's arrival starts the fight,
        // so fightBegin runs once per wave.
        const bool isLast = pool.empty() || position == kMonsterSlots.back();
        HookHero& monster = place(position, {.configid = id, .monster = !g_tab<TAB_Hero>(id)});
        m_monsters.emplace_back(monster);
        monster.moveToFight([this, isLast] {
            if (isLast) fightBegin();
        });
        if (isLast) break;
    }
}

void IdleFight::fightBegin() {
    m_attacks = 0;
    m_landscape.setMoving(false);
    for (const auto* side : {&m_heroes, &m_monsters}) {
        for (const Handle<HookHero>& unit : *side) unit->play(Pose::Holdon);
    }
    checkNextFight();
}

void IdleFight::checkNextFight() {
    if (m_monsters.empty()) return endWave();
    // The heroes attack in order and the last one takes what remains: two heroes against three
    // monsters attack as first, second, second. The target leaves m_monsters before it is struck,
    // so each monster is attacked once. update starts no wave without heroes, so the size is at
    // least 1 here.
    m_heroes[std::min(m_attacks++, m_heroes.size() - 1)]->playAttack(*takeAtRandom(m_monsters));
}

void IdleFight::endWave() {
    m_landscape.setMoving(true);
    m_fighting = false;
    m_untilWave = kSecondsBetweenWaves;
    for (const Handle<HookHero>& hero : m_heroes) hero->play(Pose::Move);
}

Aim IdleFight::aimAt(const HookHero& target) const {
    // The target has already left m_monsters, so it has to be the starting value. With 11 as
    // target and 13 and 15 waiting, the deepest is 15.
    Aim aim{target.slotNumber(), target.slotNumber()};
    for (const Handle<HookHero>& monster : m_monsters) aim.deepest = std::max(aim.deepest, monster->slotNumber());
    return aim;
}

int64_t IdleFight::getDamage() const {
    int64_t largest = 0;
    for (const uint64_t id : m_heroIds) {
        if (const hero::Hero* hero = HeroCache::getHeroInfo(id))
            largest = std::max(largest, HeroCache::getHeroAttValue(*hero, kDamageAttribute));
    }
    // Varies the strongest attack value by a tenth either way, so 1000 gives 900 to 1100. Halving
    // the maximum first keeps the product within 64 bits.
    return static_cast<int64_t>(static_cast<double>(std::min<int64_t>(largest, INT64_MAX / 2)) *
                                Random::current().real(0.9, 1.1));
}

void IdleFight::playItemGetAction(const Node& slot) {
    Node& layer = m_layout.get("Panel_fight_begin");
    // The icons fly in a different panel from the field's, so both ends of the path are converted
    // through world coordinates.
    const Vec2 start = layer.toLocal(m_field.container().toWorld(slot.position()));
    const Vec2 chest = layer.toLocal(m_layout.get("Panel_offline_effect").worldBounds().center());
    // Eight icons, two for each kind of loot: indices 0 and 4 both show gold.
    for (size_t i = 0; i < 2 * kLoot.size(); ++i) {
        Image& icon = clone(m_layout.get<Image>("Image_item_action"));
        icon.setName("Loot");
        icon.setPicture(itemIconPath(*g_tab<TAB_Item>(kLoot[i % kLoot.size()])));
        icon.setVisible(true);
        icon.setScale(0.9f);
        icon.setPosition(start);
        layer.addChild(icon, 10);
        const auto spread = [] { return static_cast<float>(Random::current().between(-50, 50)); };
        const Vec2 scatter{spread(), spread()};
        // The first move ends at start + scatter, where the curve begins. With a scatter of (30,
        // -20) the first control point lies at twice that, so the icon drifts further out before
        // it turns to the chest. It shrinks on the way and removes itself on arrival.
        icon.runAction(act::sequence(
            act::moveBy(0.2f, scatter),
            act::spawn(act::bezierTo(1, start + scatter * 2, start + scatter, chest), act::scaleTo(1, 0.1f)),
            act::removeSelf()));
    }
}

// Between waves the heroes give tips.

void IdleFight::showBubble() {
    // Set at the start, so the interval runs from one tip's appearance to the next, not from its
    // end.
    m_untilBubble = static_cast<float>(tunable(Tunable::TipBubbleIntervalSeconds));
    const int number = bubbleOfHero(Random::current().between(1, static_cast<int>(m_heroes.size())));
    Node& bubble = m_layout.get(fmt::format("Image_bubble_{}", number));
    bubble.get<Label>(fmt::format("Text_bubble_{}", number))
        .setText(Random::current().pick(g_tabSrc<TAB_PaoPao>()).s_Descrip);
    // An earlier tip in the same bubble may still be waiting to fade, and would hide this one too
    // soon. Full opacity undoes a fade that has already run.
    bubble.stopAllActions();
    bubble.setOpacity(255);
    bubble.setVisible(true);
    bubble.runAction(act::sequence(act::delay(static_cast<float>(tunable(Tunable::TipBubbleSeconds))),
                                   act::fadeOut(kBubbleFadeSeconds), act::hide()));
}

void IdleFight::hideBubbles() {
    for (size_t number = 1; number <= kHeroSlots.size(); ++number)
        m_layout.get(fmt::format("Image_bubble_{}", number)).setVisible(false);
}

}  // namespace tarn
