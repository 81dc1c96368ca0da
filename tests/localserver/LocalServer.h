// A client that speaks to the real local server over loopback, one request at a time, with what it pushed.
#pragma once

#include <gmock/gmock.h>

#include "net/HttpRequests.h"
#include "proto/login.pb.h"
#include "proto/player.pb.h"
#include "tests/support/NetworkClient.h"
#include "tools/drive/LocalServerProcess.h"

namespace tarn::test {

// Gathers everything the server sends into one inbox, which received() empties, so each helper
// sees just what came since the last drain. Until start() has run, the optional server is empty
// and no helper that reaches through it may be called.
struct LocalServerTest : testing::Test, NetworkClient {
    LocalServerTest() {
        fanOut.join(ReceiverRank::Screens, [this](const Inbound& message) { inbox.push_back(message); }).detach();
    }
    // A test that provokes a problem on purpose has to take it with takeProblems() itself, or it
    // fails here.
    void TearDown() override { EXPECT_THAT(server->takeProblems(), testing::IsEmpty()); }

    // A second call ends the running server and starts another on the same directory, so what the
    // first one saved is still there. The closing received() drops what the connection itself
    // brought.
    void start(std::string profile = {}) {
        server.emplace(LocalServerProcess::Options{.directory = folder / "server", .profile = std::move(profile)});
        static_cast<Settings&>(config) = Settings::load(server->settingsFile());
        NetWorkManager::connect(fmt::format("127.0.0.1:{}", server->gamePort()));
        received();
    }
    std::vector<Inbound> received() {
        server->settle();
        return std::exchange(inbox, {});
    }
    // Messages left in the inbox from before the command are listed too, so drain it first where
    // that matters.
    std::vector<MessageId> pushedBy(std::string_view command) {
        server->command(command);
        std::vector<MessageId> ids;
        for (const Inbound& message : received()) ids.push_back(message.id());
        return ids;
    }
    // Takes the last message as the reply and drops the pushes before it. If nothing came, at()
    // throws.
    Inbound ask(const auto& request) {
        NetWorkManager::sendMsg(request);
        const std::vector<Inbound> messages = received();
        return messages.at(messages.size() - 1);
    }
    template <class Request>
    int sendAccount(const std::string& password) {
        Request request;
        request.set_account("ann");
        request.set_passwd(password);
        return ask(request).returnCode();
    }
    int enterServer() {
        login::MSG_LOGIN_ENTER_GAME_REQ request;
        request.set_serverid(1);
        return ask(request).returnCode();
    }
    int createRole(const std::string& name) {
        player::MSG_PLAYER_CREATE_PLAYER_REQ request;
        request.set_name(name);
        request.set_configid(2);
        return ask(request).returnCode();
    }
    player::Player enterScene() {
        return ask(player::MSG_PLAYER_ENTER_SECEN_REQ()).as<player::MSG_PLAYER_ENTER_SECEN_RESP>()->player();
    }
    // Goes the whole way into the game and checks two refusals on the way: entering before a role
    // exists, and a name already taken.
    player::Player play(std::string profile = {}) {
        start(std::move(profile));
        EXPECT_EQ(sendAccount<login::MSG_LOGIN_CREATE_ACCOUNT_REQ>("sesame"), 0);
        EXPECT_EQ(sendAccount<login::MSG_LOGIN_LOGIN_ACCOUNT_REQ>("sesame"), 0);
        EXPECT_EQ(enterServer(), msg::ERR_PLAYER_NO_EXIST);
        EXPECT_EQ(createRole("镜湖钓客"), msg::ERR_PLAYER_NAME_EXIST);
        EXPECT_EQ(createRole("Ann"), 0);
        return enterScene();
    }
    // Gives "failed" when the request yields no text. The callback writes to a local, so the
    // server is settled before that local is returned.
    std::string get(const std::string& path, ReplyText form = ReplyText::Plain) {
        std::string result;
        const auto request = g_requstReponse(
            config.CONNECT_HTTP_IP_ADDRESS + path, [&](const auto& text) { result = text.value_or("failed"); }, form);
        server->settle();
        return result;
    }

    std::optional<LocalServerProcess> server;
    std::vector<Inbound> inbox;
};

}  // namespace tarn::test
