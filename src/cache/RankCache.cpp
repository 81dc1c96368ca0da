/*
 * Keeps the milestone boxes of each leaderboard as the server sent them, and works out the red
 * dots from them on demand. A box reply replaces one board's list, and a claim reply marks a
 * single box in it.
 */
#include "cache/RankCache.h"

#include "cache/Records.h"

namespace tarn {
namespace {
constexpr MessageId kReads[] = {
    msg::MSGID_RANKING_BOX_RESP,
    msg::MSGID_RANKING_GETBOX_RESP,
};
const RegisterCache<RankCache> registration{ReceiverRank::RankCache, kReads};
}  // namespace

// The span views the held list, so use it before the next reply for that board.
std::span<const ranking::BoxInfo> RankCache::boxinfo(uint32_t board) {
    const auto boxes = current().m_boxinfo.find(board);
    if (boxes == current().m_boxinfo.end()) return {};
    return boxes->second;
}

bool RankCache::reddotBoxType(uint32_t board) {
    // A dot needs both: reward not yet taken (0), and a non-empty list.
    return std::ranges::any_of(boxinfo(board),
                               [](const ranking::BoxInfo& box) { return box.reward() == 0 && !box.list().empty(); });
}

bool RankCache::reddotReward() {
    return std::ranges::any_of(current().m_boxinfo | std::views::keys, reddotBoxType);
}

bool RankCache::onMessage(const Inbound& message) {
    if (const auto* boxes = message.success<ranking::MSG_RANKING_BOX_RESP>()) {
        m_boxinfo[boxes->ranktype()] = copyRecords(boxes->list());
    } else if (const auto* claim = message.success<ranking::MSG_RANKING_GETBOX_RESP>()) {
        if (auto* box = findRecord(m_boxinfo[claim->ranktype()], &ranking::BoxInfo::boxindex, claim->boxindex()))
            box->set_reward(1);
    } else {
        return false;
    }
    return true;
}

}  // namespace tarn
