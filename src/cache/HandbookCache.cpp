#include "cache/HandbookCache.h"

#include "cache/Records.h"

namespace tarn {
namespace {
const RegisterCache<HandbookCache> registration{ReceiverRank::HandbookCache};
}

bool HandbookCache::isRewardWaiting(int64_t heroConfigId) {
    const hero::HandBook* entry = findRecord(bookinfo(), &hero::HandBook::configid, heroConfigId);
    return entry && entry->getreward() == 0;
}

void HandbookCache::markRewardClaimed(int64_t heroConfigId) {
    if (auto* entry = findRecord(current().m_bookinfo, &hero::HandBook::configid, heroConfigId))
        entry->set_getreward(1);
}

bool HandbookCache::reddotHandbook() {
    return findRecord(bookinfo(), &hero::HandBook::getreward, 0) != nullptr;
}

void HandbookCache::onMessage(const Inbound& message) {
    if (const auto* book = message.success<hero::MSG_HERO_HANDBOOK_RESP>()) {
        m_bookinfo = copyRecords(book->handlist());
    } else if (const auto* claim = message.success<hero::MSG_HERO_HANDBOOKREWARD_RESP>()) {
        markRewardClaimed(claim->configid());
    }
}

}  // namespace tarn
