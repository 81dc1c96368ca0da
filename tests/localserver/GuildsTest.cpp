// The local server's guilds: what it writes into a guild's log, which the client draws as markup.
#include "base/Strings.h"
#include "proto/faction.pb.h"
#include "tests/localserver/LocalServer.h"

namespace tarn::test {
namespace {

struct Guilds : LocalServerTest {};

TEST_F(Guilds, ANameInTheLogShowsAsSpeltWhateverMarkupItHolds) {
    const std::string name = "#C(#F00)红#I(T0)x";
    start();
    EXPECT_EQ(sendAccount<login::MSG_LOGIN_CREATE_ACCOUNT_REQ>("sesame"), 0);
    EXPECT_EQ(sendAccount<login::MSG_LOGIN_LOGIN_ACCOUNT_REQ>("sesame"), 0);
    enterServer();
    ASSERT_EQ(createRole(name), 0);
    enterScene();
    faction::MSG_FACTION_REQUEST_REQ join;
    join.set_factionid(101);  // takes anyone
    ASSERT_EQ(ask(join).returnCode(), 0);

    NetWorkManager::sendMsg(msg::MSGID_FACTION_LOG_REQ);
    const Inbound log = received().back();
    const auto& entries = log.as<faction::MSG_FACTION_LOG_RESP>()->log();
    ASSERT_FALSE(entries.empty());
    // Every "#" is escaped as the log's reader takes it, and nothing else is changed.
    const std::string& entry = entries.at(entries.size() - 1).log();
    EXPECT_EQ(replaceAll(entry, "#\u2060", "").find('#'), std::string::npos) << entry;
    const std::string spelt = replaceAll(entry, "#\u2060", "#");
    EXPECT_EQ(spelt, name + "加入了公会");
}

}  // namespace
}  // namespace tarn::test
