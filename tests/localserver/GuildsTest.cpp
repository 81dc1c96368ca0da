// The local server's guilds: what it writes into a guild's log, which the client draws as markup, and its red
// envelopes, whose shares add up to their totals and are grabbed once.
#include "base/Strings.h"
#include "data/tables/GuildTables.h"
#include "net/NetWorkManager.h"
#include "proto/faction.pb.h"
#include "proto/factionwar.pb.h"
#include "proto/recharge.pb.h"
#include "proto/shop.pb.h"
#include "tests/localserver/LocalServer.h"
#include "tests/support/TestTables.h"

namespace tarn::test {
namespace {

struct Guilds : LocalServerTest {
    TestTables tables;
};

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

TEST_F(Guilds, EnvelopesSplitHonestlyAPurchasePlacesOneAndEachIsGrabbedOnceWhileSharesLast) {
    play();
    faction::MSG_FACTION_REQUEST_REQ join;
    join.set_factionid(101);
    ASSERT_EQ(ask(join).returnCode(), 0);
    const auto listed = [&] {
        NetWorkManager::sendMsg(msg::MSGID_FACTION_REDENVELOPE_LIST_REQ);
        return *received().back().as<faction::MSG_FACTION_REDENVELOPE_LIST_RESP>();
    };
    const faction::MSG_FACTION_REDENVELOPE_LIST_RESP list = listed();
    ASSERT_EQ(list.envelope_size(), 2);
    // The cast's envelope that is all taken: its random part adds up to the row's total, each share at least its least.
    const faction::RedEnvelope& taken = list.envelope(0);
    const auto row = g_tab<TAB_GuildRedEnvelope>(taken.configid());
    ASSERT_EQ(taken.member_size(), row->Issued);
    int64_t total = 0;
    for (const faction::RedEnvelopeMember& grab : taken.member()) {
        EXPECT_GE(grab.num(), row->Min);
        total += grab.num();
    }
    EXPECT_EQ(total, row->ItemCount);

    faction::MSG_FACTION_REDENVELOPE_ROB_REQ grab;
    grab.set_redenvelopeid(taken.id());
    EXPECT_EQ(ask(grab).returnCode(), msg::ERR_REDENVELOPE_ROBED_OVERD);

    // The open one: the share comes with a push of the envelope before the reply, and a second grab is refused.
    grab.set_redenvelopeid(list.envelope(1).id());
    NetWorkManager::sendMsg(grab);
    const std::vector<Inbound> messages = received();
    ASSERT_GE(messages.size(), 2u);
    const faction::MSG_FACTION_REDENVELOPE_RESP* pushed = nullptr;
    for (const Inbound& message : messages)
        pushed = pushed ? pushed : message.as<faction::MSG_FACTION_REDENVELOPE_RESP>();
    ASSERT_NE(pushed, nullptr);
    EXPECT_EQ(pushed->envelope().member_size(), list.envelope(1).member_size() + 1);
    const auto* share = messages.back().as<faction::MSG_FACTION_REDENVELOPE_ROB_RESP>();
    ASSERT_NE(share, nullptr);
    const auto awarded = [&](uint32_t item) {
        int64_t count = 0;
        for (const item::Award& award : share->award()) count += award.configid() == item ? award.count() : 0;
        return count;
    };
    const auto open = g_tab<TAB_GuildRedEnvelope>(list.envelope(1).configid());
    EXPECT_EQ(awarded(open->ItemId), pushed->envelope().member().rbegin()->num()) << share->DebugString();
    EXPECT_EQ(awarded(open->ItemFixedId), open->ItemFixedCount / open->Issued) << share->DebugString();
    EXPECT_EQ(ask(grab).returnCode(), msg::ERR_INVAILD_REQUEST);

    // A pack bought gives its goods and puts an envelope of its kind in the guild.
    const std::vector<MessageId> pushes = pushedBy("paid 5203");
    EXPECT_THAT(pushes, testing::Contains(MessageId{msg::MSGID_FACTION_REDENVELOPE_RESP}));
    EXPECT_THAT(pushes, testing::Contains(MessageId{msg::MSGID_RECHARGE_BUY_RESP}));
    const faction::MSG_FACTION_REDENVELOPE_LIST_RESP after = listed();
    ASSERT_EQ(after.envelope_size(), 3);
    EXPECT_EQ(after.envelope(2).configid(), 3u);
    EXPECT_EQ(after.envelope(2).member_size(), 0);
}

TEST_F(Guilds, TheBossBonusAGuildShopPurchaseAndAnEnvelopeCountAsGuildTasks) {
    play("veteran");
    faction::MSG_FACTION_CREATE_REQ found;
    found.set_name("白桦林");
    ASSERT_EQ(ask(found).returnCode(), 0);
    const auto progress = [&] {
        std::map<uint32_t, uint32_t> done;
        NetWorkManager::sendMsg(msg::MSGID_FACTION_GETTASK_REQ);
        for (const Inbound& message : received()) {
            if (const auto* tasks = message.as<faction::MSG_FACTION_GETTASK_RESP>())
                for (const faction::FactionTask& task : tasks->tasklist()) done[task.id()] = task.progress();
        }
        return done;
    };
    EXPECT_EQ(progress()[1], 0u);

    NetWorkManager::sendMsg(msg::MSGID_FACTION_LEVEL_BUY_REQ);
    EXPECT_EQ(received().back().returnCode(), 0) << "the boss bonus";
    server->command("grant 8007 100000");
    NetWorkManager::sendMsg(msg::MSGID_SHOP_INIT_REQ);
    received();
    shop::MSG_SHOP_BUY_GOODS_REQ buy;
    buy.set_configid(3);
    buy.set_position(1);
    buy.set_count(1);
    ASSERT_EQ(ask(buy).returnCode(), 0);
    server->command("paid 5201");
    received();
    const std::map<uint32_t, uint32_t> done = progress();
    EXPECT_EQ(done.at(1), 1u);  // the boss bonus bought
    EXPECT_EQ(done.at(4), 1u);  // of the two purchases the task asks
    EXPECT_EQ(done.at(8), 1u);  // an envelope sent
    EXPECT_EQ(done.at(3), 0u);
}

TEST_F(Guilds, TheControlCommandsSeatTheRoleInACastGuildAndFightItsWarOnBothSides) {
    const player::Player self = play("veteran");
    const auto askFor = [&](msg::MSGID request) {
        NetWorkManager::sendMsg(request);
        return received().back();
    };
    server->command("guild-join 101");
    EXPECT_EQ(server->command("get factionid"), "101");
    EXPECT_THROW(server->command("guild-join 102"), std::exception) << "in a guild already";
    EXPECT_THROW(server->command("guild-rank 4"), std::exception);
    const auto guild = [&] {
        return askFor(msg::MSGID_FACTION_INFO_REQ).as<faction::MSG_FACTION_INFO_RESP>()->faction();
    };
    const uint32_t absentChairman = guild().chairmanid();

    // The chair handed over: the role holds it and the old chairman stays on as a plain member.
    server->command("guild-rank 3");
    std::map<uint32_t, uint32_t> ranks;
    for (const Inbound& message : received()) {
        if (const auto* changed = message.as<faction::MSG_FACTION_UPDATE_MEMBER_RESP>())
            ranks[changed->member().playerid()] = changed->member().authority();
    }
    EXPECT_EQ(ranks, (std::map<uint32_t, uint32_t>{{self.id(), 3}, {absentChairman, 1}}));
    EXPECT_EQ(guild().chairmanid(), self.id());

    // The cast without a guild ask to join, once each, and the chairman hears of every request.
    EXPECT_EQ(server->command("guild-requests"), "3");
    const std::vector<Inbound> asked = received();
    EXPECT_EQ(std::ranges::count(asked, msg::MSGID_FACTION_CREATE_REQUEST_RESP, &Inbound::id), 3);
    EXPECT_EQ(server->command("guild-requests"), "0");

    // Both sides attack: every attack is in the war's log and pushed as its fort's update, on whichever side it stands.
    const auto war = [&] { return *askFor(msg::MSGID_FACTIONWAR_OPEN_REQ).as<factionwar::MSG_FACTIONWAR_OPEN_RESP>(); };
    const factionwar::MSG_FACTIONWAR_OPEN_RESP before = war();
    ASSERT_EQ(before.status(), 1u);
    const auto logNow = [&] {
        return askFor(msg::MSGID_FACTIONWAR_RECORD_REQ).as<factionwar::MSG_FACTIONWAR_RECORD_RESP>()->recordlist();
    };
    // The day's earlier wins, the cast's, are in the log already with the stars that each side holds.
    const auto earlier = logNow();
    uint32_t earlierOurs = 0;
    uint32_t earlierTheirs = 0;
    for (const factionwar::FactionwarLog& entry : earlier)
        (entry.rival() == 101 ? earlierOurs : earlierTheirs) += entry.star();
    EXPECT_EQ(earlierOurs, before.mstar());
    EXPECT_EQ(earlierTheirs, before.tstar());
    const int fought = std::stoi(server->command("guildwar-fought 2"));
    EXPECT_EQ(fought, 4);
    std::set<uint32_t> updated;
    for (const Inbound& message : received()) {
        if (const auto* update = message.as<factionwar::MSG_FACTIONWAR_UPDATE_RESP>())
            updated.insert(update->info().id());
    }
    const factionwar::MSG_FACTIONWAR_OPEN_RESP after = war();
    // Newest first: the day's fights come before the earlier wins.
    const auto whole = logNow();
    ASSERT_EQ(whole.size(), earlier.size() + fought);
    const std::vector<factionwar::FactionwarLog> log(whole.begin(), whole.begin() + fought);
    const auto fortIds = [](const auto& forts) {
        std::set<uint32_t> ids;
        for (const factionwar::StrongholdInfo& fort : forts) ids.insert(fort.id());
        return ids;
    };
    uint32_t takenByUs = 0;
    uint32_t takenFromUs = 0;
    for (const factionwar::FactionwarLog& entry : log) {
        const bool ours = entry.rival() == 101;
        EXPECT_TRUE(ours || entry.rival() == after.tfactionid());
        EXPECT_TRUE((ours ? fortIds(after.targer()) : fortIds(after.mine())).contains(entry.defid())) << entry.name();
        EXPECT_TRUE(updated.contains(entry.defid()));
        (ours ? takenByUs : takenFromUs) += entry.star();
        NetWorkManager::sendMsg([&] {
            factionwar::MSG_FACTIONWAR_LOG_REQ record;
            record.set_id(entry.defid());
            return record;
        }());
        const auto defended = received().back().as<factionwar::MSG_FACTIONWAR_LOG_RESP>()->loglist();
        EXPECT_TRUE(std::ranges::any_of(defended, [&](const auto& each) { return each.id() == entry.ackid(); }));
    }
    EXPECT_EQ(std::ranges::count(log, 101u, &factionwar::FactionwarLog::rival), 2);
    EXPECT_EQ(after.mstar(), before.mstar() + takenByUs);
    EXPECT_EQ(after.tstar(), before.tstar() + takenFromUs);
    EXPECT_EQ(after.fightcount(), 0u) << "the cast's battles are not the role's";
}

}  // namespace
}  // namespace tarn::test
