/*
 * Drives a small screen with real messages to check when a screen that draws from caches redraws,
 * and what remains of it once it closes. A message given to g_sendOnMessage reaches the caches and
 * the open screen, and a redraw follows only when a cache has reported a change. The screen logs
 * messages and draws in one list, so the tests can check their order as well as their number.
 * Handles from whileOpen are then checked to turn empty on either way of closing.
 */
#include <gmock/gmock.h>

#include "cache/Cache.h"
#include "engine/widgets/Label.h"
#include "proto/item.pb.h"
#include "proto/login.pb.h"
#include "screens/DlgManager.h"
#include "screens/Screen.h"
#include "tests/support/Errors.h"
#include "tools/drive/Driver.h"

namespace tarn {
namespace {
using testing::ElementsAre;
using testing::HasSubstr;

/// Holds the gold of the last sale; two of them read the same message.
template <int kNumber>
class SaleCache final : public Cache<SaleCache<kNumber>> {
public:
    int64_t gold = 0;

private:
    bool onMessage(const Inbound& message) override {
        const auto* sale = message.success<item::MSG_ITEM_SELL_RESP>();
        // Returning false reports no change, so a message of another type, or a refused sale,
        // causes no redraw.
        if (!sale) return false;
        gold = sale->gold();
        return true;
    }
};
// Two caches that take the same message show whether the screen draws once for the message or once
// for each cache.
const RegisterCache<SaleCache<1>> first{ReceiverRank::OtherCaches};
const RegisterCache<SaleCache<2>> second{ReceiverRank::OtherCaches};

const Route<> kSales{"UISales"};

class UISales final : public Screen<kSales> {
public:
    std::vector<std::string> events;

private:
    void onInit() override {
        createNode();
        // Registering also draws at once, which is why the first event is "draw 0 0" before any
        // sale.
        redrawOn<SaleCache<1>, SaleCache<2>>(&UISales::drawGold);
    }
    void onMessage(const Inbound&) override { events.push_back("message"); }

    void drawGold() {
        // Both values go into one text, so a draw made before the second cache had taken the sale
        // would show as "5 0" or "0 5".
        const std::string shown = fmt::format("{} {}", SaleCache<1>::current().gold, SaleCache<2>::current().gold);
        widget<Label>("Text_gold").setText(shown);
        events.push_back("draw " + shown);
    }
};
const RegisterScreen<UISales> registration;

struct CacheDrawing : testing::Test {
    CacheDrawing() {
        // The driver member is built before this body runs, so the layout goes into the file
        // system that the driver has set up. It must be there before open() creates the screen's
        // node.
        FileSystem::current().write("res/ccs/UISales.xml", R"(<Layout><Panel name="Panel_root" size="720 1280">
            <Label name="Text_gold"/></Panel></Layout>)");
    }
    static void sell(int gold) {
        item::MSG_ITEM_SELL_RESP sale;
        sale.set_gold(gold);
        g_sendOnMessage(Inbound::of(sale));
    }
    static UISales& open() { return *g_openDlgWithName(kSales).as<UISales>(); }

    Driver driver{{.withServer = false}};
};

TEST_F(CacheDrawing, DrawsAtOnceThenOnceForEachMessageThatChangedItsCachesWhenAllHaveTakenIt) {
    UISales& screen = open();
    sell(5);
    g_sendOnMessage(Inbound::of(login::MSG_LOGIN_BACK_RESP()));
    item::MSG_ITEM_SELL_RESP refused;
    refused.set_returncode(msg::ERR_NO_ITEM);
    g_sendOnMessage(Inbound::of(refused));
    // The sale gives a message and one draw. The login reply and the refused sale give a message
    // each and no draw, as neither cache changed.
    EXPECT_THAT(screen.events, ElementsAre("draw 0 0", "message", "draw 5 5", "message", "message"));
    EXPECT_EQ(driver.text("UISales/Text_gold"), "5 5");
    SaleCache<2>::current().changed.emit();  // as one cache does when another's message changed it
    EXPECT_EQ(screen.events.back(), "draw 5 5");

    screen.close();
    sell(6);
    // Five events came from the messages and one from the emit. The sale of 6 adds none, since a
    // closed screen gets neither messages nor redraws.
    EXPECT_EQ(screen.events.size(), 6);
    driver.step();
}

TEST_F(CacheDrawing, ACallbackThatOutlivesItsScreenFindsItsHandleEmpty) {
    UISales& screen = open();
    const Handle<UISales> self = whileOpen(screen);
    EXPECT_EQ(&*self, &screen);
    screen.close();
    EXPECT_FALSE(self);
    // A handle asked for after the close is empty from the start, even though the reference is
    // still at hand.
    EXPECT_FALSE(whileOpen(screen));
    // Using the empty handle raises an error that names the screen, so a late callback fails with
    // a clear message.
    EXPECT_THAT(test::failureOf([&] { self->events.clear(); }), HasSubstr("UISales was used after it had closed"));

    UISales& again = open();
    const Handle<UISales> byLayer = whileOpen(again);
    // This time the manager closes the screen by name, and the handle must empty in the same way
    // as after close().
    g_manager().closeWindowByName(kSales);
    EXPECT_FALSE(byLayer);
}

}  // namespace
}  // namespace tarn
