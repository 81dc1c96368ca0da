// What the arena's tests hear: a peer that answers nothing, and the requests sent to it.
#pragma once

#include <fmt/ranges.h>

#include "data/Table.h"
#include "data/Texts.h"
#include "data/tables/HeroTables.h"
#include "net/NetWorkManager.h"
#include "tests/cache/Model.h"
#include "tests/support/ScriptedPeer.h"
#include "tests/support/TestTables.h"
#include "tools/drive/Driver.h"

namespace tarn::test {

inline void connectTo(ScriptedPeer& peer) {
    NetWorkManager::connect(peer.address());
    peer.accept();
    pollUntil(NetWorkManager::isConnected);
}

/// The requests sent since the last call, without their id's prefix and suffix: "ARENA_CHAMP_STAGE stage=1, …".
inline std::string takeSent(Driver& driver) {
    std::vector<std::string> lines;
    for (SentRequest request : driver.unreadRequests()) {
        if (request.name.starts_with("MSGID_")) request.name.erase(0, 6);
        if (request.name.ends_with("_REQ")) request.name.resize(request.name.size() - 4);
        lines.push_back(request.describe());
    }
    driver.takeRequests(driver.unreadRequests().size());
    return fmt::format("{}", fmt::join(lines, ", "));
}

/// A client over a peer that answers nothing, so that what its screens send is heard, and replies to what waits.
struct OverAPeer : testing::Test {
    /// A signed-in connection stays up past the opening's time limit, for as long as the peer speaks.
    explicit OverAPeer(bool signedIn = false) {
        if (!signedIn) {
            connectTo(peer);
            return;
        }
        NetWorkManager::connect(peer.address());
        peer.authenticate();
    }

    std::string sent() { return takeSent(driver); }
    bool toasted(int textId) const { return std::ranges::count(driver.toasts(), g_getStrById(TextId{textId})) > 0; }
    int64_t now() const { return driver.clock.nowSeconds(); }
    /// Over the connection, to the request that waits for it.
    template <ServerMessage Reply>
    void reply(const std::string& text) {
        peer.deliver(parsed<Reply>(text));
        driver.step();
    }

    Driver driver{{.withServer = false}};
    TestTables tables;
    ScriptedPeer peer;
};

/// The fields of an arena battle that plays: one hero a side and a round, won by the attacker when `returncode` is 1.
inline std::string arenaBattle(int returncode) {
    constexpr std::string_view kUnit =
        "warrior {{ id: {0} wtype: herotp configid: {1} position: {0} curr_hp: 100 max_hp: 100 }}";
    const int hero = g_tabSrc<TAB_Hero>().front().id;
    return fmt::format(
        "goundid: 5000 returncode: {} atk {{ name: 'me' {} }} def {{ name: '乙' {} }} round {{ round: 1 }}", returncode,
        fmt::format(fmt::runtime(kUnit), 1, hero), fmt::format(fmt::runtime(kUnit), 10, hero));
}

}  // namespace tarn::test
