/*
 * Checks fetching text over plain HTTP and through the tunnel, and reporting client errors,
 * against a scripted peer. The fixture points the configuration at that peer, and ask() appends
 * each outcome to texts, with "failed" where no text came. A test asks, plays the peer's side,
 * drives the client with finish() or wait(), and compares texts at the end, which checks outcomes,
 * number and order together.
 */
#include <gmock/gmock.h>

#include "net/ClientException.h"
#include "net/ReviewTunnel.h"
#include "platform/Cipher.h"
#include "platform/NativeShell.h"
#include "tests/support/Errors.h"
#include "tests/support/NetworkClient.h"
#include "tests/support/ScriptedPeer.h"

namespace tarn::test {
namespace {

using testing::ElementsAre;

std::string relayed(const std::string& body) {
    qtx::MSG_HTTP_RESPONE response;
    response.set_body(body);
    return encodePacket(response);
}

struct HttpTest : testing::Test, NetworkClient {
    HttpTest() {
        config.error_report_address = "http://" + peer.address();
        config.CONNECT_IP_ADDRESS_D = "http://127.0.0.1";
        config.CONNECT_PPORTR_ADDRESS_D = std::to_string(peer.port());
    }

    void ask(ReplyText reply = ReplyText::Plain) {
        g_requstReponse(
            url, [this](const auto& text) { texts.push_back(text.value_or("failed")); }, reply)
            .detach();
    }
    void finish() {
        pollUntil([&] { return !io.busy(); });
    }
    // Plays the peer up to the point where it owes a reply: the client authenticates first and
    // sends its request after the verdict.
    void openTunnel() {
        peer.accept();
        EXPECT_EQ(peer.expect<qtx::MSG_AUTHENTICATE_REQ>().authkey(), config.TUNNEL_AUTH_KEY);
        peer.send(ScriptedPeer::verdict());
        EXPECT_EQ(peer.expect<qtx::MSG_HTTP_REQUEST>().url(), url);
    }

    // Declared before url, whose initializer reads its address.
    ScriptedPeer peer;
    const std::string url = "http://" + peer.address() + "/path?a=1";
    std::vector<std::string> texts;
};

TEST_F(HttpTest, OnlyASuccessfulReadableReplyGivesAText) {
    // 206 passes and 207 fails although both are 2xx; the last row has a good status but a body
    // that cannot be deciphered.
    const std::tuple<int, std::string, ReplyText> replies[] = {
        {206, "plain", ReplyText::Plain},
        {200, EncryptStr("secret", config.AESKEY), ReplyText::Enciphered},
        {207, "body", ReplyText::Plain},
        {200, "not enciphered", ReplyText::Enciphered},
    };
    for (const auto& [status, body, form] : replies) {
        ask(form);
        peer.accept();
        peer.receiveBytes();
        peer.send(fmt::format("HTTP/1.1 {} X\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}", status, body.size(),
                              body));
        finish();
    }
    EXPECT_THAT(texts, ElementsAre("plain", "secret", "failed", "failed"));
}

TEST_F(HttpTest, OnlyAPhoneWithARoleReportsErrors) {
    const ErrorReport error{"a b", "c&d"};
    const ReportingPlayer player{.roleId = 7, .roleName = "Ann", .serverTime = 99};
    const NativeShell desktop;
    reportClientException(error, player);
    const NativeShell phone(Platform::Android);
    reportClientException(error, {});
    EXPECT_FALSE(io.busy());

    reportClientException(error, player);
    peer.accept();
    // %5C is a backslash, so the space in "a b" arrives as the two characters \t and the parts are
    // joined by \n; & becomes %26 and cannot start another parameter.
    EXPECT_THAT(peer.receiveBytes(),
                testing::StartsWith("GET /master/GM/api/clienterror?roleid=7&rolename=Ann&channel=00000&time=99"
                                    "&errinfo=a%5Ctb%5Cnc%26d&serverid=00000&baoname=&domain= "));
}

TEST_F(HttpTest, TheTunnelStartsEachRequestCleanAndCanBeChained) {
    const CapturedLog log;
    resources.setReviewMode(true);
    ask();
    openTunnel();
    // Eight bytes are an unfinished packet. They must not leak into the next request's reply, and
    // the abandoned request must add nothing to texts.
    peer.send(relayed("abandoned").substr(0, 8));
    io.poll();

    g_requstReponse(url, [&](const auto& text) {
        texts.push_back(text.value());
        ask(ReplyText::Enciphered);
    }).detach();
    openTunnel();
    // The keep-alive and the empty body are passed over, "first" completes the request and
    // "surplus" is dropped. The callback has asked again by then, hence another openTunnel().
    peer.send(encodePacket(qtx::MSGID_KEEPALIVE) + relayed("") + relayed("first") + relayed("surplus"));
    openTunnel();
    peer.send(relayed(EncryptStr("second", config.AESKEY)));
    finish();
    EXPECT_THAT(texts, ElementsAre("first", "second"));
    EXPECT_THAT(log.text, testing::Not(testing::HasSubstr(config.TUNNEL_AUTH_KEY)));
}

TEST_F(HttpTest, ATunnelRequestFailsWhenRefusedCutOffOrUnanswered) {
    resources.setReviewMode(true);
    ask();
    // openTunnel() does not fit here, because it expects a request after the verdict.
    peer.accept();
    peer.receive();
    peer.send(ScriptedPeer::verdict(qtx::ERR_AUTHKEY_INVALID));
    finish();

    ask();
    openTunnel();
    peer.hangUp();
    finish();

    ask();
    openTunnel();
    peer.send("\x7f\x01\x01\x01\x4e\x20");  // an impossible length
    finish();

    ask();
    openTunnel();
    wait(ReviewTunnel::kTimeout);
    EXPECT_THAT(texts, ElementsAre("failed", "failed", "failed", "failed"));
}

}  // namespace
}  // namespace tarn::test
