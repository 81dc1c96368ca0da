/*
 * Forges 200 hero bags and 200 player updates from a table of two marked ids, and counts where
 * those ids land: often in the fields that name a table, never in the plain numbers beside them.
 */
#include <gtest/gtest.h>

#include "proto/hero.pb.h"
#include "proto/player.pb.h"
#include "tools/fuzz/ReplyForger.h"

namespace tarn {
namespace {
constexpr int kHeroRow = 424242;
constexpr int kStageRow = 515151;
constexpr int kForgeries = 200;

template <class T>
T forged(ReplyForger& forger) {
    // The cast to a reference throws std::bad_cast if the forger made another message; returning
    // by value gives the caller a copy of its own.
    return dynamic_cast<const T&>(*forger.forge(T::kMessageId));
}

// A handler's first look-up takes the number from a field such as `levelid`, or `configid` of a `Hero`.
TEST(ReplyForger, FieldsThatNameATableGetItsIds) {
    RandomGenerator random(1);
    ReplyForger forger(random, {.byTable = {{"hero", {kHeroRow}}, {"level", {kStageRow}}}});
    int heroes = 0;
    int heroRows = 0;
    int stageRows = 0;
    int strays = 0;
    for (int count = 0; count < kForgeries; ++count) {
        const auto bag = forged<hero::MSG_HERO_BAG_RESP>(forger);
        for (const hero::Hero& hero : bag.hero()) {
            ++heroes;
            heroRows += hero.configid() == kHeroRow;
            strays += hero.lv() == kHeroRow || hero.star() == kHeroRow;
        }
        const auto update = forged<player::MSG_PLAYER_UPDATE_RESP>(forger);
        const player::Player& player = update.player();
        stageRows += player.levelid() == kStageRow;
        strays += player.lv() == kStageRow || player.gold() == kStageRow;
    }
    // The bound is strict, so bags that all came empty fail too: 0 > 0 is false.
    EXPECT_GT(heroRows, heroes / 5);
    EXPECT_GT(stageRows, kForgeries / 5);
    EXPECT_EQ(strays, 0);
}

}  // namespace
}  // namespace tarn
