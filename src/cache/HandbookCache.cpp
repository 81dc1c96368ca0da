/*
 * Keeps the handbook's records as the last list reply gave them and answers, from them alone,
 * which rewards still wait. A record's reward flag of 0 means unclaimed, and a claim reply turns
 * it to 1 in place, so the red dots need no state of their own.
 */
#include "cache/HandbookCache.h"

#include "cache/Records.h"
#include "data/LocalData.h"
#include "data/tables/HeroTables.h"

namespace tarn {
namespace {
constexpr MessageId kReads[] = {
    msg::MSGID_HERO_HANDBOOK_RESP,
    msg::MSGID_HERO_HANDBOOKREWARD_RESP,
};
const RegisterCache<HandbookCache> registration{ReceiverRank::HandbookCache, kReads};
}  // namespace

bool HandbookCache::isRewardWaiting(int64_t heroConfigId) {
    const hero::HandBook* entry = findRecord(bookinfo(), &hero::HandBook::configid, heroConfigId);
    return entry && entry->getreward() == 0;
}

void HandbookCache::markRewardClaimed(int64_t heroConfigId) {
    modify([heroConfigId](HandbookCache& self) {
        if (auto* entry = findRecord(self.m_bookinfo, &hero::HandBook::configid, heroConfigId)) entry->set_getreward(1);
    });
}

bool HandbookCache::reddotHandbook() {
    return findRecord(bookinfo(), &hero::HandBook::getreward, 0) != nullptr;
}

// The race comes from the hero's table row, not from the record, so a collected hero without a row
// never raises the dot.
bool HandbookCache::reddotHandbookRace(int race) {
    return std::ranges::any_of(bookinfo(), [race](const hero::HandBook& entry) {
        const auto row = g_tab<TAB_Hero>(entry.configid());
        return entry.getreward() == 0 && row && row->HeroRace == race;
    });
}

bool HandbookCache::reddotHandbookHero(int heroConfigId, int star) {
    std::optional<int> highestShown;
    for (const RowRef<TAB_StarModel>& card : LocalData::starModel(heroConfigId)) {
        // The last displayed row wins, so this relies on the rows rising by star. With stars 3, 4
        // and 5 of which 5 is hidden, only the card of star 4 can carry the dot.
        if (card->HandbookDisplay) highestShown = card->Star;
    }
    return highestShown == star && isRewardWaiting(heroConfigId);
}

bool HandbookCache::onMessage(const Inbound& message) {
    if (const auto* book = message.success<hero::MSG_HERO_HANDBOOK_RESP>()) {
        m_bookinfo = copyRecords(book->handlist());
    } else if (const auto* claim = message.success<hero::MSG_HERO_HANDBOOKREWARD_RESP>()) {
        markRewardClaimed(claim->configid());
    } else {
        return false;
    }
    return true;
}

}  // namespace tarn
