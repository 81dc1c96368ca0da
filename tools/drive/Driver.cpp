#include "tools/drive/Driver.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>

#include <arpa/inet.h>
#include <asio/io_context.hpp>
#include <fcntl.h>
#include <google/protobuf/message.h>
#include <google/protobuf/text_format.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#endif

#include "activities/model/ActivityCache.h"
#include "app/Client.h"
#include "base/Strings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Textures.h"
#include "engine/scene/Director.h"
#include "engine/widgets/EditBox.h"
#include "engine/window/Window.h"
#include "net/ConnectionEvents.h"
#include "net/NetWorkManager.h"
#include "platform/Files.h"
#include "platform/KeyValueStore.h"
#include "platform/TempDirectory.h"
#include "platform/io/IoLoop.h"
#include "screens/DlgManager.h"
#include "screens/WarmingAhead.h"
#include "screens/overlays/UITipsList.h"
#include "screens/routes/framework.h"
#include "screens/routes/guide.h"
#include "screens/routes/home.h"
#include "screens/routes/login.h"
#include "simulator/SampleStory.h"
#include "tools/drive/Inspection.h"
#include "tools/drive/LocalServerProcess.h"
#include "tools/drive/SimulatedShell.h"
#include "widgets/Doors.h"

namespace tarn {
namespace {
constexpr int kDragFrames = 12;
/// A finger that rests before it lifts leaves a list where it is, instead of flinging it.
constexpr double kRestAfterDrag = 0.2;
constexpr double kLongestEntrance = 1;
constexpr double kHurriedFrame = 0.1;

Input& input() {
    return Director::current().input();
}

/// Adds the fields that are set, as `SentRequest` says.
void flatten(const ProtoMessage& message, const std::string& prefix, SentRequest& into) {
    using google::protobuf::FieldDescriptor;
    const auto& reflection = *message.GetReflection();
    std::vector<const FieldDescriptor*> fields;
    reflection.ListFields(message, &fields);
    google::protobuf::TextFormat::Printer printer;
    printer.SetUseUtf8StringEscaping(true);
    for (const FieldDescriptor* field : fields) {
        const std::string path = prefix + field->name();
        const int count = field->is_repeated() ? reflection.FieldSize(message, field) : 1;
        if (field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
            for (int i = 0; i < count; ++i) {
                if (!field->is_repeated())
                    flatten(reflection.GetMessage(message, field), path + ".", into);
                else
                    flatten(reflection.GetRepeatedMessage(message, field, i), fmt::format("{}[{}].", path, i + 1),
                            into);
            }
            continue;
        }
        std::vector<std::string> values(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            printer.PrintFieldValueToString(message, field, field->is_repeated() ? i : -1,
                                            &values[static_cast<size_t>(i)]);
        }
        into.fields.emplace_back(path, fmt::format("{}", fmt::join(values, ",")));
    }
}

/// The software rasteriser draws on the thread that asks for a picture unless told otherwise: tests and tools run many
/// clients side by side, and a thread a core for each would crowd the machine. With no threads of its own, a process
/// that has drawn can also be copied (`Driver::inCopy`), its compiled shaders with it; so the shaders are not written
/// to a cache on disk either, which a thread of its own would do. It draws one texture at a time
/// (`Renderer::Options`), so that the shaders that the original compiled serve its copies too.
Window::Options offscreen(Size frame) {
    setenv("LP_NUM_THREADS", "0", 0);
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
    return {.size = frame, .offscreen = true};
}

/// The graphics context is made only when a picture is wanted.
struct Graphics {
    explicit Graphics(Size frame) : window(offscreen(frame)) {}
    Window window;
    Renderer renderer{{.oneTexturePerDraw = true}};
};
}  // namespace

struct Driver::Session {
    Session(const Options& options, const Runtime::Options& runtimeOptions)
        : shell(options.platform), client(runtimeOptions, options.frame) {}

