// What the friends' lists show of a player, and the private chat that a card, a friend's row or a profile starts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/Color.h"
#include "proto/nfriend.pb.h"

namespace tarn {

class UIBase;
class Widget;
struct ChatPartner;

struct LastSeenText {
    std::string text;
    Color color;
};
/// "Online" in green, otherwise how long ago, or the day, in grey.
LastSeenText lastSeenText(int64_t offtime, int64_t now);

/// Head, level, name, power and when last seen. A tap on the head looks the player up on `instance`, the player's own
/// server's when none is given.
void drawFriendRow(UIBase& host, Widget& row, const nfriend::Friend& entry, std::optional<uint32_t> instance = {});

/// Files the partner in the private list and opens the chat on him; when he is too many levels above the player, he
/// stays filed and the chat is refused with a toast. Returns whether the chat opened.
bool g_startPrivateChat(const ChatPartner& partner);

}  // namespace tarn
