/*
 * Holds the skill offer, the notice deadline and the cooldown as cache state, and keeps a pending
 * flag apart from them in the device's settings. Changes to the state go through `modify`, while
 * the flag is read and written directly, so neither follows the other by itself. The automatic
 * choice ties them together: it ends the notice, draws and picks, clears the flag and the offer,
 * and only then signals the skill.
 */
#include "cache/TrialSkillChoice.h"

#include "base/Clock.h"
#include "cache/PlayerRecord.h"
#include "data/rules/Adventure.h"
#include "runtime/GameUserDefault.h"

namespace tarn {
namespace {
constexpr int64_t kNoticeSeconds = 60;
constexpr int64_t kChoiceCooldownSeconds = 10;

// It takes no messages; the adventure folder tells it what the run needs.
const RegisterCache<TrialSkillChoice> registration{ReceiverRank::OtherCaches, kNoMessages};

// The player's id is part of the key, so player 7 uses `adv_chooseskill7` and does not see another
// player's flag.
std::string pendingKey() {
    return fmt::format("adv_chooseskill{}", g_player.id);
}
}  // namespace

bool TrialSkillChoice::isSkillChoicePending() {
    return GameUserDefault::getString(pendingKey()) == "true";
}

void TrialSkillChoice::setSkillChoicePending(bool pending) {
    GameUserDefault::setString(pendingKey(), pending ? "true" : "false");
}

void TrialSkillChoice::setTrialSkills() {
    modify([](TrialSkillChoice& self) {
        self.m_random.seed(static_cast<uint64_t>(Clock::current().nowSeconds()));
        self.m_state.skill = drawTrialBuffs(self.m_random);
    });
}

void TrialSkillChoice::setOffer(std::vector<int> skills) {
    modify([&](TrialSkillChoice& self) { self.m_state.skill = std::move(skills); });
}

void TrialSkillChoice::startSkillNotice() {
    if (current().m_state.advnoticetime) return;
    modify([](TrialSkillChoice& self) { self.m_state.advnoticetime = Clock::current().nowSeconds() + kNoticeSeconds; });
}

void TrialSkillChoice::chosen() {
    modify([](TrialSkillChoice& self) {
        // A choice made at second 1000 sets the cooldown to 1010.
        self.m_state.choosecooltime = Clock::current().nowSeconds() + kChoiceCooldownSeconds;
        self.m_state.skill.clear();
    });
}

std::optional<int> TrialSkillChoice::anyOffered() {
    const std::vector<int>& offer = current().m_state.skill;
    if (offer.empty()) return std::nullopt;
    return Service<TrialSkillChoice>::current().m_random.pick(offer);
}

void TrialSkillChoice::chooseSkillAtRandom() {
    stopSkillNotice();
    setTrialSkills();
    // The pick has to come before `chosen()`, which empties the offer. The signal comes last, so
    // its listeners find the offer gone and the flag cleared.
    const std::optional<int> skill = anyOffered();
    setSkillChoicePending(false);
    chosen();
    if (skill) current().picked.emit(*skill);
}

}  // namespace tarn