    SimulatedShell shell;
    Client client;
    DrawList frame;
    /// Whether `frame` shows the scene as the last step left it.
    bool frameDrawn = false;
    std::unique_ptr<Graphics> graphics;
    std::vector<SentRequest> sent;
    Subscription sending = NetWorkManager::events().sent.connect([this](MessageId id, const ProtoMessage* message) {
        SentRequest& request = sent.emplace_back(SentRequest{.name = std::string(messageIdName(id))});
        if (message) flatten(*message, "", request);
    });
};

Driver::Driver(Options options) : m_options(std::move(options)), m_directory(std::make_unique<TempDirectory>()) {
    runtimeOptions = {.writableDirectory = m_directory->path() / "client", .developerKeys = m_options.developerKeys};
    if (m_options.withServer) {
        restartServer();
        runtimeOptions.settingsFile = m_server->settingsFile();
    } else {
        ensureSettingsFile(runtimeOptions.settingsFile);
    }
    relaunch();
}

Driver::~Driver() = default;

void Driver::start() {
    m_session->client.start();
    step();
}

void Driver::relaunch() {
    m_session.reset();
    m_session = std::make_unique<Session>(m_options, runtimeOptions);
    // The pictures that the client decodes as it is made are the program's start, not a frame's wait.
    if (const Textures::LateDecodes atStart = Textures::current().takeLateDecodes(); atStart.count > 0)
        frames.addStart(atStart.seconds * 1e3, atStart.count);
    m_session->shell.onPaid = [this](const std::string& rechargeId) { server().command("paid " + rechargeId); };
    const char* warm = std::getenv("TARN_WARM_AHEAD");
    if (m_options.warmAhead || (warm && std::string_view(warm) == "1")) WarmingAhead::current().setOn(true);
}

LocalServerProcess& Driver::server() {
    if (!m_server) fail("this client runs without a server");
    return *m_server;
}

void Driver::restartServer() {
    m_server.reset();
    m_server =
        std::make_unique<LocalServerProcess>(LocalServerProcess::Options{.directory = m_directory->path() / "server",
                                                                         .profile = m_options.profile,
                                                                         .arguments = m_options.serverArguments});
}

namespace {
/// A copy's reports go through a pipe, each as its length and its bytes.
void writeReport(int channel, std::string_view text) {
    const auto size = static_cast<uint32_t>(text.size());
    std::string bytes(reinterpret_cast<const char*>(&size), sizeof size);
    bytes += text;
    for (std::string_view left = bytes; !left.empty();) {
        const ssize_t written = ::write(channel, left.data(), left.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return;  // whoever waited for it has ended
        left.remove_prefix(static_cast<size_t>(written));
    }
}

/// Until the copy ends.
std::vector<std::string> readReports(int channel) {
    std::string bytes;
    char buffer[4096];
    for (ssize_t count; (count = ::read(channel, buffer, sizeof buffer)) != 0;) {
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) fail("cannot read what the client's copy reports: {}", std::strerror(errno));
        bytes.append(buffer, static_cast<size_t>(count));
    }
    std::vector<std::string> reports;
    for (std::string_view left = bytes; left.size() >= sizeof(uint32_t);) {
        uint32_t size = 0;
        std::memcpy(&size, left.data(), sizeof size);
        left.remove_prefix(sizeof size);
        reports.emplace_back(left.substr(0, size));
        left.remove_prefix(std::min<size_t>(size, left.size()));
    }
    return reports;
}

/// The network sockets that a copy shares with the process that it was copied from, by descriptor and inode.
std::vector<std::pair<int, ino_t>> sharedSockets() {
    std::vector<std::pair<int, ino_t>> sockets;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        const auto descriptor = parseInteger(entry.path().filename().string());
        struct stat status {};
        int domain = 0;
        socklen_t size = sizeof domain;
        if (!descriptor || ::fstat(static_cast<int>(*descriptor), &status) != 0 || !S_ISSOCK(status.st_mode) ||
            ::getsockopt(static_cast<int>(*descriptor), SOL_SOCKET, SO_DOMAIN, &domain, &size) != 0 ||
            (domain != AF_INET && domain != AF_INET6))
            continue;
        sockets.emplace_back(static_cast<int>(*descriptor), status.st_ino);
    }
    return sockets;
}

/// Ending a connection shuts it down for every process that holds it, so before a copy's client ends, each socket
/// that it shares makes way for a socket of its own, connected to nothing.
void letGoOf(const std::vector<std::pair<int, ino_t>>& sockets) {
    for (const auto& [descriptor, inode] : sockets) {
        struct stat status {};
        int domain = 0;
        socklen_t size = sizeof domain;
        if (::fstat(descriptor, &status) != 0 || status.st_ino != inode ||
            ::getsockopt(descriptor, SOL_SOCKET, SO_DOMAIN, &domain, &size) != 0)
            continue;
        const int own = ::socket(domain, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (own < 0) continue;
        ::dup3(own, descriptor, O_CLOEXEC);
        ::close(own);
    }
}

/// The local port of a socket, and the port of its peer, on loopback.
std::pair<uint16_t, uint16_t> portsOf(int descriptor) {
    sockaddr_in own{}, peer{};
    socklen_t size = sizeof own;
    if (::getsockname(descriptor, reinterpret_cast<sockaddr*>(&own), &size) != 0 || own.sin_family != AF_INET)
        return {};
    size = sizeof peer;
    if (::getpeername(descriptor, reinterpret_cast<sockaddr*>(&peer), &size) != 0) return {};
    return {ntohs(own.sin_port), ntohs(peer.sin_port)};
}

/// The connections that a copy made afresh, by their sockets' inodes, with the port that the server knows each by:
/// the one that it was first made from, which the client goes on naming it by. A copy of a copy adopts it by that.
std::map<ino_t, uint16_t> portsKnown;

/// In a copy: each game connection that it shares with the process that it was copied from makes way for one of its
/// own to the copy of the server, which the session goes on over, so that nothing that the copy's client does with
/// it, ending it as it reconnects included, reaches the original.
void connectAfresh(const std::vector<std::pair<int, ino_t>>& sockets, LocalServerProcess& server) {
    for (const auto& [descriptor, inode] : sockets) {
        const auto [ownPort, peerPort] = portsOf(descriptor);
        if (peerPort != server.gamePort()) continue;
        const auto known = portsKnown.find(inode);
        const uint16_t knownAs = known == portsKnown.end() ? ownPort : known->second;
        const int fresh = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(peerPort), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        if (fresh < 0 || ::connect(fresh, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            fail("a copy of the client cannot connect to its server: {}", std::strerror(errno));
        int noDelay = 0;
        socklen_t size = sizeof noDelay;
        if (::getsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &noDelay, &size) == 0)
            ::setsockopt(fresh, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof noDelay);
        ::fcntl(fresh, F_SETFL, ::fcntl(descriptor, F_GETFL));
        server.adoptConnection(knownAs, portsOf(fresh).first);
        struct stat status {};
        if (::fstat(fresh, &status) == 0) portsKnown[status.st_ino] = knownAs;
        ::dup3(fresh, descriptor, O_CLOEXEC);
        ::close(fresh);
    }
}

/// Whether the peer of a socket has ended the connection, or it has failed.
bool hasEnded(int descriptor) {
    char byte = 0;
    const ssize_t count = ::recv(descriptor, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    return count == 0 || (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
}

/// What a copy's server sent that the copy did not read waits on the sockets that it shared with this process; this
/// process had read all that came before the copy began. Returns whether the connections are still whole: one that
/// the copy ended, by shutting it down as it reconnected, has ended for this process too.
bool dropUnread(const std::vector<std::pair<int, ino_t>>& sockets) {
    bool whole = true;
    for (const auto& [descriptor, inode] : sockets) {
        char buffer[16 * 1024];
        while (::recv(descriptor, buffer, sizeof buffer, MSG_DONTWAIT) > 0) {
        }
        whole = whole && !hasEnded(descriptor);
    }
    return whole;
}

/// The graphics that a copy leaves as the original made them.
Graphics* inheritedGraphics = nullptr;

/// A copy of a process holds only the thread that made it.
void expectOneThread() {
    const auto threads = std::distance(std::filesystem::directory_iterator("/proc/self/task"), {});
    if (threads != 1) {
        std::string names;
        for (const auto& task : std::filesystem::directory_iterator("/proc/self/task"))
            names +=
                " " + task.path().filename().string() + "=" +
                replaceAll(std::string(std::istreambuf_iterator<char>(std::ifstream(task.path() / "comm").rdbuf()), {}),
                           "\n", "");
        fail("cannot copy a client whose process runs {} threads:{}", threads, names);
    }
}

/// The settings' file is closed while a copy of the process is made, and opened again however the making ends, on
/// the files as they stand then.
struct SettingsLetGo {
    SettingsLetGo() { KeyValueStore::current().close(); }
    ~SettingsLetGo() { KeyValueStore::current().reopen(); }
    SettingsLetGo(const SettingsLetGo&) = delete;
    SettingsLetGo& operator=(const SettingsLetGo&) = delete;
};

std::string howItEnded(int status) {
    if (WIFSIGNALED(status)) return fmt::format("the client's copy was ended by signal {}", WTERMSIG(status));
    return fmt::format("the client's copy ended with status {}", WEXITSTATUS(status));
}
}  // namespace

std::vector<std::string> Driver::inCopy(
    const std::function<void(Driver&, const std::function<void(std::string)>& report)>& work) {
    // The graphics are made here once, and a first picture drawn, so that no copy starts the rasteriser and compiles
    // its shaders anew.
    if (!m_session->graphics) renderFrame();
    expectOneThread();
    // The copy works on the same files; they are put back as they were once it has ended. Each process stores its
    // settings through a connection of its own, opened on the files as they stand for it. A copy may make copies of
    // its own, each keeping the files apart.
    const SettingsLetGo settings;
    const std::filesystem::path files = m_directory->path(),
                                kept = fmt::format("{}.kept-{}", files.string(), ::getpid());
    std::filesystem::remove_all(kept);
    std::filesystem::copy(files, kept,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::copy_symlinks);
    // Idle connections that their peer has ended already, such as those that HTTP keeps, are of no account.
    std::vector<std::pair<int, ino_t>> open = sharedSockets();
    std::erase_if(open, [](const auto& socket) { return hasEnded(socket.first); });
    const pid_t serverCopy = m_server ? m_server->fork() : -1;
    int channel[2];
    if (::pipe2(channel, O_CLOEXEC) != 0) fail("no pipe for a copy of the client: {}", std::strerror(errno));
    asio::io_context& io = IoLoop::current().context();
    io.notify_fork(asio::execution_context::fork_prepare);
    std::fflush(nullptr);
    const pid_t copy = ::fork();
    if (copy == 0) {
        ::close(channel[0]);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);  // a test that times out takes its copies with it
        m_isCopy = true;
        KeyValueStore::current().reopen();
        const auto shared = sharedSockets();
        bool failed = false;
        const auto report = [&](std::string text) {
            failed = true;
            writeReport(channel[1], text);
        };
        const ErrorHandler forward([&](const ErrorReport& error) { report(error.message); });
        if (m_server) m_server->adoptCopy(serverCopy);
        // The event loop is made anew over the sockets as they are once the game connections are the copy's own.
        if (m_server) guarded([&] { connectAfresh(open, *m_server); });
        io.notify_fork(asio::execution_context::fork_child);
        guarded([&] { work(*this, report); });
        letGoOf(shared);
        // The graphics are the original's, which goes on with them: the copy leaves them as they are, where the leak
        // checker still sees them.
        inheritedGraphics = m_session->graphics.release();
        guarded([&] {
            m_session.reset();
            m_server.reset();
        });
#if __has_feature(address_sanitizer)
        if (__lsan_do_recoverable_leak_check() != 0) report("the client's copy leaks; the sanitizer's report is above");
#endif
        std::fflush(nullptr);
        std::_Exit(failed ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    io.notify_fork(asio::execution_context::fork_parent);
    ::close(channel[1]);
    std::vector<std::string> reports;
    int status = 0;
    if (copy > 0) {
        reports = readReports(channel[0]);
        while (::waitpid(copy, &status, 0) < 0 && errno == EINTR) {
        }
    }
    ::close(channel[0]);
    if (m_server) m_server->resume(serverCopy);
    m_whole = dropUnread(open) && m_whole;
    std::filesystem::remove_all(files);
    std::filesystem::rename(kept, files);
    if (copy < 0) fail("cannot copy the client: {}", std::strerror(errno));
    // A copy that reported nothing and failed crashed, and said why on its standard error.
    if (!(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS) && reports.empty())
        reports.push_back(howItEnded(status));
    return reports;
}

SimulatedShell& Driver::shell() {
    return m_session->shell;
}

// The way into the game, in long frames: most tests begin with it.

void Driver::signIn(std::string_view account) {
    if (screens().empty()) start();
    waitFor(
        "the login screen", [] { return isScreenOpen(route::UILoginMain); }, 30, kHurriedFrame);
    step();
    if (m_options.platform == Platform::Desktop && !isShown("UILoginMain/Button_enter_game")) {
        tap("UILoginMain/Button_login_show");
        type("UILogin/TextField_1", account);
        type("UILogin/TextField_2", "secret");
        tap("UILogin/Button_regist");
    }
    until("UILoginMain/Button_enter_game");
}

void Driver::login() {
    signIn();
    tap("UILoginMain/Button_enter_game");
    skipPrologue();
    if (isShown(route::UIRole)) {
        type("UIRole/TextField_name", sample::kPlayerName);
        tap("UIRole/Button_role");
    }
    untilGone(route::UILoginMain);
    // Entering asks for the running activities and then their details one at a time; a test starts once they are in.
    waitFor(
        "the activities' details", [] { return !ActivityCache::isFetching(); }, 5);
}

void Driver::skipPrologue() {
    const Handle<UIBase> prologue = findScreen(route::UITheFirst);
    if (!prologue) return;
    prologue->closeUI();
    g_closeDlgWithName(route::UIGuideFirst);
    g_openDlgWithName(route::UIRole);
    step();
}

// Time.

namespace {
bool isPartOfTheCity(const UIBase& screen) {
    return std::ranges::any_of(route::kPartOfTheCity.members(), [&](const MarkBearer& bearer) {
        return bearer.route->className() == screen.className();
    });
}

/// The top screen shown under the toasts, the tutorial's overlays and the frame (the title bar, the home bar and the
/// chat button, which stay on every tab): the page that the frame holds, not the frame.
std::string_view screenInFront() {
    const DlgManager& manager = g_manager();
    const auto open = manager.screens();
    for (auto screen = open.rbegin(); screen != open.rend(); ++screen) {
        const Handle<Node> layer = (*screen)->parent();
        if (!layer.is(manager.layer(Layer::_tips)) && !layer.is(manager.layer(Layer::_study)) &&
            !layer.is(manager.layer(Layer::_touchLayer)) && (*screen)->isShown() && !staysOnEveryTab(**screen) &&
            !isPartOfTheCity(**screen))
            return (*screen)->className();
    }
    return open.empty() ? "(no screen)" : open.back()->className();
}
}  // namespace

void Driver::step(double seconds) {
    clock.advance(seconds);
    Textures& textures = Textures::current();
    const double decodedBefore = textures.decodedOnTheSpotSeconds();
    const double ticked = threadCpuSeconds();
    m_session->client.tick(static_cast<float>(seconds));
    double cpu = threadCpuSeconds() - ticked;
    const double decodedInTick = textures.decodedOnTheSpotSeconds();
    if (m_server) {
        m_server->settle();
        for (const std::string& problem : m_server->takeProblems()) reportError("local server: " + problem);
    }
    const double drawn = threadCpuSeconds();
    const double decodedBeforeDrawing = textures.decodedOnTheSpotSeconds();
    if (m_options.drawsEveryFrame) {
        m_session->client.draw(m_session->frame);
    } else {
        Director::current().drawUnseen();
    }
    m_session->frameDrawn = m_options.drawsEveryFrame;
    cpu += threadCpuSeconds() - drawn;
    const double decoded = decodedInTick - decodedBefore + textures.decodedOnTheSpotSeconds() - decodedBeforeDrawing;
    frames.add(screenInFront(), (cpu - decoded) * 1e3, decoded * 1e3);
    // Those asked for since the last frame, as by a tap, hold up this one.
    if (Textures::LateDecodes late = textures.takeLateDecodes(); late.count > 0)
        frames.addWait(late.seconds * 1e3, late.count, std::move(late.paths));
}

void Driver::wait(double seconds, double frameSeconds) {
    for (auto frames = std::lround(std::ceil(seconds / frameSeconds)); frames > 0; --frames) step(frameSeconds);
}

void Driver::waitFor(std::string_view what, const std::function<bool()>& condition, double timeout,
                     double frameSeconds) {
    for (const double deadline = clock.steady() + timeout; !condition(); step(frameSeconds)) {
        if (clock.steady() > deadline)
            fail("waited {} s in vain for {}; open: {}", timeout, what, fmt::join(screens(), " "));
    }
}

void Driver::until(std::string_view path, double timeout) {
    waitFor(
        path, [&] { return isShown(path); }, timeout);
}

void Driver::untilGone(std::string_view path, double timeout) {
    waitFor(
        fmt::format("{} to go", path), [&] { return !isShown(path); }, timeout);
}

void Driver::settle(double timeout) {
    step();  // for the answers to what was sent or commanded
    waitFor(
        "the notices to pass",
        [] {
            return std::ranges::none_of(g_manager().screens(),
                                        [](const UIBase* screen) { return isPassingNotice(*screen); });
        },
        timeout);
}

// Input.

void Driver::waitForTouchGuard() {
    waitFor(
        "the touch guard to lift", [] { return !g_manager().isTouchGuarded(); }, 30, kHurriedFrame);
}

Vec2 Driver::aimAt(Node& target) {
    const Handle<Node> node = target;
    const std::string path = target.path();
    waitForTouchGuard();
    Rect before;
    for (const double deadline = clock.steady() + kLongestEntrance; node && clock.steady() < deadline; step()) {
        if (std::exchange(before, node->worldBounds()) == node->worldBounds()) break;
    }
    if (!node || !node->isShown()) fail("{} is hidden", path);
    const Vec2 point = node->worldBounds().center();
    if (!input().reaches(*node, point)) {
        const Handle<Node> cover = input().swallowerAt(point);
        fail("{} is {}", path, cover && !cover->isAncestorOf(*node) ? "covered by " + cover->path() : "out of view");
    }
    return point;
}

void Driver::tap(std::string_view path) {
    waitForTouchGuard();
    tap(*find(path));
}

void Driver::tap(Node& target) {
    tapAt(aimAt(target));
}

void Driver::tapAt(Vec2 point) {
    waitForTouchGuard();
    input().touchBegan(point);
    step();
    input().touchEnded(point);
    step();
}

void Driver::hold(std::string_view path, double seconds) {
    holdAt(aimAt(*find(path)), seconds);
}

void Driver::holdAt(Vec2 point, double seconds, bool untilCovered) {
    waitForTouchGuard();
    const Handle<Node> held = input().swallowerAt(point);
    input().touchBegan(point);
    for (auto frames = std::lround(std::ceil(seconds / kFrameInterval)); frames > 0; --frames) {
        step();
        // The guard that follows a touch or an opening covers everything for a moment, and is no dialog.
        if (!untilCovered || g_manager().isTouchGuarded()) continue;
        if (!held || !held->isRunning() || !input().swallowerAt(point).is(*held)) break;
    }
    input().touchEnded(point);
    step();
}

void Driver::drag(std::string_view path, Vec2 offset) {
    const Vec2 from = aimAt(*find(path));
    dragBetween(from, from + offset);
}

void Driver::dragBetween(Vec2 from, Vec2 to) {
    waitForTouchGuard();
    input().touchBegan(from);
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        step();
        input().touchMoved(from + (to - from) * (static_cast<float>(frame) / kDragFrames));
    }
    wait(kRestAfterDrag);
    input().touchEnded(to);
    step();
}

void Driver::type(std::string_view path, std::string_view text) {
    const Handle<EditBox> box = find(path).as<EditBox>();
    tap(*box);
    if (!box->isEditing()) fail("{} did not take the keyboard", path);
    input().pressKey(Key::End);
    for (size_t left = box->text().size(); left > 0; --left) input().pressKey(Key::Backspace);
    input().typeText(text);
    input().clearTextFocus();
    step();
}

void Driver::key(Key key) {
    input().releaseKey(key);
    step();
}

// Looking.

Handle<Node> Driver::find(std::string_view path) const {
    if (path.find('|') == std::string_view::npos) return findByPath(path);
    Handle<Node> first;
    for (const std::string_view alternative : msplit(path, "|")) {
        const Handle<Node> node = findByPath(alternative);
        if (node && node->isShown()) return node;
        if (!first) first = node;
    }
    return first;
}

bool Driver::isShown(std::string_view path) const {
    const Handle<Node> node = find(path);
    return node && node->isShown();
}

std::string Driver::text(std::string_view path) const {
    // A label that shows markup has handed its place to a rich twin.
    if (const std::string rich = fmt::format("{}_rich", path); isShown(rich)) return shownText(*find(rich));
    if (!find(path)->isShown()) fail("{} is hidden", path);
    return shownText(*find(path));
}

std::vector<std::string> Driver::screens() const {
    std::vector<std::string> names;
    for (const UIBase* screen : g_manager().screens()) names.emplace_back(screen->className());
    return names;
}

std::vector<std::string> Driver::toasts() const {
    // A panel over the toasts' layer may show its own list over itself.
    std::vector<std::string> texts;
    for (const UIBase* screen : g_manager().screens()) {
        if (const auto* list = dynamic_cast<const UITipsList*>(screen))
            std::ranges::copy(list->shownTexts(), std::back_inserter(texts));
    }
    return texts;
}

std::string SentRequest::describe() const {
    std::string line = name;
    for (const auto& [path, value] : fields) line += fmt::format(" {}={}", path, value);
    return line;
}

std::vector<std::string> Driver::sent() {
    std::vector<std::string> names;
    for (const SentRequest& request : std::exchange(m_session->sent, {})) names.push_back(request.name);
    return names;
}

const std::vector<SentRequest>& Driver::unreadRequests() const {
    return m_session->sent;
}

void Driver::takeRequests(size_t count) {
    auto& sent = m_session->sent;
    sent.erase(sent.begin(), sent.begin() + static_cast<std::ptrdiff_t>(std::min(count, sent.size())));
}

std::vector<std::string> Driver::sentWithFields() {
    std::vector<std::string> lines;
    for (const SentRequest& request : unreadRequests()) lines.push_back(request.describe());
    takeRequests(lines.size());
    return lines;
}

DrawList& Driver::drawnFrame() {
    if (!m_session->frameDrawn) m_session->client.draw(m_session->frame);
    m_session->frameDrawn = true;
    return m_session->frame;
}

const DrawList& Driver::drawList() {
    return drawnFrame();
}

Bitmap Driver::picture() {
    m_session->frameDrawn = false;
    return renderFrame();
}

DrawList& Driver::traceFrame() {
    m_session->frame.recordOrigins(true);
    m_session->frameDrawn = false;
    drawnFrame();
    m_session->frame.recordOrigins(false);
    return m_session->frame;
}

Bitmap Driver::renderFrame() {
    if (!m_session->graphics) m_session->graphics = std::make_unique<Graphics>(m_options.frame);
    const Viewport& viewport = Director::current().viewport();
    m_session->graphics->renderer.render(drawnFrame(), viewport);
    return m_session->graphics->renderer.capture(viewport);
}

Bitmap Driver::renderFrame(std::span<const Renderer::PixelBox> areas) {
    if (!m_session->graphics) m_session->graphics = std::make_unique<Graphics>(m_options.frame);
    const Viewport& viewport = Director::current().viewport();
    m_session->graphics->renderer.render(drawnFrame(), viewport, areas);
    return m_session->graphics->renderer.capture(viewport);
}

void Driver::shot(const std::filesystem::path& name) {
    const std::filesystem::path file = screenshotFolder / name;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    picture().savePng(file);
}

}  // namespace tarn
