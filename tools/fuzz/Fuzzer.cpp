/*
 * Runs rounds of damaged input against the client: forged replies for a gallery entry, damaged
 * bytes for a reader, damaged records for the battle. A round seeds a generator from the seed and
 * the target's name, sets up a Driver and then, for each input, names it in m_input, announces the
 * step to the watchdog and delivers it. Tolerance reads m_input when an error is reported, so the
 * name has to be set before the input is delivered. The tally that it fills is what the round
 * returns.
 */
#include "tools/fuzz/Fuzzer.h"

#include <set>

#include <google/protobuf/stubs/logging.h>

#include "base/Ascii.h"
#include "base/Log.h"
#include "net/GameConnection.h"
#include "net/Inbound.h"
#include "net/NetWorkManager.h"
#include "screens/routes/home.h"
#include "tools/fuzz/BattlePlayback.h"
#include "tools/fuzz/ReplyForger.h"

namespace tarn {
namespace {
constexpr int kMessagesPerFrame = 16;
constexpr double kFrameSeconds = 0.25;
/// The share of replies with an id that the client has been seen to listen for; the rest go through all ids in turn.
constexpr double kListenedShare = 0.5;
/// The share of the replies that answer the oldest waiting request, when there is one, before the server can.
constexpr double kAnswerShare = 0.3;

/// Numbers differ from one input to the next; the code that fails on them does not.
std::string causeOf(std::string_view message) {
    // Only the first line counts, and a run of digits becomes one '#': "row 12045 of 7" gives "row
    // # of #", while "1.5" gives "#.#".
    std::string cause;
    for (const char letter : message.substr(0, message.find('\n'))) {
        if (!isDigit(letter)) {
            cause += letter;
        } else if (cause.empty() || cause.back() != '#') {
            cause += '#';
        }
    }
    return cause;
}

/// Counts errors by cause and keeps the log quiet.
struct Tolerance {
    explicit Tolerance(const std::string& input) : input(input) {}

    // A reference, so that a report quotes the input of that moment. The string must outlive this
    // object.
    const std::string& input;
    Fuzzer::Tally tally;
    // Declared after the tally that it writes to, so it is gone before the tally is. The lambda
    // holds `this`, so a Tolerance has to stay where it was made.
    ErrorHandler errors{[this](const ErrorReport& report) {
        ++tally.caughtErrors;
        Fuzzer::Tally::Cause& cause = tally.causes[causeOf(report.message)];
        if (cause.count++ == 0) {
            cause.example =
                fmt::format("{}: {}", input, std::string_view(report.message).substr(0, report.message.find('\n')));
        }
    }};
    LogRedirect log{[](LogLevel, std::string_view) {}};
    google::protobuf::LogSilencer protobufLog;
};

std::vector<MessageId> shuffled(std::vector<MessageId> ids, RandomGenerator& random) {
    // The signed index lets an empty list end the loop at once, as last starts at -1.
    for (int last = static_cast<int>(ids.size()) - 1; last > 0; --last) {
        std::swap(ids[last], ids[random.between(0, last)]);
    }
    return ids;
}

/// Picks the id of each reply.
class IdChooser {
public:
    explicit IdChooser(RandomGenerator& random) : m_random(random) {}

    MessageId next(Fuzzer::Tally& tally) {
        if (const std::vector<MessageId> awaited = NetWorkManager::current().connection().pending().awaited();
            !awaited.empty() && m_random.chance(kAnswerShare)) {
            // forge() needs a server message for the id, so a request whose id has none is passed
            // over. When no waiting request has one, the id comes from a bag as usual.
            const auto forgeable = std::ranges::find_if(awaited, isReply);
            if (forgeable != awaited.end()) {
                ++tally.answers;
                return *forgeable;
            }
        }
        const bool aimed = !m_listened.empty() && m_random.chance(kListenedShare);
        std::vector<MessageId>& bag = aimed ? m_listenedBag : m_allBag;
        // Dealing from a shuffled bag brings each id once before one comes again. An id first
        // heard of now enters the listened bag only when that is refilled.
        if (bag.empty())
            bag = shuffled(aimed ? std::vector(m_listened.begin(), m_listened.end()) : replyIds(), m_random);
        const MessageId id = bag.back();
        bag.pop_back();
        return id;
    }

