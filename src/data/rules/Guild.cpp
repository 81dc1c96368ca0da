/*
 * Computes guild skill totals and refunds, a member's activity progress, and the drops previewed
 * for forts and earlier bosses. Skill bonus and refund both walk the learnt levels through
 * forEachLearntLevel, so they cover the same rows. The boss chests get their goods from the drop
 * previews.
 */
#include "data/rules/Guild.h"

#include <algorithm>

#include "data/rules/Drops.h"

namespace tarn {

namespace {

template <class Visit>
void forEachLearntLevel(int job, int slot, int level, Visit visit) {
    // Level 0 visits nothing, and the first missing row ends the walk, so a level beyond the table
    // counts only up to the gap.
    for (int learnt = 1; learnt <= level; ++learnt) {
        const auto row = guildSkillRow<TAB_GuildSkill>(job, slot, learnt);
        if (!row) return;
        visit(*row);
    }
}

}  // namespace

int nextGuildSkillSlot(std::span<const int> levels) {
    // Because slots take turns, the first neighbours that differ mark where the current round
    // stopped. Levels 3, 3, 2, 2 differ after index 1, which makes slot 3 next. If all are equal,
    // a new round starts at slot 1.
    const auto lastRaised = std::ranges::adjacent_find(levels, std::not_equal_to());
    return lastRaised == levels.end() ? 1 : static_cast<int>(lastRaised - levels.begin()) + 2;
}

int64_t guildSkillBonus(int job, int slot, int level) {
    int64_t bonus = 0;
    forEachLearntLevel(job, slot, level, [&](const TAB_GuildSkill& row) { bonus += row.u_Attribute.value; });
    return bonus;
}

std::vector<ItemCount> guildSkillRefund(int job, std::span<const int> levels) {
    std::vector<ItemCount> refund;
    const auto addHundredths = [&](const TAB_GuildSkill& row) {
        for (const RefundableCost& cost : row.u_NeedItem) {
            const auto known = std::ranges::find(refund, cost.id, &ItemCount::id);
            ItemCount& total = known != refund.end() ? *known : refund.emplace_back(ItemCount{cost.id, 0});
            // Amounts stay in hundredths until the end, so rounding down happens once an item: two
            // costs of 5 at 50 % make 500 and return 5, where rounding each would return 4.
            total.count += cost.count * cost.refundPercent;
        }
    };
    for (int slot = 1; const int level : levels) forEachLearntLevel(job, slot++, level, addHundredths);
    for (ItemCount& total : refund) total.count /= 100;
    return refund;
}

double memberActivityProgress(int level, int64_t totalActivity) {
    const auto current = g_tab<TAB_GuildMembersLv>(level);
    const auto next = g_tab<TAB_GuildMembersLv>(level + int64_t{1});
    const int64_t start = current ? current->LvActive : 0;
    // No next level, or one that asks for no more than this level, counts as full; this also keeps
    // the divisor above 0. From 100 to 300, a total of 150 gives 0.25.
    if (!next || next->LvActive <= start) return 1;
    return std::clamp(static_cast<double>(totalActivity - start) / static_cast<double>(next->LvActive - start), 0.0,
                      1.0);
}

int fortWinDrop(const TAB_GuildWarAtk& fort, int starsTaken) {
    return starsTaken <= 0 ? fort.AbWinDorpid : fort.u_WinDorpid.nthOrLast(starsTaken);
}

std::vector<EarlierChest> earlierBossChests(const TAB_GuildLevel& boss) {
    constexpr size_t kGoods = 3;
    const std::pair<int, int> chests[] = {{30, boss.u_Drop.damage}, {60, boss.u_Drop.spare}, {100, boss.u_Drop.kill}};
    std::vector<EarlierChest> shown;
    for (const auto& [threshold, drop] : chests) {
        // Called without an amount, the preview shows the most that each row can give.
        std::vector<ItemCount> goods = g_getRewardByDropId(drop);
        if (goods.size() > kGoods) goods.resize(kGoods);
        shown.push_back({threshold, std::move(goods)});
    }
    return shown;
}

}  // namespace tarn
