// A player in the city with a bag that a test fills, and the requests that the client sends, with their bodies.
#pragma once

#include <memory>
#include <vector>

#include <gmock/gmock.h>

#include "base/Format.h"
#include "cache/ItemCache.h"
#include "data/Texts.h"
#include "net/ConnectionEvents.h"
#include "net/NetWorkManager.h"
#include "screens/Navigation.h"
#include "tests/support/ClientStart.h"
#include "tools/drive/Driver.h"
#include "tools/drive/LocalServerProcess.h"

namespace tarn::test {

struct BagFixture : testing::Test {
    explicit BagFixture(const ClientStart& start = beginnerLoggedIn) : client(start.begin()) {
        driver.step();
        sending = NetWorkManager::events().sent.connect([this](MessageId, const ProtoMessage* request) {
            if (request) requests.emplace_back(request->New())->CopyFrom(*request);
        });
    }

    /// The first record of that kind in the bag, after granting it.
    std::shared_ptr<const ::item::Item> grant(int configid, int64_t count) {
        driver.server().command(fmt::format("grant {} {}", configid, count));
        driver.step();
        const ::item::Item* record = ItemCache::getItemInfoByConfigid(configid);
        if (!record) ADD_FAILURE() << "no record of " << configid;
        return record ? std::make_shared<const ::item::Item>(*record) : nullptr;
    }
    int64_t held(int itemId) { return std::stoll(driver.server().command(fmt::format("count {}", itemId))); }

    /// The requests of that type sent so far.
    template <class Request>
    std::vector<Request> sentOf() const {
        std::vector<Request> found;
        for (const auto& request : requests) {
            if (const auto* typed = dynamic_cast<const Request*>(request.get())) found.push_back(*typed);
        }
        return found;
    }
    bool toasted(int textId) {
        driver.wait(0.2, 0.1);
        return std::ranges::count(driver.toasts(), g_getStrById(TextId{textId})) > 0;
    }

    StartedClient client;
    Driver& driver = *client;
    std::vector<std::unique_ptr<ProtoMessage>> requests;
    Subscription sending;
};

}  // namespace tarn::test
