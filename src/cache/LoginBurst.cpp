/*
 * Turns the request lists built in proto/LoginBurst.h into sends, one message per entry and in
 * list order, at login and at day start.
 */
#include "cache/LoginBurst.h"

#include "net/NetWorkManager.h"
#include "proto/LoginBurst.h"

namespace tarn {
namespace {
void sendAll(const std::vector<StateRequest>& requests) {
    for (const StateRequest& request : requests) NetWorkManager::sendMsg(request.id, request.body.get());
}
}  // namespace

void sendLoginBurst(int64_t playerLevel) {
    sendAll(loginBurst(playerLevel));
}

void midnightRefresh() {
    sendAll(dayStartRequests());
}

}  // namespace tarn
