/*
 * Holds what the adventure hub shows: the trial lines and the run under way, the leased hero, the
 * dispatch missions and the arena rank. Replies enter through onMessage, which settles arena
 * replies itself and passes the rest to the trial and mission handlers. The trial state is edited
 * in place, while the mission list is shared and replaced whole at a change. The red dot queries
 * at the end read this state together with the player's plans and earlier clicks, and
 * reddotMainHome joins them for the hub.
 */
#include "adventure/AdventureCache.h"

#include <algorithm>
#include <limits>

#include "adventure/dungeons/InstanceCache.h"
#include "adventure/invasion/PlanewarCache.h"
#include "base/Calendar.h"
#include "base/Error.h"
#include "base/Log.h"
#include "cache/PlayerRecord.h"
#include "cache/TrialSkillChoice.h"
#include "data/LocalData.h"
#include "data/rules/Adventure.h"
#include "data/tables/AdventureTables.h"
#include "data/tables/MilestoneTable.h"
#include "proto/arena.pb.h"
#include "runtime/GameUserDefault.h"

namespace tarn {
namespace {
/// A line's first-clear rewards are the plan of this offset from the line.
constexpr int kPlanOffset = 2;

// These ids match, one for one, the reply types that onMessage and its two handlers test for; keep
// both in step.
constexpr MessageId kReads[] = {
    msg::MSGID_NFRIEND_LEASELIST_RESP,
    msg::MSGID_INFINITETRIAL_CHALLENGE_RESP,
    msg::MSGID_INFINITETRIAL_CANCElCHALLENGE_RESP,
    msg::MSGID_INFINITETRIAL_OPEN_RESP,
    msg::MSGID_ADVENTURE_LIST_RESP,
    msg::MSGID_ADVENTURE_START_RESP,
    msg::MSGID_ADVENTURE_AWARD_RESP,
    msg::MSGID_ADVENTURE_RENOVAT_RESP,
    msg::MSGID_ADVENTURE_SPEEDUP_RESP,
    msg::MSGID_ARENA_INIT_RESP,
    msg::MSGID_ARENA_RANK_CHALLENGE_RESP,
};
const RegisterCache<AdventureCache> registration{ReceiverRank::AdventureCache, kReads};

// Turns a line of the reply into the cache's own form; the flag first counts as set at exactly 1.
TrialLine lineFrom(const infinitetrial::InfiniteData& data) {
    return {.ctype = static_cast<int>(data.ctype()),
            .curchapterid = static_cast<int>(data.curchapterid()),
            .maxchapterid = static_cast<int>(data.maxchapterid()),
            .initchapterid = static_cast<int>(data.initchapterid()),
            .rewardchapterid = static_cast<int>(data.rewardchapterid()),
            .first = data.first() == 1};
}

template <class Repeated>
auto listOf(const Repeated& entries) {
    // Copies a repeated field into a vector that does not depend on the reply's lifetime.
    return std::vector<typename Repeated::value_type>(entries.begin(), entries.end());
}

/// The hub's entry is open by level.
bool isEntryOpen(int entry) {
    const auto row = g_tab<TAB_Adventure>(entry);
    // An entry without a table row counts as closed.
    return row && g_player.lv >= row->OpenLv;
}
}  // namespace

// The types in the order of the server's list, whose first line serves as the default elsewhere.
// Empty until an open reply has succeeded.
std::vector<int> AdventureCache::Types() {
    std::vector<int> lines;
    if (const auto& list = current().m_openData.infinitelist) {
        for (const TrialLine& line : *list) lines.push_back(line.ctype);
    }
    return lines;
}

bool AdventureCache::isTrialLine(int line) {
    return line >= 1 && line <= std::numeric_limits<int>::max() - kPlanOffset &&
           !LocalData::stageClearData(line + kPlanOffset).empty();
}

int AdventureCache::planTypeOf(int line) {
    // An unknown line is an error here, not an empty answer, so a caller that is unsure asks
    // isTrialLine first.
    if (!isTrialLine(line)) fail("no trial line {}", line);
    return line + kPlanOffset;
}

// The line under way, or the first of the list when ctype names none that is listed, as after a
// cancelled run sets it to 0. The empty test must come before front().
std::optional<TrialStanding> AdventureCache::getCurchapterData() {
    const TrialState& state = current().m_openData;
    if (!state.infinitelist || state.infinitelist->empty()) return std::nullopt;
    if (auto running = getTypchapterData(state.ctype)) return running;
    return TrialStanding{state.infinitelist->front(), state.over};
}

std::optional<TrialStanding> AdventureCache::getTypchapterData(int line) {
    const TrialState& state = current().m_openData;
    if (!state.infinitelist) return std::nullopt;
    const auto found = std::ranges::find(*state.infinitelist, line, &TrialLine::ctype);
    if (found == state.infinitelist->end()) return std::nullopt;
    // The line is copied, but over belongs to the trial as a whole and is the same whichever line
    // is asked for.
    return TrialStanding{*found, state.over};
}

int AdventureCache::getcmaxchapterid(int line) {
    return trialLevels(line).count();
}

// The pointer goes into the list current at the call. A change swaps in a new list, so the pointer
// must not be kept across messages. The list is dereferenced without a test and must therefore
// never be null, even when it has no missions.
const DispatchMission* AdventureCache::mission(uint64_t id) {
    const auto& missions = *current().m_missions;
    const auto found = std::ranges::find(missions, id, &DispatchMission::id);
    return found == missions.end() ? nullptr : &*found;
}

void AdventureCache::startRun(int line) {
    // Marks the line as under way without waiting for a reply; the ctype of the next open or
    // challenge reply overwrites it.
    modify([line](AdventureCache& self) { self.m_openData.ctype = line; });
}

void AdventureCache::setChosenSkill(int skill) {
    // The chosen skill replaces the whole list: {4, 7, 9} becomes {7}.
    modify([skill](AdventureCache& self) { self.m_openData.skillids = {skill}; });
}

// The editable counterpart of getTypchapterData, for the reply handlers. The pointer is good until
// the next open reply replaces the lines.
TrialLine* AdventureCache::lineOf(int ctype) {
    if (!m_openData.infinitelist) return nullptr;
    const auto found = std::ranges::find(*m_openData.infinitelist, ctype, &TrialLine::ctype);
    return found == m_openData.infinitelist->end() ? nullptr : &*found;
}

// Takes the trial replies and the lease list, and returns true for one it has stored. An open
// reply rebuilds the state, a challenge reply updates the run and its line, and a cancel reply
// ends the run.
bool AdventureCache::onTrialMessage(const Inbound& message) {
    if (const auto* open = message.success<infinitetrial::MSG_INFINITETRIAL_OPEN_RESP>()) {
        std::vector<TrialLine> lines;
        for (const auto& data : open->infinitelist()) lines.push_back(lineFrom(data));
        m_openData.infinitelist = std::move(lines);
        m_openData.ctype = static_cast<int>(open->ctype());
        m_openData.over = open->over() == 1;
        m_openData.award = listOf(open->award());
        // Null when the reply carries no battle, so that one from an earlier reply does not
        // linger.
        m_openData.data = open->has_data() ? message.share(open->data()) : nullptr;
        m_openData.maxhp = listOf(open->maxhp());
        m_openData.curhp = listOf(open->curhp());
        m_openData.play = open->play() == 1;
        m_openData.skillids.assign(open->skillids().begin(), open->skillids().end());
        m_openData.nexttype = static_cast<int>(open->nexttype());
        m_openData.nexttypetime = open->nexttypetime();
        // Must follow the assignment above, as the offer is taken from the stored skills.
        TrialSkillChoice::setOffer(m_openData.skillids);
        // A level that the server is fighting: the battles play it out, named after its line's level.
        if (m_openData.play && open->has_data()) {
            if (lineOf(m_openData.ctype)) {
                // Sent after the fields are set, so a listener that reads the cache finds the
                // state that belongs to this battle.
                levelFought.emit(BattleOutcome::of(*open));
            } else {
                logWarning("the trial's level under way is of line {}, which the reply does not list",
                           m_openData.ctype);
            }
        }
        return true;
    }
    if (const auto* fought = message.success<infinitetrial::MSG_INFINITETRIAL_CHALLENGE_RESP>()) {
        m_openData.ctype = static_cast<int>(fought->ctype());
        m_openData.data = fought->has_data() ? message.share(fought->data()) : nullptr;
        m_openData.over = fought->over() == 1;
        m_openData.award = listOf(fought->award());
        m_openData.maxhp = listOf(fought->maxhp());
        m_openData.curhp = listOf(fought->curhp());
        // A fight on one line clears the flag on all of them; it can come back with the next open
        // reply.
        if (m_openData.infinitelist) {
            for (TrialLine& line : *m_openData.infinitelist) line.first = false;
        }
        // A line that is not listed has no standing to update. The battle below is announced all
        // the same, unlike in the open reply, where an unlisted line just logs a warning.
        if (TrialLine* line = lineOf(m_openData.ctype)) {
            line->curchapterid = static_cast<int>(fought->chapterid());
            line->maxchapterid = static_cast<int>(fought->maxchapterid());
            line->rewardchapterid = static_cast<int>(fought->rewardchapterid());
        }
        if (fought->has_data()) levelFought.emit(BattleOutcome::of(*fought));
        return true;
    }
    if (const auto* given = message.success<infinitetrial::MSG_INFINITETRIAL_CANCElCHALLENGE_RESP>()) {
        // The line is found by the reply's own ctype, since the stored one is set to 0 below.
        if (TrialLine* line = lineOf(static_cast<int>(given->ctype())))
            line->rewardchapterid = static_cast<int>(given->rewardchapterid());
        if (m_openData.infinitelist) {
            for (TrialLine& line : *m_openData.infinitelist) line.first = false;
        }
        m_openData.over = true;
        // With no line under way, getCurchapterData falls back to the first line and the challenge
        // dot may show again.
        m_openData.ctype = 0;
        return true;
    }
    if (const auto* lease = message.success<nfriend::MSG_NFRIEND_LEASELIST_RESP>()) {
        m_leasereader = *lease;
        // Cleared before the search, so a list with no used entry leaves no leased hero from an
        // earlier reply.
        m_leasehero.reset();
        // The first entry marked used is taken as the hero on lease.
        const auto used = std::ranges::find_if(lease->leaselist(), [](const auto& entry) { return entry.used() == 1; });
        if (used != lease->leaselist().end()) {
            m_leasehero = LeasedHero{.id = used->heroid(),
                                     .configid = static_cast<int>(used->configid()),
                                     .lv = static_cast<int>(used->level()),
                                     .fight = used->power(),
                                     .star = static_cast<int>(used->star())};
        }
        return true;
    }
    return false;
}

// A list or refresh reply rebuilds the board, a start or speed-up edits one mission, and a claim
// removes missions. Returns false when the reply is none of these or names no mission on the
// board.
bool AdventureCache::onRisksMessage(const Inbound& message) {
    const auto rebuild = [this](const auto& reply) {
        auto missions = std::make_shared<std::vector<DispatchMission>>();
        for (const adventure::Adventure& entry : reply.adventure()) {
            // A mission whose configid has no row stays on the board, just without a Quality.
            const auto row = g_tab<TAB_AdventureMission>(static_cast<int>(entry.configid()));
            missions->push_back({.id = entry.id(),
                                 .configid = static_cast<int>(entry.configid()),
                                 .Quality = row ? std::optional<int>(row->Quality) : std::nullopt,
                                 .starttime = entry.starttime(),
                                 .reward = listOf(entry.reward()),
                                 .complete = entry.complete() == 1,
                                 .heroId = listOf(entry.heroid())});
        }
        m_missions = std::move(missions);
        m_refreshcount = static_cast<int>(reply.refreshcount());
        return true;
    };
    // Each change makes a new list, so that a holder of the old one keeps it.
    const auto change = [this](uint64_t id, const auto& edit) {
        auto missions = std::make_shared<std::vector<DispatchMission>>(*m_missions);
        const auto found = std::ranges::find(*missions, id, &DispatchMission::id);
        // For an unknown id the copy is dropped, the shared list stays as it was, and no change is
        // reported.
        if (found == missions->end()) return false;
        edit(*found);
        m_missions = std::move(missions);
        return true;
    };
    if (const auto* list = message.success<adventure::MSG_ADVENTURE_LIST_RESP>()) return rebuild(*list);
    if (const auto* list = message.success<adventure::MSG_ADVENTURE_RENOVAT_RESP>()) return rebuild(*list);
    if (const auto* started = message.success<adventure::MSG_ADVENTURE_START_RESP>()) {
        // The start time is the server's, not the local clock's.
        return change(started->id(), [&](DispatchMission& mission) { mission.starttime = started->starttime(); });
    }
    if (const auto* hurried = message.success<adventure::MSG_ADVENTURE_SPEEDUP_RESP>()) {
        // The mission is marked complete at once, without asking for the list again.
        return change(hurried->id(), [](DispatchMission& mission) { mission.complete = true; });
    }
    if (const auto* claimed = message.success<adventure::MSG_ADVENTURE_AWARD_RESP>()) {
        // The claimed missions leave the board, whichever screen claimed them.
        auto missions = std::make_shared<std::vector<DispatchMission>>(*m_missions);
        // Ids that are not on the board are ignored: claiming 6 and 9 from missions 5, 6 and 7
        // leaves 5 and 7.
        const auto gone = std::erase_if(*missions, [&](const DispatchMission& mission) {
            return std::ranges::find(claimed->id(), mission.id) != claimed->id().end();
        });
        // When nothing was removed, the old list stays in place and no change is reported.
        if (gone == 0) return false;
        m_missions = std::move(missions);
        return true;
    }
    return false;
}

bool AdventureCache::onMessage(const Inbound& message) {
    if (const auto* arena = message.success<arena::MSG_ARENA_INIT_RESP>()) {
        return std::exchange(m_arenaRank, static_cast<int>(arena->rank())) != m_arenaRank;
    }
    if (const auto* fought = message.success<arena::MSG_ARENA_RANK_CHALLENGE_RESP>()) {
        // A challenge reply without a rank leaves the stored one alone.
        if (!fought->has_rank()) return false;
        return std::exchange(m_arenaRank, static_cast<int>(fought->rank())) != m_arenaRank;
    }
    // The trial's result is kept aside so that both handlers run; joined directly by ||, a true
    // from the first would skip the second.
    const bool trial = onTrialMessage(message);
    return onRisksMessage(message) || trial;
}

// The red dots.

bool AdventureCache::reddotRisks() {
    return std::ranges::any_of(*current().m_missions, &DispatchMission::complete);
}

bool AdventureCache::reddotRisksStage(uint64_t id) {
    const DispatchMission* found = mission(id);
    return found && found->complete;
}

bool AdventureCache::reddotAdvTrialReward() {
    const std::vector<int> types = Types();
    if (types.empty()) return false;
    // The run under way decides which plan is looked at; without one it is the first line's.
    const int line = current().m_openData.ctype != 0 ? current().m_openData.ctype : types.front();
    // planTypeOf treats an unknown line as an error, so such a line ends here without a dot.
    if (!isTrialLine(line)) return false;
    const int planType = planTypeOf(line);
    const Plan* plan = g_player.planOf(planType);
    if (!plan) return false;
    const auto next = LocalData::getStageClearData(planType, plan->rewardindex + 1);
    // Reaching the milestone is enough: with a Param of 60, a val of 60 lights the dot and 59 does
    // not.
    return next && plan->val >= next->Param;
}

bool AdventureCache::reddotAdvTrialChallenge() {
    // Once the trial's again button is tapped, its dot and the hub's are quiet until tomorrow.
    const RedDotQuery again{
        .pushType = PushType::UntilTomorrow, .root = "UIAdventureTrial", .widgetName = "Button_again"};
    if (const std::optional<RedDotClick> click = again.lastClick(); click && click->dayOfYear == localTime().dayOfYear)
        return false;
    const TrialState& state = current().m_openData;
    // A run under way needs no reminder, and without lines there is no first one to judge.
    if (!state.infinitelist || state.infinitelist->empty() || state.ctype != 0) return false;
    const TrialLine& comprehensive = state.infinitelist->front();
    // Lit while the first line still stands at the level it began from.
    return comprehensive.initchapterid == comprehensive.curchapterid;
}

bool AdventureCache::reddotAdvTrial() {
    return reddotAdvTrialReward() || reddotAdvTrialChallenge();
}

// Ranks fall into bands by their lower bound, tested from the top: 9 gives "4_0", 10 gives "4_10",
// 29 gives "4_20", and 30 or more gives "4_30".
std::string AdventureCache::templeBand(int arenaRank) {
    if (arenaRank >= 30) return "4_30";
    if (arenaRank >= 20) return "4_20";
    if (arenaRank >= 10) return "4_10";
    return "4_0";
}

bool AdventureCache::reddotAdvTemple(const RedDotQuery& query) {
    const int rank = current().m_arenaRank;
    // Below 10 there is no dot, so the band "4_0" is never asked about here.
    if (rank < 10) return false;
    const std::string band = templeBand(rank);
    RedDotQuery banded = query;
    // The click is looked up with the band as its argument. At rank 12 the query asks about
    // "4_10"; from rank 20 it asks about "4_20" instead.
    banded.clickarg = band;
    return !banded.lastClick();
}

bool AdventureCache::reddotMainHome() {
    const auto hubQuery = [](PushType type, std::string_view widgetName) {
        return RedDotQuery{.pushType = type, .root = "UIAdventure", .widgetName = widgetName};
    };
    // The level of an entry is tested before its dot, so a closed entry is not asked at all, and
    // the first dot that is lit ends the search. Entries 3 and 4 pass a query naming their hub
    // panel: a click on entry 3 is looked up until the next login, one on entry 4 as until
    // clicked.
    return (isEntryOpen(1) && InstanceCache::reddotAdvDaily()) || (isEntryOpen(2) && reddotAdvTrial()) ||
           (isEntryOpen(3) && PlanewarCache::reddotAdvChampion(hubQuery(PushType::UntilNextLogin, "Panel_Tran_3"))) ||
           (isEntryOpen(4) && reddotAdvTemple(hubQuery(PushType::UntilClick, "Panel_Tran_4")));
}

}  // namespace tarn
