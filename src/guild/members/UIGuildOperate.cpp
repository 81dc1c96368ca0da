// What an officer does to a member of lower rank: hand the chair over, appoint or dismiss a vice-chairman, or remove
// the member. Each asks first; the server's member pushes then change the roster.
#include "base/Format.h"
#include "cache/GuildCache.h"
#include "data/Texts.h"
#include "engine/widgets/Label.h"
#include "guild/rules/Members.h"
#include "net/NetWorkManager.h"
#include "screens/Screen.h"
#include "screens/routes/guild.h"
#include "screens/routes/widgets.h"

namespace tarn {
namespace {
// Offers up to three actions on the member given in the screen's arguments, and sends nothing
// until a second dialog is confirmed. Each button hands ask() a question and a closure that holds
// the values to send; ask() runs the closure on agreement and then closes this screen. Handing
// over the chair and changing a vice-chairman both go through sendAuthority, while removal has a
// message of its own. For a vice-leader only removal stays visible.
constexpr TextId kWhatFor{447};
constexpr TextId kAppoint{449};
constexpr TextId kDismiss{909};
constexpr TextId kSureHandOver{460};
constexpr TextId kSureAppoint{1662};
constexpr TextId kSureDismiss{1663};
constexpr TextId kSureRemove{916};
constexpr uint32_t kMember = 1;
constexpr uint32_t kViceChairman = 2;
constexpr uint32_t kChairman = 3;

// The two uses differ only in the rank: handing over sends kChairman for the chosen member, and
// the appoint button sends whatever appointedRank returned.
void sendAuthority(uint32_t playerId, uint32_t authority) {
    faction::MSG_FACTION_AUTHORITY_REQ request;
    request.set_playerid(playerId);
    request.set_authority(authority);
    NetWorkManager::sendMsg(request);
}

class UIGuildOperate final : public Screen<route::UIGuildOperate> {
    void onInit() override {
        createNode();
        const faction::Member& target = args().member;
        widget<Label>("Text_tips").setText(formatText(g_getStrById(kWhatFor), target.name()));
        // The caption follows the member's present rank: 2 offers dismissal and 1 offers
        // appointment. For any other rank neither line writes the label.
        if (target.authority() == kViceChairman) widget<Label>("Text_appoint").setText(g_getStrById(kDismiss));
        if (target.authority() == kMember) widget<Label>("Text_appoint").setText(g_getStrById(kAppoint));

        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_transfer_master", [this] {
            ask(kSureHandOver, [id = args().member.playerid()] { sendAuthority(id, kChairman); });
        });
        addTouchEventListenerWithType("Button_appoint", [this] {
            const faction::Member& member = args().member;
            // The question and the new rank both derive from the same authority, so they match.
            // The rank is worked out before the dialog opens and captured by value, so what is
            // sent is what the player was asked about.
            ask(member.authority() == kMember ? kSureAppoint : kSureDismiss,
                [id = member.playerid(), rank = appointedRank(member.authority())] { sendAuthority(id, rank); });
        });
        addTouchEventListenerWithType("Button_removed", [this] {
            ask(kSureRemove, [id = args().member.playerid()] {
                faction::MSG_FACTION_CLICK_REQ request;
                request.set_playerid(id);
                NetWorkManager::sendMsg(request);
            });
        });

        // joined() comes first because the next operand dereferences myGuild() directly.
        if (GuildCache::joined() && GuildCache::myGuild()->authority == GuildRole::ViceLeader) {
            Widget& removed = widget("Button_removed");
            // The button moves to the height of the appoint button, which is hidden below, and
            // keeps its own x. With removal at (300, 100) and appointment at (120, 180), it ends
            // at (300, 180).
            removed.setPosition({removed.position().x, widget("Button_appoint").position().y});
            widget("Button_transfer_master").setVisible(false);
            widget("Button_appoint").setVisible(false);
        }
    }

    void ask(TextId question, std::function<void()> action) {
        // The screen may have closed before the player agrees. The action carries its own copies
        // of the ids and ranks, so it runs regardless, and self is tested before close() is called
        // on it.
        g_openDlgWithName(route::UISureAgain, {.text = formatText(g_getStrById(question), args().member.name()),
                                               .onOk = [self = whileOpen(*this), action = std::move(action)] {
                                                   action();
                                                   if (self) self->close();
                                               }});
    }
};

const RegisterScreen<UIGuildOperate> registration;
}  // namespace
}  // namespace tarn
