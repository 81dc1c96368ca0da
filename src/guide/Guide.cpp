/*
 * Leads the player through a table of tutorial steps: it shows the present step, tests whether it
 * is done, moves on and tells the server. g_learn_id holds the step, and control goes round:
 * g_checkNeedGuildTask skips, jumps or shows, g_checkLearnTaskEnd tests, and finish advances and
 * usually calls g_checkNeedGuildTask again. A separate chain of stage guides, kept in g_level_id,
 * is looked at first by g_checkHaveLevelLearn and hands over to the steps when it has nothing to
 * show. These checks do nothing before resumeAt has run or while a chapter battle is pending. A
 * table row with a fault ends its chain instead of leaving the player stuck on it.
 */
#include "guide/Guide.h"

#include "adventure/AdventureCache.h"
#include "adventure/dungeons/InstanceCache.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "battle/FightCache.h"
#include "cache/GuildCache.h"
#include "cache/HeroCache.h"
#include "cache/ItemCache.h"
#include "cache/MissionCache.h"
#include "cache/PlayerCache.h"
#include "cache/PlayerVip.h"
#include "cache/ServerClock.h"
#include "data/tables/ArtifactTables.h"
#include "data/tables/SummonTables.h"
#include "guide/UIGuildTask.h"
#include "guide/rules/StepRules.h"
#include "net/NetWorkManager.h"
#include "proto/player.pb.h"
#include "screens/DlgManager.h"
#include "screens/Navigation.h"
#include "screens/ScreenClass.h"
#include "screens/ScreenCommands.h"
#include "screens/routes/activities.h"
#include "screens/routes/battle.h"
#include "screens/routes/battlescreen.h"
#include "screens/routes/framework.h"
#include "screens/routes/guide.h"
#include "screens/routes/heroes.h"
#include "screens/routes/home.h"
#include "screens/routes/idle.h"
#include "screens/routes/items.h"
#include "screens/routes/summon.h"
#include "screens/routes/widgets.h"

