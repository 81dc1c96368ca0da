/*
 * Brings the friend screens and another player's card into the states that the gallery shows. Each
 * entry pairs a name and a setting with a lambda that drives the client there: the friend entries
 * go through one shared opener, while the two card entries look a cast member up by id.
 */
#include "screens/routes/home.h"
#include "tools/drive/LocalServerProcess.h"
#include "tools/gallery/Gallery.h"
#include "widgets/PlayerRequests.h"

namespace tarn {
namespace {

/// Cast members: a friend, and a stranger with a lineup.
constexpr uint32_t kFriend = 9002;
constexpr uint32_t kStranger = 9013;

// Tab 1 is never tapped, so the dialog must open on it by itself; tab 2, for one, taps
// "UIFriend/Button_myfriend_2".
void openFriends(Driver& driver, int tab) {
    g_openDlgWithName(route::UIFriend, {}, Layer::_view);
    driver.wait(0.5, 0.1);
    if (tab != 1) driver.tap(fmt::format("UIFriend/Button_myfriend_{}", tab));
}

const GalleryEntry friends{route::UIFriend, Setting::Veteran, [](Driver& driver) { openFriends(driver, 1); }};
const GalleryEntry gifts{"UIFriend.gifts", Setting::Veteran, [](Driver& driver) { openFriends(driver, 2); }};
const GalleryEntry requests{"UIFriend.requests", Setting::Veteran, [](Driver& driver) { openFriends(driver, 3); }};
const GalleryEntry deleting{"UIFriend.delete", Setting::Veteran, [](Driver& driver) {
                                openFriends(driver, 1);
                                driver.tap("UIFriend/Button_friend_delete");
                            }};
const GalleryEntry find{route::UIFriendFind, Setting::Veteran, [](Driver& driver) {
                            openFriends(driver, 1);
                            g_openDlgWithName(route::UIFriendFind);
                        }};
const GalleryEntry stranger{route::UIChatAdd, Setting::Veteran, [](Driver& driver) {
                                g_look_other_player(kStranger);
                                // Waits for a button of the card itself, since a fixed delay could
                                // end before the card is up.
                                driver.until("UIChatAdd/Button_sparring");
                            }};
const GalleryEntry befriended{"UIChatAdd.friend", Setting::Veteran, [](Driver& driver) {
                                  g_look_other_player(kFriend);
                                  driver.until("UIChatAdd/Button_sparring");
                              }};

}  // namespace
}  // namespace tarn
