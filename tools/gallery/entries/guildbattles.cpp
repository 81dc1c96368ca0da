#include "screens/routes/guildbattles.h"

#include "battle/playback/BattleRecord.h"
#include "cache/GuildCache.h"
#include "engine/widgets/ListView.h"
#include "net/NetWorkManager.h"
#include "proto/faction.pb.h"
#include "screens/Navigation.h"
#include "screens/routes/guild.h"
#include "tools/drive/Driver.h"
#include "tools/drive/LocalServerProcess.h"
#include "tools/gallery/Gallery.h"

namespace tarn {
namespace {

/// The cast's first guild has fought its way to the third boss.
constexpr uint32_t kSeasonedGuild = 101;

void joinSeasonedGuild(Driver& driver) {
    driver.server().command("get factionid");
    faction::MSG_FACTION_REQUEST_REQ request;
    request.set_factionid(kSeasonedGuild);
    NetWorkManager::sendMsg(request);
    driver.wait(0.3);
    g_closeDlgWithName(route::UIGuildHall);
    NetWorkManager::sendMsg(msg::MSGID_FACTION_LIST_REQ);
    driver.wait(0.3);
}

void openDungeon(Driver& driver) {
    joinSeasonedGuild(driver);
    g_openDlgWithName(route::UIGuildCopies, {}, Layer::_view);
    driver.until("UIGuildCopies/ListView_hurt_rank/Cell_3/Text_player_name");
    driver.wait(0.5);
}

const GalleryEntry dungeon{route::UIGuildCopies, Setting::Veteran, openDungeon};

const GalleryEntry cleared{"UIGuildCopies.cleared", Setting::Veteran, [](Driver& driver) {
                               openDungeon(driver);
                               driver.find("UIGuildCopies/ListView_monster").as<ListView>()->scrollToStart();
                               driver.step();
                               driver.tap("UIGuildCopies/ListView_monster/Cell_1");
                               driver.wait(0.5);
                           }};

const GalleryEntry ranking{route::UIGuildCopiesRank, Setting::Veteran, [](Driver& driver) {
                               openDungeon(driver);
                               driver.tap("UIGuildCopies/Text_look_hurt");
                               driver.until("UIGuildCopiesRank/ListView_guild_rank/Cell_4/Text_name");
                               driver.wait(0.5);
                           }};

const GalleryEntry rewards{route::UIGuildCopiesReward, Setting::Veteran, [](Driver& driver) {
                               openDungeon(driver);
                               driver.tap("UIGuildCopies/Button_rewards");
                               driver.wait(0.6);
                           }};

/// The member's record on the boss is the server's; the battle's statistics and awards are the challenge's.
const GalleryEntry result{route::UIGuildCopiesEnd, Setting::Veteran, [](Driver& driver) {
                              openDungeon(driver);
                              NetWorkManager::sendMsg(msg::MSGID_FACTION_LEVEL_REQ);
                              driver.wait(0.3);
                              std::vector<battle::NoteItem> notes(2);
                              notes[0].set_configid(24511), notes[0].set_hurt(182000), notes[0].set_star(5);
                              notes[0].set_lv(60), notes[0].set_position(2);
                              notes[1].set_configid(36003), notes[1].set_hurt(96000), notes[1].set_position(11);
                              std::vector<item::Award> awards(2);
                              awards[0].set_configid(8007), awards[0].set_count(120);
                              awards[1].set_configid(8001), awards[1].set_count(25000);
                              g_closeDlgWithName(route::UIGuildCopies);
                              g_openDlgWithName(route::UIGuildCopiesEnd,
                                                {.notes = notes, .award = awards, .leveleid = 3});
                              driver.wait(0.8);
                          }};

}  // namespace
}  // namespace tarn