    int listenedIds() const { return static_cast<int>(m_listened.size()); }

private:
    static bool isReply(MessageId id) { return prototypeOf(id, Sender::Server) != nullptr; }

    RandomGenerator& m_random;
    std::set<MessageId> m_listened;
    std::vector<MessageId> m_listenedBag;
    std::vector<MessageId> m_allBag;
    const ListenedIds m_listening{[this](MessageId id) {
        if (isReply(id)) m_listened.insert(id);
    }};
};
}  // namespace

std::vector<std::pair<std::string, Fuzzer::Tally::Cause>> Fuzzer::Tally::commonestCauses(size_t count) const {
    std::vector<std::pair<std::string, Cause>> sorted(causes.begin(), causes.end());
    // Equal counts stay in the order of the map, by text, so ties are listed the same way on each
    // run.
    std::ranges::stable_sort(sorted, std::ranges::greater{}, [](const auto& cause) { return cause.second.count; });
    sorted.resize(std::min(count, sorted.size()));
    return sorted;
}

Fuzzer::Tally Fuzzer::fuzz(const GalleryEntry& entry, int messages) {
    announce(entry.name, 0);
    m_input = "staging";
    Tolerance tolerance(m_input);
    RandomGenerator random = generatorFor(entry.name);
    std::unique_ptr<Driver> driver = entry.stage();
    // An entry that shows no screen of its class isn't staged anew, as nothing would tell when it
    // is closed.
    const bool isScreen = driver->isShown(entry.className());
    tolerance.tally.stagings = isScreen ? 1 : 0;
    if (!m_knownIds) m_knownIds = KnownIds::ofTables();
    ReplyForger forger(random, *m_knownIds);
    IdChooser chooser(random);

    for (int& sent = tolerance.tally.inputs; sent < messages;) {
        if (isScreen && !driver->isShown(entry.className())) {
            m_input = "staging";
            // The old driver goes before the next is made; assigning alone would have both alive
            // during the staging.
            driver.reset();
            driver = entry.stage();
            ++tolerance.tally.stagings;
        }
        const MessageId id = chooser.next(tolerance.tally);
        announce(entry.name, ++sent, messageIdName(id));
        m_input = std::string(messageIdName(id));
        const std::string packet = encodePacket(id, serializePayload(*forger.forge(id)));
        guarded([&] { NetWorkManager::current().connection().onData(packet); });
        // With 40 messages the client steps after the 16th, the 32nd and the 40th, so the last
        // replies get a step too.
        if (sent % kMessagesPerFrame == 0 || sent == messages) guarded([&] { driver->step(kFrameSeconds); });
    }
    tolerance.tally.listenedIds = chooser.listenedIds();
    return tolerance.tally;
}

Fuzzer::Tally Fuzzer::fuzz(const Reader& reader, int inputs) {
    Tolerance tolerance(m_input);
    RandomGenerator random = generatorFor(reader.name);
    Driver driver({.withServer = false});
    // The generator runs on from input to input, so input 7 can be repeated only by reading the
    // six before it again. That is why --steps counts from the first.
    for (int& read = tolerance.tally.inputs; read < inputs;) {
        announce(reader.name, ++read);
        m_input = fmt::format("input {}", read);
        guarded(reader.readDamaged, driver, random);
    }
    return tolerance.tally;
}

Fuzzer::Tally Fuzzer::fuzz(BattlePlayback target, int records) {
    m_input = "logging in";
    Tolerance tolerance(m_input);
    RandomGenerator random = generatorFor(target.name);
    Driver driver({});
    driver.login();
    // It would only be animated behind the battles, at a cost.
    g_closeDlgWithName(route::UICity);
    for (int& played = tolerance.tally.inputs; played < records;) {
        const DamagedBattle battle = damagedBattle(random);
        const std::string damage = fmt::format("{}", fmt::join(battle.damage, "; "));
        ++played;
        m_input = fmt::format("record {} ({})", played, damage);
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
    // Folding in the letters one by one gives each target its own sequence, whatever other targets
    // run. Renaming a target therefore changes its inputs for a given seed.
    for (const char letter : target) seed = RandomGenerator(seed + letter).next();
    return RandomGenerator(seed);
}

void Fuzzer::announce(std::string_view target, int step, std::string_view detail) {
    m_watchdog.watch(
        fmt::format("To repeat it: ./dev fuzz --seed {} --steps {} {}  # {}", m_seed, step, target, detail));
}

}  // namespace tarn
