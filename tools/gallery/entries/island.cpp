#include "screens/routes/island.h"

#include <array>
#include <cmath>
#include <optional>

#include "base/Random.h"
#include "battle/Battles.h"
#include "cache/HeroCache.h"
#include "cache/PlayerRecord.h"
#include "data/rules/Maze.h"
#include "engine/widgets/ListView.h"
#include "island/chaos/ChaosCache.h"
#include "island/maze/MazeCache.h"
#include "screens/Navigation.h"
#include "tools/drive/LocalServerProcess.h"
#include "tools/gallery/Gallery.h"

namespace tarn {
namespace {

void openMenu(Driver& driver) {
    driver.tap("UICity/Button_vestiges");
    driver.until("UIIsland/ListView_island/3/ListView_item");
}

/// Into the maze with the strongest heroes and two of each consumable, its first layer as the local server holds it.
void enterMaze(Driver& driver) {
    driver.server().command("maze-stock 2");
    openMenu(driver);
    driver.tap("UIIsland/Panel_island_1/Image_island");
    driver.waitFor("the maze or its choice of heroes",
                   [] { return isScreenOpen(route::UIMazeLine) || isScreenOpen(route::UIMaze); });
    driver.step();
    if (isScreenOpen(route::UIMazeLine)) {
        driver.tap("UIMazeLine/Button_line");
        driver.tap("UIMazeLine/Button_battle");
    }
    driver.until("UIMaze/Text_title");
}

/// A boss fought in the background until it falls, each result tapped away, and the cells it kept in the fog
/// collected.
void defeatBoss(Driver& driver, int boss) {
    const int cell = kMazeBossCells.at(boss - 1);
    for (int attempt = 0; attempt < 5 && !MazeCache::maze().isOpened(cell); ++attempt) {
        driver.tap(fmt::format("UIMaze/Panel_box_{}/Panel_pos/Panel_respond", cell));
        driver.until("UIMazeFight/Button_fight");
        driver.tap("UIMazeFight/Button_fight");
        driver.until("UILine");
        closeBattleScreen(FightType::Maze);
        driver.waitFor(
            "the battle's end", [] { return !isBattleRunning(FightType::Maze); }, 120);
        // Ended in the background, it shows its victory or defeat over the maze, which the player taps away.
        driver.until("UIWin/Button_sure|UILose/Button_sure");
        driver.wait(0.5, 0.1);
        driver.tap("UIWin/Button_sure|UILose/Button_sure");
        driver.wait(1, 0.1);
    }
    driver.wait(2.5, 0.1);
}

void defeatFirstBoss(Driver& driver) {
    enterMaze(driver);
    defeatBoss(driver, 1);
}

const GalleryEntry menu{route::UIIsland, Setting::Veteran, openMenu};

/// The five of his main lineup chosen for the maze, each where the list shows him.
const GalleryEntry line{
    route::UIMazeLine, Setting::Veteran, [](Driver& driver) {
        openMenu(driver);
        g_openDlgWithName(route::UIMazeLine);
        driver.until("UIMazeLine/ListView_hero");
        const std::vector<hero::Hero>& heroes = HeroCache::heroInfo();
        for (const uint64_t id : g_player.lineupOf().heroid) {
            const auto found = std::ranges::find(heroes, id, &hero::Hero::id);
            if (id == 0 || found == heroes.end()) continue;
            // The list builds its cells as they scroll into view, six a line.
            const auto index = static_cast<size_t>(found - heroes.begin());
            const size_t lines = (heroes.size() + 5) / 6;
            driver.find("UIMazeLine/ListView_hero")
                .as<ListView>()
                ->scrollToPercent(lines > 1 ? 100.f * static_cast<float>(index / 6) / static_cast<float>(lines - 1)
                                            : 0.f);
            const std::string cell = fmt::format("UIMazeLine/ListView_hero/Cell_{}", index + 1);
            driver.until(cell);
            driver.tap(cell);
        }
        driver.find("UIMazeLine/ListView_hero").as<ListView>()->scrollToStart();
        driver.wait(0.5);
    }};

const GalleryEntry layer{route::UIMaze, Setting::Veteran, [](Driver& driver) { defeatFirstBoss(driver); }};

/// A layer whose five guardians have fallen: the cells that they kept revealed, those that collect themselves
/// collected, and the way down open in the middle.
const GalleryEntry cleared{"UIMaze.cleared", Setting::Veteran, [](Driver& driver) {
                               driver.server().command("maze-bosses 5");
                               enterMaze(driver);
                               driver.wait(2.5, 0.1);
                               driver.settle();
                           }};

const GalleryEntry fight{route::UIMazeFight, Setting::Veteran, [](Driver& driver) {
                             enterMaze(driver);
                             driver.tap("UIMaze/Panel_box_9/Panel_pos/Panel_respond");
                             driver.until("UIMazeFight/ListView_all_hero");
                             driver.wait(0.5);
                         }};

maze::SumReward sum(int item, int64_t count) {
    maze::SumReward reward;
    reward.set_item(item);
    reward.set_itemnum(count);
    return reward;
}

/// What a layer's cells and bosses gave, summed.
const GalleryEntry rewards{
    route::UIMazeGet, Setting::Veteran, [](Driver& driver) {
        enterMaze(driver);
        g_openDlgWithName(route::UIMazeGet, {.reward = {sum(8001, 200000), sum(8028, 30), sum(1013, 2), sum(1025, 3)}});
        driver.until("UIMazeGet/ListView_reward");
        driver.wait(1);
    }};

/// A popup of a cell, opened over the maze as a touch of its cell opens it.
void openCell(Driver& driver, const Route<route::MazeCellArgs>& popup, route::MazeCellArgs at) {
    enterMaze(driver);
    g_openDlgWithName(popup, at);
    driver.until(fmt::format("{}/Panel_touch", popup.className()));
    driver.wait(0.5);
}

const GalleryEntry quiz{route::UIMazeEvent, Setting::Veteran,
                        [](Driver& driver) { openCell(driver, route::UIMazeEvent, {.pos = 16, .parm = 1}); }};
const GalleryEntry box{route::UIMazeOpenBox, Setting::Veteran,
                       [](Driver& driver) { openCell(driver, route::UIMazeOpenBox, {.pos = 1, .parm = 1}); }};
const GalleryEntry divination{route::UIMazeDivine, Setting::Veteran,
                              [](Driver& driver) { openCell(driver, route::UIMazeDivine, {.pos = 11}); }};

const GalleryEntry potion{route::UIMazeHp, Setting::Veteran, [](Driver& driver) {
                              enterMaze(driver);
                              driver.tap("UIMaze/Button_hp");
                              driver.wait(0.3);
                              if (!isScreenOpen(route::UIMazeHp))
                                  g_openDlgWithName(route::UIMazeHp, {.type = 1}, Layer::_border);
                              driver.until("UIMazeHp/ListView_hero");
                              driver.wait(0.5);
                          }};
const GalleryEntry exorcism{"UIMazeHp.exorcism", Setting::Veteran, [](Driver& driver) {
                                enterMaze(driver);
                                driver.tap("UIMaze/Button_kill");
                                driver.until("UIMazeHp/ListView_hero");
                                driver.tap("UIMazeHp/ListView_hero/2");
                                driver.wait(0.5);
                            }};

const GalleryEntry shop{route::UIMazeShop, Setting::Veteran, [](Driver& driver) {
                            enterMaze(driver);
                            driver.tap("UIMaze/Button_shop");
                            driver.until("UIMazeShop/ListView_rank");
                            driver.wait(1);
                        }};

maze::MazeGoods offer(uint32_t pos, int item, int64_t price, uint32_t bought, uint32_t discount) {
    maze::MazeGoods goods;
    goods.set_pos(pos);
    goods.set_itemid(item);
    goods.set_itemnum(1);
    goods.set_costid(8001);
    goods.set_costnum(price);
    goods.set_buycount(bought);
    goods.set_limitcount(1);
    goods.set_discount(discount);
    goods.set_summon(1);
    return goods;
}

const GalleryEntry merchant{route::UIMazeStore, Setting::Veteran, [](Driver& driver) {
                                enterMaze(driver);
                                g_openDlgWithName(route::UIMazeStore, {.goods = {offer(10, 1014, 40000, 0, 10000),
                                                                                 offer(11, 1027, 90000, 1, 8000),
                                                                                 offer(12, 1013, 20000, 0, 7500)}});
                                driver.until("UIMazeStore/ListView_item");
                                driver.wait(1);
                            }};

const GalleryEntry ranking{route::UIMazeRank, Setting::Veteran, [](Driver& driver) {
                               enterMaze(driver);
                               driver.tap("UIMaze/Button_rank_show");
                               driver.until("UIMazeRank/Panel_my");
                               driver.wait(1.5);
                           }};

/// The goals of the guards that the maze behind counts, as its kill button opens them.
const GalleryEntry goals{route::UIMazeReward, Setting::Veteran, [](Driver& driver) {
                             enterMaze(driver);
                             const MazeCounters& counters = MazeCache::maze().counters;
                             g_openDlgWithName(route::UIMazeReward,
                                               {.index = counters.rewardindex, .killnum = counters.killnum});
                             driver.until("UIMazeReward/ListView_chapter_reward");
                             driver.wait(1.5);
                         }};

const GalleryEntry riddles{route::UIMazeRiddles, Setting::Veteran, [](Driver& driver) {
                               defeatFirstBoss(driver);
                               defeatBoss(driver, 2);
                               driver.tap("UIMaze/Panel_box_3/Panel_pos/Panel_respond");
                               driver.until("UIMazeRiddles/ListView_item");
                               driver.wait(1.5);
                           }};

/// How far the veteran has climbed each of the five realms, as his chaos lineup wins them: the fight realm, open on
/// the stepped clock's Wednesday, among them. Every screen that counts his clears counts these.
constexpr std::array<int, kChaosRealms> kVeteransClears{7, 6, 7, 6, 5};
constexpr int kOpenRealm = 3;

void clearAsTheVeteranHas(Driver& driver) {
    for (int realm = 1; realm <= kChaosRealms; ++realm) {
        driver.server().command(
            fmt::format("chaos-cleared {} {}", realm, kVeteransClears[static_cast<size_t>(realm - 1)]));
    }
}

/// The chaos realm from the island's menu, on the stepped clock's Wednesday: the third realm is open. `cleared` stands
/// for the day that an entry shows instead of his.
void openChaos(Driver& driver, std::optional<int> cleared = std::nullopt) {
    clearAsTheVeteranHas(driver);
    if (cleared) driver.server().command(fmt::format("chaos-cleared {} {}", kOpenRealm, *cleared));
    openMenu(driver);
    driver.tap("UIIsland/Panel_island_2/Image_island");
    driver.until("UIChaos/Button_realm_3");
}

/// The open realm, its list at the level that the veteran is to challenge next.
void openRealm(Driver& driver, std::optional<int> cleared = std::nullopt) {
    openChaos(driver, cleared);
    driver.tap("UIChaos/Button_realm_3");
    driver.until("UIChaosMain/ListView_level/1/Cell_4");
    // As near the next level as a whole row stands at the top: where the list's end stops it short, a row above.
    ListView& levels = *driver.find("UIChaosMain/ListView_level").as<ListView>();
    levels.scrollToStart();
    driver.step();
    // The rows are alike, and only those in view are built yet: the row's place is reckoned from the first two, and
    // the offset then mended by what is left between the row's top and the list's.
    const auto topOf = [&](int cell) {
        return driver.find(fmt::format("UIChaosMain/ListView_level/1/Cell_{}", cell))->worldBounds().top();
    };
    const float pitch = topOf(1) - topOf(2);
    int row = std::min(cleared.value_or(kVeteransClears[kOpenRealm - 1]), kChaosLevels - 1);
    while (row > 0 && pitch * static_cast<float>(row) > levels.scrollRange().y) --row;
    float offset = pitch * static_cast<float>(row);
    for (int pass = 0; pass < 3; ++pass) {
        levels.scrollToOffset({0, std::min(offset, levels.scrollRange().y)});
        driver.step();
        const float left = levels.worldBounds().top() - topOf(row + 1);
        if (std::abs(left) < 0.5f) break;
        offset += left;
    }
    driver.wait(0.3);
}

const GalleryEntry chaos{route::UIChaos, Setting::Veteran, [](Driver& driver) {
                             openChaos(driver);
                             driver.wait(1);
                         }};
const GalleryEntry realm{route::UIChaosMain, Setting::Veteran, [](Driver& driver) { openRealm(driver); }};
/// The open realm climbed to its top, as the day that he clears its last level leaves it.
const GalleryEntry realmCleared{"UIChaosMain.cleared", Setting::Veteran,
                                [](Driver& driver) { openRealm(driver, kChaosLevels); }};
/// The next level's challenge with every challenge of the day spent.
const GalleryEntry noChallenges{route::UIChaosTips, Setting::Veteran, [](Driver& driver) {
                                    openRealm(driver);
                                    driver.server().command("chaos-spent");
                                    driver.wait(0.5);
                                    driver.tap(fmt::format("UIChaosMain/ListView_level/1/Cell_{}/Button_challenge",
                                                           kVeteransClears[kOpenRealm - 1] + 1));
                                    driver.until("UIChaosTips/Button_sure");
                                }};
const GalleryEntry chaosRanking{route::UIChaosRank, Setting::Veteran, [](Driver& driver) {
                                    openChaos(driver);
                                    driver.tap("UIChaos/Button_rank");
                                    driver.until("UIChaosRank/Panel_own");
                                    driver.wait(1);
                                }};
const GalleryEntry chaosRewards{"UIChaosRank.rewards", Setting::Veteran, [](Driver& driver) {
                                    openChaos(driver);
                                    driver.tap("UIChaos/Button_rank");
                                    driver.until("UIChaosRank/Button_tab_2");
                                    driver.tap("UIChaosRank/Button_tab_2");
                                    driver.until("UIChaosRank/ListView_reward/1/Cell_4");
                                }};

/// The next noon of a weekday (0 is Sunday) by the stepped clock's zone, never before now, so that entries that follow
/// one another keep the clock going forward.
double nextNoon(const Driver& driver, int weekday) {
    constexpr double kDay = 86400;
    // The stepped clock starts on a Wednesday's noon.
    const double start = SteppedClock::kDefaultStart;
    const double weeks = std::ceil((driver.clock.now() - start) / (7 * kDay));
    const double noon = start + weeks * 7 * kDay + ((weekday - 3 + 7) % 7) * kDay;
    return noon >= driver.clock.now() ? noon : noon + 7 * kDay;
}

/// The dimension boss on a Tuesday's noon, while it can be fought, or on a Wednesday's, when it cannot.
void openBoss(Driver& driver, bool tuesday = true) {
    driver.clock.setNow(nextNoon(driver, tuesday ? 2 : 3));
    openMenu(driver);
    driver.tap("UIIsland/Panel_island_3/Image_island");
    driver.until("UIReverse/Button_challenge");
    driver.wait(0.5);
}

/// The boss's battles roll from one seed, so that every entry that fights one tells of the same battle: its damage, the
/// player's place and the server's total agree from one screen to the next.
constexpr uint64_t kBossBattleSeed = 33;

/// One battle fought to its end, so that the player stands on the ranking.
void fightBoss(Driver& driver) {
    openBoss(driver);
    Random::current().seed(kBossBattleSeed);
    driver.server().command(fmt::format("seed {}", kBossBattleSeed));
    driver.tap("UIReverse/Button_challenge");
    driver.until("UILine/Button_challenge");
    driver.tap("UILine/Button_battle");
    driver.tap("UILine/Button_challenge");
    driver.until("UIReverseEnd/Text_rank", 120);
    driver.wait(1.5);
}

const GalleryEntry boss{route::UIReverse, Setting::Veteran, [](Driver& driver) {
                            fightBoss(driver);
                            driver.tap("UIReverseEnd/Button_sure");
                            driver.until("UIReverse/Button_challenge");
                            driver.wait(1);
                        }};
const GalleryEntry bossClosed{"UIReverse.closed", Setting::Veteran, [](Driver& driver) { openBoss(driver, false); }};
const GalleryEntry bossResult{route::UIReverseEnd, Setting::Veteran, fightBoss};
const GalleryEntry bossTiers{route::UIReverseHurtReward, Setting::Veteran, [](Driver& driver) {
                                 openBoss(driver);
                                 driver.tap("UIReverse/Button_hurt_reward");
                                 driver.until("UIReverseHurtReward/ListView_reward/1/Cell_4");
                             }};
const GalleryEntry bossRanking{route::UIReverseRank, Setting::Veteran, [](Driver& driver) {
                                   fightBoss(driver);
                                   driver.tap("UIReverseEnd/Button_sure");
                                   driver.until("UIReverse/Button_rank");
                                   driver.wait(0.5);
                                   driver.tap("UIReverse/Button_rank");
                                   driver.until("UIReverseRank/Panel_own");
                                   driver.wait(1.5);
                               }};
const GalleryEntry bossRewards{route::UIReverseReward, Setting::Veteran, [](Driver& driver) {
                                   fightBoss(driver);
                                   driver.tap("UIReverseEnd/Button_sure");
                                   driver.until("UIReverse/Button_reward");
                                   driver.wait(0.5);
                                   driver.tap("UIReverse/Button_reward");
                                   driver.until("UIReverseReward/ListView_reward/1/Cell_4");
                               }};
const GalleryEntry bossStory{route::UIReverseRule, Setting::Veteran, [](Driver& driver) {
                                 openBoss(driver);
                                 driver.tap("UIReverse/Button_detail");
                                 driver.until("UIReverseRule/Text_des");
                             }};
const GalleryEntry bossShop{route::UIReverseShop, Setting::Veteran, [](Driver& driver) {
                                openBoss(driver);
                                driver.tap("UIReverse/Button_shop");
                                driver.until("UIReverseShop/ListView_goods/1/Cell_2");
                            }};

}  // namespace
}  // namespace tarn
