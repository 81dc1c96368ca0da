// What the chapter line pays besides its battles: the chest, fast battles, milestones and the gifts for time online.
#include "data/LocalData.h"
#include "data/rules/Campaign.h"
#include "data/rules/Drops.h"
#include "data/rules/Items.h"
#include "data/rules/PlayerLevels.h"
#include "data/rules/Vip.h"
#include "data/tables/MilestoneTable.h"
#include "localserver/core/World.h"
#include "localserver/role/Heroes.h"
#include "localserver/role/Rewards.h"
#include "proto/box.pb.h"
#include "proto/chapter.pb.h"

namespace tarn::server {
namespace {
// Chance finds are rolled once for each full half hour.
constexpr int kMinutesPerFind = 30;

// The chest and fast battles.

const TAB_Level& stageOf(const Role& role) {
    // The stage is the player's present one, so minutes gathered before an advance are paid at the
    // rate of the stage reached since.
    return *g_tab<TAB_Level>(role.player.levelid());
}

int minutesInChest(const Role& role) {
    // The privilege is in hours and the chest counts minutes. A value of 8 caps the chest at 480,
    // so ten hours away still pay 480 minutes. The lower bound covers a stored time later than
    // now.
    const int64_t cap = vipRowByPosition(VipPrivilege::IdleHours, role.vipLevel())->value() * 60;
    return static_cast<int>(std::clamp<int64_t>((World::now() - role.player.boxaward_time()) / 60, 0, cap));
}

std::vector<ItemCount> incomeOf(const Role& role, int minutes) {
    // The stage's drop at its least amount is the income of one minute. Zero minutes turn the
    // counts into zeros, which are then erased, so an empty chest gives an empty list.
    std::vector<ItemCount> income = g_getRewardByDropId(stageOf(role).HangUpReward, DropAmount::Least);
    for (ItemCount& entry : income) entry.count *= minutes;
    std::erase_if(income, [](const ItemCount& entry) { return entry.count == 0; });
    return income;
}

/// The steady income, and the chance finds that no preview shows.
void payIdleTime(Role& role, int minutes, Awards* awards) {
    grant(role, incomeOf(role, minutes), awards);
    // The division drops the remainder: 95 minutes give 3 rolls.
    grantDrop(role, stageOf(role).HangUpReward2, awards, minutes / kMinutesPerFind);
}

chapter::MSG_CHAPTER_HANGUP_AWARD_RESP showChest(Role& role) {
    chapter::MSG_CHAPTER_HANGUP_AWARD_RESP reply;
    for (const auto& [itemId, count] : incomeOf(role, minutesInChest(role))) {
        box::Box& entry = *reply.add_box();
        // The size already includes the entry just added, so the ids run from 1.
        entry.set_id(reply.box_size());
        entry.set_itemid(itemId);
        entry.set_itemcount(static_cast<uint32_t>(count));
    }
    return reply;
}

box::MSG_BOX_AWARD_RESP emptyChest(Role& role) {
    box::MSG_BOX_AWARD_RESP reply;
    // The payment is measured from the stored time, so it must come before that time is moved to
    // now.
    payIdleTime(role, minutesInChest(role), reply.mutable_award());
    role.player.set_boxaward_time(World::now());
    return reply;
}

chapter::MSG_CHAPTER_FAST_RESP fightFast(Role& role) {
    player::Player& player = role.player;
    // Free and paid battles draw on the same remaining count.
    require(player.fast_count() > 0);
    player.set_fast_count(player.fast_count() - 1);
    // This counts free battles used, not left: 0 means that the free one is still open, and it is
    // taken before any diamonds are spent.
    if (player.fast_free_count() == 0) {
        player.set_fast_free_count(1);
    } else {
        // The price shown so far is charged first, and then the next one is set. The free battle
        // is not counted as bought, so the first paid one asks the ladder for the price at 1.
        charge(role, {itemId::kDiamond, static_cast<int64_t>(player.fast_cost())});
        player.set_fast_cost(nextPurchasePrice(PriceLadder::FastBattle, ++role.store.number("idle.fastBought")));
    }
    chapter::MSG_CHAPTER_FAST_RESP reply;
    payIdleTime(role, kFastBattleMinutes, reply.mutable_award());
    return reply;
}

// Milestones.

chapter::MSG_CHAPTER_EXTRAWARD_RESP claimExtraReward(Role& role) {
    // The search starts from the last stage claimed, so each call pays one reward, and recording
    // its id moves the next call on.
    const auto stage = nextExtraReward(static_cast<int>(role.player.exta_award_levelid()));
    require(stage && std::cmp_less_equal(stage->id, role.player.levelid()));
    role.player.set_exta_award_levelid(stage->id);
    chapter::MSG_CHAPTER_EXTRAWARD_RESP reply;
    grantDrop(role, stage->ExtraDropid, reply.mutable_award());
    return reply;
}

// Holds the index of the last milestone claimed on a line. It is returned by reference so that
// claimMilestone can write through it.
int64_t& claimedOf(Role& role, uint32_t planType) {
    return role.store.number(fmt::format("plan.claimed/{}", planType));
}

/// The main line and the tower are counted here; the endless trial's lines (3 to 7) keep their best levels under
/// "plan.value/" and the type.
int64_t progressOf(Role& role, uint32_t type) {
    switch (type) {
        case player::PT_Level: return role.player.levelid();
        case player::PT_Tower: return role.player.tower_process();
        default: return role.store.number(fmt::format("plan.value/{}", type));
    }
}

player::PlanData planOf(Role& role, uint32_t type) {
    // The type can come straight from a request, so it is checked before it becomes part of a
    // store key.
    require(type >= player::PT_Level && type <= player::PT_GodandDevil);
    player::PlanData plan;
    plan.set_tid(type);
    plan.set_val(progressOf(role, type));
    plan.set_rewardindex(static_cast<uint32_t>(claimedOf(role, type)));
    return plan;
}

player::MSG_PLAYER_PLAN_RESP listPlans(Role& role) {
    player::MSG_PLAYER_PLAN_RESP reply;
    for (uint32_t type = player::PT_Level; type <= player::PT_GodandDevil; ++type)
        *reply.add_planlist() = planOf(role, type);
    return reply;
}

void tellOfProgress(Role& role) {
    const int64_t reached = role.player.levelid();
    // exchange stores the new stage and hands back the old one, so a role change that leaves the
    // stage alone sends nothing.
    if (std::exchange(role.store.number("plan.stageTold"), reached) == reached) return;
    player::MSG_PLAYER_PLANUPDATE_RESP update;
    *update.mutable_plan() = planOf(role, player::PT_Level);
    role.push(update);
}

player::MSG_PLAYER_GETREWARD_RESP claimMilestone(Role& role, const player::MSG_PLAYER_GETREWARD_REQ& request) {
    const player::PlanData plan = planOf(role, request.tid());
    const auto milestone =
        LocalData::getStageClearData(static_cast<int>(plan.tid()), static_cast<int>(request.rewardindex()));
    // Milestones are claimed one by one: after index 2 only 3 is accepted, and only once the
    // line's progress has reached its Param.
    require(milestone && request.rewardindex() == plan.rewardindex() + 1 && milestone->Param <= plan.val());
    claimedOf(role, plan.tid()) = request.rewardindex();

    player::MSG_PLAYER_GETREWARD_RESP reply;
    reply.set_tid(plan.tid());
    reply.set_rewardindex(request.rewardindex());
    for (const ItemCount& gain : milestone->u_Reward) grant(role, gain, reply.mutable_award());
    return reply;
}

// Time online. A visit counts from the login up to the last gift claimed in it.

player::OnlineFlag onlineState(Role& role) {
    // Time from earlier visits plus the present one. With 300 seconds stored and a visit begun at
    // 1000, the total at 1600 is 900.
    player::OnlineFlag state;
    state.set_times(
        static_cast<uint32_t>(role.store.number("online.earlier") + World::now() - role.store.number("online.since")));
    state.set_flag(static_cast<uint32_t>(role.store.number("online.claimed")));
    return state;
}

player::MSG_PLAYER_ONLINE_TIME_RESP beginVisit(Role& role) {
    // The old start is needed to close the previous visit, so it is fetched as the new one is
    // written. A visit from 1000 with its last gift at 1600 adds 600. Without a gift, lastSeen
    // lies before the start and the floor makes it 0.
    const int64_t since = std::exchange(role.store.number("online.since"), World::now());
    role.store.number("online.earlier") += std::max<int64_t>(role.store.number("online.lastSeen") - since, 0);
    player::MSG_PLAYER_ONLINE_TIME_RESP reply;
    *reply.mutable_flag() = onlineState(role);
    return reply;
}

player::MSG_PLAYER_ONLINE_AWARD_RESP claimOnlineGift(Role& role, const player::MSG_PLAYER_ONLINE_AWARD_REQ& request) {
    const auto gift = g_tab<TAB_HangupTime>(request.configid());
    const player::OnlineFlag before = onlineState(role);
    require(gift && onlineGiftState(*gift, before.times(), before.flag()) == OnlineGiftState::Claimable);
    // Each gift has one bit, counted from id 1: gift 3 sets bit 2, which turns a flag of 3 into 7.
    role.store.number("online.claimed") |= int64_t{1} << (gift->id - 1);
    // Marks how far this visit counts when the next one begins.
    role.store.number("online.lastSeen") = World::now();

    player::MSG_PLAYER_ONLINE_AWARD_RESP reply;
    grant(role, gift->u_Itemid, reply.mutable_award());
    *reply.mutable_flag() = onlineState(role);
    return reply;
}

// The power guide: each hero's level, breakthroughs, stars and equipment against the best of the player's own.

player::MSG_PLAYER_STRONG_RESP scoreHeroes(Role& role) {
    using Scores = std::array<int64_t, 4>;
    const auto scoresOf = [](const hero::Hero& hero) {
        // An equipment hole with id 0 is empty.
        const int64_t worn = std::ranges::count_if(hero.equip_hole(), [](auto id) { return id != 0; });
        return Scores{hero.lv() * 20, hero.breaklv() * 150, hero.star() * 200, worn * 100};
    };
    // Floors for the best scores, in the order of scoresOf. A player at level 30 starts the level
    // score at 1200, and a hero at level 70 lifts it to 1400.
    Scores best{role.player.lv() * 40, 300, 1000, 400};
    for (const auto& [id, hero] : role.heroes.all()) {
        // Takes the larger value position by position, over the role's heroes and not just the
        // lineup.
        std::ranges::transform(best, scoresOf(hero), best.begin(), std::ranges::max);
    }
    player::MSG_PLAYER_STRONG_RESP reply;
    for (const hero::Hero* hero : heroesOf(role, lineupOf(role, lineup::LINEUPTYPE{1}))) {
        player::HeroStrong& strong = *reply.add_strong();
        strong.set_configid(hero->configid());
        // Both lists keep the same order of four, so a score and its maximum match by position.
        for (const int64_t score : scoresOf(*hero)) strong.add_hero_score(score);
        for (const int64_t score : best) strong.add_max_score(score);
    }
    return reply;
}

const Feature kIdle([](Registry& on) {
    on.request(showChest);
    on.request(emptyChest);
    on.request(fightFast);
    on.request(claimExtraReward);
    on.request(listPlans);
    on.request(claimMilestone);
    on.request(beginVisit);
    on.request(claimOnlineGift);
    on.request(scoreHeroes);
    on.roleChanged(tellOfProgress);
    on.newDay([](Role& role) {
        for (const char* count : {"idle.fastBought", "online.earlier", "online.claimed"}) role.store.number(count) = 0;
        // A visit that runs over the change of day counts from now on. lastSeen is then older than
        // the start, so beginVisit adds nothing from the day before.
        role.store.number("online.since") = World::now();
    });
    on.morning([](Role& role) {
        // Takes the free battle alone. The count is checked here because fightFast would refuse at
        // 0.
        if (role.player.fast_free_count() == 0 && role.player.fast_count() > 0) fightFast(role);
    });
    // The milestones of the stages, the tower and the trial's lines that the morning reached.
    on.morning(
        [](Role& role) {
            for (uint32_t type = player::PT_Level; type <= player::PT_GodandDevil; ++type) {
                player::MSG_PLAYER_GETREWARD_REQ claim;
                claim.set_tid(type);
                for (;;) {
                    // Read again on each pass, because claimMilestone has moved the claimed index.
                    // The loop ends at the first milestone that is missing or not reached.
                    const player::PlanData plan = planOf(role, type);
                    const auto next =
                        LocalData::getStageClearData(static_cast<int>(type), static_cast<int>(plan.rewardindex() + 1));
                    if (!next || next->Param > plan.val()) break;
                    claim.set_rewardindex(plan.rewardindex() + 1);
                    claimMilestone(role, claim);
                }
            }
        },
        Registry::MorningStep::Claims);
});

}  // namespace
}  // namespace tarn::server
