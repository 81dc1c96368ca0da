/*
 * Works out the raising order, the reset price and refund, and the level requirements of guild
 * skills. The refund reads the skill table, while the other rules use only their arguments.
 * Professions and positions count from 1, but the vectors and spans from 0, hence the shifts by
 * one.
 */
#include "guild/rules/Skills.h"

#include <algorithm>

#include "data/tables/GuildTables.h"

namespace tarn {
namespace {
constexpr int64_t kFirstResetPrice = 300;
constexpr int64_t kLeastResetPrice = 500;
constexpr int64_t kPricePerLevel = 15;

uint32_t lowest(const std::vector<uint32_t>& levels) {
    // Taking the minimum of an empty range is undefined, so a profession without skills counts as
    // level 0.
    return levels.empty() ? 0 : std::ranges::min(levels);
}
}  // namespace

uint32_t cyclePosition(std::span<const uint32_t> levels) {
    for (size_t i = 0; i + 1 < levels.size(); ++i) {
        // Levels 3, 3, 2, 2 first differ at i = 1, and the skill after the break has position 3,
        // that is i + 2.
        if (levels[i] != levels[i + 1]) return static_cast<uint32_t>(i + 2);
    }
    return 1;
}

int64_t resetPrice(uint32_t resetsDone, int64_t levelSum, SkillKind kind) {
    if (resetsDone == 0) return kFirstResetPrice;
    const int64_t weight = kind == SkillKind::Stat ? 4 : 6;
    // A stat sum of 10 costs 4 * 10 * 15 = 600; a sum of 5 would cost 300 and is raised to 500.
    return std::max(kLeastResetPrice, weight * levelSum * kPricePerLevel);
}

SkillRefund statRefund(uint32_t profession, std::span<const player::TRICKINFO> records) {
    SkillRefund refund;
    int64_t first = 0;
    int64_t second = 0;
    for (const player::TRICKINFO& record : records) {
        refund.levelSum += record.lv();
        for (const TAB_GuildSkill& row : g_tabSrc<TAB_GuildSkill>()) {
            // Each level is a row of its own, so a record at level 3 collects the rows of its
            // skill up to 3. Rows with fewer than two costs are passed over, as both are read
            // below.
            if (row.Profession != static_cast<int>(profession) || row.Sequence != static_cast<int>(record.pos()) ||
                row.Lv > static_cast<int>(record.lv()) || row.u_NeedItem.size() < 2)
                continue;
            // Rounded down for each row, not once at the end: two rows of 55 at 50 percent give 27
            // + 27 = 54.
            first += row.u_NeedItem[0].count * row.u_NeedItem[0].refundPercent / 100;
            second += row.u_NeedItem[1].count * row.u_NeedItem[1].refundPercent / 100;
        }
    }
    const auto rows = g_tabSrc<TAB_GuildSkill>();
    // The item ids come from the table's first row whatever the profession, so the sums fit them
    // only while all rows name the same two items in the same order.
    if (!rows.empty() && rows.front().u_NeedItem.size() >= 2) {
        refund.items = {{rows.front().u_NeedItem[0].id, first}, {rows.front().u_NeedItem[1].id, second}};
    }
    return refund;
}

std::optional<int> statPrerequisite(int needOther, ProfessionLevels levels) {
    if (needOther <= 0) return std::nullopt;
    const auto shortOf = std::ranges::count_if(
        levels, [&](const auto& profession) { return static_cast<int>(lowest(profession)) < needOther; });
    // With four professions, more than three means all of them: a single one whose lowest skill
    // reaches `needOther` is enough.
    return shortOf > 3 ? std::optional(needOther) : std::nullopt;
}

GiftGate giftPrerequisite(int needOwn, int needOther, uint32_t profession, ProfessionLevels levels) {
    // The range test guards the index. `shortOf` stays empty in this refusal, which is how the
    // caller tells it from the one below.
    if (profession >= 1 && profession <= levels.size() && static_cast<int>(lowest(levels[profession - 1])) < needOwn)
        return {.refused = true};
    int shortOf = 0;
    for (size_t index = 0; index < levels.size(); ++index) {
        // The shown profession is skipped, having been measured against `needOwn` already; of the
        // three others, one that reaches `needOther` suffices.
        if (index + 1 != profession && static_cast<int>(lowest(levels[index])) < needOther) ++shortOf;
    }
    if (shortOf > 2) return {.refused = true, .shortOf = needOther};
    return {};
}

}  // namespace tarn
