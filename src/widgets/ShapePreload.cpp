#include "widgets/ShapePreload.h"

#include <set>
#include <utility>

#include "cache/HeroCache.h"
#include "data/LocalData.h"
#include "data/tables/HeroTables.h"
#include "net/FanOut.h"
#include "net/Inbound.h"
#include "screens/effects/SkeletonCache.h"

namespace tarn {
namespace {
constexpr MessageId kReads[] = {hero::MSG_HERO_BAG_RESP::kMessageId};
}

ShapePreload::ShapePreload()
    : m_messages(FanOut::current().join(ReceiverRank::OtherCaches, kReads, [this](const Inbound& message) {
          if (message.success<hero::MSG_HERO_BAG_RESP>()) startCache();
      })) {}

void ShapePreload::startCache() {
    if (std::exchange(m_done, true)) return;
    std::set<int> shapes;
    for (const hero::Hero& hero : HeroCache::heroInfo()) {
        const auto model = LocalData::getHeroBaseInfo(static_cast<int>(hero.configid()), hero.star());
        if (model) shapes.insert(model->RoleShapesID);
    }
    for (const int shape : shapes) SkeletonCache::cacheShapes(shape, EffectKind::sbody);
}

}  // namespace tarn
