// What the arena's tests hear: a peer that answers nothing, and the requests sent to it.
#pragma once

#include <fmt/ranges.h>

#include "base/Strings.h"
#include "net/NetWorkManager.h"
#include "tests/support/ScriptedPeer.h"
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
    for (const SentRequest& request : driver.unreadRequests())
        lines.push_back(replaceAll(replaceAll(request.describe(), "MSGID_", ""), "_REQ", ""));
    driver.takeRequests(driver.unreadRequests().size());
    return fmt::format("{}", fmt::join(lines, ", "));
}

}  // namespace tarn::test
