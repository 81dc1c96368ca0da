/*
 * Sets up the forge, rune recasting and skill catalogue screens for the gallery, as entries that
 * pair a screen name and a player setting with a function driving the game there. Where a screen
 * needs particular holdings, server commands prepare them first, and the dialog is then opened by
 * name and tapped. openForge underlies the forge and skill entries, while runeOf supplies the rune
 * id that openRecast needs. The state they share is the server's player and the client's item
 * cache, so a grant has to come before the code that looks for it.
 */
#include "cache/ItemCache.h"
#include "net/NetWorkManager.h"
#include "proto/item.pb.h"
#include "screens/routes/items.h"
#include "screens/routes/widgets.h"
#include "tools/drive/LocalServerProcess.h"
#include "tools/gallery/Gallery.h"

namespace tarn {
namespace {

constexpr int kEternalRune = 1401105;

// Page 1 has the equipment list that entries tap, page 2 the rune panels and the skills button.
// Waiting for UIEquip before returning lets callers tap its children straight away.
void openForge(Driver& driver, int page) {
    g_openDlgWithName(route::UIEquip, {.page = page}, Layer::_view);
    driver.until("UIEquip");
}

/// A rune of that kind in the bag, one more than the lineup wears.
uint64_t runeOf(Driver& driver, int configid) {
    driver.server().command(fmt::format("grant {} 1", configid));
    // The search below reads the client's cache, so the grant needs this step to get there first.
    driver.step();
    // The first match wins, so a spare rune of this kind already in the bag may be returned in
    // place of the one just granted. A heroid of 0 leaves out worn runes, and std::cmp_equal
    // compares the ids by value whatever their signedness.
    for (const item::Item& record : ItemCache::getItemAllInfo()) {
        if (std::cmp_equal(record.configid(), configid) && record.heroid() == 0) return record.id();
    }
    fail("the bag holds no rune {}", configid);
}

const GalleryEntry forge{route::UIEquip, Setting::Veteran, [](Driver& driver) { openForge(driver, 1); }};
const GalleryEntry armour{"UIEquip.armour", Setting::Veteran, [](Driver& driver) {
                              openForge(driver, 1);
                              // The button comes before the cell, so that Cell_4 is taken from the
                              // list as this button leaves it.
                              driver.tap("UIEquip/Button_equip_3");
                              driver.tap("UIEquip/ListView_equip/Cell_4");
                          }};
const GalleryEntry runes{"UIEquip.runes", Setting::Veteran, [](Driver& driver) {
                             driver.server().command("set smelt 640");
                             openForge(driver, 2);
                             driver.tap("UIEquip/Panel_runes/Button_compose");
                         }};
/// The toasts of a compose that failed, which name its two consolations.
const GalleryEntry failed{"UIEquip.failed",
                          Setting::Veteran,
                          [](Driver& driver) {
                              openForge(driver, 2);
                              driver.tap("UIEquip/Panel_runes/Button_compose");
                              // Given before the tap on Button_oneclick, so that the compose it
                              // starts meets this answer: succ 0, with 15 of item 8028 and 500 of
                              // item 8001.
                              driver.server().command(
                                  "answer ITEM_COMPOSE_RUNE_REQ succ: 0 award {configid: 8028 count: "
                                  "15} award {configid: 8001 count: 500}");
                              driver.tap("UIEquip/Button_oneclick");
                              driver.wait(1.2);
                          },
                          {{"notice", "UITipsList", "the toasts are what the entry shows"}},
                          0.3};
const GalleryEntry beginner{"UIEquip.beginner", Setting::InGame, [](Driver& driver) { openForge(driver, 2); }};

const GalleryEntry oneKey{route::UIEquipSynthesizes, Setting::Veteran, [](Driver& driver) {
                              openForge(driver, 1);
                              driver.tap("UIEquip/Button_onebond");
                          }};
const GalleryEntry picker{route::UIEquipRuneSelect, Setting::Veteran, [](Driver& driver) {
                              openForge(driver, 2);
                              driver.tap("UIEquip/Panel_runes/Button_compose");
                              driver.tap("UIEquip/Panel_rune_5");
                          }};
// Unlike the picker above, this taps panel 1 without going through Button_compose, and the drive
// grants nothing first.
const GalleryEntry emptyPicker{"UIEquipRuneSelect.empty", Setting::InGame, [](Driver& driver) {
                                   openForge(driver, 2);
                                   driver.tap("UIEquip/Panel_rune_1");
                               }};
const GalleryEntry smelting{route::UIEquipSmelReward, Setting::Veteran, [](Driver& driver) {
                                driver.server().command("set smelt 1000");
                                // Lets the new smelt value through before the forge opens and
                                // Button_melting is tapped.
                                driver.step();
                                openForge(driver, 2);
                                driver.tap("UIEquip/Button_melting");
                            }};
const GalleryEntry records{route::UIEquipRecord, Setting::Veteran, [](Driver& driver) {
                               driver.server().command("forge-history");
                               // Nine of each kind are granted before the forge opens, as stock
                               // for composing.
                               for (const char* item : {"1400101", "1400301"}) {
                                   driver.server().command(fmt::format("grant {} 9", item));
                               }
                               openForge(driver, 1);
                               driver.tap("UIEquip/Button_compose");
                               driver.wait(1.5);
                               // Left up, the reward popup would lie over the list tapped next;
                               // the wait before gives it time to appear.
                               g_closeDlgWithName(route::UIReward);
                               // And a weapon of the middle tiers from the three below it that he had put by.
                               driver.tap("UIEquip/ListView_equip/Cell_9");
                               driver.tap("UIEquip/Button_compose");
                               driver.wait(1.5);
                               g_closeDlgWithName(route::UIReward);
                               // The records tell of earlier days, whose gold is out of today's purse.
                               holdTheVeteransPurse(driver);
                               driver.tap("UIEquip/Button_records");
                           }};
// With no forge-history command and no compose, the drive itself adds nothing to the records.
const GalleryEntry emptyRecords{"UIEquipRecord.empty", Setting::InGame, [](Driver& driver) {
                                    openForge(driver, 1);
                                    driver.tap("UIEquip/Button_records");
                                    driver.until("UIEquipRecord");
                                }};

/// The recasting of a rune over the bag's runes, where the rune's popup, which opens it, closed as it did.
void openRecast(Driver& driver, uint64_t rune) {
    throughTheBar(driver, route::UIBag);
    driver.tap("UIBag/Button_type_4");
    // Only the id is handed over, so the rune has to exist before this runs.
    g_openDlgWithName(route::UIRuneRecast, {.runeId = rune});
    driver.until("UIRuneRecast");
}

/// An eternal rune halfway to its pick, with a roll pending: one of its earlier rolls was kept, so that it wears its
/// skill beside its attributes.
const GalleryEntry recast{route::UIRuneRecast, Setting::VeteranDayAhead, [](Driver& driver) {
                              const uint64_t rune = runeOf(driver, kEternalRune);
                              item::MSG_ITEM_RUNE_RECAST_REQ request;
                              request.set_itemid(rune);
                              request.set_recast(1);
                              // Seven rolls, counted 0 to 6: the first three are passed over by
                              // rolling again, roll 3 is kept by the replace request, and 4 to 6
                              // follow it. Nothing answers roll 6, which is the one left pending.
                              for (int roll = 0; roll < 7; ++roll) {
                                  NetWorkManager::sendMsg(request);
                                  // Stepping after each message lets it be dealt with before the
                                  // next, so the keep applies to the fourth roll.
                                  driver.step();
                                  if (roll != 3) continue;
                                  item::MSG_ITEM_RUNE_REPLACE_REQ keep;
                                  keep.set_itemid(rune);
                                  NetWorkManager::sendMsg(keep);
                                  driver.step();
                              }
                              openRecast(driver, rune);
                          }};
const GalleryEntry luck{"UIRuneRecast.luck", Setting::VeteranDayAhead, [](Driver& driver) {
                            // As an argument, runeOf finishes its grant and lookup before
                            // openRecast opens the bag.
                            openRecast(driver, runeOf(driver, kEternalRune));
                            driver.tap("UIRuneRecast/CheckBox_luck");
                        }};
/// Over the recasting of an eternal rune, whose pick opens it.
const GalleryEntry pick{route::UIRuneSkillSelect, Setting::Veteran, [](Driver& driver) {
                            openRecast(driver, runeOf(driver, kEternalRune));
                            // Opened by name, since this rune has had no rolls in the drive.
                            g_openDlgWithName(route::UIRuneSkillSelect, {.quality = 5});
                        }};
/// The catalogue of skills, from the forge's button.
void openSkills(Driver& driver) {
    openForge(driver, 2);
    driver.tap("UIEquip/Button_skill_show");
    driver.until("UIMyHeroSkill");
}

// openSkills is the whole drive here and the opening part of the next entry's.
const GalleryEntry skills{route::UIMyHeroSkill, Setting::InGame, openSkills};
const GalleryEntry epicSkills{"UIMyHeroSkill.epic", Setting::InGame, [](Driver& driver) {
                                  openSkills(driver);
                                  driver.tap("UIMyHeroSkill/Button_type_3");
                              }};

}  // namespace
}  // namespace tarn
