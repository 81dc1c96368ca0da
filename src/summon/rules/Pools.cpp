/*
 * Turns the price rows, the player's purse and the server's replies into the verdicts, amounts and
 * texts of the summon hall. SummonPrices checks and sorts its rows once, and afterwards finds each
 * by arithmetic on pool and draw. checkSummon works from the constants below, while revealCost
 * reads the table through SummonPrices, so a change of price concerns both. The other functions
 * depend on their arguments alone, and a pool number out of range fails instead of falling back to
 * a default.
 */
#include "summon/rules/Pools.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "base/Error.h"
#include "data/rules/Items.h"

namespace tarn {
namespace {
constexpr size_t kRowCount = 6;
constexpr int64_t kSeniorSingleDiamonds = 220;
constexpr int64_t kSeniorTenDiamonds = 2000;
constexpr int64_t kFriendSingleCoins = 100;
constexpr int64_t kFriendTenCoins = 1000;
constexpr int kSeniorCycle = 10;
constexpr size_t kTenCards = 10;

// The index in the sorted rows, from 0: pool n has its single at 2n - 2 and its ten at 2n - 1.
// Senior, number 2, gives rows 2 and 3, and the friendship ten is row 5. The check keeps a number
// cast to Pool from indexing outside the six rows.
size_t positionOf(Pool pool, Draw draw) {
    const int number = static_cast<int>(pool);
    if (number < 1 || number > 3) fail("no summon pool {}", number);
    return static_cast<size_t>(2 * number - (draw == Draw::Single ? 2 : 1));
}

int64_t countOf(Draw draw) {
    return draw == Draw::Single ? 1 : 10;
}
}  // namespace

// The order of the steps matters: row() relies on there being six rows and on their being sorted,
// so the senior rows can be checked for entry 2 only at the end.
SummonPrices::SummonPrices(std::vector<TAB_WildCatch> rows) : m_rows(std::move(rows)) {
    if (m_rows.size() != kRowCount) fail("TAB_WildCatch has {} rows, not {}", m_rows.size(), kRowCount);
    std::ranges::stable_sort(m_rows, {}, &TAB_WildCatch::Sort);
    for (const TAB_WildCatch& row : m_rows) {
        if (row.u_ItemId.empty()) fail("TAB_WildCatch row {} has no price", row.id);
    }
    for (const Draw draw : {Draw::Single, Draw::Ten}) {
        // Entry 2 is what revealCost shows when the senior tickets do not suffice; a table without
        // it fails here rather than at a reveal.
        if (!row(Pool::Senior, draw).u_ItemId.hasNth(2)) {
            fail("TAB_WildCatch row {} has no price in diamonds", row(Pool::Senior, draw).id);
        }
    }
}

SummonPrices SummonPrices::fromTable() {
    const auto source = g_tabSrc<TAB_WildCatch>();
    // The rows are copied, so that sorting them leaves the table's own order alone.
    return SummonPrices({source.begin(), source.end()});
}

const TAB_WildCatch& SummonPrices::row(Pool pool, Draw draw) const {
    return m_rows[positionOf(pool, draw)];
}

ItemCount SummonPrices::price(Pool pool, Draw draw, int entry) const {
    const auto& prices = row(pool, draw).u_ItemId;
    if (!prices.hasNth(entry)) fail("TAB_WildCatch row {} has no price {}", row(pool, draw).id, entry);
    return prices.nth(entry);
}

int64_t SummonPrices::freeInterval(Pool pool) const {
    return pool == Pool::Friendship ? 0 : row(pool, Draw::Single).FreeGive;
}

int SummonPrices::background(Pool pool) const {
    return row(pool, Draw::Ten).Icon;
}

// An id outside the four currencies fails, as answering 0 would pass for an empty purse.
int64_t SummonPurse::of(int itemId) const {
    switch (itemId) {
        case summonItem::kNormalTicket: return normalTickets;
        case summonItem::kSeniorTicket: return seniorTickets;
        case summonItem::kFriendCoin: return friendCoins;
        case itemId::kDiamond: return diamonds;
        default: fail("item {} is not a summon currency", itemId);
    }
}

SummonCheck checkSummon(Pool pool, Draw draw, const SummonPurse& purse, bool freeDue) {
    const int64_t count = countOf(draw);
    // Room comes first, even for a free summon. With 95 heroes of 100, a single passes and a ten,
    // needing 105 places, does not.
    if (purse.heroes + count > purse.maxHeroes) return {SummonVerdict::NoRoom};
    const bool single = draw == Draw::Single;
    switch (pool) {
        case Pool::Normal:
            if (single && freeDue) return {SummonVerdict::Send};
            if (purse.normalTickets < count) return {SummonVerdict::ItemShort, summonItem::kNormalTicket};
            return {SummonVerdict::Send};
        case Pool::Senior: {
            if (single && freeDue) return {SummonVerdict::Send};
            // Nine tickets buy no ten summon and are not spent on one.
            if (purse.seniorTickets >= count) return {SummonVerdict::Send};
            // Reached when the tickets fall short. A ten with 9 tickets and 2500 diamonds asks to
            // confirm 2000 diamonds; with 1999 diamonds it reports them short.
            const int64_t diamonds = single ? kSeniorSingleDiamonds : kSeniorTenDiamonds;
            if (purse.diamonds < diamonds) return {SummonVerdict::ItemShort, itemId::kDiamond};
            return {SummonVerdict::ConfirmDiamonds, itemId::kDiamond, diamonds};
        }
        case Pool::Friendship:
            if (purse.friendCoins < (single ? kFriendSingleCoins : kFriendTenCoins)) {
                return {SummonVerdict::ItemShort, summonItem::kFriendCoin};
            }
            return {SummonVerdict::Send};
    }
    fail("no summon pool {}", static_cast<int>(pool));
}

// With the next free summon at 100.5 and the clock at 100.7, the normal pool is due, while the
// senior one compares 100 and waits until 101.
bool isFreeDue(Pool pool, double nextFree, double now) {
    if (pool == Pool::Senior) return std::floor(now) >= nextFree;
    return nextFree - now <= 0;
}

// A negative remainder shows as 00:00:00 and fractions are cut off: 90061.9 seconds gives
// 25:01:01.
std::string freeCountdown(double remaining) {
    const auto whole = static_cast<int64_t>(std::max(remaining, 0.0));
    return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole % 3600 / 60, whole % 60);
}

