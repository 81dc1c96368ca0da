/*
 * Drives the client to each guild screen that the gallery shows, from the newcomer's list of
 * guilds to the chairman's own dialogs. An entry first puts the player in his place (no guild,
 * member, vice-chairman or chairman), then has the server's data loaded, and last opens the screen
 * from the bar, a button or a direct call. That order matters, because dialogs and list cells draw
 * on replies that must have come in before. The helpers build on one another, and the guild cache
 * is the state they share: requests fill it and the member picker reads it.
 */
#include "screens/routes/guild.h"

#include "cache/GuildCache.h"
#include "cache/PlayerRecord.h"
#include "net/NetWorkManager.h"
#include "proto/faction.pb.h"
#include "proto/player.pb.h"
#include "tools/drive/Driver.h"
#include "tools/drive/LocalServerProcess.h"
#include "tools/gallery/Gallery.h"
#include "tools/gallery/entries/guild-story.h"

namespace tarn {
namespace {

const GalleryEntry hall{route::UIGuildHall, Setting::Veteran, [](Driver& driver) {
                            // Joining closes the hall that it had opened, and does nothing for a
                            // player who already stands in the story's guild. Either way the hall
                            // is then opened afresh through the bar.
                            sample::joinTheGuild(driver);
                            throughTheBar(driver, route::UIGuildHall);
                            driver.until("UIGuildHall/Text_main_name");
                            // The welcome toast has risen away from the buttons' labels.
                            driver.waitFor("the welcome toast gone", [&] { return driver.toasts().empty(); });
                        }};

// The screens of a player in no guild are the newcomer's: the veteran has long been in his.
const GalleryEntry list{route::UIGuildCreate, Setting::InGame, [](Driver& driver) {
                            // No guild is joined here, so the guild's tab leads to the list of
                            // guilds and not to a hall.
                            throughTheBar(driver, route::UIGuildCreate);
                            driver.until("UIGuildCreate/ListView_guild");
                            driver.wait(0.5);
                        }};

const GalleryEntry founding{"UIGuildCreate.found", Setting::InGame, [](Driver& driver) {
                                throughTheBar(driver, route::UIGuildCreate);
                                driver.step();
                                // The first tap turns to the founding part, where the three add
                                // buttons are; each of those is then pressed once.
                                driver.tap("UIGuildCreate/Button_guildcreate");
                                driver.tap("UIGuildCreate/Button_test_add");
                                driver.tap("UIGuildCreate/Button_demands_add");
                                driver.tap("UIGuildCreate/Button_power_add");
                            }};

const GalleryEntry results{"UIGuildCreate.search", Setting::InGame, [](Driver& driver) {
                               throughTheBar(driver, route::UIGuildCreate);
                               driver.wait(0.3);
                               driver.tap("UIGuildCreate/Button_guildfind");
                               // A search for a single character, which lists guilds only if the
                               // local server has names that match it. The text has to be in the
                               // field before Button_find_to sends the search.
                               driver.type("UIGuildCreate/TextField_find_need_word", "会");
                               driver.tap("UIGuildCreate/Button_find_to");
                           }};

const GalleryEntry chooser{
    std::string(route::UIGuildHome.className()),
    Setting::InGame,
    [](Driver& driver) {
        // A direct call takes the place of a button, which is why this entry carries the kReached
        // exemption below.
        g_openDlgWithName(route::UIGuildHome, {});
        driver.wait(0.5);
    },
    {{kReached, "UIGuildHome", "no screen of the game opens the chooser: the guild's tab opens the list itself"}}};

const GalleryEntry joinList{route::UIGuildList, Setting::InGame, [](Driver& driver) {
                                g_openDlgWithName(route::UIGuildList, {});
                                // Waits for a name in Cell_4, so the local server must offer
                                // enough guilds to fill that cell; with fewer the wait could not
                                // be met.
                                driver.until("UIGuildList/ListView_join_content/Cell_4/Text_join_name");
                                driver.wait(0.5);
                            }};

/// The cast's newcomers ask to join, and an officer's lists are loaded.
void loadOfficersLists(Driver& driver) {
    // The requests have to exist on the server before the list of them is asked for, or the reply
    // could come back without the newcomers. The wait keeps the two apart.
    driver.server().command("guild-requests");
    driver.wait(0.3);
    // The three requests go out together and no reply is awaited by name: the wait after them is
    // the time that the replies have to reach the client.
    NetWorkManager::sendMsg(msg::MSGID_FACTION_REQUEST_LIST_REQ);
    NetWorkManager::sendMsg(msg::MSGID_FACTION_MEMBER_REQ);
    NetWorkManager::sendMsg(msg::MSGID_FACTION_INFO_REQ);
    driver.wait(0.3);
}

/// The player as the vice-chairman that the story makes him, with the newcomers' requests in.
void withRequests(Driver& driver) {
    // Membership comes first, since the lists asked for next are those of the player's own guild.
    sample::joinTheGuild(driver);
    loadOfficersLists(driver);
}

/// For the screens that only a chairman opens: the chairman hands the player the chair, staying on as a member.
void chairTheGuild(Driver& driver) {
    sample::joinTheGuild(driver);
    // Rank 3 is the chair, where joining gives rank 2. It is set before the lists are loaded, so
    // that the roster and the guild's information come back with the player already as chairman;
    // the other way round they would still tell of his old rank.
    driver.server().command("guild-rank 3");
    loadOfficersLists(driver);
}

/// A member of the story's guild, its roster loaded.
void joinWithRoster(Driver& driver) {
    // Leaves the player's rank as joining left it and asks for no join requests, which makes it
    // the lighter start for screens that need just the roster and the guild's information. A
    // caller that picks a member from the roster needs this or chairTheGuild first.
    sample::joinTheGuild(driver);
    NetWorkManager::sendMsg(msg::MSGID_FACTION_MEMBER_REQ);
    NetWorkManager::sendMsg(msg::MSGID_FACTION_INFO_REQ);
    driver.wait(0.3);
}

/// The hall from the guild's tab.
void inTheHall(Driver& driver) {
    // Joins nothing itself: the player must be in a guild by now, or the tab would not lead to a
    // hall.
    throughTheBar(driver, route::UIGuildHall);
    driver.until("UIGuildHall/Text_main_name");
}

/// A screen of the hall from its button there.
void fromTheHall(Driver& driver, std::string_view button, std::string_view shown) {
    inTheHall(driver);
    // The button is named without its screen, while the path to wait for is given whole:
    // "Button_rank" is tapped as "UIGuildHall/Button_rank", and the wait is then for
    // "UIGuildRank/ListView_guild_rank/Cell_4/Text_name".
    driver.tap(fmt::format("UIGuildHall/{}", button));
    driver.until(shown);
}

/// The roster from the hall's button, and a popup from the roster's button.
void atTheRoster(Driver& driver) {
    // Waiting for a row's name, and not just for the screen, means that the list is filled before
    // a caller taps anything or opens a popup over it.
    fromTheHall(driver, "Button_hall", "UIGuildMain/ListView_hall_main_item/Cell_3/Text_name");
}
void fromTheRoster(Driver& driver, std::string_view button, std::string_view shown) {
    // Walks the whole way, hall and roster included, so a caller must not open them beforehand.
    // "Button_retreat" is tapped as "UIGuildMain/Button_retreat".
    atTheRoster(driver);
    driver.tap(fmt::format("UIGuildMain/{}", button));
    driver.until(shown);
}

/// The last member listed but the player.
faction::Member someMember() {
    // Reads the cached roster, so the member list must have arrived before the call. The loop has
    // no early exit and each match overwrites the one before: in a roster of A, B and the player
    // the result is B, and with the player in the middle it is still the last of the others. If
    // the player is alone, an empty Member comes back. The result is a copy, which a later reply
    // to the cache does not change.
    faction::Member found;
    for (const faction::Member& member : GuildCache::myGuild()->member.value()) {
        if (member.playerid() != g_player.id) found = member;
    }
    return found;
}

const GalleryEntry members{route::UIGuildMain, Setting::Veteran, [](Driver& driver) {
                               joinWithRoster(driver);
                               throughTheBar(driver, route::UIGuildHall);
                               // The roster is laid over the hall by a direct call, in
                               // Layer::_view, where atTheRoster would tap the hall's button.
                               g_openDlgWithName(route::UIGuildMain, {}, Layer::_view);
                               driver.until("UIGuildMain/ListView_hall_main_item/Cell_3/Text_name");
                               driver.wait(0.5);
                           }};

const GalleryEntry chairmansRoster{"UIGuildMain.chairman", Setting::Veteran, [](Driver& driver) {
                                       // Must come before the roster opens, so that it is drawn
                                       // for a chairman from the start.
                                       chairTheGuild(driver);
                                       throughTheBar(driver, route::UIGuildHall);
                                       g_openDlgWithName(route::UIGuildMain, {}, Layer::_view);
                                       driver.until("UIGuildMain/ListView_hall_main_item/Cell_4/Text_name");
                                       driver.wait(0.5);
                                   }};

const GalleryEntry requests{route::UIGuildApplyList, Setting::Veteran, [](Driver& driver) {
                                withRequests(driver);
                                // Cell_3 has to show a name, so the newcomers whom withRequests
                                // sends in must be enough to fill it.
                                fromTheRoster(driver, "Button_apply",
                                              "UIGuildApplyList/ListView_all_hero/Cell_3/Text_name");
                                driver.wait(0.5);
                            }};

const GalleryEntry operate{"UIGuildOperate.chairman", Setting::Veteran, [](Driver& driver) {
                               chairTheGuild(driver);
                               atTheRoster(driver);
                               // The member is picked when the dialog opens, after atTheRoster has
                               // seen rows on the screen, so the roster is sure to be in the cache
                               // by then.
                               g_openDlgWithName(route::UIGuildOperate, {someMember()});
                               driver.wait(0.5);
                           }};

const GalleryEntry impeach{route::UIGuildImpeach, Setting::Veteran, [](Driver& driver) {
                               // The chair stays with its holder here: the player comes as an
                               // ordinary officer, unlike in the entries that begin with
                               // chairTheGuild.
                               joinWithRoster(driver);
                               atTheRoster(driver);
                               g_openDlgWithName(route::UIGuildImpeach, {someMember()});
                               driver.wait(0.5);
                           }};

const GalleryEntry quit{route::UIGuildQuit, Setting::Veteran, [](Driver& driver) {
                            joinWithRoster(driver);
                            // The plain way out of the guild, from the roster's own button, with
                            // the dialog's default kind.
                            fromTheRoster(driver, "Button_retreat", "UIGuildQuit");
                            driver.wait(0.5);
                        }};

const GalleryEntry dissolve{"UIGuildQuit.dissolve", Setting::Veteran, [](Driver& driver) {
                                chairTheGuild(driver);
                                atTheRoster(driver);
                                // The same dialog as for quitting, turned to dissolving by its
                                // kind. The call is direct because the kind is passed as an
                                // argument, and the player must hold the chair first.
                                g_openDlgWithName(route::UIGuildQuit, {.kind = route::GuildQuitArgs::Kind::Dissolve});
                                driver.wait(0.5);
                            }};

/// The chairman's own card, over the hall.
void showOwnCard(Driver& driver) {
    chairTheGuild(driver);
    inTheHall(driver);
    // The arguments are empty: no member is named, and the card is the player's own.
    g_openDlgWithName(route::UIGuildMemberInfo, {});
    driver.wait(0.5);
}
const GalleryEntry ownCard{"UIGuildMemberInfo.chairman",
                           Setting::Veteran,
                           showOwnCard,
                           {{kReached, "UIGuildMemberInfo", "no screen of the game opens the chairman's own card"}}};

/// From the card's button that hands the chair on.
const GalleryEntry successors{"UIGuildlSelectHeader.chairman",
                              Setting::Veteran,
                              [](Driver& driver) {
                                  // The card has to be open first, since the button tapped next is
                                  // on it. The roster that chairTheGuild loaded there also
                                  // supplies the names waited for in the list.
                                  showOwnCard(driver);
                                  driver.tap("UIGuildMemberInfo/Button_give_man");
                                  driver.until("UIGuildlSelectHeader/ListView_man/Cell_4/Text_name");
                                  driver.wait(0.5);
                              },
                              {{kReached, "UIGuildlSelectHeader",
                                "it opens from the chairman's own card, which closes as it opens it and which no "
                                "screen of the game opens"}}};

const GalleryEntry job{"UIGuildJob.chairman",
                       Setting::Veteran,
                       [](Driver& driver) {
                           chairTheGuild(driver);
                           atTheRoster(driver);
                           // Opened with a member other than the player, as the operate entry
                           // does, and over the same roster.
                           g_openDlgWithName(route::UIGuildJob, {someMember()});
                           driver.wait(0.5);
                       },
                       {{kReached, "UIGuildJob",
                         "no screen of the game opens the picker of ranks: the roster's button opens the officer's "
                         "choices instead"}}};

const GalleryEntry heirs{std::string(route::UIGuildInheritRank.className()),
                         Setting::Veteran,
                         [](Driver& driver) {
                             joinWithRoster(driver);
                             atTheRoster(driver);
                             g_openDlgWithName(route::UIGuildInheritRank, {});
                             // A name in Cell_2 shows that the list has been filled; the dialog is
                             // opened without arguments, so its rows come from what the client has
                             // already loaded.
                             driver.until("UIGuildInheritRank/ListView_man/Cell_2/Text_name");
                             driver.wait(0.5);
                         },
                         {{kReached, "UIGuildInheritRank", "no screen of the game opens the list of heirs"}}};

const GalleryEntry log{route::UIGuildLog, Setting::Veteran, [](Driver& driver) {
                           // Joining is enough here, without the roster.
                           sample::joinTheGuild(driver);
                           // The hall's journal asks for the log, and opens it with the reply.
                           fromTheHall(driver, "Button_journal", "UIGuildLog");
                           driver.wait(0.5);
                       }};

const GalleryEntry donation{route::UIGuildBuild, Setting::Veteran, [](Driver& driver) {
                                joinWithRoster(driver);
                                // The list of guilds is asked for as well, before the dialog
                                // opens, so that its reply can be in by the time the dialog is
                                // drawn.
                                NetWorkManager::sendMsg(msg::MSGID_FACTION_LIST_REQ);
                                driver.wait(0.3);
                                throughTheBar(driver, route::UIGuildHall);
                                g_openDlgWithName(route::UIGuildBuild, {});
                                driver.wait(0.5);
                            }};

const GalleryEntry envelopes{route::UIGuildRed, Setting::Veteran, [](Driver& driver) {
                                 joinWithRoster(driver);
                                 // Both lists are asked for before the dialog opens, and share one
                                 // wait for their replies.
                                 NetWorkManager::sendMsg(msg::MSGID_RECHARGE_GETRECHARGELIST_REQ);
                                 NetWorkManager::sendMsg(msg::MSGID_FACTION_REDENVELOPE_LIST_REQ);
                                 driver.wait(0.3);
                                 throughTheBar(driver, route::UIGuildHall);
                                 g_openDlgWithName(route::UIGuildRed, {}, Layer::_view);
                                 // The rows of this list are named by their bare number, "3" and
                                 // not "Cell_3" as in the grid's list; a path with the prefix
                                 // would not match.
                                 driver.until("UIGuildRed/ListView_red/3/Text_name");
                                 driver.wait(0.5);
                             }};

/// The guild's envelopes of the last days besides the two of the morning: one just sent, others of the day grabbed
/// in part or all taken, and those of the days before, which only the senders' ranking still counts.
void sendTheDaysEnvelopes(Driver& driver) {
    // Each string is handed to the server as it stands, so "1 3 1 2" becomes the command
    // "guild-envelope 1 3 1 2". The first has a single argument and the other seven have four, so
    // the command has to take both forms.
    for (const char* envelope : {"3", "1 3 1 2", "2 4 7 5", "3 5 11 4", "1 6 16 5", "2 2 30 5", "3 4 52 5", "1 5 75 5"})
        driver.server().command(fmt::format("guild-envelope {}", envelope));
}

/// The grid with an envelope of each state.
void showEnvelopeGrid(Driver& driver) {
    joinWithRoster(driver);
    // The envelopes are sent before the list is asked for; in the opposite order the reply would
    // not hold them and the grid would lack their states.
    sendTheDaysEnvelopes(driver);
    NetWorkManager::sendMsg(msg::MSGID_RECHARGE_GETRECHARGELIST_REQ);
    NetWorkManager::sendMsg(msg::MSGID_FACTION_REDENVELOPE_LIST_REQ);
    driver.wait(0.3);
    throughTheBar(driver, route::UIGuildHall);
    // The grab flag opens the dialog on the grid, whose list is ListView_rob; without it the
    // dialog shows ListView_red, as in the envelopes entry.
    g_openDlgWithName(route::UIGuildRed, {.grab = true}, Layer::_view);
    driver.until("UIGuildRed/ListView_rob/Cell_3/Text_name");
    driver.wait(0.5);
}

const GalleryEntry envelopeGrid{"UIGuildRed.grab", Setting::Veteran, showEnvelopeGrid};

/// The detail of an envelope that the player has just grabbed.
const GalleryEntry envelopeDetail{"UIGuildRed.detail", Setting::Veteran, [](Driver& driver) {
                                      showEnvelopeGrid(driver);
                                      // Cell_1 must hold an envelope that the player can still
                                      // grab, which depends on what showEnvelopeGrid has set up.
                                      // The long wait lets the grab's reply and its reward dialog
                                      // come, and the reward is then closed because it would cover
                                      // the detail.
                                      driver.tap("UIGuildRed/ListView_rob/Cell_1");
                                      driver.wait(1.5);
                                      g_closeDlgWithName(route::UIReward);
                                      driver.wait(0.5);
                                  }};

const GalleryEntry envelopeRanking{"UIGuildRed.ranking", Setting::Veteran, [](Driver& driver) {
                                       joinWithRoster(driver);
                                       sendTheDaysEnvelopes(driver);
                                       // The payment goes in before the recharge list is asked
                                       // for, so that the reply can count it. It also brings up a
                                       // reward dialog, which is closed before the guild's screens
                                       // open.
                                       driver.server().command("paid 5202");
                                       NetWorkManager::sendMsg(msg::MSGID_RECHARGE_GETRECHARGELIST_REQ);
                                       driver.wait(0.3);
                                       g_closeDlgWithName(route::UIReward);
                                       // Bought on an earlier day: its diamonds are in his purse already.
                                       holdTheVeteransPurse(driver);
                                       throughTheBar(driver, route::UIGuildHall);
                                       g_openDlgWithName(route::UIGuildRed, {}, Layer::_view);
                                       driver.wait(0.3);
                                       // The ranking is a page of the envelopes' dialog, so the
                                       // dialog opens first, and the wait ends when the third
                                       // row's player name is there.
                                       driver.tap("UIGuildRed/Button_rank");
                                       driver.until("UIGuildRed/ListView_rank/Cell_3/Text_player_name");
                                       driver.wait(0.5);
                                   }};

// Leaves the game open with no search made. The covered entry shows just that, and the search, the
// rewards and the rule each go on from it with one more tap.
void openGame(Driver& driver) {
    joinWithRoster(driver);
    throughTheBar(driver, route::UIGuildHall);
    g_openDlgWithName(route::UIGuildGame, {});
    driver.wait(0.5);
}

/// After a search: the creature's slots glowing, the rest uncovered, and the reward for those found.
const GalleryEntry game{route::UIGuildGame, Setting::Veteran, [](Driver& driver) {
                            openGame(driver);
                            driver.tap("UIGuildGame/Button_begin_find");
                            // Longer than the usual half second, so that the search's reply and
                            // the uncovering of the slots can run their course.
                            driver.wait(1.5);
                        }};

const GalleryEntry gameCovered{"UIGuildGame.covered", Setting::Veteran, openGame};

const GalleryEntry gameRewards{route::UIGuildGameReward, Setting::Veteran, [](Driver& driver) {
                                   openGame(driver);
                                   // Tapped with no search made before, so the rewards open over a
                                   // covered board.
                                   driver.tap("UIGuildGame/Button_reward");
                                   driver.wait(0.5);
                               }};

/// A vice-chairman's day has earned his activity by deeds that its tasks count: the boss's bonus bought (50) and a
/// plain donation (5), enough for the first activity level, which he has claimed; the bar counts on to the second.
const GalleryEntry activity{route::UIGuildActive, Setting::Veteran, [](Driver& driver) {
                                joinWithRoster(driver);
                                // Joining returns early for a player already in the story's guild
                                // and then sets no rank, so the rank is given here explicitly.
                                driver.server().command("guild-rank 2");
                                // The two deeds make 50 + 5 = 55 activity. They have to reach the
                                // server before the level is claimed below, because the claim
                                // rests on that sum.
                                NetWorkManager::sendMsg(msg::MSGID_FACTION_LEVEL_BUY_REQ);
                                faction::MSG_FACTION_BUILD_REQ donation;
                                donation.set_build(1);
                                NetWorkManager::sendMsg(donation);
                                driver.wait(0.5);
                                // The deeds and the claim can each bring up a reward dialog, so it
                                // is closed twice: here, and again after the claim. One left open
                                // would lie over the activity screen.
                                g_closeDlgWithName(route::UIReward);
                                NetWorkManager::sendMsg(msg::MSGID_FACTION_ACTIVEUP_REQ);
                                driver.wait(0.5);
                                g_closeDlgWithName(route::UIReward);
                                driver.settle();
                                throughTheBar(driver, route::UIGuildHall);
                                g_openDlgWithName(route::UIGuildActive, {}, Layer::_view);
                                driver.until("UIGuildActive/ListView_mission/Cell_4/Text_mission_name");
                                // The toast of the activity gained has risen away from the tasks' heading.
                                driver.waitFor("the activity's toast gone", [&] { return driver.toasts().empty(); });
                            }};

const GalleryEntry activityRewards{route::UIGuildActiveReward, Setting::Veteran, [](Driver& driver) {
                                       // No join is called for: the veteran stands in the guild
                                       // from the start, and the hall's button does the rest.
                                       fromTheHall(driver, "Button_active", "UIGuildActive/Text_reward_open");
                                       driver.tap("UIGuildActive/Text_reward_open");
                                       driver.until("UIGuildActiveReward");
                                       driver.wait(0.5);
                                   }};

const GalleryEntry joinConditions{route::UIGuildSetJoinNeed, Setting::Veteran, [](Driver& driver) {
                                      withRequests(driver);
                                      NetWorkManager::sendMsg(msg::MSGID_FACTION_INFO_REQ);
                                      driver.wait(0.3);
                                      // The conditions open from the roster's recruit button, so
                                      // this goes through hall and roster, and the player needs
                                      // the officer's rank that withRequests gives him.
                                      fromTheRoster(driver, "Button_recruit", "UIGuildSetJoinNeed");
                                      driver.wait(0.5);
                                  }};

/// A member with guild coin and honour, whose first profession has raised a few skills of each kind.
void raiseSomeSkills(Driver& driver) {
    joinWithRoster(driver);
    // The grants come before the raises, which are paid from them; without enough in hand the
    // server could refuse a raise and the skill would stay as it was.
    driver.server().command("grant 8007 50000");
    driver.server().command("grant 8011 5000");
    // Kind 0 goes through positions 1 to 6 and then 1 and 2 again, so those two are raised twice
    // and the other four once. Kind 1 raises positions 1, 2 and 5 once each. That makes 8 + 3 = 11
    // requests.
    for (const auto& [kind, positions] : {std::pair{0u, std::vector<uint32_t>{1, 2, 3, 4, 5, 6, 1, 2}},
                                          std::pair{1u, std::vector<uint32_t>{1, 2, 5}}}) {
        for (const uint32_t pos : positions) {
            player::MSG_PLAYER_TRICK_REQ request;
            request.set_profession(1);
            request.set_pos(pos);
            request.set_skilltype(kind);
            NetWorkManager::sendMsg(request);
            // Spaces the raises out, so that a second raise of a position follows well after the
            // first; the eleven pauses add about 1.1 seconds.
            driver.wait(0.1);
        }
    }
    driver.wait(0.3);
}

const GalleryEntry skills{route::UIGuildSkill, Setting::Veteran, [](Driver& driver) {
                              // The skills are raised before the screen opens, so it is drawn with
                              // the levels reached.
                              raiseSomeSkills(driver);
                              throughTheBar(driver, route::UIGuildHall);
                              g_openDlgWithName(route::UIGuildSkill, {}, Layer::_view);
                              driver.wait(0.8);
                          }};

const GalleryEntry giftSkills{"UIGuildSkill.gifts", Setting::Veteran, [](Driver& driver) {
                                  raiseSomeSkills(driver);
                                  throughTheBar(driver, route::UIGuildHall);
                                  g_openDlgWithName(route::UIGuildSkill, {}, Layer::_view);
                                  driver.step();
                                  // The screen opens on the other page, so the gifts are reached
                                  // through this button; the step before it lets the new screen
                                  // come up first.
                                  driver.tap("UIGuildSkill/Button_pvp");
                                  driver.wait(0.8);
                              }};

const GalleryEntry skillReset{route::UIGuildSkillReset, Setting::Veteran, [](Driver& driver) {
                                  raiseSomeSkills(driver);
                                  inTheHall(driver);
                                  g_openDlgWithName(route::UIGuildSkill, {}, Layer::_view);
                                  // The button has to be there before it is tapped, and the raised
                                  // skills give the reset something to undo.
                                  driver.until("UIGuildSkill/Button_reset");
                                  driver.wait(0.3);
                                  driver.tap("UIGuildSkill/Button_reset");
                                  driver.until("UIGuildSkillReset");
                                  driver.wait(0.5);
                              }};

/// The special gift skill, from its panel on the skills' gift page.
void openSpecialSkill(Driver& driver) {
    raiseSomeSkills(driver);
    inTheHall(driver);
    g_openDlgWithName(route::UIGuildSkill, {}, Layer::_view);
    driver.until("UIGuildSkill/Button_pvp");
    driver.step();
    driver.tap("UIGuildSkill/Button_pvp");
    // The gift page must have taken the place of the first one before its panel can be tapped.
    driver.wait(0.5);
    driver.tap("UIGuildSkill/Panel_giftskill_5");
    driver.until("UIGuildSkillUp");
    driver.wait(0.5);
}
const GalleryEntry specialSkill{route::UIGuildSkillUp, Setting::Veteran, openSpecialSkill};

/// The level that raising the special skill reached, over the skill's dialog that raised it, which stays open.
const GalleryEntry specialLevel{std::string(route::UIGuildSkillLvUp.className()),
                                Setting::Veteran,
                                [](Driver& driver) {
                                    openSpecialSkill(driver);
                                    // No raise is sent to the server: the row passed in tells the
                                    // dialog what to show, and the skill's dialog stays open
                                    // beneath it.
                                    g_openDlgWithName(route::UIGuildSkillLvUp, {.row = 15002});
                                    driver.wait(0.5);
                                },
                                {{"stacked", "UIGuildSkillUp/Panel_root/Panel_frame",
                                  "the level reached opens over the skill's dialog, whose ribbon shows above its "
                                  "own as in play, until their layouts cover one with the other"}}};

const GalleryEntry ranking{route::UIGuildRank, Setting::Veteran, [](Driver& driver) {
                               joinWithRoster(driver);
                               // A name in the fourth row shows that the ranking has arrived, so
                               // the local server must have enough guilds to rank.
                               fromTheHall(driver, "Button_rank", "UIGuildRank/ListView_guild_rank/Cell_4/Text_name");
                               driver.wait(0.8);
                           }};

const GalleryEntry rule{route::UIGuildRule, Setting::Veteran, [](Driver& driver) {
                            openGame(driver);
                            // The rule is opened from the game's own screen, so the game must be
                            // open first.
                            driver.tap("UIGuildGame/Button_explain");
                            driver.wait(0.5);
                        }};

const GalleryEntry notice{route::UIGuildNotice, Setting::Veteran, [](Driver& driver) {
                              // Gives the player an officer's standing before the hall opens,
                              // where the button for changing the manifesto is tapped.
                              withRequests(driver);
                              fromTheHall(driver, "Button_change_manifesto", "UIGuildNotice");
                              driver.wait(0.5);
                          }};

const GalleryEntry rename{"UIGuildRename.chairman", Setting::Veteran, [](Driver& driver) {
                              chairTheGuild(driver);
                              fromTheHall(driver, "Button_change_guild_name", "UIGuildRename/TextField_name");
                              // The name is typed and nothing confirms it, so the guild keeps its
                              // old name for whatever runs after this entry.
                              driver.type("UIGuildRename/TextField_name", "白桦林");
                              driver.wait(0.5);
                          }};

const GalleryEntry badges{"UIGuildSelectIcon.chairman",
                          Setting::Veteran,
                          [](Driver& driver) {
                              chairTheGuild(driver);
                              inTheHall(driver);
                              // Opened directly over the hall, with the chair already in the
                              // player's hands.
                              g_openDlgWithName(route::UIGuildSelectIcon, {});
                              driver.wait(0.5);
                          },
                          {{kReached, "UIGuildSelectIcon",
                            "no screen of the game opens the chairman's change of badge: the founding page opens the "
                            "badges for a founder only"}}};

}  // namespace
}  // namespace tarn
