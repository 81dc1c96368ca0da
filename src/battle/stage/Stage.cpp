/*
 * Puts the units of a battle on the field and plays its record action by action. play hands a
 * cursor to fightBegin, which applies each new round, has the actions performed as StageSteps and
 * moves on through endAction, until the cursor ends or playback is stopped. Listeners may call
 * stop, so m_playing is read again after roundBegan and actionEnded. m_stepDone marks a step under
 * way; whatever takes away the unit that plays it has to settle the step first.
 */
#include "battle/stage/Stage.h"

#include "base/Log.h"
#include "battle/stage/Floats.h"
#include "battle/stage/Hearten.h"
#include "battle/stage/UIBigMove.h"
#include "battle/stage/Weapon.h"
#include "data/tables/ArtifactTables.h"
#include "data/tables/BattleTables.h"
#include "data/tables/CompanionTables.h"
#include "engine/render/Textures.h"
#include "engine/widgets/Image.h"
#include "screens/SpreadWork.h"

namespace tarn {
namespace {

constexpr std::array kSheets{"res/plist/buff.sheet", "res/plist/UIFightText.sheet"};
constexpr float kOffstageX = -100;

/// The layout names no ground, which would be decoded only to be replaced.
constexpr int kDefaultGround = 1;

std::string groundPicture(int ground) {
    return fmt::format("res/images/UIFight/fight_bg_{}.png", ground);
}
}  // namespace

StageStep StageStep::at(const PlaybackCursor& cursor) {
    return {.action = &cursor.action(),
            .fireGroup = cursor.fireGroup(),
            .caster = cursor.casterType(),
            .roundIndex = cursor.roundIndex(),
            .moveBack = cursor.isNeedMoveBack(),
            .continuesPrevious = cursor.continuesPreviousAction()};
}

// A replay shakes the whole scene panel, other styles the container of the slots.
Stage::Stage(Node& layout, StageStyle style)
    : m_style(style),
      m_layout(layout),
      m_scene(layout.get("Panel_scene")),
      m_darkness(layout.get("Panel_fight_black")),
      m_bigmove(add<UIBigMove>()),
      m_floats(add<Node>()),
      m_field(layout),
      m_camera(style == StageStyle::Replay ? Camera(*m_scene, Camera::Shake::Smooth)
                                           : Camera(m_field.container(), Camera::Shake::Jerky)),
      m_banner(layout) {
    setName("Stage");
    // Over the portrait, and over the screen's plates, badges and banners that a number may cross.
    m_floats->setName("Floats");
    setUpdateEnabled(true);
    for (const char* sheet : kSheets) Textures::current().loadSheet(sheet);
    // Lets onCleanup give the sheets back exactly once, even if it runs again.
    m_holdsSheets = true;
}

void Stage::onCleanup() {
    // The camera's moves call back into it.
    m_camera.release();
    if (!std::exchange(m_holdsSheets, false)) return;
    m_playing = false;
    m_stepDone = nullptr;
    for (const char* sheet : kSheets) Textures::current().unloadSheetAtFrameEnd(sheet);
}

// A missing row and a Ground of 0 are treated alike: the map keeps the picture it has, and gets
// the default ground only when it has none.
void Stage::setGround(int fightType) {
    const auto ground = g_tab<TAB_FightGround>(fightType);
    auto& map = m_scene->get<Image>("Image_map");
    if (ground && ground->Ground != 0) return map.setPicture(groundPicture(ground->Ground));
    logWarning("fight type {} has no ground", fightType);
    if (!map.picture()) map.setPicture(groundPicture(kDefaultGround));
}

// Both sides go into one list of occupied positions; warriors off the field are left out.
void Stage::compose(const BattleRecord& record) {
    std::vector<int> occupied;
    for (const BattleSide* side : {&record.atk, &record.def}) {
        for (const Warrior& warrior : side->warrior) {
            if (isOnField(warrior.position)) occupied.push_back(warrior.position);
        }
    }
    m_field.compose(occupied, Camera::kZoom);
}

void Stage::showSlotFrames(bool shown) {
    for (int position = 1; position <= kFieldPositions; ++position) {
        m_field.container().get(fmt::format("Image_hero_line_{}", position)).setVisible(shown);
    }
}

Handle<Hero> Stage::heroAt(int position) const {
    // Positions count from 1 and the array from 0. A position off the field gives an empty handle,
    // so callers can pass one unchecked.
    return isOnField(position) ? m_heroes[static_cast<size_t>(position - 1)] : Handle<Hero>();
}

Hero& Stage::place(int position, const UnitLook& look, Hero::Readiness readiness) {
    return place(create<Hero>(*this, position, look, readiness));
}

Hero& Stage::place(Hero& hero) {
    Node& slot = m_field.slot(hero.slotPosition());
    // Whoever holds the slot goes first: remove takes away the unit in the array entry, which
    // would be the new one if this came later.
    remove(hero.slotPosition());
    hero.setPosition({slot.width() / 2, 0});
    slot.addChild(hero);
    m_heroes[static_cast<size_t>(hero.slotPosition() - 1)] = hero;
    return hero;
}

void Stage::placeAll(std::span<const Warrior> warriors) {
    for (const Warrior& warrior : warriors) {
        if (isOnField(warrior.position)) place(warrior.position, lookOf(warrior)).initFightData(warrior);
    }
}

// The slot is hidden and put at x = -100, so the unit has its fight data but stays unseen until
// the slot is brought in.
Hero& Stage::placeReinforcement(const Warrior& warrior) {
    Hero& hero = place(warrior.position, lookOf(warrior), Hero::Readiness::AtOnce);
    hero.initFightData(warrior);
    m_field.slot(warrior.position).setVisible(false);
    m_field.slot(warrior.position).setPositionX(kOffstageX);
    return hero;
}

void Stage::remove(int position) {
    const auto hero = heroAt(position);
    if (!hero) return;
    // The slot's moves and the step's effects call back into their unit.
    m_field.sendHome(position);
    // If the leaving unit is the one that acts, its step would wait for a turn that can no longer
    // end; so the effects are dropped and nextBegin closes the step before the unit goes.
    if (m_stepDone && hero->slotPosition() == m_step.action->position) {
        dropEffects();
        nextBegin();
    }
    m_heroes[static_cast<size_t>(position - 1)].removeFromParent();
}

void Stage::bind(std::span<const Warrior> warriors) {
    for (const Warrior& warrior : warriors) {
        if (const auto hero = heroAt(warrior.position)) hero->initFightData(warrior);
    }
}

bool Stage::isReady() const {
    // An empty slot counts as ready, so a field without units is ready at once.
    return std::ranges::all_of(m_heroes, [](const Handle<Hero>& hero) { return !hero || hero->isRoleready(); });
}

void Stage::setUpAllies(const BattleRecord& record, int roundIndex) {
    // One of the allies about to be removed may be playing the step under way, so playback stops
    // first.
    if (m_stepDone) stop();
    for (Ally& ally : m_allies) ally.unit.removeFromParent();
    m_allies.clear();
    initFightWeapon(record.atk, Facing::Right, roundIndex);
    initFightWeapon(record.def, Facing::Left, roundIndex);
    if (m_style == StageStyle::Replay) return;
    initFightHearten(record.atk, Facing::Right);
    initFightHearten(record.def, Facing::Left);
}

// The panel is shown only for a side that has an artifact. An artifact without a table row gets
// head picture 0 but still joins the allies.
void Stage::initFightWeapon(const BattleSide& side, Facing facing, int roundIndex) {
    Node& panel = m_layout->get(facing == Facing::Right ? "Panel_artifact_my" : "Panel_artifact_enemies");
    Node& holder = panel.get("Panel_artifact_effect");
    const Warrior* warrior = side.find(WarriorType::Artifact);
    holder.removeAllChildren();
    panel.setVisible(warrior != nullptr);
    if (!warrior) return;

    holder.setTouchEnabled(false);
    panel.get("Image_add_artfact").setVisible(false);
    const auto artifact = g_tab<TAB_Artifact>(warrior->configid);
    addAlly({warrior->id, WarriorType::Artifact,
             fmt::format("res/icon/HeroHead/herohead_{}.png", artifact ? artifact->RoleShapesID : 0),
             holder.add<Weapon>(*this, facing, panel, warrior->configid, roundIndex)});
}

void Stage::initFightHearten(const BattleSide& side, Facing facing) {
    const std::string name = facing == Facing::Right ? "Image_help_my" : "Image_help_other";
    Node& badge = m_layout->get(name);
    const Warrior* warrior = side.find(WarriorType::Companion);
    badge.setVisible(warrior != nullptr);
    if (!warrior) return;

    // One that the tables do not know has no picture, but its actions are still shown.
    const std::string head = g_tab<TAB_Hearten>(warrior->configid)
                                 ? fmt::format("res/icon/Support/support_head_{}.png", warrior->configid)
                                 : std::string();
    badge.get<Image>(name + "_bg").setPicture(head);
    addAlly({warrior->id, WarriorType::Companion, head, badge.get(name + "_pro").add<Hearten>(*this, facing)});
}

void Stage::applyRoundStart(const BattleRound& round, int roundIndex) {
    // Marked before the rest, so that fightBegin does not begin the round again if something below
    // fails.
    m_appliedRound = &round;
    for (const Ally& ally : m_allies) {
        if (const auto weapon = ally.unit.as<Weapon>()) weapon->setRound(roundIndex);
    }
    bind(round.warrior);
}

void Stage::applySilently(const BattleAction& action) {
    for (const BattleTarget& target : action.target) {
        if (const auto hero = heroAt(target.position)) {
            hero->updateHpSilently(target);
            hero->changeBuff(target.buffer);
        }
    }
}

void Stage::play(PlaybackCursor cursor) {
    if (m_playing) stop();
    m_cursor = std::move(cursor);
    m_applied.clear();
    m_playing = true;
    fightBegin();
}

// When perform returns true the step is still going and calls goOn at its end, so this call
// returns and goOn starts a new one. When it returns false the step is over already and the loop
// moves on here, so a run of such steps does not deepen the call stack.
void Stage::fightBegin() {
    const auto goOn = [this] {
        if (endAction()) fightBegin();
    };
    while (!m_cursor->ended()) {
        // Rounds are told apart by address, so a round is begun once however many actions it has.
        if (&m_cursor->round() != m_appliedRound) {
            roundBegan.emit(m_cursor->roundIndex());
            if (!m_playing) return;
            guarded([this] { applyRoundStart(m_cursor->round(), m_cursor->roundIndex()); });
        }
        if (perform(StageStep::at(*m_cursor), goOn) || !endAction()) return;
    }
    // Cleared before the signal, so that a listener can call play for another record without
    // running into stop.
    m_playing = false;
    m_appliedRound = nullptr;
    finished.emit();
}

// Listeners still see the cursor on the action that ended. If one stops playback, the cursor stays
// there and the false result ends the loop.
bool Stage::endAction() {
    actionEnded.emit(*m_cursor);
    if (m_playing) m_cursor->advance();
    return m_playing;
}

// m_stepDone is cleared before anything is dropped or abandoned, so that remove and setUpAllies no
// longer find a step to settle. Clearing m_appliedRound makes a later play begin its round afresh,
// even if it is the same one.
void Stage::stop() {
    m_playing = false;
    m_appliedRound = nullptr;
    m_stepDone = nullptr;
    dropEffects();
    m_step = {};
    for (const auto& hero : m_heroes) {
        if (hero) hero->abandonTurn();
    }
    for (const Ally& ally : m_allies) {
        if (ally.unit) ally.unit->abandonTurn();
    }
    m_darkness->setVisible(false);
    m_banner.hide();
    m_camera.reset();
}

// Where pictures are decoded in the background, those of the darkening skills' portraits are in before the first cast.
// Drawing a word's outlined glyphs costs a frame a good part of its budget, and the first cast brings many words at
// once; so those of the buffs that the record shows are drawn into the glyph atlas one a frame while the units come
// on.
void Stage::warmAhead(BattleRecordPtr record) {
    std::vector<int> seen;
    std::vector<std::pair<std::string_view, BuffTone>> words;
    const auto note = [&](const std::vector<BattleBuff>& buffs) {
        for (const BattleBuff& buff : buffs) {
            if (std::ranges::find(seen, buff.configid) != seen.end()) continue;
            seen.push_back(buff.configid);
            const auto row = g_tab<TAB_Buffer>(buff.configid);
            if (row && row->IsShow) words.emplace_back(row->s_Show, row->Flag);
        }
    };
    for (const BattleRound& round : record->round) {
        for (const Warrior& warrior : round.warrior) note(warrior.buffer);
        for (const BattleAction& action : round.action) {
            for (const BattleTarget& target : action.target) note(target.buffer);
        }
    }
    // One slice is added for the portraits: 3 words make 4 slices, where slice 0 is the portraits
    // and slices 1 to 3 are words 0 to 2.
    const size_t count = words.size() + 1;
    g_loadingFunc(*this,
                  {.count = count,
                   .onSlice = [this, record = std::move(record), words = std::move(words)](size_t begin, size_t end) {
                       for (size_t i = begin; i < end; ++i) {
                           if (i == 0) warmPortraits(*record);
                           if (i > 0) Floats::warmWord(words[i - 1].first, words[i - 1].second);
                       }
                   }});
}

// Works from the units standing when the slice runs, so an action whose position is empty then
// adds no portrait. Only performances with Dark count, each portrait goes in once, and 0 means
// none.
void Stage::warmPortraits(const BattleRecord& record) {
    std::vector<int> portraits;
    for (const BattleRound& round : record.round) {
        for (const BattleAction& action : round.action) {
            const auto performance = g_tab<TAB_EffectPerfor>(action.performanceId());
            const auto hero = heroAt(action.position);
            if (!performance || !performance->Dark || !hero) continue;
            const int portrait = portraitOf(hero->look());
            if (portrait != 0 && std::ranges::find(portraits, portrait) == portraits.end())
                portraits.push_back(portrait);
        }
    }
    m_bigmove->warm(std::move(portraits));
}

void Stage::showPortrait(int portrait) {
    if (portrait != 0) m_bigmove->showBigheroByid(portrait, speedFactor());
}

}  // namespace tarn
