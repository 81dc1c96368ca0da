/*
 * Patches the wheel records and gold offers from six replies and derives the red dots from them,
 * the wheels' ones with the help of the Turnbox table. An info reply rebuilds both wheel lists and
 * a reset replaces one of them. Draw and box replies change only the first record of a list, the
 * one that the red dots read, and do nothing while that list is empty.
 */
#include "cache/LuckyState.h"

#include "base/ClaimFlags.h"
#include "cache/Records.h"
#include "data/tables/ShopTables.h"

namespace tarn {
namespace {
constexpr MessageId kReads[] = {
    msg::MSGID_ACTIVITY_GOLD_RESP,  msg::MSGID_ACTIVITY_GETGOLD_RESP,       msg::MSGID_TURNTABLE_GETINFO_RESP,
    msg::MSGID_TURNTABLE_RURN_RESP, msg::MSGID_TURNTABLE_GETBOXREWARD_RESP, msg::MSGID_TURNTABLE_RESET_RESP,
};
const RegisterCache<LuckyState> registration{ReceiverRank::LuckyState, kReads};
}  // namespace

const std::vector<WheelRecord>& LuckyState::wheels(uint32_t wheelType) {
    const LuckyState& self = current();
    return wheelType == kOrdinaryWheel ? self.m_lowboxreward : self.m_higboxreward;
}

const WheelRecord* LuckyState::wheel(uint32_t wheelType) {
    const auto& list = wheels(wheelType);
    return list.empty() ? nullptr : &list.front();
}

const std::vector<activity::GoldData>& LuckyState::goldOffers() {
    return current().m_goldDataList;
}

void LuckyState::setFree(uint32_t wheelType, uint32_t free) {
    modify([&](LuckyState& self) {
        auto& list = self.listOf(wheelType);
        // Returns false when there is no record or the value is already set, so a repeated call
        // does not count as a change.
        if (list.empty() || list.front().free() == free) return false;
        list.front().set_free(free);
        return true;
    });
}

bool LuckyState::reddotLuckyStage(uint32_t wheelType, int64_t index, int64_t score) {
    const WheelRecord* first = wheel(wheelType);
    // Reaching the score exactly is enough: 100 points against a box of 100 light the dot until
    // the claim mark for `index` is set.
    return first && !g_isFinishByIndex(first->boxmark(), index) && int64_t{first->boxscore()} >= score;
}

bool LuckyState::reddotLuckyTabs(uint32_t wheelType) {
    const auto row = g_tab<TAB_Turnbox>(static_cast<int>(wheelType));
    if (!row) return false;
    int64_t index = 0;
    for (const TurnboxScoreBox& box : row->u_PointReward) {
        // The box's place in the row, from 1, is also its claim index. Reordering `u_PointReward`
        // would pair the claim marks with the wrong boxes.
        if (reddotLuckyStage(wheelType, ++index, box.score)) return true;
    }
    return false;
}

bool LuckyState::reddotLuckyHome() {
    return reddotLuckyTabs(kOrdinaryWheel) || reddotLuckyTabs(kHighWheel);
}

bool LuckyState::reddotFreeGold() {
    return std::ranges::any_of(current().m_goldDataList, [](const activity::GoldData& offer) {
        return offer.id() == kFreeGoldOffer && offer.count() > 0;
    });
}

bool LuckyState::onMessage(const Inbound& message) {
    if (const auto* info = message.success<turntable::MSG_TURNTABLE_GETINFO_RESP>()) {
        // Without the clearing, the new records would queue up behind the old ones, and `wheel`
        // would go on returning the old first record.
        m_lowboxreward.clear();
        m_higboxreward.clear();
        for (const turntable::TableData& table : info->tablelist()) listOf(table.ttype()).push_back(table);
        return true;
    }
    if (const auto* reset = message.success<turntable::MSG_TURNTABLE_RESET_RESP>()) {
        // The list becomes this single record, so a reset takes effect even when the list was
        // empty.
        listOf(reset->ttype()) = {reset->table()};
        return true;
    }
    if (const auto* draw = message.success<turntable::MSG_TURNTABLE_RURN_RESP>()) {
        auto& list = listOf(draw->ttype());
        if (list.empty()) return false;
        // A draw moves the points, the cells and the log; the claims and the refresh stay as they were.
        WheelRecord& first = list.front();
        first.set_boxscore(draw->table().boxscore());
        *first.mutable_rewardlist() = draw->table().rewardlist();
        *first.mutable_loglist() = draw->table().loglist();
        return true;
    }
    if (const auto* box = message.success<turntable::MSG_TURNTABLE_GETBOXREWARD_RESP>()) {
        // `listOf` gives the high wheel for any type but 1, so a type such as 0 or 3 is turned
        // away here before it could change that wheel's marks.
        if (box->ttype() != kOrdinaryWheel && box->ttype() != kHighWheel) return false;
        auto& list = listOf(box->ttype());
        if (list.empty()) return false;
        // The claim's wheel is the one that the reply names, whichever the screen shows by now.
        list.front().set_boxmark(box->boxmark());
        // An absent score would read as the field's default and overwrite the points held.
        if (box->has_score()) list.front().set_boxscore(box->score());
        return true;
    }
    if (const auto* gold = message.success<activity::MSG_ACTIVITY_GOLD_RESP>()) {
        m_goldDataList = copyRecords(gold->list());
        return true;
    }
    if (const auto* used = message.success<activity::MSG_ACTIVITY_GETGOLD_RESP>()) {
        // Stays false when no held offer has the id, as before the first list of offers.
        bool changed = false;
        for (activity::GoldData& offer : m_goldDataList) {
            if (offer.id() != used->id()) continue;
            offer.set_count(used->count());
            changed = true;
        }
        return changed;
    }
    return false;
}

}  // namespace tarn
