// The support companions: the list, the free dates that come back one by one while the player is away, dates paid
// for, seals, refining, the skill, and the story's rewards that lead to the first companion.
#include "data/rules/Companions.h"

#include "data/Tunables.h"
#include "data/rules/Vip.h"
#include "localserver/core/Feature.h"
#include "localserver/core/World.h"
#include "localserver/role/Rewards.h"
#include "proto/hearten.pb.h"

namespace tarn::server {
namespace {

using Companions = hearten::MSG_HEARTEN_LIST_RESP;
// The id that unlock() gives. It needs a TAB_Hearten row and a row for level 1, or join() refuses
// it.
constexpr int kFirstCompanion = 101;
// Compared with the number of claimed chapter ids; which chapters they were does not matter.
constexpr int kClaimsToUnlock = 5;
constexpr int kVeteranLevel = 12;

// A VIP level without a row gives 0, and then refillFreeDates() adds nothing.
uint32_t freeDatesAllowed(Role& role) {
    const auto row = vipRowByPosition(VipPrivilege::CompanionEnergy, role.vipLevel());
    return row ? static_cast<uint32_t>(row->value()) : 0;
}

/// Adds the dates whose countdown has ended; the countdown of the next starts where the last one ended.
void refillFreeDates(Role& role) {
    // The stored record is itself the list response, so free_count and free_time are both saved
    // state and what the client receives.
    Companions& held = role.store.record<Companions>();
    const int64_t every = tunable(Tunable::FreeDatingCooldownSeconds);
    const uint32_t allowed = freeDatesAllowed(role);
    // While the dates are full the clock moves with the present, so waiting at the limit earns
    // nothing. The same exit guards the division below against a zero interval, and the unsigned
    // subtraction against a count above the allowance.
    if (held.free_count() >= allowed || every <= 0) {
        held.set_free_time(static_cast<uint32_t>(World::now()));
        return;
    }
    // A start time of 0 means that no countdown has begun, so one begins now and nothing is due
    // yet.
    const int64_t since = held.free_time() > 0 ? held.free_time() : World::now();
    // With an interval of 3600, a start at 1000, the time 9000 and 2 of 5 dates held, 8000 / 3600
    // gives 2 dates. The count becomes 4 and the start 8200, which keeps the 800 seconds already
    // waited.
    const int64_t due = std::min<int64_t>((World::now() - since) / every, allowed - held.free_count());
    held.set_free_count(held.free_count() + static_cast<uint32_t>(due));
    held.set_free_time(static_cast<uint32_t>(held.free_count() >= allowed ? World::now() : since + due * every));
}

// Refills first, so the copy sent shows the dates that came back since the last call.
Companions listCompanions(Role& role) {
    refillFreeDates(role);
    return role.store.record<Companions>();
}

// Points into the stored record, so a change through the result is a change to the saved
// companion. Null means not owned, which join() relies on.
hearten::Hearten* ownedCompanion(Role& role, uint32_t configid) {
    for (hearten::Hearten& companion : *role.store.record<Companions>().mutable_hearten()) {
        if (companion.configid() == configid) return &companion;
    }
    return nullptr;
}

hearten::Hearten& companionFor(Role& role, uint32_t configid) {
    hearten::Hearten* companion = ownedCompanion(role, configid);
    require(companion != nullptr);
    return *companion;
}

// Reads the row of the level the companion has now. After a change of lv it must be called again,
// as addExperience() does on every turn of its loop.
const TAB_HeartenLevel& levelOf(const hearten::Hearten& companion) {
    const auto level = companionLevelRow(static_cast<int>(companion.configid()), static_cast<int>(companion.lv()));
    require(static_cast<bool>(level));
    return *level;
}

// The message takes a copy, so push after the last change to the companion.
void pushCompanion(Role& role, const hearten::Hearten& companion) {
    hearten::MSG_HEARTEN_UPDATE_RESP update;
    *update.mutable_hearten() = companion;
    role.push(update);
}

/// A date's experience runs through the least to the most of the level's range, one point further each date.
uint32_t dateGain(Role& role, const TAB_HeartenLevel& level) {
    // Without both ends of the range the date gives no experience, and the counter stays where it
    // is.
    if (level.u_GrowUp.size() < 2) return 0;
    const int least = level.u_GrowUp[0];
    // The span includes both ends and is at least 1, so the remainder below is defined even for a
    // reversed range.
    const int span = std::max(1, level.u_GrowUp[1] - least + 1);
    // For a range of 10 to 12 the span is 3, and a counter at 4 gives 10 + 4 % 3 = 11. One counter
    // serves paid and free dates of all companions.
    return static_cast<uint32_t>(least + role.store.number("companions.dates")++ % span);
}

/// Levels rise while the experience fills them; at the top the experience stops at the level's.
void addExperience(hearten::Hearten& companion, uint32_t gain) {
    // One gain can carry over several levels. At level 1 with 90 experience and a need of 100, a
    // gain of 30 makes 120, which becomes level 2 with 20 left.
    companion.set_exp(companion.exp() + gain);
    for (;;) {
        const TAB_HeartenLevel& level = levelOf(companion);
        const auto next =
            companionLevelRow(static_cast<int>(companion.configid()), static_cast<int>(companion.lv()) + 1);
        // No row for the next level marks the top. Experience is cut to this level's figure there,
        // so it does not pile up.
        if (!next) {
            companion.set_exp(std::min<uint32_t>(companion.exp(), static_cast<uint32_t>(level.Exp)));
            return;
        }
        if (std::cmp_less(companion.exp(), level.Exp)) return;
        companion.set_exp(companion.exp() - static_cast<uint32_t>(level.Exp));
        companion.set_lv(companion.lv() + 1);
    }
}

// The gain comes from the row of the level before the date, even when the date raises the level.
// The companion is pushed once, after all rises.
hearten::MSG_HEARTEN_UPLV_RESP date(Role& role, const hearten::MSG_HEARTEN_UPLV_REQ& request) {
    hearten::Hearten& companion = companionFor(role, request.configid());
    const TAB_HeartenLevel& level = levelOf(companion);
    // A level row without a material is one that cannot be dated; freeDateTarget() skips
    // companions by the same test.
    require(level.u_Material.has_value(), msg::ERR_INVAILD_REQUEST);
    charge(role, *level.u_Material);
    charge(role, level.u_Consume);
    addExperience(companion, dateGain(role, level));
    pushCompanion(role, companion);
    return {};
}

/// A free date goes to the last companion by id that can still grow, the one whose face the client shows with it.
hearten::Hearten& freeDateTarget(Role& role) {
    // The order of joining plays no part. If 101 and 103 can grow and 104 has no material in its
    // row, the date goes to 103.
    hearten::Hearten* target = nullptr;
    for (hearten::Hearten& companion : *role.store.record<Companions>().mutable_hearten()) {
        if (!levelOf(companion).u_Material) continue;
        if (!target || companion.configid() > target->configid()) target = &companion;
    }
    require(target != nullptr);
    return *target;
}

// Spends one date and returns its experience. Callers refill first, so dates already due are
// counted before one is taken.
uint32_t spendFreeDate(Role& role) {
    Companions& held = role.store.record<Companions>();
    require(held.free_count() > 0);
    // Has to be read before the count drops. Leaving the full state starts a countdown; below it
    // one is already running and must not be set back.
    const bool wasFull = held.free_count() >= freeDatesAllowed(role);
    held.set_free_count(held.free_count() - 1);
    if (wasFull) held.set_free_time(static_cast<uint32_t>(World::now()));
    // Chosen anew for every date, so when one companion reaches her top level in a series, the
    // next date goes to another.
    hearten::Hearten& companion = freeDateTarget(role);
    const uint32_t gain = dateGain(role, levelOf(companion));
    addExperience(companion, gain);
    pushCompanion(role, companion);
    return gain;
}

// The count and time are read after spending, so the reply shows what is left and when the running
// countdown began.
hearten::MSG_HEARTEN_FREE_RESP freeDate(Role& role) {
    refillFreeDates(role);
    hearten::MSG_HEARTEN_FREE_RESP reply;
    reply.set_add_exp(spendFreeDate(role));
    const Companions& held = role.store.record<Companions>();
    reply.set_free_time(held.free_time());
    reply.set_free_count(held.free_count());
    return reply;
}

// Spends all free dates in one request. The reply lists one gain per date in order, and each date
// also pushes its companion.
hearten::MSG_HEARTEN_AUTO_RESP freeDates(Role& role) {
    refillFreeDates(role);
    hearten::MSG_HEARTEN_AUTO_RESP reply;
    require(role.store.record<Companions>().free_count() > 0);
    while (role.store.record<Companions>().free_count() > 0) reply.add_add_exp(spendFreeDate(role));
    const Companions& held = role.store.record<Companions>();
    reply.set_free_time(held.free_time());
    reply.set_free_count(held.free_count());
    return reply;
}

// Seals are bought in any number at once, up to the limit of the companion's present level.
hearten::MSG_HEARTEN_SEAL_RESP seal(Role& role, const hearten::MSG_HEARTEN_SEAL_REQ& request) {
    hearten::Hearten& companion = companionFor(role, request.configid());
    const auto row = g_tab<TAB_Hearten>(static_cast<int>(companion.configid()));
    // The new sum may equal the limit: with 8 seals and a limit of 10, 2 more pass and 3 are
    // refused.
    require(row && request.num() > 0 &&
            std::cmp_less_equal(companion.sealcount() + request.num(), levelOf(companion).MaxSealNumber));
    charge(role, ItemCount{row->HolySeal, request.num()});
    companion.set_sealcount(companion.sealcount() + request.num());
    pushCompanion(role, companion);
    return {};
}

/// One step up a line that the level caps: pays the step's row, raises the line and pushes the companion.
template <class Step>
void raiseLine(Role& role, hearten::Hearten& companion, const RowRef<Step>& step, uint32_t now, int cap,
               void (hearten::Hearten::*set)(uint32_t)) {
    // The row at the present value prices the step to the next one, and a row without a material
    // offers no step. The limit is exclusive for the present value, so at a limit of 5 the step
    // from 4 to 5 is the last.
    require(step && step->u_Material && std::cmp_less(now, cap));
    charge(role, *step->u_Material);
    charge(role, step->u_Consume);
    (companion.*set)(now + 1);
    pushCompanion(role, companion);
}

hearten::MSG_HEARTEN_REFINE_RESP refine(Role& role, const hearten::MSG_HEARTEN_REFINE_REQ& request) {
    hearten::Hearten& companion = companionFor(role, request.configid());
    const int id = static_cast<int>(companion.configid());
    // Refining starts at the message's default of 0, so the first step pays row 0.
    raiseLine(role, companion, companionRefineRow(id, static_cast<int>(companion.refinelv())), companion.refinelv(),
              levelOf(companion).MaxRefineLv, &hearten::Hearten::set_refinelv);
    return {};
}

hearten::MSG_HEARTEN_SKILL_RESP raiseSkill(Role& role, const hearten::MSG_HEARTEN_SKILL_REQ& request) {
    hearten::Hearten& companion = companionFor(role, request.configid());
    const int id = static_cast<int>(companion.configid());
    // The skill starts at 1, set by join(), so its first step pays row 1.
    raiseLine(role, companion, companionSkillRow(id, static_cast<int>(companion.skilllv())), companion.skilllv(),
              levelOf(companion).MaxSkillLv, &hearten::Hearten::set_skilllv);
    return {};
}

hearten::MSG_HEARTEN_REWARD_RESP claimChapter(Role& role, const hearten::MSG_HEARTEN_REWARD_REQ& request) {
    const auto chapter = g_tab<TAB_HeartenOpen>(static_cast<int>(request.configid()));
    Companions& held = role.store.record<Companions>();
    // A chapter pays once. A repeated id would also count twice towards unlock(), which looks at
    // the length of this list.
    require(chapter && role.player.lv() >= static_cast<uint32_t>(chapter->Level) &&
            std::ranges::find(held.rewarded(), request.configid()) == held.rewarded().end());
    held.add_rewarded(request.configid());
    hearten::MSG_HEARTEN_REWARD_RESP reply;
    grantDrop(role, chapter->FirstCLear, reply.mutable_award());
    reply.set_configid(request.configid());
    return reply;
}

/// The gift of the story's chapters, while no companion has joined.
hearten::MSG_HEARTEN_DAILY_RESP dailyGift(Role& role) {
    Companions& held = role.store.record<Companions>();
    // The mark is cleared on a new day, so the gift comes once a day until a companion joins.
    require(held.daily_awarded() == 0 && held.hearten_size() == 0);
    // The gift is read from row 1 whatever chapters were claimed.
    const auto chapter = g_tab<TAB_HeartenOpen>(1);
    require(static_cast<bool>(chapter));
    held.set_daily_awarded(1);
    hearten::MSG_HEARTEN_DAILY_RESP reply;
    grantDrop(role, chapter->DailyGift, reply.mutable_award());
    return reply;
}

// Adds the companion without telling the client; a caller that needs the client to know pushes it,
// as unlock() does.
hearten::Hearten& join(Role& role, int configid, int level = 1) {
    // The level row is checked here because levelOf() fails for a companion whose level has none.
    require(g_tab<TAB_Hearten>(configid) && companionLevelRow(configid, level) && !ownedCompanion(role, configid));
    hearten::Hearten& companion = *role.store.record<Companions>().add_hearten();
    companion.set_configid(static_cast<uint32_t>(configid));
    companion.set_lv(static_cast<uint32_t>(level));
    // Experience, seals and refining keep their default of 0.
    companion.set_skilllv(1);
    return companion;
}

/// The story's end: the first companion joins once enough chapter rewards were claimed.
hearten::MSG_HEARTEN_OPEN_RESP unlock(Role& role) {
    const Companions& held = role.store.record<Companions>();
    // The empty list makes this a single event, and it ends the daily gift as well.
    require(held.hearten_size() == 0 && held.rewarded_size() >= kClaimsToUnlock);
    pushCompanion(role, join(role, kFirstCompanion));
    return {};
}

std::string giveCompanion(const Arguments& arguments) {
    Role& role = World::current().currentRole();
    // Without a second argument the companion joins at level 1.
    const int level = arguments.size() > 1 ? static_cast<int>(arguments.number(1)) : 1;
    join(role, static_cast<int>(arguments.number(0)), level);
    return "";
}

const Feature kCompanions([](Registry& on) {
    on.request(listCompanions);
    on.request(date);
    on.request(freeDate);
    on.request(freeDates);
    on.request(seal);
    on.request(refine);
    on.request(raiseSkill);
    on.request(claimChapter);
    on.request(dailyGift);
    on.request(unlock);
    on.newRole([](Role& role) {
        // A new role starts with a full set of dates for its VIP level.
        role.store.record<Companions>().set_free_count(freeDatesAllowed(role));
        // A loner's first companion joins at the end of the story, as a beginner's does.
        if (!role.isVeteran() || role.isLoner()) return;
        // Every companion in the table needs a row for level 12, or join() stops the creation of
        // the role.
        for (const TAB_Hearten& row : g_tabSrc<TAB_Hearten>()) join(role, row.id, kVeteranLevel);
        // The free dates go to her, and the first of them takes her up a level.
        hearten::Hearten& nearlyUp = freeDateTarget(role);
        // One point short of the level's need, so a gain of 1 is enough. The floor of 0 matters
        // because the field is unsigned.
        nearlyUp.set_exp(static_cast<uint32_t>(std::max<int64_t>(0, levelOf(nearlyUp).Exp - 1)));
    });
    on.newDay([](Role& role) { role.store.record<Companions>().set_daily_awarded(0); });
    on.morning([](Role& role) {
        refillFreeDates(role);
        const Companions& held = role.store.record<Companions>();
        // Tested here because freeDates() refuses a role without dates and freeDateTarget() one
        // without companions.
        if (held.hearten_size() > 0 && held.free_count() > 0) freeDates(role);
    });
    on.command("companion ID [LEVEL]", giveCompanion);
});

}  // namespace
}  // namespace tarn::server
