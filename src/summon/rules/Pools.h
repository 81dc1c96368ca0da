// The summon hall's pools: their prices read by position, what a single or ten summon needs before it is sent, the
// free-summon countdowns, the senior counter, the points box and the cost line under a reveal.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/Random.h"
#include "data/Pairs.h"
#include "data/tables/SummonTables.h"

namespace tarn {

enum class Pool { Normal = 1, Senior = 2, Friendship = 3 };
enum class Draw { Single = 1, Ten = 10 };

namespace summonItem {
inline constexpr int kNormalTicket = 1002;
inline constexpr int kSeniorTicket = 1003;
inline constexpr int kFriendCoin = 8027;
}  // namespace summonItem

/// The six price rows sorted by Sort: normal single and ten, senior single and ten, friendship single and ten.
class SummonPrices {
public:
    /// Fails unless there are exactly six rows, the senior ones with a price in diamonds.
    explicit SummonPrices(std::vector<TAB_WildCatch> rows);
    /// From the shipped table.
    static SummonPrices fromTable();

    const TAB_WildCatch& row(Pool pool, Draw draw) const;
    /// Entry 1: tickets or coins; entry 2, on the senior rows only: diamonds.
    ItemCount price(Pool pool, Draw draw, int entry = 1) const;
    /// Seconds between two free single summons; the friendship pool has none.
    int64_t freeInterval(Pool pool) const;
    /// The pool's background number.
    int background(Pool pool) const;

private:
    std::vector<TAB_WildCatch> m_rows;
};

/// What the player holds of the summon currencies, and the roster's room.
struct SummonPurse {
    int64_t heroes = 0;
    int64_t maxHeroes = 0;
    int64_t normalTickets = 0;
    int64_t seniorTickets = 0;
    int64_t diamonds = 0;
    int64_t friendCoins = 0;

    int64_t of(int itemId) const;
};

enum class SummonVerdict { Send, ConfirmDiamonds, ItemShort, NoRoom };

struct SummonCheck {
    SummonVerdict verdict;
    int item = 0;          ///< the item that is short
    int64_t diamonds = 0;  ///< to confirm
    friend bool operator==(const SummonCheck&, const SummonCheck&) = default;
};

/// The checks made before a summon is sent. The amounts are fixed, whatever the table shows. `freeDue` is read for a
/// single summon of the normal or senior pool only.
SummonCheck checkSummon(Pool pool, Draw draw, const SummonPurse& purse, bool freeDue);

/// Whether a pool's free single summon is due on the local clock. The senior pool compares whole seconds.
bool isFreeDue(Pool pool, double nextFree, double now);

/// "hh:mm:ss" of the time left, the hours not wrapping at a day.
std::string freeCountdown(double remaining);

/// Summons left before the senior pool's counted reward: 10 down to 1.
int seniorCounter(int64_t accruedSummons);

struct PointsBox {
    double percent;  ///< may pass 100, drawn full
    std::string label;
    bool full;
};
PointsBox pointsBox(int64_t score, int64_t needed);

/// The cost line under a reveal: what another summon of the kind costs, against what is held.
struct CostLine {
    int item;
    int64_t held;
    int64_t need;

    bool isShort() const { return held < need; }
    std::string text() const;
};
CostLine revealCost(const SummonPrices& prices, Pool pool, Draw draw, const SummonPurse& purse);

/// The heroes of a summon reply: the last entry of a single, all ten of a ten. Empty when the reply does not hold
/// what its kind promises, with the toast to show in `refusal`.
struct SummonResults {
    std::vector<int> heroes;
    std::string_view refusal;
};
SummonResults summonResults(Draw draw, std::span<const int> awarded);

/// The forward Fisher-Yates pass that mixes a ten summon before its reveal.
void shuffleResults(std::vector<int>& heroes, RandomGenerator& random);

/// A chance in hundredths of a percent, as the pool list writes it: 250 is "2.5%", 300 "3%".
std::string chanceText(int64_t hundredthsOfPercent);

/// What the pool list shows of one row: the item (a hero's is its config id) and its chance in the pool.
struct PoolEntry {
    int item;
    std::string chance;
    friend bool operator==(const PoolEntry&, const PoolEntry&) = default;
};
/// The rows that show in the list of a pool, numbered as on the help page (1 to 4), in their order. Fails on a pool
/// of another number, and on a row shown in the pool without a chance for it.
std::vector<PoolEntry> poolContents(std::span<const TAB_WildCatchShow> rows, int pool);

/// Whether a revealed hero stops the reveal for its showcase: any five-star hero, a four-star one while the roster
/// holds at most one of it.
bool opensShowcase(int initialStar, int64_t copiesHeld);

}  // namespace tarn
