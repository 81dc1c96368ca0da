/*
 * Answers GETs on the loopback host from a small pool of threads, and direct callers through
 * serveHttp(). The listener's handler takes the world lock before it calls serveHttp(), which
 * takes no lock itself, so a direct caller has to see to that. An address is tried against the
 * scripted replies first, then against the registered routes, and ends as a 404.
 */
#include "localserver/wire/HttpServer.h"

#include <cerrno>
#include <cstring>
#include <thread>

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "localserver/core/World.h"
#include "localserver/wire/Loopback.h"

namespace tarn::server {
namespace {

constexpr size_t kThreads = 2;
constexpr size_t kLoggedRequests = 200;

// "/a?x=1" gives the path "/a" and x = 1; without a question mark the whole target is the path and
// the query stays empty.
HttpCall parseCall(const std::string& target) {
    const size_t mark = target.find('?');
    httplib::Params query;
    if (mark != std::string::npos) httplib::detail::parse_query_text(target.substr(mark + 1), query);
    return {target.substr(0, mark), {query.begin(), query.end()}};
}

}  // namespace

PortHold::PortHold(uint16_t port) : m_socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    if (m_socket < 0) fail("cannot hold the HTTP port {}: {}", port, std::strerror(errno));
    const int yes = 1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    ::inet_pton(AF_INET, kLoopbackHost, &address.sin_addr);
    // The option has to be set before bind(), since a port is shared only among sockets that have
    // it.
    if (::setsockopt(m_socket, SOL_SOCKET, SO_REUSEPORT, &yes, sizeof yes) != 0 ||
        ::bind(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        // Kept because close() may overwrite errno. The destructor does not run for a constructor
        // that throws, so the socket is closed here.
        const int error = errno;
        ::close(m_socket);
        fail("cannot hold the HTTP port {}: {}", port, std::strerror(error));
    }
}

PortHold::~PortHold() {
    ::close(m_socket);
}

struct HttpServer::Listener {
    httplib::Server server;
    std::thread thread;
};

HttpServer::HttpServer(std::mutex& worldLock, uint16_t port) : m_listener(std::make_unique<Listener>()) {
    httplib::Server& server = m_listener->server;
    server.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    // A connection occupies a pool thread while it is open, so one kept alive would block half the
    // pool.
    server.set_keep_alive_max_count(1);
    server.set_tcp_nodelay(true);
    server.Get(".*", [&worldLock](const httplib::Request& request, httplib::Response& response) {
        const std::scoped_lock lock(worldLock);
        const HttpReply reply = serveHttp(request.target);
        response.status = reply.status;
        response.set_content(reply.body, "application/octet-stream");
    });
    // Both ways of binding end in one number, where 0 or less means failure.
    const int bound =
        port == 0 ? server.bind_to_any_port(kLoopbackHost) : (server.bind_to_port(kLoopbackHost, port) ? port : -1);
    if (bound <= 0) fail("cannot open the HTTP port");
    m_port = static_cast<uint16_t>(bound);
    m_listener->thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();  // before that, stop() would be ignored
}

HttpServer::~HttpServer() {
    // stop() makes the thread's listen call return, without which join() would wait forever.
    // Requests under way are finished first, so the caller must not hold the world lock here.
    m_listener->server.stop();
    m_listener->thread.join();
}

HttpReply serveHttp(std::string address) {
    if (!address.starts_with('/')) address.erase(0, address.find('/', address.find("://") + 3));
    const HttpCall call = parseCall(address);
    World& world = World::current();
    // Keeps the first requests, not the latest; once full, later ones are answered but not logged.
    if (world.httpLog.size() < kLoggedRequests) world.httpLog.push_back(address);

    const auto named = [&](const std::string& part) { return call.path.find(part) != std::string::npos; };
    if (const auto scripted = std::ranges::find_if(world.scriptedHttp, named, &ScriptedHttp::pathPart);
        scripted != world.scriptedHttp.end()) {
        // Copied before the erase destroys it. A scripted reply serves one request only.
        const HttpReply reply = scripted->reply;
        world.scriptedHttp.erase(scripted);
        return reply;
    }
    for (const auto& [pathPart, route] : Registry::all().routes) {
        if (!named(pathPart)) continue;
        // The 500 stands when the route throws anything but a Refusal.
        HttpReply reply{.status = 500};
        try {
            world.transact([&, &route = route] { reply = route(call); });
        } catch (const Refusal& refusal) {
            reply = {fmt::format("refused with code {}", refusal.code), 400};
        } catch (...) {
            reportCurrentException();
        }
        return reply;
    }
    reportError(fmt::format("no HTTP route for {}", call.path));
    return {.status = 404};
}

}  // namespace tarn::server
