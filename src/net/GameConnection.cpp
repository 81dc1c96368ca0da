#include "net/GameConnection.h"

#include <algorithm>

#include "base/Clock.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "net/FanOut.h"
#include "proto/qtx.pb.h"
#include "runtime/Config.h"

namespace tarn {
namespace {

double now() {
    return Clock::current().steady();
}

void logPacket(std::string_view direction, MessageId id) {
    if (infoLogEnabled()) logInfo("[{}]:{}\ttime:{}", direction, id, Clock::current().nowSeconds());
}

}  // namespace

GameConnection::GameConnection() {
    m_socket.connected.connect([this] { sendAuth(); }).detach();
    m_socket.data.connect([this](std::string_view bytes) { onData(bytes); }).detach();
    m_socket.closed.connect([this] { onClosed(); }).detach();
    m_socket.connectFailure.connect([this](ConnectFailure) { onConnectFailed(); }).detach();
    m_socket.hostUnresolved
        .connect([this] {
            events.hostUnresolved.emit();
            onConnectFailed();
        })
        .detach();
    m_requesterTurn = FanOut::current().join(ReceiverRank::Requester, [this](const Inbound& reply) {
        const auto requester = std::exchange(m_requester, nullptr);
        if (requester && requester->active && requester->onReply) requester->onReply(reply);
    });
}

void GameConnection::connect(std::string_view ipStr) {
    const size_t colon = ipStr.find(':');
    const auto port = colon == std::string_view::npos ? std::nullopt : parseInteger(ipStr.substr(colon + 1));
    const bool portIsUsable = port && *port > 0 && *port <= UINT16_MAX;

    if (m_phase != Phase::Reconnecting) {
        m_phase = Phase::Opening;
        m_deadline = now() + kOpeningTimeout;
    }
    forgetStream();
    m_lastAttemptTime = now();
    m_socket.connect(std::string(ipStr.substr(0, colon)), portIsUsable ? static_cast<uint16_t>(*port) : kDefaultPort);
}

void GameConnection::send(MessageId id, const ProtoMessage* request,
                          std::shared_ptr<PendingRequests::Callbacks> callbacks) {
    if (!isConnected()) return m_pending.lose(std::move(callbacks));
    m_socket.send(encodePacket(id, request ? serializePayload(*request) : std::string()));
    logPacket("SendMsg", id);
    if (!isRequestId(id)) return;
    m_pending.add(id, std::move(callbacks));
    events.sent.emit(id, request);
}

void GameConnection::retry() {
    if (m_phase == Phase::Online) return;
    if (m_phase == Phase::Reconnecting) m_deadline = now() + kReconnectPatience;
    events.spinner.emit(true);
    connect(Config::current().CONNECT_IP_ADDRESS);
}

void GameConnection::resetGame() {
    m_phase = Phase::Idle;
    m_deadline.reset();
    m_socket.disconnect();
    events.restartWanted.emit();
}

void GameConnection::finishReconnecting() {
    if (m_phase != Phase::Reconnecting) return;
    m_phase = Phase::Online;
    m_deadline.reset();
    events.spinner.emit(false);
}

void GameConnection::poll() {
    const double time = now();
    if (m_nextKeepAlive && time >= *m_nextKeepAlive) {
        // Ticks keep their beat however the frames fall; those missed while the app was suspended are skipped.
        const double tickTime = time - *m_nextKeepAlive < kKeepAliveInterval ? *m_nextKeepAlive : time;
        m_nextKeepAlive = tickTime + kKeepAliveInterval;
        sendKeepAlive();
        watchSilence(tickTime);
    }
    if (m_deadline && time >= *m_deadline) {
        if (m_phase == Phase::Opening) {
            giveUp(ConnectionFailure::Unreachable);
        } else {
            announce(ConnectionFailure::CannotReconnect);
        }
    }
    m_pending.poll();
}

// Only a whole packet counts as life: a stream stuck in a payload that never completes swallows the replies to the
// keep-alives, and must fall silent all the same.
void GameConnection::onData(std::string_view bytes) {
    m_reader.append(bytes);
    int count = 0;
    // A receiver that ends the connection also empties the reader, and so ends this loop.
    for (; const auto packet = m_reader.next(); ++count) {
        m_lastReceiveTime = now();
        dispatch(*packet);
    }
    if (count > 1 && infoLogEnabled()) logInfo("{} packets in one read\ttime:{}", count, Clock::current().nowSeconds());
    if (m_reader.broken()) dropUnreadableStream();
}

// A stream that cannot be read on is dropped by the client itself, so there is no need to wait for the silence limit.
// While the role is re-entering, the attempts keep their pace, so that a server that breaks every stream is not
// stormed.
void GameConnection::dropUnreadableStream() {
    if (m_phase == Phase::Online) return startReconnecting();
    m_socket.disconnect();
}

void GameConnection::dispatch(const Packet& packet) {
    if (packet.id == qtx::MSGID_KEEPALIVE) return;
    auto requester = m_pending.take(packet.id);
    const std::optional<Inbound> message = m_responses.parseMsg(packet);
    if (!message) return m_pending.lose(std::move(requester));

    logPacket("RecvMsg", message->id());
    if (message->returnCode() > 0) events.errorCode.emit(*message);
    if (const auto* verdict = message->as<qtx::MSG_AUTHENTICATE_RESP>()) {
        onAuthenticated(verdict->result() == qtx::ERR_OK);
    }
    m_requester = std::move(requester);
    g_sendOnMessage(*message);
}

void GameConnection::sendAuth() {
    qtx::MSG_AUTHENTICATE_REQ request;
    request.set_authkey(Config::current().GATEWAY_AUTH_KEY);
    send(request.kMessageId, &request, nullptr);
}

void GameConnection::onAuthenticated(bool accepted) {
    if (m_phase == Phase::Reconnecting) {
        if (!accepted) return announce(ConnectionFailure::Refused);
        m_deadline = m_deadline.value_or(now() + kReconnectPatience);
        events.reentryWanted.emit();
    } else if (m_phase == Phase::Opening) {
        if (!accepted) return giveUp(ConnectionFailure::Refused);
        m_phase = Phase::Online;
        m_deadline.reset();
        if (!m_nextKeepAlive) {
            m_nextKeepAlive = now() + kKeepAliveInterval;
            sendKeepAlive();
        }
        events.loginWanted.emit();
        events.spinner.emit(false);
    }
}

// A host that cannot be resolved is not tried again by the socket either: the first connection is given up alike.
void GameConnection::onConnectFailed() {
    logInfo("could not connect to the game server");
    if (m_phase == Phase::Opening) giveUp(ConnectionFailure::Unreachable);
}

// An established connection that ends is left to the silence limit, so that a restarting server is not stormed.
void GameConnection::onClosed() {
    logInfo("the game connection is closed");
    forgetStream();
    if (m_phase == Phase::Opening) giveUp(ConnectionFailure::Unreachable);
}

void GameConnection::sendKeepAlive() {
    if (isConnected()) m_socket.send(encodePacket(qtx::MSGID_KEEPALIVE));
}

// A gateway that refuses the role but answers the keep-alives keeps the silence short; the time since the last attempt
// keeps the pace of the attempts then.
void GameConnection::watchSilence(double tickTime) {
    const auto secondsSince = [&](double time) { return static_cast<int64_t>(tickTime) - static_cast<int64_t>(time); };
    const int64_t silence = secondsSince(m_lastReceiveTime);
    if (m_phase == Phase::Online && silence > kSilenceLimit) {
        logInfo("the game server has been silent for {} s", silence);
        startReconnecting();
    } else if (m_phase == Phase::Reconnecting) {
        if (m_deadline) events.spinner.emit(true);
        const int64_t waited = std::max(silence, secondsSince(m_lastAttemptTime));
        if (waited > 0 && waited % kReconnectModulus == 0) reConnect();
    }
}

void GameConnection::startReconnecting() {
    m_phase = Phase::Reconnecting;
    m_deadline = now() + kReconnectPatience;
    events.spinner.emit(true);
    reConnect();
}

void GameConnection::reConnect() {
    if (events.isLoginScreenOpen()) return giveUp(ConnectionFailure::LostAtLogin);
    logInfo("reconnecting to the game server");
    connect(Config::current().CONNECT_IP_ADDRESS);
}

void GameConnection::giveUp(ConnectionFailure failure) {
    m_phase = Phase::Idle;
    m_socket.disconnect();
    announce(failure);
}

void GameConnection::announce(ConnectionFailure failure) {
    m_deadline.reset();
    events.spinner.emit(false);
    events.failed.emit(failure);
}

void GameConnection::forgetStream() {
    m_reader.clear();
    m_pending.loseAll();
}

}  // namespace tarn
