/*
 * Answers from a cached envelope and the time passed in, changing neither. The grid holds pointers
 * into the caller's vector, which must not grow or be destroyed while they are in use.
 */
#include "guild/rules/RedEnvelopes.h"

#include <algorithm>

namespace tarn {

int sharesLeft(const GuildRedPack& envelope) {
    // Held at 0 should the member list be longer than `maxNum`.
    return std::max(envelope.maxNum - envelope.envelope.member_size(), 0);
}

bool canGrab(const GuildRedPack& envelope, int64_t now) {
    return sharesLeft(envelope) > 0 && now < envelope.endTime && !envelope.isrob;
}

std::vector<const GuildRedPack*> gridOrder(const std::vector<GuildRedPack>& envelopes, int64_t now) {
    std::vector<const GuildRedPack*> shown;
    for (const GuildRedPack& envelope : envelopes) {
        if (envelope.endTime > now) shown.push_back(&envelope);
    }
    // The groups come from the stored `robSort`, lowest first; nothing is worked out anew here, so
    // the order is as current as that field.
    std::ranges::stable_sort(shown, {}, [](const GuildRedPack* envelope) { return envelope->robSort; });
    return shown;
}

std::optional<size_t> bestGrab(const GuildRedPack& envelope) {
    const auto& grabs = envelope.envelope.member();
    // While a share is left a larger grab may still come. The empty test also covers an envelope
    // of no shares, where there is no element to point at.
    if (sharesLeft(envelope) > 0 || grabs.empty()) return std::nullopt;
    const auto best = std::ranges::max_element(grabs, [](const auto& a, const auto& b) { return a.num() < b.num(); });
    // max_element gives the first of equal largest ones.
    return static_cast<size_t>(best - grabs.begin());
}

}  // namespace tarn
