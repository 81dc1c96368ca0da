#include "tools/fuzz/Fuzzer.h"

#include <google/protobuf/stubs/logging.h>

#include "base/Log.h"
#include "data/Tables.h"
#include "data/loader/LoadedTable.h"
#include "net/GameConnection.h"
#include "net/NetWorkManager.h"
#include "tools/fuzz/BattlePlayback.h"
#include "tools/fuzz/ReplyForger.h"

namespace tarn {
namespace {
constexpr int kMessagesPerFrame = 16;
constexpr double kFrameSeconds = 0.25;
constexpr std::string_view kTablesOfKnownIds[] = {"TAB_Item", "TAB_Hero"};
constexpr size_t kLongestErrorKind = 90;

std::string kindOf(std::string_view message) {
    std::string kind;
    for (const char letter : message.substr(0, kLongestErrorKind)) {
        const bool digit = letter >= '0' && letter <= '9';
        if (!digit) {
            kind.push_back(letter);
        } else if (kind.empty() || kind.back() != '#') {
            kind.push_back('#');
        }
    }
    return kind;
}

/// Counts errors and keeps the log quiet.
struct Tolerance {
    Fuzzer::Tally tally;
    ErrorHandler errors{[this](const ErrorReport& report) {
        ++tally.caughtErrors;
        ++tally.errorKinds[kindOf(report.message)];
    }};
    LogRedirect log{[](LogLevel, std::string_view) {}};
    google::protobuf::LogSilencer protobufLog;
};

std::vector<int> knownIds() {
    std::vector<int> ids;
    for (const TableSchema* schema : tableSchemas()) {
        if (std::ranges::count(kTablesOfKnownIds, schema->name) == 0) continue;
        const LoadedTable& table = Tables::current().table(*schema);
        for (size_t index = 0; index < table.size(); ++index) ids.push_back(table.id(index));
    }
    return ids;
}

std::vector<MessageId> shuffled(std::vector<MessageId> ids, RandomGenerator& random) {
    for (int last = static_cast<int>(ids.size()) - 1; last > 0; --last) {
        std::swap(ids[last], ids[random.between(0, last)]);
    }
    return ids;
}
}  // namespace

Fuzzer::Tally Fuzzer::fuzz(const GalleryEntry& entry, int messages) {
    announce(entry.name, 0);
    Tolerance tolerance;
    RandomGenerator random = generatorFor(entry.name);
    std::unique_ptr<Driver> driver = entry.stage();
    const bool isScreen = driver->isShown(entry.className());
    ReplyForger forger(random, knownIds());
    std::vector<MessageId> ids;

    for (int& sent = tolerance.tally.inputs; sent < messages;) {
        if (isScreen && !driver->isShown(entry.className())) {
            driver.reset();
            driver = entry.stage();
        }
        if (ids.empty()) ids = shuffled(replyIds(), random);
        const MessageId id = ids.back();
        ids.pop_back();
        announce(entry.name, ++sent, messageIdName(id));
        const std::string packet = encodePacket(id, serializePayload(*forger.forge(id)));
        guarded([&] { NetWorkManager::current().connection().onData(packet); });
        if (sent % kMessagesPerFrame == 0 || sent == messages) guarded([&] { driver->step(kFrameSeconds); });
    }
    return tolerance.tally;
}

Fuzzer::Tally Fuzzer::fuzz(const Reader& reader, int inputs) {
    Tolerance tolerance;
    RandomGenerator random = generatorFor(reader.name);
    Driver driver({.withServer = false});
    for (int& read = tolerance.tally.inputs; read < inputs;) {
        announce(reader.name, ++read);
        guarded(reader.readDamaged, driver, random);
    }
    return tolerance.tally;
}

Fuzzer::Tally Fuzzer::fuzz(BattlePlayback target, int records) {
    Tolerance tolerance;
    RandomGenerator random = generatorFor(target.name);
    Driver driver({});
    driver.login();
    // It would only be animated behind the battles, at a cost.
    g_closeDlgWithName("UICity");
    for (int& played = tolerance.tally.inputs; played < records;) {
        const DamagedBattle battle = damagedBattle(random);
        const std::string damage = fmt::format("{}", fmt::join(battle.damage, "; "));
        ++played;
        // Each showing may take a minute of processor time, as a long record takes many frames.
        const Playthrough playthrough =
            playDamagedBattle(driver, battle, random, [&] { announce(target.name, played, damage); });
        for (const std::string& depth : playthrough.depths) ++tolerance.tally.depths[depth];
        tolerance.tally.depths["actions played"] += playthrough.actions;
        if (!playthrough.fault.empty()) {
            fail("{}, with the record damaged so: {}. To repeat it: ./dev fuzz --seed {} --steps {} {}",
                 playthrough.fault, damage, m_seed, played, target.name);
        }
    }
    return tolerance.tally;
}

RandomGenerator Fuzzer::generatorFor(std::string_view target) const {
    uint64_t seed = m_seed;
    for (const char letter : target) seed = RandomGenerator(seed + letter).next();
    return RandomGenerator(seed);
}

void Fuzzer::announce(std::string_view target, int step, std::string_view detail) {
    m_watchdog.watch(
        fmt::format("To repeat it: ./dev fuzz --seed {} --steps {} {}  # {}", m_seed, step, target, detail));
}

}  // namespace tarn
