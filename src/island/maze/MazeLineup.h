// The heroes chosen to enter the maze: five slots, filled front first and emptied in place, and never two copies of
// one hero.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace tarn {

struct MazeCandidate {
    uint64_t id = 0;
    int configid = 0;
    int64_t power = 0;
};

class MazeLineup {
public:
    static constexpr size_t kSlots = 5;
    enum class Touched { TakenOut, PutIn, CopyChosen, Full };

    /// A hero of the list touched: out of its slot if chosen, else into the first empty one.
    Touched touch(const MazeCandidate& hero);
    void takeOut(size_t slot);
    /// The strongest of `heroes`, one of each hero, in place of the slots; ties go to the higher id.
    void fillWithStrongest(std::span<const MazeCandidate> heroes);

    bool holds(uint64_t id) const;
    const std::array<MazeCandidate, kSlots>& slots() const { return m_slots; }
    /// In slot order, the empty ones left out.
    std::vector<uint64_t> ids() const;
    int64_t power() const;

private:
    std::array<MazeCandidate, kSlots> m_slots{};
};

}  // namespace tarn
