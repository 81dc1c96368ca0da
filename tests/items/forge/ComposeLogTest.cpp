// The compose log against a peer that answers as the test says: each entry's time, price and what it made.
#include "base/Calendar.h"
#include "engine/widgets/Label.h"
#include "proto/item.pb.h"
#include "screens/Navigation.h"
#include "screens/routes/items.h"
#include "tests/arena/Heard.h"

namespace tarn::test {
namespace {

using ComposeLog = OverAPeer;

// However large, a price is written in full, beside the moment with its seconds after a blank.
TEST_F(ComposeLog, APriceIsWrittenInFullDigits) {
    g_openDlgWithName(route::UIEquipRecord);
    driver.step();
    EXPECT_EQ(sent(), "ITEM_COMPOSE_LOG");
    const int64_t moment = toTimestamp({.year = 2024, .month = 3, .day = 5, .hour = 14, .minute = 7, .second = 9});
    reply<item::MSG_ITEM_COMPOSE_LOG_RESP>(fmt::format(
        "log {{ create_time: {} compose {{ itemid: 1400301 count: 1 }} cost {{ itemid: 8001 count: 1250000 }} }}",
        moment));
    driver.wait(0.3);
    EXPECT_EQ(driver.text("UIEquipRecord/ListView_records/Cell_1/Text_cost"), "1250000");
    EXPECT_EQ(driver.text("UIEquipRecord/ListView_records/Cell_1/Text_time"), "2024-03-05 14:07 09");
}

}  // namespace
}  // namespace tarn::test
