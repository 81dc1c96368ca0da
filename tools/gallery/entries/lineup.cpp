#include "screens/routes/lineup.h"

#include "battle/Battles.h"
#include "cache/PlayerRecord.h"
#include "net/NetWorkManager.h"
#include "proto/lineup.pb.h"
#include "screens/routes/idle.h"
#include "tools/gallery/Gallery.h"

namespace tarn {
namespace {

/// The lineup of the chapter's next stage, from the idle screen's challenge, through the sortie.
void openStageLine(Driver& driver) {
    throughTheBar(driver, route::UIHook);
    driver.tap("UIHook/Button_challenge");
    driver.until("UILine/Button_formation");
    driver.wait(0.5);
}

/// From the lineup's formation button.
const GalleryEntry formations{route::UILineArray, Setting::InGame, [](Driver& driver) {
                                  openStageLine(driver);
                                  driver.tap("UILine/Button_formation");
                                  driver.until("UILineArray");
                              }};

/// The arena's defence, three of the heroes of his main lineup, under the list of his saved lineups.
const GalleryEntry saved{"UILine.tabs", Setting::Veteran, [](Driver& driver) {
                             const Lineup main = g_player.lineupOf();
                             lineup::MSG_LINEUP_SAVE_REQ defence;
                             defence.set_lineuptype(lineup::RANKDEF);
                             defence.set_formationid(static_cast<uint32_t>(main.formationid));
                             int kept = 0;
                             for (const uint64_t hero : main.heroid)
                                 defence.add_heroid(hero != 0 && kept < 3 ? (++kept, hero) : 0);
                             NetWorkManager::sendMsg(defence);
                             driver.wait(0.3);
                             NetWorkManager::sendMsg(msg::MSGID_LINEUP_LIST_REQ);
                             driver.wait(0.3);
                             openLineupEditor(1);
                             driver.tap("UILine/Button_sort_6");
                         }};

/// The cup's defence, which the veteran has yet to set.
const GalleryEntry defence{"UILine.defence", Setting::Veteran, [](Driver&) { openLineupEditor(7); }};

/// From the enemy's half of the bar over the lineup of the chapter's next stage.
const GalleryEntry auras{route::UIMyHeroRestraint, Setting::InGame, [](Driver& driver) {
                             openStageLine(driver);
                             driver.tap("UILine/Image_foeline");
                             driver.until("UIMyHeroRestraint");
                         }};

}  // namespace
}  // namespace tarn
