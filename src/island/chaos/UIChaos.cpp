// The chaos realm: its five realms, the one of the day open (all five at the weekend) with the time left in the day,
// the others naming their day; the challenges left and the purchases, the ranking and the rules. The day is the
// server's date in the device's time zone, fixed when the screen opens.
#include "base/Clock.h"
#include "base/Format.h"
#include "cache/PlayerCache.h"
#include "cache/ServerClock.h"
#include "data/Texts.h"
#include "data/tables/HeroTables.h"
#include "data/tables/IslandTables.h"
#include "engine/actions/Action.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "island/chaos/ChaosCache.h"
#include "island/chaos/ChaosPurchase.h"
#include "net/NetWorkManager.h"
#include "proto/chaos.pb.h"
#include "screens/Navigation.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/Wiring.h"
#include "screens/routes/island.h"
#include "screens/routes/widgets.h"
#include "screens/text/Amounts.h"
#include "screens/text/RichText.h"

namespace tarn {
namespace {
constexpr TextId kBuy{9554};
constexpr TextId kRank{9555};
constexpr RuleId kChaosRules{32};
constexpr Color kOpen = Color::rgb(0x2e8b2e);
constexpr Color kClosed = Color::rgb(0xc2361b);
constexpr float kBobPoints = 6;
constexpr float kBobSeconds = 1.2f;

// What drawRealm works out once for a realm, kept so that a tap and the countdown need not read
// the table again.
struct Realm {
    bool open = false;
    std::optional<TextId> closedText;
};

// The day is worked out once in onInit, and drawRealm turns it into the state of each realm. From
// then on enter and update read only that state, while the counts are drawn apart from it,
// whenever the player cache calls for it.
class UIChaos final : public Screen<route::UIChaos> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Button_back", [this] { close(); });
        addTouchEventListenerWithType("Button_tips", [] { g_openDlgWithName(route::UIRule, {.rule = kChaosRules}); });
        addTouchEventListenerWithType("Button_buy", [] { buyChaosChallenges(); }, {.text = kBuy});
        addTouchEventListenerWithType("Button_rank", [this] { askRanking(); }, {.text = kRank});
        const int64_t now = g_server_time();
        // Must come before the realms are drawn, since drawRealm compares their open days with
        // m_day.weekday. The offset is taken for this very moment, as it can change over the year
        // with daylight saving.
        m_day = chaosDayOf(now, Clock::current().utcOffset(now));
        for (int race = 1; race <= kChaosRealms; ++race) drawRealm(race);
        NetWorkManager::sendMsg(msg::MSGID_CHAOS_INIT_REQ);
        redrawOn<PlayerCache>(&UIChaos::drawCounts);
        setUpdateEnabled(true);
    }

    void drawRealm(int race) {
        const auto row = g_tab<TAB_ChaosType>(race);
        Realm& realm = m_realms[race - 1];
        realm.open = isRealmOpen(row->u_Day, m_day.weekday);
        // Filled for open realms as well, but read only for closed ones. It stays empty when the
        // realm's days hold none from Monday to Friday.
        realm.closedText = closedDayText(row->u_Day);
        Widget& button = widget(fmt::format("Button_realm_{}", race));
        button.get<Label>("Text_name").setText(row->s_Name);
        auto& icon = button.get<Image>("Image_race");
        // The picture follows the race of the realm's hero, not the realm's own number.
        icon.setPicture(fmt::format("res/icon/Race/race_{}.png", g_tab<TAB_Hero>(row->Heroid)->HeroRace));
        auto& time = button.get<Label>("Text_time");
        if (realm.open) {
            time.setTextColor(kOpen);
            g_disGray(icon);
            // Up 6 points and down 6 again, 1.2 seconds each way, so a round takes 2.4 seconds and
            // ends where it began; unequal moves would let the button drift.
            button.runAction(
                act::sequence(act::moveBy(kBobSeconds, {0, kBobPoints}), act::moveBy(kBobSeconds, {0, -kBobPoints}))
                    .forever());
        } else {
            time.setTextColor(kClosed);
            // A closed realm without a day text gets an empty label, which clears whatever the
            // layout put there.
            time.setText(realm.closedText ? g_getStrById(*realm.closedText) : std::string_view());
            g_gray(icon);
        }
        // Closed realms listen too, so that a tap on one can answer with its day; enter decides
        // which of the two happens.
        addTouchEventListenerWithType(button, [this, race] { enter(race); });
    }

    void enter(int race) {
        const Realm& realm = m_realms[race - 1];
        if (!realm.open) {
            if (realm.closedText) g_showTipsById(*realm.closedText);
            return;
        }
        g_openDlgWithName(route::UIChaosMain, {.race = race}, Layer::_view);
    }

    void drawCounts() { drawChaosCounts(widget<Label>("Text_free_num"), widget<Label>("Text_buy_num")); }

    void askRanking() {
        // The reply may come after this screen has closed, so self is tested before anything else.
        // A failed reply opens no ranking.
        send(msg::MSGID_CHAOS_RANK_REQ, [self = whileOpen(*this)](const chaos::MSG_CHAOS_RANK_RESP& reply) {
            if (!self || !succeeded(reply)) return;
            g_openDlgWithName(route::UIChaosRank, {.loglist = {reply.actor().begin(), reply.actor().end()}});
        });
    }

    // The time left in the day, written once a second.
    void update(float) override {
        const int64_t left = m_day.endsAt - g_server_time();
        // Runs each frame but goes on only when the whole second has changed, which spares
        // formatting the text and looking up the widgets every time.
        if (std::exchange(m_shownLeft, left) == left) return;
        const std::string text = g_getLeaveTimeH(left);
        for (int race = 1; race <= kChaosRealms; ++race) {
            // The same label names the day on a closed realm, so the countdown must leave those
            // alone.
            if (m_realms[race - 1].open)
                widget(fmt::format("Button_realm_{}", race)).get<Label>("Text_time").setText(text);
        }
    }

    ChaosDay m_day;
    std::array<Realm, kChaosRealms> m_realms{};
    // Starts at a value that a running day does not have, so the first update writes the time at
    // once.
    int64_t m_shownLeft = -1;
};

const RegisterScreen<UIChaos> registration;

}  // namespace
}  // namespace tarn
