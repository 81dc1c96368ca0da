/*
 * Registers the gallery's pictures of the chat window: as it opens, with its picker, with
 * invitations coming in, and in a private talk. Messages reach it by two ways: some are built here
 * and handed straight to the client's message dispatch, others are made by the local server on
 * command. The invitations arrive after the window is open, while the private talk is prepared
 * before it.
 */
#include "cache/ChatCahe.h"
#include "cache/FriendCache.h"
#include "net/FanOut.h"
#include "screens/routes/home.h"
#include "screens/text/ChatFormat.h"
#include "tools/drive/LocalServerProcess.h"
#include "tools/gallery/Gallery.h"

namespace tarn {
namespace {

/// A message of a player from elsewhere, as the server relays it.
void relay(chat::CHANNEL channel, std::string context, std::string param = {}, uint32_t guild = 0) {
    chat::MSG_CHAT_CHANNEL_RESP push;
    // A reference into the push, so what is set below through it is already part of the message
    // sent at the end.
    chat::ChatInfo& said = *push.mutable_chat();
    said.set_playerid(880001);
    said.set_name("晴川");
    said.set_configid(214071);
    said.set_headid(214071);
    said.set_viplv(4);
    said.set_channel(channel);
    said.set_factionid(guild);
    // Stamped with the current clock in whole seconds, so the message dates from the moment the
    // entry runs.
    said.set_create_time(static_cast<uint32_t>(Clock::current().nowSeconds()));
    said.set_context(std::move(context));
    said.set_param(std::move(param));
    g_sendOnMessage(Inbound::of(push));
}

void openChat(route::ChatArgs args) {
    g_openDlgWithName(route::UIChat, args, {Layer::_window, 99999});
}

const GalleryEntry world{route::UIChat, Setting::Veteran, [](Driver&) { openChat({}); }};
const GalleryEntry picker{"UIChat.picker", Setting::Veteran, [](Driver& driver) {
                              openChat({});
                              driver.wait(0.5);
                              driver.tap("UIChat/Button_look");
                          }};
const GalleryEntry invitations{
    "UIChat.invitations", Setting::Veteran, [](Driver& driver) {
        openChat({});
        driver.wait(0.5);
        relay(chat::CHANNEL_ENLIST, "晨星公会招募勇士，活跃玩家优先！", {}, 4242);
        // A share carries no plain text: the context stays empty and the invitation travels in the
        // param, as writeShare encodes it.
        relay(chat::CHANNEL_WORLD, "", writeShare(AdventureInvite{"一起来挑战异界入侵吧！", 3}));
    }};
const GalleryEntry talk{"UIChat.private", Setting::Veteran, [](Driver& driver) {
                            // Friends who wrote to him earlier in the day.
                            for (const char* whisper : {"4 明天公会战记得上线", "7 谢谢你的红包，手气不错！",
                                                        "12 竞技场那局打得漂亮", "1 公会副本第三关开了"}) {
                                // The whole string follows the command's name, number first, as in
                                // "chat-whisper 4 明天公会战记得上线". The step after each lets the game
                                // run on before the next.
                                driver.server().command(fmt::format("chat-whisper {}", whisper));
                                driver.step();
                            }
                            // Takes the first friend in the cache, so the role must have at least
                            // one.
                            const nfriend::Friend& friendly = FriendCache::myFriendData().at(0);
                            // The conversation is opened in the cache first, then the window is
                            // sent to the private tab with the same friend's id.
                            ChatCahe::openConversation({friendly.id(), friendly.name(), friendly.lv(),
                                                        friendly.configid(), friendly.headframe()});
                            openChat({route::ChatTab::Private, friendly.id()});
                            driver.wait(0.3);
                            driver.type("UIChat/TextField_chat", "今晚一起打公会副本吗？");
                            driver.tap("UIChat/Button_send");
                        }};

}  // namespace
}  // namespace tarn
