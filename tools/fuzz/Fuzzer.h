// Feeds the client what no sound server or file would. Errors may be reported; the process must live on.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "tools/drive/Watchdog.h"
#include "tools/fuzz/Readers.h"
#include "tools/gallery/Gallery.h"

namespace tarn {

/// The target that plays damaged battle records to their end.
struct BattlePlayback {
    static constexpr std::string_view name = "battle";
};

/// A round depends only on the seed and its target, so one that fails can be repeated alone.
class Fuzzer {
public:
    struct Tally {
        int inputs = 0;
        int caughtErrors = 0;
        /// By their message with its numbers left out.
        std::map<std::string, int> errorKinds;
        /// How far the inputs got, for the targets that tell.
        std::map<std::string, int> depths;
    };

    explicit Fuzzer(uint64_t seed) : m_seed(seed) {}

    /// Delivers forged replies, going through all ids in turn. The entry is staged anew when they have closed it.
    Tally fuzz(const GalleryEntry& entry, int messages);
    Tally fuzz(const Reader& reader, int inputs);
    /// Fails when a showing hangs or ends wrongly, and says how to repeat it.
    Tally fuzz(BattlePlayback target, int records);

private:
    RandomGenerator generatorFor(std::string_view target) const;
    void announce(std::string_view target, int step, std::string_view detail = {});

    uint64_t m_seed;
    Watchdog m_watchdog;
};

}  // namespace tarn
