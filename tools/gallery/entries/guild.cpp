#include "screens/routes/guild.h"

#include "net/NetWorkManager.h"
#include "proto/faction.pb.h"
#include "tools/drive/Driver.h"
#include "tools/gallery/Gallery.h"

namespace tarn {
namespace {

constexpr uint32_t kOpenGuild = 101;

void joinGuild(Driver& driver) {
    faction::MSG_FACTION_REQUEST_REQ request;
    request.set_factionid(kOpenGuild);
    NetWorkManager::sendMsg(request);
    driver.wait(0.3);
}

const GalleryEntry hall{route::UIGuildHall, Setting::Veteran, [](Driver& driver) {
                            joinGuild(driver);
                            g_closeDlgWithName(route::UIGuildHall);
                            g_openDlgWithName(route::UIGuildHall, {}, Layer::_view);
                            driver.until("UIGuildHall/Text_main_name");
                        }};

const GalleryEntry list{route::UIGuildCreate, Setting::Veteran, [](Driver& driver) {
                            g_openDlgWithName(route::UIGuildCreate, {}, Layer::_view);
                            driver.until("UIGuildCreate/ListView_guild");
                            driver.wait(0.5);
                        }};

const GalleryEntry founding{"UIGuildCreate.found", Setting::Veteran, [](Driver& driver) {
                                g_openDlgWithName(route::UIGuildCreate, {}, Layer::_view);
                                driver.step();
                                driver.tap("UIGuildCreate/Button_guildcreate");
                                driver.tap("UIGuildCreate/Button_test_add");
                                driver.tap("UIGuildCreate/Button_demands_add");
                                driver.tap("UIGuildCreate/Button_power_add");
                            }};

const GalleryEntry results{"UIGuildCreate.search", Setting::Veteran, [](Driver& driver) {
                               g_openDlgWithName(route::UIGuildCreate, {}, Layer::_view);
                               driver.wait(0.3);
                               driver.tap("UIGuildCreate/Button_guildfind");
                               driver.type("UIGuildCreate/TextField_find_need_word", "会");
                               driver.tap("UIGuildCreate/Button_find_to");
                           }};

}  // namespace
}  // namespace tarn
