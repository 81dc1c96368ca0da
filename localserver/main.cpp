// tarnvale-server: the stand-in game server and HTTP services, on loopback.
#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>
#include <random>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include "base/Clock.h"
#include "base/Log.h"
#include "data/Tables.h"
#include "localserver/core/Control.h"
#include "localserver/core/World.h"
#include "localserver/wire/Gateway.h"
#include "localserver/wire/HttpServer.h"
#include "platform/Files.h"

namespace tarn::server {
namespace {

constexpr int kTickMilliseconds = 250;
constexpr size_t kProblemsKept = 100;

struct Options {
    World::Options world;
    std::filesystem::path bundle = programDirectory() / "bundle";
    std::filesystem::path settings;
    bool control = false;
    std::optional<int64_t> clock;
    int utcOffset = 8 * 3600;
};

/// Keeps the keys and whatever else the file holds.
void writeAddresses(const std::filesystem::path& settingsFile, const World& world, uint16_t tunnelPort) {
    auto settings = nlohmann::json::parse(readFile(settingsFile).value());
    for (const char* name : {"sdk_ip_address", "console_ip_address", "console_ip_notice_address", "pay_result_address",
                             "error_report_address", "CONNECT_HTTP_IP_ADDRESS"}) {
        settings[name] = world.httpAddress;
    }
    settings["CONNECT_IP_ADDRESS_D"] = fmt::format("http://{}", kLoopbackHost);
    settings["CONNECT_PPORTR_ADDRESS_D"] = std::to_string(tunnelPort);
    if (!replaceFile(settingsFile, settings.dump(4) + "\n", {.flush = false, .secret = true})) {
        fail("cannot write {}", settingsFile.string());
    }
}

void say(std::string_view line) {
    fmt::print("{}\n", line);
    std::fflush(stdout);
}

/// Runs the whole lines that standard input has ready, `fork` by `forkServer`. False at its end.
bool serveControl(std::string& unread, const std::function<void()>& forkServer) {
    char buffer[4096];
    const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (count <= 0) return false;
    unread.append(buffer, count);
    for (size_t end; (end = unread.find('\n')) != std::string::npos; unread.erase(0, end + 1)) {
        const std::string_view line = std::string_view(unread).substr(0, end);
        if (line == "fork") {
            forkServer();
        } else {
            say(runCommand(line));
        }
    }
    return true;
}

/// `fork`: a copy of the server as it stands, in a process of its own, takes over the ports and the control channel
/// and answers "ok PID" with its own; this one waits for it to end, however it ends, and then answers "ok resumed" and
/// goes on as it was, less what the copy's client sent that the copy left unread. So a test can try something out and
/// come back to where it was, its files apart. The HTTP
/// threads stop around it, since a copy of a process holds only the thread that made it.
void forkServer(std::optional<HttpServer>& http, std::unique_lock<std::mutex>& worldLock) {
    const uint16_t port = http->port();
    // Both processes open the port again; until they have, it is held, and each lets go of its hold once it has.
    const PortHold hold(port);
    worldLock.unlock();
    http.reset();
    worldLock.lock();
    const pid_t copy = ::fork();
    if (copy == 0) {
        http.emplace(*worldLock.mutex(), port);
        say(fmt::format("ok {}", ::getpid()));
        return;
    }
    if (copy > 0) {
        while (::waitpid(copy, nullptr, 0) < 0 && errno == EINTR) {
        }
        Gateway::current().discardUnread();
    }
    http.emplace(*worldLock.mutex(), port);
    say(copy > 0 ? "ok resumed" : fmt::format("error cannot fork: {}", std::strerror(errno)));
}

void serve(const Options& options) {
    const std::shared_ptr<Clock> clock =
        options.clock ? std::shared_ptr<Clock>(std::make_shared<SteppedClock>(*options.clock, options.utcOffset))
                      : std::make_shared<SystemClock>();
    Tables tables(TableSource::folder(options.bundle.string()));
    ensureSettingsFile(options.settings);
    World world(options.world, Keys::load(options.settings));
    const ErrorHandler errors([&world](const ErrorReport& report) {
        logError("local server: {}", report.message);
        if (world.problems.size() < kProblemsKept) world.problems.push_back(report.message);
    });

    Gateway gateway(options.clock.has_value());
    std::mutex worldLock;
    std::optional<HttpServer> http(std::in_place, worldLock);
    std::unique_lock lock(worldLock);
    world.gameAddress = fmt::format("{}:{}", kLoopbackHost, gateway.gamePort());
    world.httpAddress = fmt::format("http://{}:{}", kLoopbackHost, http->port());
    writeAddresses(options.settings, world, gateway.tunnelPort());
    say(fmt::format("ready {} {}", gateway.gamePort(), options.settings.string()));

    for (std::string unread;;) {
        std::vector<pollfd> awaited = gateway.awaited();
        awaited.push_back({options.control ? STDIN_FILENO : -1, POLLIN, 0});
        lock.unlock();
        ::poll(awaited.data(), awaited.size(), kTickMilliseconds);
        lock.lock();
        world.tick();
        gateway.serve();
        if (awaited.back().revents != 0 && !serveControl(unread, [&] { forkServer(http, lock); })) return;
    }
}

int run(int argc, char** argv) {
    Options options;
    std::string profile;
    CLI::App app("The stand-in game server. It prints \"ready\", its game port and the client's settings file.");
    app.add_option("--dir", options.world.directory, "Where accounts and roles are kept")->required();
    app.add_option("--settings", options.settings, "The client's settings file [DIR/settings.json]");
    app.add_option("--updates", options.world.updates, "The folder of update packages [DIR/updates]");
    app.add_option("--bundle", options.bundle, "The bundle whose tables are used");
    app.add_option("--profile", profile, "What a new role starts with")
        ->check(CLI::IsMember({"beginner", "veteran", "loner", "newcomer"}));
    app.add_flag("--midday", options.world.midday,
                 "A new role of the veteran profiles has played the morning of its day: freebies taken, boxes opened");
    app.add_flag("--review", options.world.reviewMode, "Put clients into review mode");
    app.add_flag("--control", options.control, "Take commands on standard input, and end when that does");
    app.add_option("--clock", options.clock, "Run in lockstep, from this time in epoch seconds");
    app.add_option("--utc-offset", options.utcOffset, "The time zone of --clock, in seconds");
    const CLI::Option* seed = app.add_option("--seed", options.world.seed, "Of all rolls [1 in lockstep, else random]");
    CLI11_PARSE(app, argc, argv);

    if (options.settings.empty()) options.settings = options.world.directory / "settings.json";
    if (options.world.updates.empty()) options.world.updates = options.world.directory / "updates";
    if (profile == "veteran") options.world.profile = Profile::Veteran;
    if (profile == "loner") options.world.profile = Profile::Loner;
    if (profile == "newcomer") options.world.profile = Profile::Newcomer;
    if (!*seed && !options.clock) options.world.seed = std::random_device()();
    std::signal(SIGPIPE, SIG_IGN);
    return guarded(serve, options) ? 0 : 1;
}

}  // namespace
}  // namespace tarn::server

int main(int argc, char** argv) {
    return tarn::server::run(argc, argv);
}
