#include "adventure/trial/TrialRun.h"

#include "adventure/AdventureCache.h"
#include "adventure/trial/EndlessTrialMode.h"
#include "base/Clock.h"
#include "battle/Battles.h"
#include "battle/FightCache.h"
#include "battle/playback/BattleRecord.h"
#include "cache/PlayerRecord.h"
#include "cache/TrialSkillChoice.h"
#include "data/rules/Adventure.h"
#include "data/tables/TrialTables.h"
#include "net/NetWorkManager.h"
#include "proto/infinitetrial.pb.h"
#include "screens/Navigation.h"
#include "screens/routes/adventure.h"
#include "screens/routes/home.h"

namespace tarn {

TrialStep trialStepAfter(const TrialLevelEnd& level, int choseCd) {
    if (!level.won || level.over || level.next > level.levels) return TrialStep::End;
    // Counted in 64 bits: the levels come from the wire, and any two of them may lie far apart.
    const bool due = choseCd > 0 && level.next > level.start && (int64_t{level.next} - level.start) % choseCd == 0;
    return due ? TrialStep::Choose : TrialStep::Fight;
}

TrialStep trialStepInBackground(const TrialLevelEnd& level, int choseCd) {
    if (level.over || level.next >= level.levels) return TrialStep::End;
    if (choseCd > 0 && (int64_t{level.next} - 1) % choseCd == 0) return TrialStep::Choose;
    return level.won ? TrialStep::Fight : TrialStep::End;
}

TrialChoiceStep trialChoiceStep(const TrialChoiceWait& wait) {
    if (wait.now < wait.choosecooltime) return TrialChoiceStep::Wait;
    if (!wait.advnoticetime) return wait.cityOpen ? TrialChoiceStep::StartNotice : TrialChoiceStep::Pending;
    if (wait.now >= *wait.advnoticetime && !wait.cityOpen) return TrialChoiceStep::ChooseForThem;
    return TrialChoiceStep::Pending;
}

namespace trialrun {
namespace {

int choseCd() {
    const auto rules = g_tab<TAB_EndlessChose>(TAB_EndlessChose::kRow);
    return rules ? rules->ChoseCd : 0;
}

/// The mode of the run's battle, or a fresh one: it keeps nothing of a run but how one was given up.
std::shared_ptr<BattleMode> current() {
    if (const BattlePtr running = FightCache::battleData(FightType::EndlessTrial)) return running->mode;
    return std::make_shared<EndlessTrialMode>();
}

/// Each reply of the run's levels, whoever asked for it, is the run's next battle, watched or not.
const RegisterCacheSubscriber waves{[] {
    return AdventureCache::current().levelFought.connect(
        [](const BattleOutcome& outcome) { FightCache::begin(current(), outcome); });
}};

/// The automatic pick goes on with the run.
const RegisterCacheSubscriber autoPick{[] {
    return TrialSkillChoice::current().picked.connect([](int skill) {
        AdventureCache::setChosenSkill(skill);
        infinitetrial::MSG_INFINITETRIAL_CHOSESKILL_REQ choice;
        choice.add_skillids(static_cast<uint32_t>(skill));
        NetWorkManager::sendMsg(choice);
        fight(false);
    });
}};

/// The battle whose next level has been asked for. Its reply, whatever it says, is the answer: only a battle that
/// the reply brings asks again, so that a refusal, a reply that brings none or one that never comes does not have the
/// server fight the same level each second.
std::weak_ptr<const Battle> askedAfter;

bool isAskedAfter(const Battle& battle) {
    const BattlePtr asked = askedAfter.lock();
    return asked.get() == &battle;
}
}  // namespace

std::shared_ptr<BattleMode> mode() {
    return current();
}

TrialLevelEnd levelEnd(bool won) {
    const auto standing = AdventureCache::getCurchapterData();
    if (!standing) return {};
    const TrialLine& line = standing->line;
    return {.won = won,
            .over = standing->over,
            .next = line.curchapterid,
            .start = line.initchapterid,
            .levels = AdventureCache::getcmaxchapterid(line.ctype)};
}

void open(int line) {
    AdventureCache::startRun(line);
    openBattle({.mode = current(), .onReturn = [] { g_openDlgWithName(route::UIAdventureTrial, {}, Layer::_view); }});
}

void begin(const Lineup& lineup) {
    g_openDlgWithName(route::UIAdventureTrialSelect,
                      {.canclose = false, .isreset = true, .heroes = {lineup.heroid.begin(), lineup.heroid.end()}});
}

void fight(bool reset) {
    infinitetrial::MSG_INFINITETRIAL_CHALLENGE_REQ request;
    request.set_ctype(static_cast<uint32_t>(AdventureCache::openData().ctype));
    request.set_reset(reset ? 1 : 0);
    askedAfter = FightCache::battleData(FightType::EndlessTrial);
    // One request at a time: a reply that is on its way answers this one too.
    if (!NetWorkManager::isAwaiting(infinitetrial::MSG_INFINITETRIAL_CHALLENGE_REQ::kMessageId))
        NetWorkManager::sendMsg(request);
}

bool goOnOnScreen(bool won) {
    switch (trialStepAfter(levelEnd(won), choseCd())) {
        case TrialStep::End: return false;
        case TrialStep::Fight: fight(false); return true;
        case TrialStep::Choose: g_openDlgWithName(route::UIAdventureTrialSelect, {.canclose = false}); return true;
    }
    return false;
}

bool goOnInBackground(const Battle& battle) {
    const TrialStep step = trialStepInBackground(levelEnd(battle.record->won()), choseCd());
    // A reply that ends the run, or takes it past the line's last level, without a battle of its own leaves this one to
    // show what the run brought.
    if (step == TrialStep::End) return false;
    if (isAskedAfter(battle)) return true;
    if (step == TrialStep::Fight) {
        fight(false);
        return true;
    }
    const TrialSkillChoice::State& choice = TrialSkillChoice::trialSkill();
    const TrialChoiceWait wait{.now = Clock::current().now(),
                               .choosecooltime = static_cast<double>(choice.choosecooltime),
                               .advnoticetime = choice.advnoticetime
                                                    ? std::optional<double>(static_cast<double>(*choice.advnoticetime))
                                                    : std::nullopt,
                               .cityOpen = isScreenOpen(route::UICity)};
    switch (trialChoiceStep(wait)) {
        case TrialChoiceStep::Wait: break;
        case TrialChoiceStep::StartNotice:
            TrialSkillChoice::setSkillChoicePending(true);
            TrialSkillChoice::setTrialSkills();
            TrialSkillChoice::startSkillNotice();
            break;
        case TrialChoiceStep::Pending: TrialSkillChoice::setSkillChoicePending(true); break;
        case TrialChoiceStep::ChooseForThem: TrialSkillChoice::chooseSkillAtRandom(); break;
    }
    return true;
}

void resume() {
    openBattle({.mode = current(), .onReturn = [] { g_openDlgWithName(route::UIAdventureTrial, {}, Layer::_view); }});
}

void giveUp() {
    infinitetrial::MSG_INFINITETRIAL_CANCElCHALLENGE_REQ request;
    request.set_ctype(static_cast<uint32_t>(AdventureCache::openData().ctype));
    NetWorkManager::sendMsg(request);
}

}  // namespace trialrun
}  // namespace tarn