namespace tarn {
namespace {

// Limits how deeply g_checkNeedGuildTask may nest; rows that lead to one another in a circle would
// otherwise recurse until the stack ran out.
constexpr int kMostReentries = 64;
constexpr int kTutorialMission = 59;
constexpr int kSeniorSummon = 3;
constexpr int kHighestStageGuideLevel = 6;
constexpr int kFirstArtifact = 1;

// The fixed steps that the skips and the pre-check name.
constexpr int kPlanStep = 1011;
constexpr int kBeforeItemStep = 1013;
constexpr int kItemStep = 1015;
constexpr int kEquipStep = 1016;
constexpr int kSeniorSummonStep = 1036;
constexpr int kArtifactStep = 1049;
constexpr int kIdleStep = 1050;
constexpr int kArenaStep = 1070;
constexpr int kDispatchStep = 1073;
constexpr int kDungeonStep = 1078;
constexpr int kTowerStep = 1083;
constexpr int kGuildStep = 1085;

/// What a completed step or a stray overlay is shown over.
const RouteName* const kFrame[] = {&route::UIMainHomeTitle, &route::UIMainHomeChat, &route::UICityActivity,
                                   &route::UIMainHome};

/// The talk's panel and that of a step that a battle starts.
const RouteName* const kPanels[] = {&route::UIGuide, &route::UIGuideDialogue};

/// The popups that a step waits behind; closing them leads back through the stage guides.
const RouteName* const kBlockingPopups[] = {&route::UIReward, &route::UILevelUp, &route::UIHangUp, &route::UIWin};

/// What the stage guides clear away before they show.
const RouteName* const kCoveringStageGuides[] = {&route::UIObtain,
                                                 &route::UICallNew,
                                                 &route::UILineReward,
                                                 &route::UIChapterRewardBox,
                                                 &route::UIDaily,
                                                 &route::UIBag,
                                                 &route::UIMap,
                                                 &route::UISpace,
                                                 &route::UISpaceFigure,
                                                 &route::UISpaceRename,
                                                 &route::UISpaceHeroMessage,
                                                 &route::UISpaceBug,
                                                 &route::UISpaceCode,
                                                 &route::UISpaceSetUp};

// While this holds, the checks return at once, so no step is finished or shown over a battle that
// is about to be played.
bool chapterBattlePending() {
    return FightCache::available() && FightCache::battleData(FightType::Chapter) != nullptr;
}

std::string_view textOf(const AnyCell& cell) {
    return cell.text();
}

/// A screen of a step's test is open; the battle screen counts in the three kinds of battle that steps lead through.
bool isStepScreenOpen(std::string_view name) {
    // Battle screens are looked up by their kind as well as their name; if none of the three is
    // found, the plain lookup decides.
    if (name == std::string_view(route::UILine)) {
        for (const FightType type : {FightType::Chapter, FightType::Tower, FightType::DailyInstance}) {
            if (g_manager().findMore(route::UILine, static_cast<int>(type))) return true;
        }
    }
    return static_cast<bool>(findScreenNamed(name));
}

bool ownsHeroAtLevel(int64_t configId, int64_t level) {
    return std::ranges::any_of(HeroCache::heroInfo(), [&](const hero::Hero& hero) {
        return hero.configid() == configId && hero.lv() >= level;
    });
}

bool heroWearsEquipment(int64_t configId) {
    // A hole with id 0 is empty, and a single filled one is enough.
    return std::ranges::any_of(HeroCache::heroInfo(), [&](const hero::Hero& hero) {
        return hero.configid() == configId &&
               std::ranges::any_of(hero.equip_hole(), [](uint32_t id) { return id != 0; });
    });
}

void closeOverlay() {
    if (isScreenOpen(route::UIGuildTask)) g_closeDlgWithName(route::UIGuildTask);
}

/// Every open screen of a single instance but those kept, closed in turn; a closing may close others.
void closeScreensExcept(const std::vector<std::string_view>& kept) {
    // Names are gathered first and closed afterwards, since a closing may change the list being
    // walked. They are copied, so they do not depend on a screen that has gone.
    std::vector<std::string> names;
    for (const UIBase* screen : g_manager().screens()) {
        const std::string_view name = screen->className();
        // The lookup must give back this very screen. One that it does not give, such as a further
        // screen of the same name, is left open.
        if (!findScreenNamed(name).is(*screen)) continue;
        if (std::ranges::find(kept, name) == kept.end()) names.emplace_back(name);
    }
    for (const std::string& name : names) {
        // Looked up again, because closing an earlier name may have taken this one with it.
        if (findScreenNamed(name)) closeScreenNamed(name);
    }
}

std::vector<std::string_view> frameAnd(std::initializer_list<const RouteName*> routes) {
    std::vector<std::string_view> kept;
    for (const RouteName* route : kFrame) kept.emplace_back(*route);
    for (const RouteName* route : routes) kept.emplace_back(*route);
    return kept;
}

bool anyOpen(std::span<const RouteName* const> routes) {
    return std::ranges::any_of(routes, [](const RouteName* route) { return isScreenOpen(*route); });
}

// Takes the group's rows in table order and answers from the first one that the player has a
// mission for; later rows are not consulted. Without any such mission the answer is false.
bool firstArtifactTaskDone() {
    for (const TAB_ArtifactOpen& task : g_tabSrc<TAB_ArtifactOpen>()) {
        if (task.Groupid != kFirstArtifact) continue;
        for (const mission::Mission& mission : MissionCache::missions(MissionKind::Artifact)) {
            if (static_cast<int>(mission.configid()) == task.id) return mission.status() != 0;
        }
    }
    return false;
}

bool seniorSummonWaiting() {
    const auto kind = g_tab<TAB_WildCatch>(kSeniorSummon);
    // The wait ends at the stored time plus FreeGive. With 1000 and 300 it is true at 1299 and
    // false from 1300 on. A missing row also gives false.
    return kind && g_server_time() < g_player.senior_free_time + kind->FreeGive;
}

// Reduces the cached missions to id and start time for the overload that decides. Without a list
// it passes an empty one.
bool dispatchStepPassed() {
    std::vector<OfferedMission> missions;
    if (const auto list = AdventureCache::AdventureList()) {
        for (const DispatchMission& mission : *list) missions.push_back({mission.configid, mission.starttime});
    }
    return dispatchStepPassed(missions, kTutorialMission);
}

/// The widget that a step of the idle screen points at, found and hidden.
bool idleTargetHidden(const TAB_Guide& row) {
    // The screen must stand before its widget can be looked up, so this test opens it, and leaves
    // it open whatever the answer.
    g_openDlgWithName(route::UIHook, {}, OpenOptions(Layer::_view).byGuide());
    // The first cell names the screen and the last the widget, so fewer than two cannot name both.
    if (row.u_ExecuteScript.count() < 2) return false;
    const Handle<UIBase> screen = findScreenNamed(textOf(row.u_ExecuteScript[0]));
    if (!screen) return false;
    const Handle<Node> target = screen->find(textOf(row.u_ExecuteScript[row.u_ExecuteScript.count() - 1]));
    // A widget that is not found does not count as hidden, so the step is then not skipped.
    return target && !target->isVisible();
}

// Gathers the screens that a row names outside its two statements, for the soundness test. The
// views point into the row's cells and must not outlive them.
std::vector<std::string_view> screensOf(const TAB_Guide& row) {
    std::vector<std::string_view> names(row.u_Open.begin(), row.u_Open.end());
    names.insert(names.end(), row.u_PageOpen.begin(), row.u_PageOpen.end());
    if (row.u_Jump) names.push_back(row.u_Jump->screen);
    if (row.Operate == GuideOperation::TapWidget && !row.u_ExecuteScript.empty()) {
        names.push_back(textOf(row.u_ExecuteScript[0]));
    }
    // The parameter is a screen name for these two types alone; isComplete reads it as numbers for
    // others, such as a hero and a level.
    const bool namesScreen = row.Type == GuideCompletion::ScreenOpen || row.Type == GuideCompletion::ScreenClosed;
    if (namesScreen && !row.u_TypeParameter.empty() && !row.u_TypeParameter[0].empty()) {
        names.push_back(textOf(row.u_TypeParameter[0][0]));
    }
    return names;
}

}  // namespace

// A battle screen is tested for before it is made; once it stands, the step that waits for it is tested again.
Guide::Guide()
    : m_openings(g_manager().screenOpened.connect([this](UIBase& screen) {
          // A screen that the lookup by name finds is ignored here; the test is repeated for those
          // that it misses.
          if (findScreenNamed(screen.className()).is(screen)) return;
          // An overlay that is open without the flag, as the stage guides can show it, holds the
          // test back.
          if (!isScreenOpen(route::UIGuildTask) || g_is_guide_task) g_checkLearnTaskEnd();
      })) {}

bool Guide::running() {
    return Tutorial::available() && dynamic_cast<Guide*>(&Tutorial::current()) != nullptr;
}

// Null when the present id has no row. skipStage and closeTalk then do nothing.
const TAB_Guide* Guide::step() {
    const auto row = g_tab<TAB_Guide>(Tutorial::current().g_learn_id);
    return row ? &*row : nullptr;
}

std::vector<std::string> Guide::screensAhead() {
    constexpr int kStepsAhead = 3;
    if (!running()) return {};
    return tarn::screensAhead(g_tabSrc<TAB_Guide>(), Tutorial::current().g_learn_id, g_player.lv, kStepsAhead);
}

void Guide::resumeAt(int stepId) {
    if (!m_begun) g_level_id.reset();  // the stage guides start over with each login
    m_begun = true;
    // Each row is parsed and checked afresh after this. References that statementsOf gave out
    // earlier are no longer valid.
    m_statements.clear();
    m_unanswered->told.reset();  // the server has just told its own
    // finish compares step ids with this to tell whether a reward belongs to a step that was
    // already passed.
    m_held = stepId;
    // A step without a row, as the last one leads to, is the finished tutorial.
    g_learn_id = stepId;
}

// The server keeps the step as told and grants each step's reward once, so telling or claiming again is harmless.
void Guide::tellServer(int step) {
    player::MSG_PLAYER_GUIDID_REQ request;
    request.set_guidid(static_cast<uint32_t>(step));
    request.set_guidid2(0);
    m_held = step;
    // Noted before sending, so that reentered can repeat it if no answer comes.
    m_unanswered->told = step;
    // The reply may arrive after the guide is gone, hence the weak pointer. It clears the note
    // only if no other step was told since: after 1016 and then 1017, the answer to 1016 leaves
    // 1017 noted.
    NetWorkManager::sendMsg(request, [unanswered = std::weak_ptr(m_unanswered), step](const Inbound&) {
        if (const auto held = unanswered.lock(); held && held->told == step) held->told.reset();
    }).detach();
}

void Guide::claimReward(int step) {
    player::MSG_PLAYER_GETGUIDIDREWARD_REQ request;
    request.set_guidid(static_cast<uint32_t>(step));
    // Claims are a set, so several can wait at once, and each reply removes only its own.
    m_unanswered->claims.insert(step);
    NetWorkManager::sendMsg(request, [unanswered = std::weak_ptr(m_unanswered), step](const Inbound&) {
        if (const auto held = unanswered.lock()) held->claims.erase(step);
    }).detach();
}

void Guide::reentered() {
    // A copy is walked, because telling and claiming write to the very record that holds these
    // entries.
    const Unanswered lost = *m_unanswered;
    if (lost.told) tellServer(*lost.told);
    for (const int step : lost.claims) claimReward(step);
}

bool Guide::g_isShowGuide() {
    return isScreenOpen(route::UIGuildTask) || isScreenOpen(route::UIGuide);
}

// While the present step is the one before the item step, this tests the equip step instead. If
// that is already met, finish goes on from the equip step's row, and the steps between are passed
// over.
bool Guide::g_checkLearnBfoFinish() {
    if (!m_begun || g_learn_id != kBeforeItemStep) return false;
    return g_checkLearnTaskEnd(false, kEquipStep);
}

// Parses and checks a row once and keeps the result, fault included, under its id. An empty cell
// is no statement and no fault. The fault text is what isSound reports; when both statements are
// faulty, the later one's text remains.
const Guide::Statements& Guide::statementsOf(const TAB_Guide& row) {
    if (const auto parsed = m_statements.find(row.id); parsed != m_statements.end()) return parsed->second;
    Statements statements;
    const auto parse = [&](const std::optional<GuideStatement>& cell, std::string_view column) {
        if (!cell) return std::optional<ScreenCommand>();
        std::optional<ScreenCommand> command = parseGuideStatement(cell->pattern, cell->screen);
        if (!command) {
            statements.fault = fmt::format("{} \"{}\" is none of the three statements", column, cell->pattern);
        } else if (!ScreenClass::find(command->screen)) {
            statements.fault = fmt::format("{} names the screen {}, which does not exist", column, command->screen);
        } else if (command->operation && !hasScreenOperation(command->screen, command->operation->name)) {
            // A statement may call only operations registered for its screen, so a wrong name is
            // found before the step begins and not in the middle of it.
            statements.fault = fmt::format("{} calls {}::{}, which is no operation of the tutorial", column,
                                           command->screen, command->operation->name);
        }
        return command;
    };
    statements.start = parse(row.u_InitialScript, "u_InitialScript");
    statements.end = parse(row.u_Other, "u_Other");
    const bool pointsAtWidget =
        row.Operate == GuideOperation::TapWidget || row.Operate == GuideOperation::TapBattleWidget;
    // TapWidget needs a screen and a widget, TapBattleWidget a single name.
    const int namesNeeded = row.Operate == GuideOperation::TapWidget ? 2 : 1;
    if (statements.fault.empty() && pointsAtWidget && row.u_ExecuteScript.count() < namesNeeded)
        statements.fault = "u_ExecuteScript names no widget to point at";
    if (statements.fault.empty()) {
        for (const std::string_view name : screensOf(row)) {
            if (!ScreenClass::find(name))
                statements.fault = fmt::format("it names the screen {}, which does not exist", name);
        }
    }
    // With a fault in either statement or in any named screen, both are dropped, so nothing of a
    // faulty row can run.
    if (!statements.fault.empty()) statements.start.reset(), statements.end.reset();
    return m_statements.emplace(row.id, std::move(statements)).first->second;
}

// False has a side effect: the tutorial is already abandoned by then, so a caller has only to
// return.
bool Guide::isSound(const TAB_Guide& row) {
    const Statements& statements = statementsOf(row);
    if (statements.fault.empty()) return true;
    abandon(row.id, statements.fault);
    return false;
}

void Guide::abandon(int stepId, std::string_view what) {
    reportError({.message = fmt::format("tutorial step {} of TAB_Guide: {}; the tutorial ends", stepId, what)});
    // The server is not told of this end, so it still holds the step it was last told.
    g_learn_id = kFinished;
    g_is_guide_task = false;
    closeOverlay();
    if (isScreenOpen(route::UIGuide)) g_closeDlgWithName(route::UIGuide);
}

void Guide::run(const std::optional<ScreenCommand>& statement) const {
    if (statement) runScreenCommand(*statement, true);
}

// `done` is the caller's word that the awaited action has happened. Some types accept it, some
// depend on it alone, and the rest ignore it and read the caches.
bool Guide::isComplete(const TAB_Guide& row, bool done) const {
    const List<AnyCell> parameters = row.u_TypeParameter.empty() ? List<AnyCell>() : row.u_TypeParameter[0];
    // A missing cell reads as 0. For ItemsHeld, cells of 501 and 3 are met by three of item 501,
    // and without the second cell any count will do.
    const auto integer = [&](int index) { return parameters.count() > index ? parameters[index].integer() : 0; };
    const auto screen = [&] { return parameters.empty() ? std::string_view() : textOf(parameters[0]); };
    switch (row.Type) {
        case GuideCompletion::ScreenOpen: return done || (!parameters.empty() && isStepScreenOpen(screen()));
        // Without a parameter there is no screen to test, so only `done` can complete the step; an
        // absent name must not pass for a closed screen.
        case GuideCompletion::ScreenClosed: return done || (!parameters.empty() && !isStepScreenOpen(screen()));
        case GuideCompletion::ChallengeStarted:
        case GuideCompletion::HeroPlaced:
        case GuideCompletion::Reported:
        // No cache shows these, so they complete only when they are reported.
        case GuideCompletion::ButtonReported: return done;
        case GuideCompletion::HeroOwned:
        case GuideCompletion::HeroInRoster: return HeroCache::getHeroCount(integer(0)) > 0;
        case GuideCompletion::ItemsHeld: return ItemCache::getItemCount(integer(0)) >= integer(1);
        case GuideCompletion::HeroLevelReached: return ownsHeroAtLevel(integer(0), integer(1));
        case GuideCompletion::HeroEquipped: return done || heroWearsEquipment(integer(0));
        case GuideCompletion::ItemHeld: return ItemCache::getItemCount(integer(0)) >= 1;
        // A talk is never completed by this test; closeTalk moves it on.
        case GuideCompletion::DialogueClosed: return false;
    }
    return false;
}

// True means that the step was finished and that finish may already have shown the next one, so a
// caller that was about to show the old step must stop.
bool Guide::g_checkLearnTaskEnd(bool done, std::optional<int> stepId) {
    if (!m_begun || chapterBattlePending()) return false;
    // A given id is tested in place of the present step, and finishing it continues from its row,
    // not from the present one.
    const int tested = stepId.value_or(g_learn_id);
    if (isFinishedAt(tested)) return false;
    const auto row = g_tab<TAB_Guide>(tested);
    if (!row || !isSound(*row) || !isComplete(*row, done)) return false;
    finish(*row);
    return true;
}

void Guide::finish(const TAB_Guide& row) {
    // Read before tellServer overwrites m_held. If the server held 1040 and step 1036 is finished
    // again, 1036 < 1040 and nothing is claimed.
    const bool claimedBefore = row.id < m_held;
    run(statementsOf(row).end);
    const bool inBattle = row.Operate == GuideOperation::TapBattleWidget;
    if (inBattle) closeOverlay();
    // The id advances before the next check, which would otherwise find the finished step once
    // more.
    g_learn_id = row.JumpId;
    tellServer(g_learn_id);
    g_is_guide_task = false;
    // The panel of a step that a battle starts goes with its step, as the talk's does.
    for (const RouteName* panel : kPanels) {
        if (isScreenOpen(*panel)) g_closeDlgWithName(*panel);
    }

    const Handle<UIBase> battle = g_manager().findMore(route::UILine, row.Fight);
    if (inBattle && battle) {
        // The battle screen closes here only when its result already shows. Otherwise it stays,
        // and in both cases the next step is left to a later check.
        if (isScreenOpen(route::UIWin) || isScreenOpen(route::UILose)) g_closeMoreDlgWithName(route::UILine, row.Fight);
        return;
    }
    if (hasReward(row)) {
        closeOverlay();
        // The claim names the id just before the target, which need not be this row's own: a row
        // 1013 that led to 1020 would claim 1019.
        if (!claimedBefore) claimReward(row.JumpId - 1);
    }
    g_checkNeedGuildTask();
}

// Passes over a fixed step that the player's progress has already settled or made impossible. True
// means that the id has moved and the next step has been handled, so the caller must return. The
// server is not told here; it hears of the new position when a later step is told.
bool Guide::skipFixed(const TAB_Guide& row) {
    struct Skip {
        int to;
        bool closes;
    };
    std::optional<Skip> skip;
    switch (row.id) {
        case kPlanStep:
            if (std::ranges::any_of(g_player.planlist,
                                    [](const Plan& plan) { return plan.tid == 1 && plan.rewardindex > 0; }))
                skip = Skip{kBeforeItemStep, true};
            break;
        case kItemStep:
            // The cells hold an item and a count. With 5 asked for and 4 held, the step cannot be
            // carried out and is passed over.
            if (row.u_ExecuteScript.count() >= 2 &&
                ItemCache::getItemCount(row.u_ExecuteScript[0].integer()) < row.u_ExecuteScript[1].integer())
                skip = Skip{1017, true};
            break;
        case kSeniorSummonStep:
            if (seniorSummonWaiting()) skip = Skip{1040, true};
            break;
        case kArtifactStep:
            if (firstArtifactTaskDone()) skip = Skip{row.JumpId, true};
            break;
        case kIdleStep:
            // Asking this opens the idle screen, even when the step is not skipped.
            if (idleTargetHidden(row)) skip = Skip{1051, false};
            break;
        case kArenaStep:
            // Allowance less attacks used: 3 allowed and 3 used leave 0, so the step is skipped.
            if (g_getVipCount(VipPrivilege::FreeArenaAttacks) - g_player.rank_free_atk_num < 1)
                skip = Skip{1071, false};
            break;
        case kDispatchStep:
            if (dispatchStepPassed()) skip = Skip{1076, false};
            break;
        case kDungeonStep: {
            const instance::Instance* first = InstanceCache::getDataByType(1);
            // Without instance data the step stays.
            if (first && first->difficulty() > 0) skip = Skip{1080, false};
            break;
        }
        case kTowerStep:
            if (g_player.tower_process > 0) skip = Skip{1084, false};
            break;
        case kGuildStep:
            if (GuildCache::joined()) skip = Skip{1087, false};
            break;
        default: break;
    }
    if (!skip) return false;
    g_learn_id = skip->to;
    // Where this is not asked for, the overlay is left standing for the step that follows.
    if (skip->closes) closeOverlay();
    g_checkNeedGuildTask();
    return true;
}

// The hub of the tutorial. The order matters: soundness before anything reads the row's cells,
// then skips, then jumps and the opening of screens, and last the showing. It may call itself
// through a skip, a jump, a finished step or an outgrown level.
void Guide::g_checkNeedGuildTask() {
    if (!m_begun || chapterBattlePending()) return;
    if (m_depth >= kMostReentries) return abandon(g_learn_id, "its steps lead round in a circle");
    ++m_depth;
    // Lowers the depth on every way out, of which there are many below; a missed one would slowly
    // use up the limit.
    struct Leave {
        int& depth;
        ~Leave() { --depth; }
    } leave{m_depth};

    const auto row = g_tab<TAB_Guide>(g_learn_id);
    if (row && !isSound(*row)) return;
    if (row && skipFixed(*row)) return;
    // Screens are prepared only at exactly the step's level. An outgrown or future step is dealt
    // with in presentAtLevel.
    if (row && g_player.lv == row->u_Factor[0]) {
        if (row->u_Jump) {
            // A jump row relies on a screen that is already open. If it is not, for instance after
            // a new login, the tutorial goes back to the step named in the row, with the city as
            // its starting point.
            if (!isStepScreenOpen(row->u_Jump->screen)) {
                g_learn_id = row->u_Jump->step;
                closeScreensExcept(frameAnd({&route::UIGuildTask, &route::UIReward}));
                g_openDlgWithName(route::UICity, {}, OpenOptions(Layer::_view).byGuide());
                return g_checkNeedGuildTask();
            }
        } else {
            for (const std::string_view name : row->u_Open) {
                // UIObtain may be named in a row but is not opened from here.
                if (name != std::string_view(route::UIObtain) && !findScreenNamed(name))
                    openScreenNamed(name, OpenOptions(Layer::_view).byGuide());
            }
        }
    }
    // There is no step left to point at, so an overlay that still stands is taken down.
    if (!row || isFinished()) return closeOverlay();
    if (row->FactorLv == 2 && g_player.lv == row->u_Factor[0]) return presentBattleStep(*row);
    // A step that a battle starts, once the player has outgrown its level, goes on as a step of a level does: it
    // would otherwise hold the tutorial for good, with nothing shown and nothing left to move it.
    if (row->FactorLv == 1 || row->FactorLv == 2) return presentAtLevel(*row);
}

void Guide::presentBattleStep(const TAB_Guide& row) {
    // Only rows whose second factor is 0 are shown from here; others are left alone.
    if (row.u_Factor.count() < 2 || row.u_Factor[1] != 0) return;
    if (g_checkLearnTaskEnd()) return;
    // Such steps open their screens with their start statement, as the others do.
    run(statementsOf(row).start);
    // The overlay is opened only when none could be redrawn, so two do not stack up.
    redrawGuideOverlay() || g_openDlgWithName(route::UIGuildTask, {}, Layer::_touchLayer);
    g_openDlgWithName(route::UIGuideDialogue, {}, Layer::_tips);
}

void Guide::presentAtLevel(const TAB_Guide& row) {
    const int64_t level = row.u_Factor[0];
    // For a step of level 5 and a player of level 7, the tutorial continues at the step for level
    // 7, and what lies between is passed over. If there is no such step, nothing changes.
    if (g_player.lv > level) {
        const std::optional<int> next = stepOfLevel(g_tabSrc<TAB_Guide>(), g_player.lv);
        if (!next) return;
        g_learn_id = *next;
        tellServer(g_learn_id);
        return g_checkNeedGuildTask();
    }
    // The step waits for the player to reach its level, without an overlay to block play.
    if (g_player.lv < level) return closeOverlay();

    // Tested before the start statement runs, so a step that is already met does not open its
    // screens for nothing.
    if (g_checkLearnTaskEnd()) return;
    // A step of the activity bar does not wait behind the level-up popup: it closes it.
    if (row.activity && isScreenOpen(route::UILevelUp)) g_closeDlgWithName(route::UILevelUp);
    if (anyOpen(kBlockingPopups)) return closeOverlay();
    // Set ahead of the start statement, which may open screens: the constructor's listener reads
    // this flag as they open.
    g_is_guide_task = true;
    run(statementsOf(row).start);
    if (row.Operate != GuideOperation::ReadDialogue) {
        std::vector<std::string_view> kept = frameAnd({&route::UIGuildTask, &route::UIGuide});
        kept.insert(kept.end(), row.u_Open.begin(), row.u_Open.end());
        kept.insert(kept.end(), row.u_PageOpen.begin(), row.u_PageOpen.end());
        // Runs after the start statement, so the row's own screens must be among those kept. A
        // talk skips this and leaves everything open beneath it.
        closeScreensExcept(kept);
    }
    if (row.Operate == GuideOperation::ReadDialogue) {
        closeOverlay();
        if (isScreenOpen(route::UITipsItem)) g_closeDlgWithName(route::UITipsItem);
        // The talk goes on the tips layer, and the overlay was closed first, so the two are not
        // shown together.
        g_openDlgWithName(route::UIGuide, {}, OpenOptions(Layer::_tips).byGuide());
    } else if (!redrawGuideOverlay() && !isScreenOpen(route::UIGuide)) {
        g_openDlgWithName(route::UIGuildTask, {}, OpenOptions(Layer::_touchLayer).byGuide());
    }
}

void Guide::skipStage() {
    const TAB_Guide* row = step();
    if (!row) return;
    // Looked up while the row still gives the stage; empty when this stage is the last.
    const std::optional<int> next = firstStepAfterStage(g_tabSrc<TAB_Guide>(), row->Stage);
    // The chat button waits for the flag, so it goes with the overlay.
    g_is_guide_task = false;
    closeOverlay();
    if (next) {
        g_learn_id = *next;
    } else {
        // Nothing follows the last stage: skipping it finishes the tutorial, so that nothing is left to block input.
        g_learn_id = kFinished;
        tellServer(kFinished);
    }
    // Searches up to the step arrived at, or up to the present one when nothing follows, and
    // claims the one reward that the search gives.
    if (const std::optional<int> reward = earliestRewardUpTo(g_tabSrc<TAB_Guide>(), next.value_or(row->id))) {
        claimReward(*reward);
    }
}

void Guide::closeTalk() {
    const TAB_Guide* row = step();
    if (!row) return;
    // The server learns of the next step whatever the player's level, before the local id is
    // touched.
    tellServer(row->JumpId);
    if (g_player.lv == row->u_Factor[0]) {
        g_learn_id = row->JumpId;
        g_is_guide_task = false;
        return g_checkNeedGuildTask();
    }
    // At any other level the present step stays, and only the overlay goes, half a second later.
    g_delay(0.5f, closeOverlay);
}

void Guide::abandonStageGuide(int rowId, std::string_view what) {
    reportError({.message = fmt::format("stage guide {} of TAB_GuideLevel: {}; the stage guides end", rowId, what)});
    // Only the stage guides end here. The tutorial's steps are untouched and get their turn at
    // once below.
    g_level_id = kStageStepsFinished;
    closeOverlay();
    if (isScreenOpen(route::UIGuide)) g_closeDlgWithName(route::UIGuide);
    g_checkNeedGuildTask();
}

// As with the steps, false means that the chain has already been ended and the next check made, so
// callers just return.
bool Guide::isSound(const TAB_GuideLevel& row) {
    const bool pointsAtWidget = row.Operate == GuideOperation::TapWidget;
    std::vector<std::string_view> screens(row.u_Open.begin(), row.u_Open.end());
    if (pointsAtWidget && !row.u_ExecuteScript.empty()) screens.push_back(textOf(row.u_ExecuteScript[0]));
    std::string fault;
    // The first cell is the screen and a second is needed for the widget. A screen that does not
    // exist replaces this text, as it is tested later.
    if (pointsAtWidget && row.u_ExecuteScript.count() < 2) fault = "u_ExecuteScript names no screen and widget";
    for (const std::string_view name : screens) {
        if (!ScreenClass::find(name)) fault = fmt::format("it names the screen {}, which does not exist", name);
    }
    if (fault.empty()) return true;
    abandonStageGuide(row.id, fault);
    return false;
}

void Guide::g_checkHaveLevelLearn() {
    if (!m_begun || chapterBattlePending()) return;
    // Once the stage guides are over, or the player is above level 6, the steps take over without
    // a look at the table.
    if (g_level_id == kStageStepsFinished || g_player.lv > kHighestStageGuideLevel) return g_checkNeedGuildTask();
    // The row is chosen by the player's present stage, not by g_level_id; a stage without a row
    // falls through to the steps.
    const auto row = findRow<TAB_GuideLevel>(
        [](const TAB_GuideLevel& level) { return !level.u_Factor.empty() && level.u_Factor[0] == g_player.levelid; });
    if (!row) return g_checkNeedGuildTask();
    if (!isSound(*row)) return;
    g_level_id = row->id;
    // Cleared before the row's own screens open, since a row may name one of these, which would
    // otherwise be closed again.
    for (const RouteName* covering : kCoveringStageGuides) {
        if (isScreenOpen(*covering)) g_closeDlgWithName(*covering);
    }
    for (const std::string_view name : row->u_Open) {
        if (!findScreenNamed(name)) openScreenNamed(name, OpenOptions(Layer::_view).byGuide());
    }
    if (row->Operate == GuideOperation::ReadDialogue) {
        g_openDlgWithName(route::UIGuide, {.levelStep = row->id}, OpenOptions(Layer::_tips).byGuide());
    } else {
        g_openDlgWithName(route::UIGuildTask, {.levelStep = row->id}, OpenOptions(Layer::_touchLayer).byGuide());
    }
}

void Guide::g_overLevelLearn() {
    // With no stage guide begun since login, or the last one over, there is nothing to continue
    // and the steps go on.
    if (!g_level_id || g_level_id == kStageStepsFinished) return g_checkNeedGuildTask();
    const auto row = g_tab<TAB_GuideLevel>(*g_level_id);
    if (!row || !isSound(*row)) return;
    g_level_id = row->JumpId;
    closeOverlay();
    // The row's id goes along with the panel, which marks it as showing a stage guide and not the
    // present step.
    if (row->Operate == GuideOperation::ReadDialogue) {
        g_openDlgWithName(route::UIGuide, {.levelStep = row->id}, OpenOptions(Layer::_tips).byGuide());
    } else {
        g_openDlgWithName(route::UIGuildTask, {.levelStep = row->id}, OpenOptions(Layer::_touchLayer).byGuide());
    }
}

}  // namespace tarn
