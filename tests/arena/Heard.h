// What the arena's tests hear: a peer that answers nothing, and the requests sent to it.
#pragma once

#include <fmt/ranges.h>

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
    for (SentRequest request : driver.unreadRequests()) {
        if (request.name.starts_with("MSGID_")) request.name.erase(0, 6);
        if (request.name.ends_with("_REQ")) request.name.resize(request.name.size() - 4);
        lines.push_back(request.describe());
    }
    driver.takeRequests(driver.unreadRequests().size());
    return fmt::format("{}", fmt::join(lines, ", "));
}

}  // namespace tarn::test
