// Feeds the client what no sound server or file would. Errors may be reported; the process must live on.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/drive/Watchdog.h"
#include "tools/fuzz/Readers.h"
#include "tools/fuzz/ReplyForger.h"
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
        struct Cause {
            int count = 0;
            /// The first report of it in full, and the input that led to it.
            std::string example;
        };
        int inputs = 0;
        int caughtErrors = 0;
        /// Of a gallery entry: how many ids the client was seen to listen for, and how often its screen was opened,
        /// which is 0 when staging the entry shows no screen of its class.
        int listenedIds = 0;
        int stagings = 0;
        /// Replies that answered a waiting request before the server did.
        int answers = 0;
        /// By the message of the report with its numbers left out, so that one look-up that fails is one cause.
        std::map<std::string, Cause> causes;
        /// How far the inputs got, for the targets that tell.
        std::map<std::string, int> depths;

        /// The commonest first.
        std::vector<std::pair<std::string, Cause>> commonestCauses(size_t count) const;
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

    std::string m_input;
    /// The same for every client, and slow to gather.
    std::optional<KnownIds> m_knownIds;

    uint64_t m_seed;
    Watchdog m_watchdog;
};

}  // namespace tarn
