// A beginner in the city, with the local server, and the runes of the bag by kind.
#pragma once

#include <gmock/gmock.h>

#include "cache/ItemCache.h"
#include "proto/item.pb.h"
#include "tests/support/ClientStart.h"
#include "tools/drive/Driver.h"
#include "tools/drive/LocalServerProcess.h"

namespace tarn::test {

inline constexpr int kRoughRune = 1401101;
inline constexpr int kCommonRune = 1401102;
inline constexpr int kShiningRune = 1401104;
inline constexpr int kEternalRune = 1401105;

struct ForgeFixture : testing::Test {
    void give(int itemId, int64_t count) {
        driver.server().command(fmt::format("grant {} {}", itemId, count));
        driver.step();
    }
    /// The unworn runes of that kind, in bag order.
    static std::vector<uint64_t> runes(int configid) {
        std::vector<uint64_t> ids;
        for (const item::Item& record : ItemCache::getItemAllInfo()) {
            if (std::cmp_equal(record.configid(), configid) && record.heroid() == 0) ids.push_back(record.id());
        }
        return ids;
    }

    StartedClient client = beginnerLoggedIn.begin();
    Driver& driver = *client;
};

}  // namespace tarn::test
