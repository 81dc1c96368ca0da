// The chat's marquee: a line the server announces shows over whatever the player is looking at.
#include "cache/Cache.h"
#include "proto/chat.pb.h"
#include "screens/Navigation.h"
#include "screens/routes/framework.h"

namespace tarn {
namespace {
const RegisterMessageReaction<chat::MSG_CHAT_RACE_LAMP_RESP> chatBanner{[](const chat::MSG_CHAT_RACE_LAMP_RESP& lamp) {
    g_openDlgWithName(route::UIBulletin, {.content = lamp.content()}, Layer::_tips);
}};
}  // namespace
}  // namespace tarn
