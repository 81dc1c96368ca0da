/*
 * Keeps the five slots by value, where an id of 0 marks an empty one, and lets neither touching a
 * hero nor filling by strength put in a second hero of the same configid.
 */
#include "island/maze/MazeLineup.h"

#include <algorithm>

#include "base/Saturating.h"

namespace tarn {

MazeLineup::Touched MazeLineup::touch(const MazeCandidate& hero) {
    const auto chosen = std::ranges::find(m_slots, hero.id, &MazeCandidate::id);
    // An id of 0 would match an empty slot, so it does not count as chosen.
    if (hero.id != 0 && chosen != m_slots.end()) {
        *chosen = {};
        return Touched::TakenOut;
    }
    // Checked before the room left, so with five chosen a copy is answered with CopyChosen, not
    // Full.
    if (std::ranges::any_of(m_slots,
                            [&](const MazeCandidate& slot) { return slot.id && slot.configid == hero.configid; }))
        return Touched::CopyChosen;
    const auto empty = std::ranges::find(m_slots, uint64_t{0}, &MazeCandidate::id);
    if (empty == m_slots.end()) return Touched::Full;
    *empty = hero;
    return Touched::PutIn;
}

void MazeLineup::takeOut(size_t slot) {
    // at() throws on a slot of 5 or more; emptying an empty slot changes nothing.
    m_slots.at(slot) = {};
}

void MazeLineup::fillWithStrongest(std::span<const MazeCandidate> heroes) {
    std::vector<MazeCandidate> sorted(heroes.begin(), heroes.end());
    std::ranges::sort(sorted, [](const MazeCandidate& a, const MazeCandidate& b) {
        return a.power != b.power ? a.power > b.power : a.id > b.id;
    });
    m_slots = {};
    size_t filled = 0;
    for (const MazeCandidate& hero : sorted) {
        if (filled == kSlots) break;
        // With powers 900 and 800 of one hero and 700 of another, the slots get 900 and 700; too
        // few distinct heroes leave the rear slots empty.
        if (std::ranges::any_of(m_slots, [&](const MazeCandidate& slot) { return slot.configid == hero.configid; }))
            continue;
        m_slots[filled++] = hero;
    }
}

bool MazeLineup::holds(uint64_t id) const {
    return id != 0 && std::ranges::find(m_slots, id, &MazeCandidate::id) != m_slots.end();
}

std::vector<uint64_t> MazeLineup::ids() const {
    std::vector<uint64_t> ids;
    for (const MazeCandidate& slot : m_slots) {
        if (slot.id) ids.push_back(slot.id);
    }
    return ids;
}

int64_t MazeLineup::power() const {
    return saturatingSum(m_slots, &MazeCandidate::power);
}

}  // namespace tarn
