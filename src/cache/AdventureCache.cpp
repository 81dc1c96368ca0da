/*
 * Keeps the run of the endless trial and the skill offer that goes with it. The run comes from the
 * server's open reply, while the offer is drawn on the device from a table, and the server hears
 * only of the skill chosen. `chooseSkillAtRandom` joins the parts: it stops the countdown, draws
 * an offer, picks from it, sends the choice and then the challenge.
 */
#include "cache/AdventureCache.h"

#include "base/Clock.h"
#include "base/Random.h"
#include "cache/PlayerRecord.h"
#include "data/tables/TrialTables.h"
#include "net/NetWorkManager.h"
#include "proto/infinitetrial.pb.h"
#include "runtime/GameUserDefault.h"

namespace tarn {
namespace {
constexpr int64_t kNoticeSeconds = 60;
constexpr int64_t kChoiceCooldownSeconds = 10;

// Registered without a list of ids, so every message reaches `onMessage`, which answers false to
// all but a successful open reply.
const RegisterCache<AdventureCache> registration{ReceiverRank::AdventureCache};

std::string pendingKey() {
    return fmt::format("adv_chooseskill{}", g_player.id);
}
}  // namespace

bool AdventureCache::isSkillChoicePending() {
    return GameUserDefault::getString(pendingKey()) == "true";
}

void AdventureCache::setSkillChoicePending(bool pending) {
    GameUserDefault::setString(pendingKey(), pending ? "true" : "false");
}

void AdventureCache::setTrialSkills() {
    const auto rules = g_tab<TAB_EndlessChose>(TAB_EndlessChose::kRow);
    std::vector<uint32_t> pool(rules->u_Skillid.begin(), rules->u_Skillid.end());
    modify([&](AdventureCache& self) {
        std::vector<uint32_t>& offer = self.m_trialSkill.skill;
        offer.clear();
        // Each drawn id leaves the pool with all its copies, so an offer has no repeats. A pool of
        // 5, 5 and 7 with a `ChoseNum` of 3 gives an offer of just 5 and 7.
        while (!pool.empty() && std::ssize(offer) < rules->ChoseNum) {
            offer.push_back(Random::current().pick(pool));
            std::erase(pool, offer.back());
        }
    });
}

void AdventureCache::startSkillNotice() {
    if (current().m_trialSkill.advnoticetime) return;
    modify(
        [](AdventureCache& self) { self.m_trialSkill.advnoticetime = Clock::current().nowSeconds() + kNoticeSeconds; });
}

void AdventureCache::chooseSkillAtRandom() {
    stopSkillNotice();
    setTrialSkills();
    const uint32_t chosen = Random::current().pick(current().m_trialSkill.skill);
    // Replaces the run's skills by this one, without waiting for the server's reply; the next open
    // reply overwrites the whole run.
    modify([chosen](AdventureCache& self) { self.m_openData.skillids = {chosen}; });

    infinitetrial::MSG_INFINITETRIAL_CHOSESKILL_REQ choice;
    choice.add_skillids(chosen);
    NetWorkManager::sendMsg(choice);
    setSkillChoicePending(false);

    // Sent after the choice, so that the request for the level follows the skill it is to be
    // played with.
    infinitetrial::MSG_INFINITETRIAL_CHALLENGE_REQ challenge;
    challenge.set_reset(0);
    challenge.set_ctype(current().m_openData.ctype);
    NetWorkManager::sendMsg(challenge);

    modify([](AdventureCache& self) {
        self.m_trialSkill.choosecooltime = Clock::current().nowSeconds() + kChoiceCooldownSeconds;
        // The offer is used up; `setTrialSkills` has to draw another before one can be shown
        // again.
        self.m_trialSkill.skill.clear();
    });
}

bool AdventureCache::onMessage(const Inbound& message) {
    if (const auto* run = message.success<infinitetrial::MSG_INFINITETRIAL_OPEN_RESP>()) {
        m_openData = {run->ctype(), {run->skillids().begin(), run->skillids().end()}};
    } else {
        return false;
    }
    return true;
}

}  // namespace tarn
