// Battle reports: the cast's battles filed by category, which every role watches, shares and praises alike; each
// role's collection of at most 20, its praises of the day (the allowance of TAB_Video, a little gold each), and the
// reports of its own battles against the cast. A report whose battle the world no longer keeps is fought again by
// the same two sides, so that every report listed can be replayed.
#include <algorithm>

#include <nlohmann/json.hpp>

#include "data/rules/Items.h"
#include "data/tables/SocialTables.h"
#include "localserver/core/Feature.h"
#include "localserver/core/World.h"
#include "localserver/role/Battles.h"
#include "localserver/role/Cast.h"
#include "localserver/role/Heroes.h"
#include "localserver/role/Rewards.h"
#include "proto/warreport.pb.h"

namespace tarn::server {
namespace {

/// The hub's categories, besides 0, which recommends the most praised of all.
constexpr uint32_t kCategories[] = {16, 18, 26, 20, 22, 24};
// Marks a role's own reports. It is not among kCategories, so no report in the cast's list carries
// it and listReports returns nothing for it.
constexpr uint32_t kOwnBattles = 999;
// Indexed by report id modulo the array's size, so a battle fought again gets the ground of the
// first one: id 8 gives 8 % 6 = 2, ground 5002. Changing the length or order moves stored reports
// to other grounds at their next refight.
constexpr int kGroundOf[] = {5000, 5001, 5002, 4002, 3001, 5000};
// Six categories of three make 18 reports of the cast. They are stored once, so a new value here
// does not reach a world that already has its list.
constexpr int kReportsOfACategory = 3;
constexpr size_t kRecommended = 8;
constexpr size_t kMostCollected = 20;
/// The world keeps the latest battles only.
constexpr int64_t kBattlesKept = 30;
constexpr int64_t kPraiseGold = 500;
constexpr uint32_t kWatched = 2;
constexpr uint32_t kShared = 3;

using Records = google::protobuf::RepeatedPtrField<warreport::WarRecord>;

// Takes a snapshot of one side for the report. A later refight replaces the result, rounds and
// notes, but leaves this snapshot as it was.
warreport::Playerdata sideOf(Role& side) {
    warreport::Playerdata data;
    // The cast's places, from the top; the role stands below them.
    const std::vector<uint32_t> cast = castIds();
    // An id that is not in the cast makes find return the end, so it ranks one below the last:
    // with a cast of 10, the first member gets 1 and the role gets 11.
    data.set_rank(static_cast<uint32_t>(std::ranges::find(cast, side.player.id()) - cast.begin()) + 1);
    data.set_id(side.player.id());
    data.set_name(side.player.name());
    data.set_headid(side.player.configid());
    data.set_headframe(side.player.head_frame());
    data.set_title(side.player.title());
    data.set_power(side.player.fightpower());
    data.set_lv(static_cast<uint32_t>(side.player.lv()));
    const lineup::Lineup lineup = lineupOf(side);
    *data.mutable_lineup() = lineup;
    data.set_formationid(lineup.formationid());
    for (const hero::Hero* hero : heroesOf(side, lineup)) *data.add_herolist() = *hero;
    return data;
}

// Returns a reference, so a report's side can be either the role being served or one the world
// looks up by id.
Role& playerOf(Role& role, uint32_t id) {
    return id == role.player.id() ? role : World::current().role(id);
}

/// Fights the report's battle, anew when the world has let it go.
void fightFor(Role& role, warreport::WarRecord& report, int ground) {
    // The two sides are read from the report itself, so ack and def must be filled in before this
    // is called.
    Role& attacker = playerOf(role, report.ack().id());
    Role& defender = playerOf(role, report.def().id());
    const FoughtBattle fought = fight(teamOf(attacker), teamOf(defender), ground);
    report.set_battleid(fought.id);
    // 1 stands for a fight won with the attacker's team passed first, 2 for every other outcome.
    report.set_result(fought.won() ? 1 : 2);
    report.set_round(static_cast<uint32_t>(fought.data.round_size()));
    report.set_maxround(fought.data.maxround());
    *report.mutable_note() = fought.data.notes();
}

// Changes the stored report in place. For a report of the cast, the new battle and its result are
// therefore what other roles see from then on.
void keepReplayable(Role& role, warreport::WarRecord& report) {
    const int64_t last = World::current().store.number("battles.last");
    // Battle id 0 means that none was fought yet. With the last battle at 100, battle 71 is 29
    // behind and stays, while battle 70 is 30 behind and is fought again.
    if (report.battleid() == 0 || last - static_cast<int64_t>(report.battleid()) >= kBattlesKept)
        fightFor(role, report, kGroundOf[report.id() % std::size(kGroundOf)]);
}

// Builds a report dated `age` seconds back and fights its battle at once, so that it has a result
// before it is stored.
warreport::WarRecord newReport(Role& role, uint32_t category, uint32_t attacker, uint32_t defender, int64_t age) {
    warreport::WarRecord report;
    // The counter lives in the world's store and serves the cast's and the roles' own reports
    // alike. Ids therefore do not clash between the two lists that findReport searches.
    report.set_id(static_cast<uint64_t>(++World::current().store.number("reports.last")));
    report.set_fighttype(category);
    *report.mutable_ack() = sideOf(playerOf(role, attacker));
    *report.mutable_def() = sideOf(playerOf(role, defender));
    report.set_create_time(static_cast<uint32_t>(World::now() - age));
    // Others have watched, shared and praised the cast's battles before.
    report.set_play(static_cast<uint32_t>(20 + report.id() * 7 % 90));
    // The opening counts follow from the id alone: report 7 starts with 20 + 49 = 69 views, 21 %
    // 11 = 10 shares and 35 % 17 = 1 praise.
    report.set_forward(static_cast<uint32_t>(report.id() * 3 % 11));
    report.set_praise(static_cast<uint32_t>(report.id() * 5 % 17));
    // Comes after both sides are set, because fightFor finds the teams by their ids.
    fightFor(role, report, kGroundOf[report.id() % std::size(kGroundOf)]);
    return report;
}

/// The cast's reports of every category, made at the first look.
Records& castReports(Role& role) {
    // The list reply's message type doubles as storage here. The reference leads into the world's
    // store, so counts raised through it are shared by the roles.
    Records& reports =
        *World::current().store.record<warreport::MSG_WARREPORT_LIST_RESP>("reports.cast").mutable_recordlist();
    if (!reports.empty()) return reports;
    const std::vector<uint32_t> cast = castIds();
    // Ages grow by five hours per category and one hour per report: category index 1, report 2
    // gives 3600 * 7 seconds, seven hours ago.
    for (size_t category = 0; category < std::size(kCategories); ++category)
        for (int each = 0; each < kReportsOfACategory; ++each) {
            // The attacker stands one place after the defender in the cast, wrapping at the end.
            // In a cast of 10, category index 1 and report 2 pit index 6 against index 5. The cast
            // must not be empty, since its size is the divisor.
            const uint32_t attacker = cast[(category * 3 + each + 1) % cast.size()];
            const uint32_t defender = cast[(category * 3 + each) % cast.size()];
            *reports.Add() = newReport(role, kCategories[category], attacker, defender, 3600 * (category * 5 + each));
        }
    return reports;
}

/// The role's own battles of the day, against the last of the cast and three of its first, made at the first look.
Records& ownReports(Role& role) {
    // Kept in the role's own store, so findReport does not reach the personal reports of another
    // role.
    Records& reports = *role.store.record<warreport::MSG_WARREPORT_PERSONAL_RECORD_RESP>().mutable_recordlist();
    if (!reports.empty()) return reports;
    // Needs at least three members, because cast.at(2) throws on a shorter list. The role attacks
    // in the first and third report and defends in the other two.
    const std::vector<uint32_t> cast = castIds();
    *reports.Add() = newReport(role, kOwnBattles, role.player.id(), cast.back(), 600);
    *reports.Add() = newReport(role, kOwnBattles, cast.front(), role.player.id(), 7200);
    *reports.Add() = newReport(role, kOwnBattles, role.player.id(), cast.at(2), 14400);
    *reports.Add() = newReport(role, kOwnBattles, cast.at(1), role.player.id(), 21600);
    return reports;
}

// Returns the stored list itself, so changes to it persist. A null value becomes an empty array
// first, which lets callers search, append and erase without a check.
nlohmann::json& idsOf(Role& role, const std::string& name) {
    nlohmann::json& ids = role.store.json(name);
    if (ids.is_null()) ids = nlohmann::json::array();
    return ids;
}

bool holds(const nlohmann::json& ids, uint64_t id) {
    return std::ranges::find(ids, nlohmann::json(id)) != ids.end();
}

// Searching creates either list if it is still empty. The pointer leads into the store, which is
// how praise and count change the report that others see; nullptr means that neither list has the
// id.
warreport::WarRecord* findReport(Role& role, uint64_t id) {
    for (Records* reports : {&castReports(role), &ownReports(role)})
        for (warreport::WarRecord& report : *reports)
            if (report.id() == id) return &report;
    return nullptr;
}

/// The report as this role sees it: praised and collected by it or not.
warreport::WarRecord seenBy(Role& role, warreport::WarRecord& report) {
    // Must come before the copy, so that the reply carries the battle id of a refight.
    keepReplayable(role, report);
    // The two flags differ from role to role, so they are set on a copy and not on the shared
    // report.
    warreport::WarRecord seen = report;
    seen.set_praised(holds(idsOf(role, "reports.praised"), report.id()) ? 1 : 0);
    seen.set_collection(holds(idsOf(role, "reports.collected"), report.id()) ? 1 : 0);
    return seen;
}

// Without a table row the allowance is 0, which refuses all praise and ends the morning round at
// once.
int64_t praiseAllowance() {
    const auto row = g_tab<TAB_Video>(TAB_Video::kRow);
    return row ? row->time : 0;
}

warreport::MSG_WARREPORT_LIST_RESP listReports(Role& role, const warreport::MSG_WARREPORT_LIST_REQ& request) {
    warreport::MSG_WARREPORT_LIST_RESP reply;
    reply.set_fighttype(request.fighttype());
    reply.set_praisenum(static_cast<uint32_t>(role.player.warreportpraise()));
    // Pointers let the sort below order the choice without moving the stored reports.
    std::vector<warreport::WarRecord*> chosen;
    for (warreport::WarRecord& report : castReports(role))
        if (request.fighttype() == 0 || report.fighttype() == request.fighttype()) chosen.push_back(&report);
    if (request.fighttype() == 0) {
        // Most praised first; equal counts keep their stored order because the sort is stable.
        std::ranges::stable_sort(chosen, std::greater{}, [](const auto* report) { return report->praise(); });
        if (chosen.size() > kRecommended) chosen.resize(kRecommended);
    }
    // Only the reports that made the choice pass through seenBy, so the others are not fought
    // again for this reply.
    for (warreport::WarRecord* report : chosen) *reply.add_recordlist() = seenBy(role, *report);
    return reply;
}

warreport::MSG_WARREPORT_COLLECTION_LIST_RESP listCollection(Role& role) {
    warreport::MSG_WARREPORT_COLLECTION_LIST_RESP reply;
    // An id whose report cannot be found is left out of the reply but stays in the collection.
    for (const auto& id : idsOf(role, "reports.collected"))
        if (warreport::WarRecord* report = findReport(role, id.get<uint64_t>()))
            *reply.add_recordlist() = seenBy(role, *report);
    return reply;
}

warreport::MSG_WARREPORT_PERSONAL_RECORD_RESP listOwn(Role& role) {
    warreport::MSG_WARREPORT_PERSONAL_RECORD_RESP reply;
    for (warreport::WarRecord& report : ownReports(role)) *reply.add_recordlist() = seenBy(role, report);
    return reply;
}

warreport::MSG_WARREPORT_COLLECTION_RESP collect(Role& role, const warreport::MSG_WARREPORT_COLLECTION_REQ& request) {
    require(findReport(role, request.id()) != nullptr, msg::ERR_NOT_FOUND_BATTLE_DATA);
    nlohmann::json& ids = idsOf(role, "reports.collected");
    const bool held = holds(ids, request.id());
    // 1 adds to the collection; every other value removes from it.
    if (request.optype() == 1) {
        require(!held, msg::ERR_INVAILD_REQUEST);
        require(ids.size() < kMostCollected, msg::ERR_REQUESTED_MAX);
        ids.push_back(request.id());
    } else {
        require(held, msg::ERR_INVAILD_REQUEST);
        // Erasing needs a valid position, which the check on `held` guarantees.
        ids.erase(std::ranges::find(ids, nlohmann::json(request.id())));
    }
    warreport::MSG_WARREPORT_COLLECTION_RESP reply;
    reply.set_id(request.id());
    return reply;
}

// The checks come before the first change, so a refused praise leaves the list, the counts and the
// gold alone.
warreport::MSG_WARREPORT_PRAISE_RESP praise(Role& role, const warreport::MSG_WARREPORT_PRAISE_REQ& request) {
    warreport::WarRecord* report = findReport(role, request.id());
    require(report != nullptr, msg::ERR_NOT_FOUND_BATTLE_DATA);
    nlohmann::json& praised = idsOf(role, "reports.praised");
    require(!holds(praised, request.id()), msg::ERR_COMMENT_PRAISE);
    require(role.player.warreportpraise() < praiseAllowance(), msg::ERR_REQUESTED_MAX);
    praised.push_back(request.id());
    // This count is shared and decides the order of category 0, so one role's praise can change
    // what others are recommended.
    report->set_praise(report->praise() + 1);
    role.player.set_warreportpraise(role.player.warreportpraise() + 1);
    warreport::MSG_WARREPORT_PRAISE_RESP reply;
    reply.set_id(request.id());
    grant(role, {itemId::kGold, kPraiseGold}, reply.mutable_award());
    return reply;
}

warreport::MSG_WARREPORT_OPERATION_RESP count(Role& role, const warreport::MSG_WARREPORT_OPERATION_REQ& request) {
    warreport::WarRecord* report = findReport(role, request.id());
    require(report != nullptr, msg::ERR_NOT_FOUND_BATTLE_DATA);
    require(request.optype() == kWatched || request.optype() == kShared, msg::ERR_INVAILD_REQUEST);
    // Views and shares have no limit per role; each request adds one to the shared count.
    if (request.optype() == kWatched) report->set_play(report->play() + 1);
    if (request.optype() == kShared) report->set_forward(report->forward() + 1);
    warreport::MSG_WARREPORT_OPERATION_RESP reply;
    reply.set_id(request.id());
    reply.set_fighttype(request.fighttype());
    reply.set_optype(request.optype());
    return reply;
}

const Feature kReports([](Registry& on) {
    on.request(listReports);
    on.request(listCollection);
    on.request(listOwn);
    on.request(collect);
    on.request(praise);
    on.request(count);
    // The count and the list are cleared together: the count restores the allowance, and the empty
    // list lets yesterday's reports be praised again.
    on.newDay([](Role& role) {
        role.player.set_warreportpraise(0);
        idsOf(role, "reports.praised") = nlohmann::json::array();
    });
    // Goes through praise itself, so the gold and counts match a praise by request. It relies on
    // the praised list being empty, since praise refuses a report already in it. An allowance of
    // 10 would cover the first 10 reports.
    on.morning([](Role& role) {
        for (const warreport::WarRecord& report : castReports(role)) {
            if (role.player.warreportpraise() >= praiseAllowance()) break;
            warreport::MSG_WARREPORT_PRAISE_REQ request;
            request.set_id(report.id());
            praise(role, request);
        }
    });
    // The role has collected the first COUNT reports of the cast that it does not hold yet, up to the limit, so that
    // its collection opens with reports in it.
    on.command("reports-collected COUNT", [](const Arguments& arguments) {
        Role& role = World::current().currentRole();
        nlohmann::json& ids = idsOf(role, "reports.collected");
        // A negative count is treated as 0.
        int64_t left = std::max<int64_t>(arguments.number(0), 0);
        for (warreport::WarRecord& report : castReports(role)) {
            if (left == 0 || ids.size() >= kMostCollected) break;
            if (holds(ids, report.id())) continue;
            ids.push_back(report.id());
            --left;
        }
        // Returns the size of the whole collection, not how many were added: 5 held and 3 added
        // give 8.
        return std::to_string(ids.size());
    });
});

}  // namespace
}  // namespace tarn::server
