/*
 * Takes a summon from the press to the reveal. summon() gathers the purse, lets checkSummon judge
 * it, and then refuses, asks about diamonds or sends; sendSummon picks the message for the pool
 * and the draw, and its reply goes to openReveal. No state is kept here between presses: the
 * caches, the tables and the device's settings are read each time.
 */
#include "summon/Summoning.h"

#include "base/Clock.h"
#include "base/Format.h"
#include "base/Random.h"
#include "cache/HeroCache.h"
#include "cache/ItemCache.h"
#include "cache/PlayerCache.h"
#include "data/Texts.h"
#include "data/rules/Items.h"
#include "net/NetWorkManager.h"
#include "proto/hero.pb.h"
#include "runtime/GameUserDefault.h"
#include "screens/Navigation.h"
#include "screens/ShownInTurn.h"
#include "screens/Toasts.h"
#include "screens/UIBase.h"
#include "screens/routes/framework.h"
#include "screens/routes/summon.h"
#include "screens/routes/widgets.h"
#include "screens/text/Amounts.h"

namespace tarn {
namespace {
constexpr TextId kRosterFull{895};
constexpr TextId kConfirmDiamonds{1626};

// The value of a Draw is its number of summons, so it can be shown and compared as an amount.
int64_t countOf(Draw draw) {
    return static_cast<int64_t>(draw);
}

template <class Reply>
void openReveal(Pool pool, Draw draw, const Reply& reply) {
    std::vector<int> awarded;
    for (const item::Award& award : reply.award()) awarded.push_back(static_cast<int>(award.configid()));
    SummonResults results = summonResults(draw, awarded);
    // A refusal from summonResults is shown as a tip, and no reveal opens.
    if (!results.refusal.empty()) return g_openTips(results.refusal);
    if (draw == Draw::Ten) shuffleResults(results.heroes, Random::current());
    // Every press sends, so a reply may come while the reveal of the one before still shows: it waits its turn.
    g_openInTurn(route::UIObtain, [args = route::ObtainArgs{.index = static_cast<int>(pool),
                                                            ._type = static_cast<int>(draw),
                                                            .configid = std::move(results.heroes)}] {
        g_openDlgWithName(route::UIObtain, args);
        if (isScreenOpen(route::UIGuildTask)) g_closeDlgWithName(route::UIGuildTask);
    });
}

/// Every tap that passes the checks sends: the hall keeps no request in flight, and the server refuses what the
/// purse no longer holds.
template <class Reply>
void send(msg::MSGID id, Pool pool, Draw draw) {
    // The handler holds only the pool and the draw, so a reply still opens its reveal after the
    // hall has closed; the hall is looked up and may be absent.
    NetWorkManager::sendMsg(id, [pool, draw](const Inbound& message) {
        // The free summons of these two pools have dots of their own, refused or not.
        if (pool != Pool::Friendship) {
            if (const Handle<UIBase> hall = findScreen(route::UICall)) hall->showReddot();
        }
        // A reply without success gives null here, so no reveal opens for it.
        if (const Reply* reply = message.success<Reply>()) openReveal(pool, draw, *reply);
    }).detach();
}

void sendSummon(Pool pool, Draw draw) {
    const bool single = draw == Draw::Single;
    // Each pool and draw has its own request and reply type. The two must stay paired, because the
    // reply is read as the type named here.
    switch (pool) {
        case Pool::Normal:
            if (single) return send<hero::MSG_HERO_NORMAL_CATCH_RESP>(msg::MSGID_HERO_NORMAL_CATCH_REQ, pool, draw);
            return send<hero::MSG_HERO_NORMAL_CONTINUITY_RESP>(msg::MSGID_HERO_NORMAL_CONTINUITY_REQ, pool, draw);
        case Pool::Senior:
            if (single) return send<hero::MSG_HERO_SENIOR_CATCH_RESP>(msg::MSGID_HERO_SENIOR_CATCH_REQ, pool, draw);
            return send<hero::MSG_HERO_CONTINUITY_CATCH_RESP>(msg::MSGID_HERO_CONTINUITY_CATCH_REQ, pool, draw);
        case Pool::Friendship:
            if (single) return send<hero::MSG_HERO_FRIEND_SINGLE_RESP>(msg::MSGID_HERO_FRIEND_SINGLE_REQ, pool, draw);
            return send<hero::MSG_HERO_FRIEND_CONTINUITY_RESP>(msg::MSGID_HERO_FRIEND_CONTINUITY_REQ, pool, draw);
    }
}

std::string skipKey() {
    return fmt::format("{}callAction", g_player.id);
}
}  // namespace

SummonPurse currentPurse() {
    return {.heroes = static_cast<int64_t>(HeroCache::heroInfo().size()),
            .maxHeroes = g_player.maxHeros,
            .normalTickets = ItemCache::getItemCount(summonItem::kNormalTicket),
            .seniorTickets = ItemCache::getItemCount(summonItem::kSeniorTicket),
            .diamonds = ItemCache::getItemCount(itemId::kDiamond),
            .friendCoins = ItemCache::getItemCount(summonItem::kFriendCoin)};
}

double nextFreeTime(Pool pool) {
    // Every pool but Senior reads the normal time, so the answer means nothing for Friendship;
    // isFreeDueNow rules that pool out first.
    const int64_t since = pool == Pool::Senior ? g_player.senior_free_time : g_player.normal_free_time;
    // A last free summon at 1000 with an interval of 300 gives 1300.
    return static_cast<double>(since + SummonPrices::fromTable().freeInterval(pool));
}

bool isFreeDueNow(Pool pool) {
    return pool != Pool::Friendship && isFreeDue(pool, nextFreeTime(pool), Clock::current().now());
}

void summon(Pool pool, Draw draw) {
    const SummonPurse purse = currentPurse();
    // Only a single summon can be free: a draw of ten is checked at its price even when the free
    // one is due.
    const SummonCheck check = checkSummon(pool, draw, purse, draw == Draw::Single && isFreeDueNow(pool));
    switch (check.verdict) {
        case SummonVerdict::NoRoom: return g_showTipsById(kRosterFull);
        case SummonVerdict::ItemShort: return g_showItemNotEnough(check.item);
        case SummonVerdict::Send: return sendSummon(pool, draw);
        case SummonVerdict::ConfirmDiamonds: {
            const std::string text = formatText(g_getStrById(kConfirmDiamonds), itemId::kDiamond, check.diamonds,
                                                g_getBigNumString(purse.diamonds), "", countOf(draw));
            // Nothing is sent until the player agrees. The purse is not checked again then, so the
            // amounts in the text are those of the press.
            g_openDlgWithName(route::UISureAgain,
                              {.text = text, .rich = true, .onOk = [pool, draw] { sendSummon(pool, draw); }});
            return;
        }
    }
}

bool skipsIntro() {
    // Any value other than "1" plays the intro.
    return GameUserDefault::getString(skipKey()) == "1";
}

void setSkipsIntro(bool skip) {
    GameUserDefault::setString(skipKey(), skip ? "1" : "0");
}

}  // namespace tarn
