// Feeds the client what no sound server or file would. Errors may be reported; the process must live on.
#pragma once

#include <cstdint>

#include "tools/drive/Watchdog.h"
#include "tools/fuzz/Readers.h"
#include "tools/gallery/Gallery.h"

namespace tarn {

/// A round depends only on the seed and its target, so one that fails can be repeated alone.
class Fuzzer {
public:
    struct Tally {
        int inputs = 0;
        int caughtErrors = 0;
    };

    explicit Fuzzer(uint64_t seed) : m_seed(seed) {}

    /// Delivers forged replies, going through all ids in turn. The entry is staged anew when they have closed it.
    Tally fuzz(const GalleryEntry& entry, int messages);
    Tally fuzz(const Reader& reader, int inputs);

private:
    RandomGenerator generatorFor(std::string_view target) const;
    void announce(std::string_view target, int step, std::string_view detail = {});

    uint64_t m_seed;
    Watchdog m_watchdog;
};

}  // namespace tarn
