// What the companion screens put a red dot on.
#include "cache/HeartenCache.h"
#include "cache/ItemCache.h"
#include "cache/PlayerRecord.h"
#include "cache/PlayerVip.h"
#include "data/rules/Companions.h"
#include "data/rules/Items.h"

namespace tarn {
namespace {

// A missing price counts as not owned, so a step without a material entry lights no dot.
// `hasGoldFor` treats its empty list the other way round.
bool owns(const std::optional<ItemCount>& price) {
    return price && ItemCache::getItemCount(price->id) >= price->count;
}

/// The gold of a step is the amount of its first price.
bool hasGoldFor(List<ItemCount> prices) {
    // An empty list passes: a step that names no gold price asks for none.
    return prices.empty() || g_player.gold >= prices.front().count;
}

// Nothing is returned both before any progress has arrived and for a chapter that the progress
// does not list. Callers compare the result with a number, and an empty optional equals none, so
// an unknown chapter lights no dot.
std::optional<int> progressOf(int chapter) {
    const auto& progress = HeartenCache::operaProgress();
    if (!progress) return std::nullopt;
    const auto found = progress->find(chapter);
    return found != progress->end() ? std::optional(found->second) : std::nullopt;
}

// A null companion gives an empty row. The checks below rely on this: once the row is there, the
// companion pointer may be dereferenced.
RowRef<TAB_HeartenLevel> levelOf(const hearten::Hearten* companion) {
    if (!companion) return {};
    return companionLevelRow(static_cast<int>(companion->configid()), static_cast<int>(companion->lv()));
}

// The loops treat chapters as numbered from 1 up to this row count, without gaps.
int chapterCount() {
    return static_cast<int>(g_tabSrc<TAB_HeartenOpen>().size());
}

}  // namespace

bool HeartenCache::reddotSupportMain() {
    return reddotSupportFree() ||
           std::ranges::any_of(hearten(), [](const auto& entry) { return reddotHeartenEach(entry.first); });
}

bool HeartenCache::reddotSupportFree() {
    // The dot needs an exact match: with 5 granted by the VIP level, a count of 5 lights it and 4
    // does not.
    return freeCount() == g_getVipCount(VipPrivilege::CompanionEnergy);
}

bool HeartenCache::reddotHeartenEach(int companionId) {
    return reddotHeartenDate(companionId) || reddotHeartenGift(companionId) || reddotHeartenSkill(companionId) ||
           reddotHeartenGood(companionId);
}

bool HeartenCache::reddotHeartenDate(int companionId) {
    const hearten::Hearten* companion = companionOf(companionId);
    const auto level = levelOf(companion);
    return level && owns(level->u_Material) && hasGoldFor(level->u_Consume);
}

bool HeartenCache::reddotHeartenGift(int companionId) {
    const hearten::Hearten* companion = companionOf(companionId);
    const auto level = levelOf(companion);
    const auto row = g_tab<TAB_Hearten>(companionId);
    // The limit is strict, so a companion already at `MaxSealNumber` has no dot however many seals
    // are in the bag. `level` must be tested first, since it also rules out a null companion.
    // `std::cmp_less` keeps the comparison right if the two sides differ in signedness.
    return level && row && std::cmp_less(companion->sealcount(), level->MaxSealNumber) &&
           ItemCache::getItemCount(row->HolySeal) >= 1;
}

bool HeartenCache::reddotHeartenSkill(int companionId) {
    const hearten::Hearten* companion = companionOf(companionId);
    const auto level = levelOf(companion);
    // The empty row is tested first because it also stands for a null companion. A skill at its
    // cap ends here, before the price of a step is looked up.
    if (!level || std::cmp_greater_equal(companion->skilllv(), level->MaxSkillLv)) return false;
    const auto skill = companionSkillRow(companionId, static_cast<int>(companion->skilllv()));
    return skill && owns(skill->u_Material) && hasGoldFor(skill->u_Consume);
}

bool HeartenCache::reddotHeartenGood(int companionId) {
    const hearten::Hearten* companion = companionOf(companionId);
    const auto level = levelOf(companion);
    if (!level || std::cmp_greater_equal(companion->refinelv(), level->MaxRefineLv)) return false;
    const auto refine = companionRefineRow(companionId, static_cast<int>(companion->refinelv()));
    // The first price is compared with the item count here, not with the player's gold as in the
    // date and skill dots. No price at all counts as paid.
    return refine && owns(refine->u_Material) && (refine->u_Consume.empty() || owns(refine->u_Consume.front()));
}

bool HeartenCache::redddotSupImportMain() {
    return reddotDailyReward() || reddotSupImportActivate() || reddotHeartenOpen();
}

bool HeartenCache::reddotDailyReward() {
    return heartennum() == 0 && dailyAwarded() == false;
}

bool HeartenCache::reddotSupImportActivate() {
    if (!operaProgress()) return false;
    int played = 0;
    // Stops at the first chapter without progress, so entries after a gap are not counted. With
    // three chapters at 1, 1 and 0, `played` is 2 and the dot stays off; it lights once the third
    // rises above 0.
    for (int chapter = 1; const std::optional<int> value = progressOf(chapter); ++chapter) played += *value > 0;
    return played == chapterCount();
}

bool HeartenCache::reddotHeartenOpen() {
    for (int chapter = 1; chapter <= chapterCount(); ++chapter) {
        if (redddotSupImportOpra(chapter)) return true;
    }
    return false;
}

bool HeartenCache::redddotSupImportOpra(int chapter) {
    return redddotSupImportOpraLevel(chapter) || redddotSupImportOpraReward(chapter);
}

bool HeartenCache::redddotSupImportOpraLevel(int chapter) {
    const auto row = g_tab<TAB_HeartenOpen>(chapter);
    // Progress 0 has to be listed: an unknown chapter yields an empty optional, which is not equal
    // to 0. Progress 1 moves the chapter on to the reward dot below, and higher values light
    // neither.
    return row && g_player.lv >= row->Level && progressOf(chapter) == 0;
}

bool HeartenCache::redddotSupImportOpraReward(int chapter) {
    return !isChapterRewarded(chapter) && progressOf(chapter) == 1;
}

}  // namespace tarn
