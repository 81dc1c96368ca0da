/*
 * Fetches a URL through a gateway that speaks game packets. get() stores the request and opens the
 * socket; once connected the tunnel authenticates, an accepting verdict releases the URL, and the
 * first response with readable, non-empty text completes the request. Success, refusal, time-out
 * and a lost connection all end in finish(), which frees the tunnel, disconnects and hands the
 * handler the text or nothing. m_request is the state they share: it is null while the tunnel is
 * idle.
 */
#include "net/ReviewTunnel.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "platform/io/IoLoop.h"
#include "proto/qtx.pb.h"
#include "runtime/Config.h"

namespace tarn {
namespace {

std::string withoutScheme(const std::string& address) {
    constexpr std::string_view kSeparator = "://";
    const size_t separator = address.find(kSeparator);
    return separator == std::string::npos ? address : address.substr(separator + kSeparator.size());
}

}  // namespace

// The loop polls it as a source and the caller's Subscription ends it as a link, so a cancelled
// request is noticed at the next poll, which then closes the connection.
class ReviewTunnel::Request final : public IoSource, public Subscription::Link {
public:
    Request(ReviewTunnel& tunnel, std::string url, TextReplyHandler onReply, ReplyText reply)
        : url(std::move(url)), onReply(std::move(onReply)), reply(reply), m_tunnel(tunnel) {}

    void poll() override {
        // busy() comes first because a request that get() has replaced may still be polled, and
        // its old deadline must not finish the new one.
        if (busy() && (!active || Clock::current().steady() >= m_deadline)) m_tunnel.finish(std::nullopt);
    }
    bool busy() const override { return m_tunnel.m_request.get() == this; }

    const std::string url;
    const TextReplyHandler onReply;
    const ReplyText reply;

private:
    ReviewTunnel& m_tunnel;
    // One deadline, counted from get(), covers connecting, authentication and the reply together.
    double m_deadline = Clock::current().steady() + kTimeout;
};

// The listeners are connected once and serve each later request. They may be detached because the
// socket and its signals are members of the tunnel.
ReviewTunnel::ReviewTunnel() {
    const auto authenticate = [this] {
        qtx::MSG_AUTHENTICATE_REQ request;
        request.set_authkey(Config::current().TUNNEL_AUTH_KEY);
        m_socket.send(encodePacket(request));
    };
    m_socket.connected.connect(authenticate).detach();
    m_socket.connectFailure.connect([this](ConnectFailure) { finish(std::nullopt); }).detach();
    m_socket.hostUnresolved
        .connect([this] {
            // Emitted before finish(), so listeners learn the cause before the request's handler
            // gets its empty result.
            hostUnresolved.emit();
            finish(std::nullopt);
        })
        .detach();
    m_socket.data.connect([this](std::string_view bytes) { onData(bytes); }).detach();
    m_socket.closed.connect([this] { finish(std::nullopt); }).detach();
}

Subscription ReviewTunnel::get(std::string url, TextReplyHandler onReply, ReplyText reply) {
    const Config& config = Config::current();
    const auto port = parseInteger(config.CONNECT_PPORTR_ADDRESS_D);
    // Checked before the request in flight is touched. 65535 passes, 0 and 65536 do not.
    if (!port || *port <= 0 || *port > UINT16_MAX) fail("CONNECT_PPORTR_ADDRESS_D is not a port");

    m_request = std::make_shared<Request>(*this, std::move(url), std::move(onReply), reply);
    IoLoop::current().watch(m_request);
    // Half a packet or the broken flag from the previous connection would spoil the new stream.
    m_reader.clear();
    m_socket.connect(withoutScheme(config.CONNECT_IP_ADDRESS_D), static_cast<uint16_t>(*port));
    return Subscription(m_request);
}

void ReviewTunnel::onData(std::string_view bytes) {
    m_reader.append(bytes);
    // onMessage() may finish the request, which clears the reader and invalidates the packet's
    // payload. The packet is not used after that, and the next call of next() finds nothing and
    // ends the loop.
    while (const auto packet = m_reader.next()) {
        logInfo("the tunnel received packet {}", packet->id);
        if (const auto message = m_responses.parseMsg(*packet)) onMessage(*message);
    }
    if (m_reader.broken()) finish(std::nullopt);
}

void ReviewTunnel::onMessage(const Inbound& message) {
    if (const auto* verdict = message.as<qtx::MSG_AUTHENTICATE_RESP>()) {
        if (verdict->result() != qtx::ERR_OK) return finish(std::nullopt);
        qtx::MSG_HTTP_REQUEST request;
        request.set_url(m_request->url);
        m_socket.send(encodePacket(request));
    } else if (const auto* response = message.as<qtx::MSG_HTTP_RESPONE>()) {
        const auto text = readReplyText(response->body(), m_request->reply);
        // A response without usable text does not end the request, which goes on waiting until its
        // deadline.
        if (text && !text->empty()) finish(text);
    }
}

// The tunnel is free again before the handler runs, which may start the next request.
void ReviewTunnel::finish(const std::optional<std::string>& text) {
    // m_request must be cleared before disconnect(), which emits `closed`: that listener calls
    // finish() again, finds null and returns, so the handler runs only once.
    const auto request = std::exchange(m_request, nullptr);
    if (!request) return;
    m_reader.clear();
    m_socket.disconnect();
    if (!text) logInfo("a request through the tunnel got no reply");
    // A cancelled request gets here too, to close the connection, but its handler stays silent.
    if (request->active && request->onReply) guarded(request->onReply, text);
}

}  // namespace tarn
