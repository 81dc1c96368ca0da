#include "screens/routes/adventure.h"

#include <optional>

#include "adventure/AdventureCache.h"
#include "cache/HeroCache.h"
#include "cache/PlayerRecord.h"
#include "data/LocalData.h"
#include "data/rules/Drops.h"
#include "data/tables/TrialTables.h"
#include "engine/widgets/ListView.h"
#include "proto/player.pb.h"
#include "screens/Navigation.h"
#include "screens/routes/idle.h"
#include "simulator/SampleBattles.h"
#include "simulator/SampleStory.h"
#include "tools/drive/LocalServerProcess.h"
#include "tools/gallery/Endings.h"
#include "tools/gallery/Gallery.h"

namespace tarn {
namespace {

/// The hub from its tab of the home bar.
void openHub(Driver& driver) {
    driver.tap("UIMainHome/Button_btn_func10");
    driver.until("UIAdventure/Panel_Tran_4");
}

const GalleryEntry hub{route::UIAdventure, Setting::Veteran, openHub};
/// A beginner sees every entry locked.
const GalleryEntry hubLocked{"UIAdventure.locked",
                             Setting::FirstDay,
                             [](Driver&) { g_openDlgWithName(route::UIAdventure, {}, Layer::_view); },
                             {{kReached, kHomeBarScreen,
                               "the tab opens at the level of the hub's first mode: no player comes to the hub while "
                               "every mode is locked, so it opens by name"}}};

// The daily dungeons: some kinds cleared as far as the veteran's power reaches, one untouched, one out of free
// attempts.
void dungeonsPlayed(Driver& driver) {
    driver.server().command(
        "push INSTANCE_GETINFO_RESP instancelist { instancetype: ist_money difficulty: 2 count: 2 } "
        "instancelist { instancetype: ist_exp difficulty: 0 count: 2 } "
        "instancelist { instancetype: ist_hero difficulty: 2 count: 0 buycount: 1 } "
        "instancelist { instancetype: ist_artifact difficulty: 1 count: 1 } "
        "instancelist { instancetype: ist_rune difficulty: 0 count: 2 }");
    driver.step();
}

const GalleryEntry daily{route::UIAdventureDaily, Setting::Veteran, [](Driver& driver) {
                             dungeonsPlayed(driver);
                             throughTheBar(driver, route::UIAdventure);
                             g_openDlgWithName(route::UIAdventureDaily, {._type = 1}, Layer::_view);
                         }};
const GalleryEntry dailyBought{"UIAdventureDaily.bought", Setting::Veteran, [](Driver& driver) {
                                   dungeonsPlayed(driver);
                                   throughTheBar(driver, route::UIAdventure);
                                   g_openDlgWithName(route::UIAdventureDaily, {._type = 3}, Layer::_view);
                               }};
/// A beginner's first kind: most difficulties beyond the player's power.
const GalleryEntry dailyBeginner{"UIAdventureDaily.beginner", Setting::InGame, [](Driver& driver) {
                                     throughTheBar(driver, route::UIAdventure);
                                     g_openDlgWithName(route::UIAdventureDaily, {._type = 1}, Layer::_view);
                                 }};

// The tower, climbed so many floors, fighting each, so that each keeps the player's clear; the veteran's climb is his
// stage's.
void climbed(Driver& driver, int floors, int freeSweeps = 2) {
    driver.server().command(fmt::format("tower-climbed {}", floors));
    driver.server().command(fmt::format("set tower_curr_count {}", freeSweeps));
    driver.step();
}

/// A clear of a floor, some hours before now.
tower::FightRecord clear(Driver& driver, std::string name, int64_t head, int64_t level, int64_t power, int hoursAgo) {
    tower::FightRecord record;
    record.set_playerid(1);
    record.set_name(std::move(name));
    record.set_lv(level);
    record.set_headid(head);
    record.set_headframe(1);
    record.set_fightpower(power);
    record.set_battleid(1);
    record.set_create_time(static_cast<uint32_t>(driver.clock.nowSeconds() - hoursAgo * 3600));
    return record;
}

std::vector<item::Award> awards(const std::vector<ItemCount>& items) {
    std::vector<item::Award> listed;
    for (const ItemCount& each : items) {
        item::Award& award = listed.emplace_back();
        award.set_configid(static_cast<uint32_t>(each.id));
        award.set_count(each.count);
    }
    return listed;
}

/// The win of the floor above the veteran's: its first clear and its regular reward, as its popup lists them.
route::BattleResultArgs towerWin() {
    const TAB_ClimbTower& floor = *g_tab<TAB_ClimbTower>(kVeteranTowerFloors + 1);
    std::vector<ItemCount> items = g_getRewardByDropId(floor.FirstDrop);
    std::ranges::copy(g_getRewardByDropId(floor.ResDrop), std::back_inserter(items));
    return {.fight_des = fmt::format("挑战第{}层", kVeteranTowerFloors + 1),
            .leftName = std::string(sample::kPlayerName),
            .rightName = "守塔者",
            .award = awards(items)};
}

/// A win of seven rewards, more than one row holds.
route::BattleResultArgs towerWinOfSeven() {
    route::BattleResultArgs result = towerWin();
    result.award = awards({{8002, 20}, {8001, 10000}, {1001, 15}, {8005, 5000}, {1003, 1}, {1013, 2}, {1600046, 5}});
    return result;
}

// The endless trial: a veteran whose best on the comprehensive line opens the race lines.
void trialPlayed(Driver& driver) {
    driver.server().command("trial-best 1 236");
    driver.server().command("trial-best 2 41");
    // The next race line opens in two days and three hours.
    driver.server().command(fmt::format(
        "push INFINITETRIAL_OPEN_RESP ctype: 0 over: 1 nexttype: 3 nexttypetime: {} "
        "infinitelist {{ ctype: 1 curchapterid: 1 maxchapterid: 236 initchapterid: 1 rewardchapterid: 12 }} "
        "infinitelist {{ ctype: 2 curchapterid: 1 maxchapterid: 41 initchapterid: 1 rewardchapterid: 0 }}",
        driver.clock.nowSeconds() + 51 * 3600));
    driver.step();
}

const GalleryEntry trial{route::UIAdventureTrial, Setting::Veteran, [](Driver& driver) {
                             trialPlayed(driver);
                             throughTheBar(driver, route::UIAdventure);
                             g_openDlgWithName(route::UIAdventureTrial, {}, Layer::_view);
                         }};
const GalleryEntry trialBeginner{"UIAdventureTrial.first", Setting::InGame, [](Driver& driver) {
                                     throughTheBar(driver, route::UIAdventure);
                                     g_openDlgWithName(route::UIAdventureTrial, {}, Layer::_view);
                                 }};
/// From the trial's screen, with the ranking that it received.
void fromTrial(Driver& driver, std::string_view button) {
    trialPlayed(driver);
    throughTheBar(driver, route::UIAdventure);
    g_openDlgWithName(route::UIAdventureTrial, {}, Layer::_view);
    driver.wait(0.5);
    driver.tap(fmt::format("UIAdventureTrial/{}", button));
    driver.wait(0.5);
}
const GalleryEntry trialRank{route::UIAdventureTrialRank, Setting::Veteran,
                             [](Driver& driver) { fromTrial(driver, "Button_rank"); }};
const GalleryEntry trialBands{"UIAdventureTrialRank.bands", Setting::Veteran, [](Driver& driver) {
                                  fromTrial(driver, "Button_rank");
                                  driver.tap("UIAdventureTrialRank/Button_tab_band");
                                  driver.wait(0.5);
                              }};
const GalleryEntry trialReward{route::UIAdventureTrialReward, Setting::Veteran,
                               [](Driver& driver) { fromTrial(driver, "Button_reward"); }};
/// A race line's first clears.
const GalleryEntry trialRaceReward{"UIAdventureTrialReward.race", Setting::Veteran, [](Driver& driver) {
                                       fromTrial(driver, "Button_reward");
                                       auto& tabs = *driver.find("UIAdventureTrialReward/ListView_tab").as<ListView>();
                                       driver.tap(tabs.item(3).get("Button_tab"));
                                       driver.wait(0.5);
                                   }};
const GalleryEntry trialHelp{route::UIAdventureTrialHelp, Setting::Veteran,
                             [](Driver& driver) { fromTrial(driver, "Button_help"); }};
/// The own heroes, with one lent to friends.
const GalleryEntry trialHelpOwn{"UIAdventureTrialHelp.own", Setting::Veteran, [](Driver& driver) {
                                    fromTrial(driver, "Button_help");
                                    driver.tap("UIAdventureTrialHelp/Button_tab_own");
                                    driver.wait(0.5);
                                    driver.tap("UIAdventureTrialHelp/ListView_own/Cell_1/Button_select");
                                    driver.wait(4);  // past the toast of the reward
                                }};
const GalleryEntry trialSelect{route::UIAdventureTrialSelect, Setting::Veteran, [](Driver& driver) {
                                   trialPlayed(driver);
                                   // Five of the player's heroes, by the slots of the first formation.
                                   std::vector<uint64_t> heroes(9, 0);
                                   const auto& own = HeroCache::heroInfo();
                                   for (size_t i = 0; i < 5 && i < own.size(); ++i)
                                       heroes[std::array{1, 3, 5, 6, 8}[i]] = own[i].id();
                                   g_openDlgWithName(route::UIAdventureTrialSelect,
                                                     {.isreset = true, .heroes = std::move(heroes)});
                               }};
const GalleryEntry trialType{route::UIAdventureTrialType, Setting::Veteran,
                             [](Driver& driver) { fromTrial(driver, "Button_type"); }};
/// The end of a run that reached level 12 of the comprehensive line: that level's reward for the day, at the end of
/// its last battle over the trial's screen that the run began from.
const GalleryEntry trialEnd{
    route::UIAdventureTrialEnd, Setting::Veteran, [](Driver& driver) {
        trialPlayed(driver);
        throughTheBar(driver, route::UIAdventure);
        g_openDlgWithName(route::UIAdventureTrial, {}, Layer::_view);
        driver.wait(0.5);
        const auto level = LocalData::getEndlessLevelData(1, 12);
        const route::TrialEndArgs end{.award = awards(g_getRewardByDropId(level->EveryDayReward))};
        endBattleOn(
            driver, FightType::EndlessTrial, getBattleData(sim::sampleBattle({.seed = 2})),
            [end] { g_openDlgWithName(route::UIAdventureTrialEnd, end); }, route::UIAdventureTrialEnd.className());
    }};

const GalleryEntry tower{route::UITower, Setting::Veteran, [](Driver& driver) {
                             climbed(driver, kVeteranTowerFloors);
                             g_openDlgWithName(route::UITower, {}, Layer::_view);
                         }};
/// Sweeps to buy, the free ones spent.
const GalleryEntry towerStart{"UITower.start", Setting::Veteran, [](Driver& driver) {
                                  climbed(driver, kVeteranTowerFloors, 0);
                                  g_openDlgWithName(route::UITower, {}, Layer::_view);
                              }};
/// The tower's screen, beneath the popups that it opens.
void atTower(Driver& driver, int floors, int freeSweeps = 2) {
    climbed(driver, floors, freeSweeps);
    g_openDlgWithName(route::UITower, {}, Layer::_view);
    driver.wait(0.3, 0.1);
}
const GalleryEntry towerFloor{route::UITowerMessage, Setting::Veteran, [](Driver& driver) {
                                  atTower(driver, kVeteranTowerFloors);
                                  g_openDlgWithName(route::UITowerMessage, {.layer = kVeteranTowerFloors + 1});
                              }};
/// A floor's card, and a popup from it. The card's ribbon shows above the popup's, as in play, until their layouts
/// cover one with the other.
const Exemption kOverTheFloorsCard{"stacked", "UITowerMessage/Panel_root/Panel_frame",
                                   "the records open over the floor's card, whose ribbon shows above theirs"};
void atTowerFloor(Driver& driver, int layer) {
    atTower(driver, kVeteranTowerFloors);
    g_openDlgWithName(route::UITowerMessage, {.layer = layer});
    driver.wait(0.3, 0.1);
}
const GalleryEntry towerCleared{"UITowerMessage.cleared", Setting::Veteran, [](Driver& driver) {
                                    atTower(driver, kVeteranTowerFloors, 0);
                                    g_openDlgWithName(route::UITowerMessage, {.layer = 20});
                                }};
/// A floor that the veteran cleared last, after another player cleared it with less power.
const GalleryEntry towerRecords{std::string(route::UITowerVideo.className()),
                                Setting::Veteran,
                                [](Driver& driver) {
                                    atTowerFloor(driver, kVeteranTowerFloors);
                                    g_openDlgWithName(
                                        route::UITowerVideo,
                                        {.loglist = {clear(driver, "雾林游侠", 214071, 88, 48200, 30),
                                                     clear(driver, std::string(sample::kPlayerName), g_player.configid,
                                                           g_player.lv, g_player.fightpower, 5)}});
                                    driver.step();
                                },
                                {kOverTheFloorsCard}};
const GalleryEntry towerNoRecords{"UITowerVideo.empty",
                                  Setting::Veteran,
                                  [](Driver& driver) {
                                      atTowerFloor(driver, kVeteranTowerFloors);
                                      g_openDlgWithName(route::UITowerVideo, {});
                                  },
                                  {kOverTheFloorsCard}};
// The battle screen went back to the tower when it opened the win.
const GalleryEntry towerWon{route::UITowerEnd, Setting::Veteran, [](Driver& driver) {
                                atTower(driver, kVeteranTowerFloors);
                                g_openDlgWithNameMore(route::UITowerEnd, towerWin());
                            }};
const GalleryEntry towerWonMore{"UITowerEnd.seven", Setting::Veteran, [](Driver& driver) {
                                    atTower(driver, kVeteranTowerFloors);
                                    g_openDlgWithNameMore(route::UITowerEnd, towerWinOfSeven());
                                }};

// The otherworld invasion, laid out by the local server and walked to a cell of a layer, with some of the lineup
// fallen on the way and the next hurt.
void invasionAt(Driver& driver, int layer, int location, std::optional<int> fallen = std::nullopt) {
    driver.server().command(fallen ? fmt::format("invasion {} {} {}", layer, location, *fallen)
                                   : fmt::format("invasion {} {}", layer, location));
    throughTheBar(driver, route::UIAdventure);
    g_openDlgWithName(route::UIChampion, {}, Layer::_view);
    driver.wait(0.5, 0.1);
}
void invasionPopup(Driver& driver, int layer, int location, const std::function<void()>& open,
                   std::optional<int> fallen = std::nullopt) {
    invasionAt(driver, layer, location, fallen);
    open();
    driver.wait(0.5, 0.1);
}

const GalleryEntry invasion{route::UIChampion, Setting::Veteran, [](Driver& driver) { invasionAt(driver, 1, 4); }};
/// At the last cell, its reward waiting.
const GalleryEntry invasionExit{"UIChampion.exit", Setting::Veteran, [](Driver& driver) { invasionAt(driver, 1, 19); }};
/// The next cell holds nothing, and may be chosen.
const GalleryEntry invasionEmpty{"UIChampion.empty", Setting::Veteran, [](Driver& driver) {
                                     driver.server().command("invasion 1 4");
                                     driver.server().command("invasion-empty 5");
                                     throughTheBar(driver, route::UIAdventure);
                                     g_openDlgWithName(route::UIChampion, {}, Layer::_view);
                                     driver.wait(0.5, 0.1);
                                 }};
const GalleryEntry invasionFight{route::UIChampionFight, Setting::Veteran, [](Driver& driver) {
                                     invasionPopup(
                                         driver, 1, 4,
                                         [] { g_openDlgWithName(route::UIChampionFight, {.position = 5}); }, 1);
                                 }};
const GalleryEntry invasionHire{route::UIChampionHelp, Setting::Veteran, [](Driver& driver) {
                                    invasionPopup(driver, 1, 1,
                                                  [] { g_openDlgWithName(route::UIChampionHelp, {.position = 2}); });
                                }};
const GalleryEntry invasionRelics{
    route::UIChampionSelect, Setting::Veteran, [](Driver& driver) {
        invasionPopup(driver, 1, 5, [] { g_openDlgWithName(route::UIChampionSelect, {.position = 5}); });
    }};
/// Three layers into the day's run, with the relics of the two behind.
const GalleryEntry invasionBag{route::UIChampionBag, Setting::Veteran, [](Driver& driver) {
                                   invasionPopup(driver, 3, 4, [] { g_openDlgWithName(route::UIChampionBag); });
                               }};
const GalleryEntry invasionPool{route::UIChampionRecover, Setting::Veteran, [](Driver& driver) {
                                    invasionPopup(
                                        driver, 1, 6,
                                        [] { g_openDlgWithName(route::UIChampionRecover, {.position = 7}); }, 1);
                                }};
const GalleryEntry invasionRevive{route::UIChampionRevive, Setting::Veteran, [](Driver& driver) {
                                      invasionPopup(
                                          driver, 1, 4, [] { g_openDlgWithName(route::UIChampionRevive); }, 2);
                                  }};
const GalleryEntry invasionHeroes{route::UIChampionSpriteBag, Setting::Veteran, [](Driver& driver) {
                                      invasionPopup(
                                          driver, 1, 4, [] { g_openDlgWithName(route::UIChampionSpriteBag); }, 1);
                                  }};
/// In the shop, where he has bought both of the dispatch tickets that it sells: the rest he may buy still.
const GalleryEntry invasionShop{route::UIChampionShop, Setting::Veteran, [](Driver& driver) {
                                    invasionPopup(driver, 3, 6,
                                                  [] { g_openDlgWithName(route::UIChampionShop, {.position = 7}); });
                                    driver.tap("UIChampionShop/Button_enter");
                                    driver.settle();
                                    for (int bought = 0; bought < 2; ++bought) {
                                        const auto goods = driver.find("UIChampionShop/ListView_goods").as<ListView>();
                                        driver.tap(goods->item(1).get<Node>("Panel_goods_1").get<Node>("Button_buy"));
                                        driver.tap("UISureAgain/Button_Sure");
                                        driver.until("UIReward");
                                        g_closeDlgWithName(route::UIReward);
                                        driver.step();
                                    }
                                    driver.wait(0.5);
                                }};
/// At the exit of the second layer, whose reward is claimed: the choice of the last.
const GalleryEntry invasionFinal{
    route::UIChampionDifficulty, Setting::Veteran,
    [](Driver& driver) { invasionPopup(driver, 2, 19, [] { g_openDlgWithName(route::UIChampionDifficulty); }); }};
/// At the exit of the last layer, as its reward is claimed.
const GalleryEntry invasionOver{route::UIChampionOver, Setting::Veteran, [](Driver& driver) {
                                    invasionPopup(driver, 3, 19, [] { g_openDlgWithName(route::UIChampionOver); });
                                }};

// The temple, its seats held by nobody yet.
void atTemple(Driver& driver) {
    throughTheBar(driver, route::UIAdventure);
    g_openDlgWithName(route::UITemple, {}, Layer::_view);
    driver.wait(0.5, 0.1);
}
const GalleryEntry temple{route::UITemple, Setting::Veteran, atTemple};
/// The second seat, from the temple.
void atTempleSeat(Driver& driver) {
    atTemple(driver);
    g_openDlgWithName(route::UITempleBoss, {.pos = 2, .arenarank = 12}, Layer::_view);
    driver.wait(0.5, 0.1);
}
const GalleryEntry templeSeat{route::UITempleBoss, Setting::Veteran, atTempleSeat};

/// A challenge of a seat some hours ago, by a party of heroes given as {kind, stars, level}.
struct Fighter {
    uint32_t configid, star, lv;
};
temple::ChallengeLog challengeLog(Driver& driver, std::string name, int64_t power, uint32_t result, uint32_t count,
                                  uint32_t formation, int hoursAgo, const std::vector<Fighter>& party) {
    temple::ChallengeLog log;
    log.set_name(std::move(name));
    log.set_powerval(power);
    log.set_fighttime(static_cast<uint32_t>(driver.clock.nowSeconds() - hoursAgo * 3600));
    log.set_battleid(1);
    log.set_evolutioncount(count);
    log.set_result(result);
    log.set_linetype(formation);
    for (const Fighter& hero : party) {
        temple::FightLine& line = *log.add_linelist();
        line.set_configid(hero.configid);
        line.set_starlv(hero.star);
        line.set_lv(hero.lv);
    }
    return log;
}
/// The player's own lineup as it stands.
std::vector<Fighter> ownParty() {
    std::vector<Fighter> party;
    for (const uint64_t id : g_player.lineupOf().heroid) {
        const auto hero = std::ranges::find(HeroCache::heroInfo(), id, &hero::Hero::id);
        if (id == 0 || hero == HeroCache::heroInfo().end()) continue;
        party.push_back({hero->configid(), hero->star(), hero->lv()});
    }
    return party;
}
/// The seat's log, the latest challenge first, over three days: other players and the player twice, each with a party
/// of his own.
const GalleryEntry templeRecords{
    route::UITempleRecords, Setting::Veteran, [](Driver& driver) {
        atTempleSeat(driver);
        g_openDlgWithName(
            route::UITempleRecords,
            {.loglist = {
                 challengeLog(driver, "雾林游侠", 71350, 1, 10, 2, 2,
                              {{11513, 6, 120}, {22512, 6, 118}, {31514, 5, 120}, {42502, 5, 115}, {0, 0, 0}}),
                 challengeLog(driver, std::string(sample::kPlayerName), g_player.fightpower, 0, 5, 1, 7, ownParty()),
                 challengeLog(driver, "风过松林", 62350, 1, 1, 2, 26,
                              {{21510, 5, 110}, {33515, 5, 112}, {44505, 5, 108}, {52510, 5, 110}, {13509, 5, 105}}),
                 challengeLog(driver, std::string(sample::kPlayerName), g_player.fightpower, 0, 3, 1, 31, ownParty()),
                 challengeLog(driver, "琥珀时光", 66830, 1, 2, 2, 50,
                              {{22512, 5, 112}, {11513, 5, 110}, {42502, 5, 108}, {31514, 5, 106}, {0, 0, 0}}),
                 challengeLog(driver, "拾贝少年", 58120, 0, 1, 1, 74,
                              {{13509, 5, 100}, {21510, 5, 102}, {44505, 4, 98}, {0, 0, 0}, {0, 0, 0}}),
             }});
    }};
const GalleryEntry templeNoRecords{"UITempleRecords.empty", Setting::Veteran, [](Driver& driver) {
                                       atTempleSeat(driver);
                                       g_openDlgWithName(route::UITempleRecords, {});
                                   }};
/// After the won challenge, as its victory closes, over the temple, which stayed open beneath its battle.
const GalleryEntry templeTitle{
    route::UITempleReward, Setting::Veteran, [](Driver& driver) {
        atTemple(driver);
        auto title = std::make_shared<player::AppearanceData>();
        title->set_appearancetype(3);
        title->set_configid(6);
        endBattleOn(
            driver, FightType::Temple, getBattleData(sim::sampleBattle({.seed = 2})),
            [title] { g_openDlgWithName(route::UITempleReward, {.data = title}, Layer::_view); },
            route::UITempleReward.className());
    }};

/// The dispatch board from its button on the idle home's HUD.
void openDispatch(Driver& driver) {
    throughTheBar(driver, route::UIHook);
    driver.until("UIHookFunction/Button_offered");
    driver.tap("UIHookFunction/Button_offered");
    driver.until("UIRisks");
}

// The dispatch board: one mission under way for three hours, listed last, beneath the others still to send.
const GalleryEntry dispatch{route::UIRisks, Setting::Veteran, [](Driver& driver) {
                                driver.server().command("dispatch-mission 10 3");
                                openDispatch(driver);
                                driver.wait(0.5, 0.1);
                                driver.find("UIRisks/ListView_task").as<ListView>()->scrollToEnd();
                                driver.wait(0.2, 0.1);
                            }};
const GalleryEntry dispatchDone{"UIRisks.done", Setting::Veteran, [](Driver& driver) {
                                    driver.server().command("dispatch-mission 60 30");
                                    openDispatch(driver);
                                    driver.wait(0.5, 0.1);
                                }};
const GalleryEntry dispatchHeroes{route::UIRisksDispatch, Setting::Veteran, [](Driver& driver) {
                                      driver.server().command("dispatch-mission 28 -1");
                                      openDispatch(driver);
                                      driver.wait(0.5, 0.1);
                                      const auto& missions = *AdventureCache::AdventureList();
                                      const auto first = std::ranges::find(missions, 28, &DispatchMission::configid);
                                      if (first == missions.end()) return;
                                      g_openDlgWithName(route::UIRisksDispatch, {.id = first->id, .configid = 28});
                                      driver.step();
                                      driver.tap("UIRisksDispatch/Button_challenge");
                                  }};

}  // namespace
}  // namespace tarn
