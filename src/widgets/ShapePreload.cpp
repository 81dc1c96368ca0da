/*
 * Waits for the first successful hero or lineup list and, if it is the hero list, caches the body
 * skeleton of each shape the heroes use. Later messages still arrive, but m_done makes them do
 * nothing.
 */
#include "widgets/ShapePreload.h"

#include <set>
#include <utility>

#include "cache/HeroCache.h"
#include "data/LocalData.h"
#include "data/tables/HeroTables.h"
#include "net/FanOut.h"
#include "net/Inbound.h"
#include "proto/hero.pb.h"
#include "proto/lineup.pb.h"
#include "screens/effects/SkeletonCache.h"

namespace tarn {
namespace {
constexpr MessageId kReads[] = {hero::MSG_HERO_BAG_RESP::kMessageId, lineup::MSG_LINEUP_LIST_RESP::kMessageId};
}

// Entering the game asks for the heroes just before the lineups, so the hero list is the first trigger as a rule.
ShapePreload::ShapePreload()
    : m_messages(FanOut::current().join(ReceiverRank::OtherCaches, kReads, [this](const Inbound& message) {
          // A failed reply does not use up the one attempt.
          if (message.success<hero::MSG_HERO_BAG_RESP>() || message.success<lineup::MSG_LINEUP_LIST_RESP>()) {
              startCache(message.id());
          }
      })) {}

void ShapePreload::startCache(MessageId trigger) {
    // Marked done before the trigger is looked at, so a lineup list ends the preload too.
    if (std::exchange(m_done, true)) return;
    if (trigger != hero::MSG_HERO_BAG_RESP::kMessageId) return;
    // A set, so heroes with shapes 7, 7 and 9 cause two reads, not three.
    std::set<int> shapes;
    // Reads the cache rather than the message, so HeroCache must have taken in the list before
    // this receiver runs.
    for (const hero::Hero& hero : HeroCache::heroInfo()) {
        const auto model = LocalData::getHeroBaseInfo(static_cast<int>(hero.configid()), hero.star());
        if (model) shapes.insert(model->RoleShapesID);
    }
    for (const int shape : shapes) SkeletonCache::cacheShapes(shape, EffectKind::sbody);
}

}  // namespace tarn
