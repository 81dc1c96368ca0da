#include "cache/ChatCahe.h"
#include "cache/FriendCache.h"
#include "screens/routes/home.h"
#include "tools/gallery/Gallery.h"

namespace tarn {
namespace {

void openChat(route::ChatArgs args) {
    g_openDlgWithName(route::UIChat, args, {Layer::_window, 99999});
}

const GalleryEntry world{route::UIChat, Setting::Veteran, [](Driver&) { openChat({}); }};
const GalleryEntry picker{"UIChat.picker", Setting::Veteran, [](Driver& driver) {
                              openChat({});
                              driver.wait(0.5);
                              driver.tap("UIChat/Button_look");
                          }};
const GalleryEntry talk{"UIChat.private", Setting::Veteran, [](Driver& driver) {
                            const nfriend::Friend& friendly = FriendCache::myFriendData().at(0);
                            ChatCahe::openConversation({friendly.id(), friendly.name(), friendly.lv(),
                                                        friendly.configid(), friendly.headframe()});
                            openChat({route::ChatTab::Private, friendly.id()});
                            driver.wait(0.3);
                            driver.type("UIChat/TextField_chat", "今晚一起打公会副本吗？");
                            driver.tap("UIChat/Button_send");
                        }};

}  // namespace
}  // namespace tarn
