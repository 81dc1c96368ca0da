/*
 * Copies player entries from arena and zone replies into plain records that outlive the reply.
 * Shared templates fill the fields that both message families have, and the overloads for the zone
 * add what its messages alone carry.
 */
#include "arena/model/Briefs.h"

#include <algorithm>

#include "base/Saturating.h"

namespace tarn {
namespace {

template <class Entry>
void copyLooks(PlayerLooks& record, const Entry& entry) {
    record.playerid = entry.playerid();
    record.name = entry.name();
    record.lv = entry.lv();
    record.headid = entry.headid();
    record.frameid = entry.frameid();
    record.modelid = entry.modelid();
    record.title = entry.title();
}

template <class Actor>
Contestant contestantFields(const Actor& actor) {
    Contestant contestant;
    copyLooks(contestant, actor);
    // The heroes must be copied before the power is computed, since the sum below runs over this
    // copy; no heroes give a power of 0.
    contestant.hero.assign(actor.hero().begin(), actor.hero().end());
    contestant.item.assign(actor.item().begin(), actor.item().end());
    contestant.line = actor.lineup();
    contestant.artifact = actor.artifact();
    // The wire carries no power of its own.
    contestant.power = saturatingSum(contestant.hero, &hero::Hero::fight);
    return contestant;
}

template <class Entry>
PlayerBrief briefFields(const Entry& entry) {
    PlayerBrief brief;
    copyLooks(brief, entry);
    brief.power = entry.power();
    brief.praise = entry.praise();
    brief.score = entry.score();
    return brief;
}

}  // namespace

// For the list {3, 1, 5}, position 1 gives 2 and position 4 gives 0. Adding 1 to the index keeps
// the first place distinct from "absent".
uint32_t praisePlace(std::span<const uint32_t> praiseList, uint32_t position) {
    const auto found = std::ranges::find(praiseList, position);
    return found == praiseList.end() ? 0 : static_cast<uint32_t>(found - praiseList.begin()) + 1;
}

PlayerBrief briefOf(const arena::Rodeo& entry) {
    return briefFields(entry);
}

PlayerBrief briefOf(const zone::Actor& entry) {
    PlayerBrief brief = briefFields(entry);
    brief.actorid = entry.actorid();
    brief.factionid = entry.factionid();
    brief.factionname = entry.factionname();
    brief.rank = entry.rank();
    brief.gender = entry.gender();
    return brief;
}

Contestant contestantOf(const arena::ChampActor& actor) {
    return contestantFields(actor);
}

Contestant contestantOf(const zone::ChampActor& actor) {
    Contestant contestant = contestantFields(actor);
    // The arena overload leaves actorid empty, and comparisons of contestants use that to choose
    // between actor id and player id.
    contestant.actorid = actor.actorid();
    return contestant;
}

}  // namespace tarn
