/*
 * Chooses heroes for star-ups and dismissals by plain rules over a list that the caller passes in.
 * Nothing here changes a hero or sends a request: the results are ids, a sorted copy or an item
 * id. What counts as held elsewhere is a callback, asked through isFree() together with the lock.
 * The dismissal order serves both as the list to show and as the count that decides which
 * three-star heroes are kept.
 */
#include "home/research/rules/InstitutePicks.h"

#include <algorithm>
#include <map>

namespace tarn {
namespace {
constexpr int kRaceCount = 5;
constexpr int kKeptThreeStarsPerRace = 10;
constexpr int kDismissedFreely = 3;  ///< heroes below this star are all offered
constexpr std::array kDismissalRaceOrder{1, 2, 3, 5, 4};
constexpr std::array kAutomaticRaceOrder{2, 4, 1, 3, 5};

bool isFree(const InstituteHero& hero, const HeldElsewhere& heldElsewhere) {
    return !hero.locked && !heldElsewhere(hero);
}

std::vector<InstituteHero> byLevelDown(std::span<const InstituteHero> owned) {
    std::vector<InstituteHero> sorted(owned.begin(), owned.end());
    // Stable, so heroes of equal level keep the order in which they were passed in, and the
    // earlier one is taken first.
    std::ranges::stable_sort(sorted, std::greater{}, &InstituteHero::lv);
    return sorted;
}

// A race's position in the list order: race 5 gives 3 and race 4 gives 4. A race that is not
// listed gives 5 and sorts last.
int raceRank(int race) {
    const auto* found = std::ranges::find(kDismissalRaceOrder, race);
    return static_cast<int>(found - kDismissalRaceOrder.begin());
}
}  // namespace

StarUpSlots fillStarUpSlots(const TAB_ElevateStar& step, std::span<const InstituteHero> owned,
                            const HeldElsewhere& heldElsewhere) {
    StarUpSlots slots;
    const std::vector<InstituteHero> sorted = byLevelDown(owned);
    std::vector<uint64_t> used;
    for (const InstituteHero& hero : sorted) {
        if (hero.configid == step.StarID && hero.star == step.StarLevel) {
            slots.main = hero.id;
            // Marked as used so that the rising hero cannot also fill a slot that asks for copies
            // of itself.
            used.push_back(hero.id);
            break;
        }
    }
    // Requirements count from 1 and slots from 0. A slot left to the player stays empty in its
    // place, so slot k always belongs to requirement k + 1.
    for (size_t k = 0; k < slots.sacrifices.size() && step.u_Consume1.hasNth(static_cast<int>(k) + 1); ++k) {
        const StarMaterial& need = step.u_Consume1.nth(static_cast<int>(k) + 1);
        if (need.kind == StarMaterial::kAnyHero || (need.kind >= 1 && need.kind <= kRaceCount)) continue;
        const int copiesOf = need.kind == StarMaterial::kSameHero ? step.StarID : need.kind;
        std::vector<uint64_t>& slot = slots.sacrifices[k];
        for (const InstituteHero& hero : sorted) {
            if (std::cmp_greater_equal(slot.size(), need.count)) break;
            if (hero.configid != copiesOf || hero.star != need.star || std::ranges::count(used, hero.id) > 0) continue;
            if (!isFree(hero, heldElsewhere)) continue;
            slot.push_back(hero.id);
            used.push_back(hero.id);
        }
    }
    return slots;
}

std::optional<int> firstShortItem(List<ItemCount> price, const std::function<int64_t(int itemId)>& held) {
    for (const ItemCount& item : price) {
        if (item.id != 0 && item.count != 0 && held(item.id) < item.count) return item.id;
    }
    return std::nullopt;
}

std::vector<InstituteHero> dismissalOrder(std::vector<InstituteHero> owned) {
    std::ranges::sort(owned, {}, [](const InstituteHero& hero) {
        // False sorts before true, which puts unlocked heroes first. The id at the end settles all
        // other ties, so the result does not depend on the order of the input.
        return std::tuple{hero.locked, hero.inMainLineup, hero.star, hero.lv, raceRank(hero.race), hero.id};
    });
    return owned;
}

std::vector<uint64_t> quickDismissal(std::span<const InstituteHero> listed, const HeldElsewhere& heldElsewhere) {
    std::vector<uint64_t> chosen;
    // The cut comes before the test: with two four-star heroes among the first fifteen, at most
    // thirteen are chosen.
    for (const InstituteHero& hero : listed.first(std::min(listed.size(), kDismissalLimit))) {
        if (hero.star <= kDismissedFreely && isFree(hero, heldElsewhere)) chosen.push_back(hero.id);
    }
    return chosen;
}

std::vector<uint64_t> automaticDismissal(std::span<const InstituteHero> roster, const HeldElsewhere& heldElsewhere) {
    std::vector<uint64_t> picked;
    for (const InstituteHero& hero : roster) {
        if (hero.star < kDismissedFreely && isFree(hero, heldElsewhere)) picked.push_back(hero.id);
    }
    // Holds pointers into listed, which must stay unchanged until the last loop has read them.
    std::map<int, std::vector<const InstituteHero*>> beyondKept;
    std::map<int, int> seen;
    const std::vector<InstituteHero> listed = dismissalOrder({roster.begin(), roster.end()});
    // Locked heroes sort last but still count: of twelve three-star heroes of one race with one
    // locked, the eleventh is picked if not held, and the locked twelfth is passed over.
    for (const InstituteHero& hero : listed) {
        if (hero.star != kDismissedFreely) continue;
        // The kept ten are counted before the held heroes are left out, so that holding a hero never puts another
        // one up for dismissal.
        if (++seen[hero.race] > kKeptThreeStarsPerRace && isFree(hero, heldElsewhere)) {
            beyondKept[hero.race].push_back(&hero);
        }
    }
    for (const int race : kAutomaticRaceOrder) {
        for (const InstituteHero* hero : beyondKept[race]) picked.push_back(hero->id);
    }
    return picked;
}

}  // namespace tarn