// A full cycle starts again at 10, not 0: 0 and 10 summons give 10, 9 gives 1, and 13 gives 7.
int seniorCounter(int64_t accruedSummons) {
    return kSeniorCycle - static_cast<int>(accruedSummons % kSeniorCycle);
}

// A need of 0 or less counts as 100 percent, which avoids dividing by zero. Whether the box is
// full is decided on the integers, not on the rounded percentage.
PointsBox pointsBox(int64_t score, int64_t needed) {
    const double percent = needed > 0 ? 100.0 * static_cast<double>(score) / static_cast<double>(needed) : 100.0;
    return {percent, fmt::format("{}/{}", score, needed), score >= needed};
}

std::string CostLine::text() const {
    return fmt::format("{}/{}", held, need);
}

CostLine revealCost(const SummonPrices& prices, Pool pool, Draw draw, const SummonPurse& purse) {
    switch (pool) {
        case Pool::Normal: {
            // Held: whatever the normal single price names; the icon is always the normal ticket.
            const int held = prices.price(Pool::Normal, Draw::Single).id;
            return {summonItem::kNormalTicket, purse.of(held), prices.price(pool, draw).count};
        }
        case Pool::Senior:
            // The same ticket test as in checkSummon, so the line names the currency that the next
            // summon would use: 4 tickets pay for a single, but a ten shows diamonds.
            if (purse.seniorTickets >= countOf(draw)) {
                return {summonItem::kSeniorTicket, purse.seniorTickets, prices.price(pool, draw).count};
            }
            return {itemId::kDiamond, purse.diamonds, prices.price(pool, draw, 2).count};
        case Pool::Friendship: return {summonItem::kFriendCoin, purse.friendCoins, prices.price(pool, draw).count};
    }
    fail("no summon pool {}", static_cast<int>(pool));
}

SummonResults summonResults(Draw draw, std::span<const int> awarded) {
    if (draw == Draw::Single) {
        // Must precede back(), which is undefined on an empty span.
        if (awarded.empty()) return {{}, "抽取为空"};
        return {{awarded.back()}, {}};
    }
    if (awarded.size() != kTenCards) return {{}, "抽取的数目没有10个"};
    return {{awarded.begin(), awarded.end()}, {}};
}

// Each step swaps slot i with one drawn from i to last, so slots already settled are not touched
// again. The size is made signed before the subtraction: an empty list gives last = -1 and the
// loop does not run.
void shuffleResults(std::vector<int>& heroes, RandomGenerator& random) {
    const int last = static_cast<int>(heroes.size()) - 1;
    for (int i = 0; i < last; ++i) {
        const int j = random.between(i, last);
        if (j != i) std::swap(heroes[static_cast<size_t>(i)], heroes[static_cast<size_t>(j)]);
    }
}

// The fraction is padded to two digits, so 205 gives 2.05%. Its sign is dropped, as the whole part
// carries it: -250 gives -2.5%. Trailing zeros are stripped only as far as the dot, so 1000
// becomes 10% and not 1%.
std::string chanceText(int64_t hundredthsOfPercent) {
    std::string text = fmt::format("{}.{:02}", hundredthsOfPercent / 100, std::abs(hundredthsOfPercent % 100));
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text + "%";
}

std::vector<PoolEntry> poolContents(std::span<const TAB_WildCatchShow> rows, int pool) {
    if (pool < 1 || pool > TAB_WildCatchShow::kPoolCount) fail("no summon pool {} to list", pool);
    std::vector<PoolEntry> entries;
    for (const TAB_WildCatchShow& row : rows) {
        if (!row.u_Show.contains(pool)) continue;
        // A row shown in the pool must have a chance at the same number; without this check nth
        // would be asked for a missing entry.
        if (!row.u_Probability.hasNth(pool)) fail("TAB_WildCatchShow row {} has no chance in pool {}", row.id, pool);
        entries.push_back({row.id, chanceText(row.u_Probability.nth(pool))});
    }
    return entries;
}

bool opensShowcase(int initialStar, int64_t copiesHeld) {
    return initialStar == 5 || (initialStar == 4 && copiesHeld <= 1);
}

}  // namespace tarn
