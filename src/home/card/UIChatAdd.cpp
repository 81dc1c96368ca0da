// Another player's card, opened from any name: his head, level, name, VIP level, power, guild and the strongest five
// heroes of his lineup. From it the player asks him to be a friend (or, with a friend, chats privately), spars with
// him, blocks him and visits his profile. A robot's card shows all of this but offers none of the social buttons.
#include "base/Format.h"
#include "battle/Battles.h"
#include "battle/playback/BattleRecord.h"
#include "cache/ChatCahe.h"
#include "cache/FriendCache.h"
#include "cache/PlayerRecord.h"
#include "data/Texts.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "home/card/SparMode.h"
#include "home/card/rules/CardHeroes.h"
#include "net/NetWorkManager.h"
#include "proto/nfriend.pb.h"
#include "proto/player.pb.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/Wiring.h"
#include "screens/routes/heroes.h"
#include "screens/routes/home.h"
#include "widgets/FriendRow.h"
#include "widgets/icons/IconSlots.h"
#include "widgets/icons/PlayerIcon.h"

namespace tarn {
namespace {
constexpr TextId kPrivateChat{4205};
constexpr TextId kAddFriend{4248};
constexpr TextId kRobotHero{4223};
constexpr TextId kBlocked{4226};
constexpr TextId kNoGuild{4254};
constexpr TextId kPower{4255};
constexpr size_t kHeroSlots = 5;

// Hidden on the player's own card and grayed on a robot's. Button_space is not among them, so the
// profile button keeps its look on both.
constexpr const char* kSocialButtons[] = {"Button_add_friend", "Button_sparring", "Button_blacklist",
                                          "Button_reporting"};

class UIChatAdd final : public Screen<route::UIChatAdd> {
    // Dereferences without a check, so it may be called only after onInit has made sure that the
    // data is there.
    const player::MSG_PLAYER_LOOK_RESP& record() const { return *args().data; }
    // A player id of 0 marks a robot.
    bool isRobot() const { return record().playerid() == 0; }

    void onInit() override {
        createNode();
        if (!args().data) fail("a player card opened without a player");
        // Read once at opening: the button's text and what addFriend does both follow this value,
        // so they agree even if the friend list changes while the card is open.
        m_isFriend = FriendCache::isFriendList(record().playerid());
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_add_friend", [this] { addFriend(); });
        widget<Label>("Text_add_friend").setText(g_getStrById(m_isFriend ? kPrivateChat : kAddFriend));
        addTouchEventListenerWithType("Button_sparring", [this] { sparring(); }, {.text = TextId{4244}});
        addTouchEventListenerWithType("Button_blacklist", [this] { addBlack(); }, {.text = TextId{4245}});
        addTouchEventListenerWithType("Button_reporting", [] {}, {.text = TextId{4246}});
        addTouchEventListenerWithType("Button_space", [this] { openSpace(); }, {.text = TextId{4247}});
        fill();
    }

    void fill() {
        const player::MSG_PLAYER_LOOK_RESP& look = record();
        widget<Label>("power").setText(formatText(g_getStrById(kPower), look.fightpower()));
        // A card that a cross-server ranking made knows no VIP level.
        widget<Label>("vip").setText(look.has_viplv() ? fmt::format("Vip{}", look.viplv()) : std::string());
        widget<Label>("Text_player_name").setText(look.name());
        g_setPlayerIcon(widget<Image>("Image_hero_head"), look.configid(), look.headframe(), look.lv());
        // A guild id of 0 means no guild, and the name is then replaced by a text.
        widget<Label>("Text_guild_des")
            .setText(look.factionid() != 0 ? look.factionname() : std::string(g_getStrById(kNoGuild)));

        g_gray(widget("Button_reporting"));
        // The own card is tested first, so its buttons disappear instead of turning gray.
        if (static_cast<int64_t>(look.playerid()) == g_player.id) {
            for (const char* name : kSocialButtons) widget(name).setVisible(false);
        } else if (isRobot()) {
            for (const char* name : kSocialButtons) g_gray(widget(name));
        }
        drawHeroes();
    }

    void drawHeroes() {
        const std::vector<const hero::Hero*> heroes = cardHeroes(record().hero(), kHeroSlots);
        // Slots are numbered from 1 in the layout and heroes from 0 in the list. Each slot is
        // cleared and made untouchable before the count is checked, so with three heroes slots 4
        // and 5 end up empty and without a listener.
        for (size_t slot = 1; slot <= kHeroSlots; ++slot) {
            Widget& panel = widget(fmt::format("Panel_hero_show_{}", slot));
            clearIcon(panel);
            panel.setTouchEnabled(false);
            if (slot > heroes.size()) continue;
            const hero::Hero& shown = *heroes[slot - 1];
            showIcon(panel, iconOf(shown));
            // The capture copies the hero, although shown is a reference, so the listener does not
            // depend on the local list.
            addTouchEventListenerWithType(panel, [this, shown] { openHero(shown); });
        }
    }

    void openHero(const hero::Hero& shown) const {
        if (isRobot()) return g_showTipsById(kRobotHero);
        // The items are copied into a shared list of their own, and the hero likewise, so the
        // opened screen does not point into this card's record.
        auto items = std::make_shared<std::vector<item::Item>>(record().item().begin(), record().item().end());
        g_openDlgWithName(route::UISpaceHeroMessage,
                          {.heroData = std::make_shared<const hero::Hero>(shown), .items = std::move(items)},
                          Layer::_tips);
    }

    void addFriend() {
        const player::MSG_PLAYER_LOOK_RESP& look = record();
        if (m_isFriend) {
            // The card closes only if the private chat did start; otherwise it stays open.
            if (g_startPrivateChat({.id = look.playerid(),
                                    .name = look.name(),
                                    .lv = look.lv(),
                                    .headid = look.configid(),
                                    .headframe = look.headframe()}))
                close();
            return;
        }
        // A reason to refuse that is known on the client is told at once, and no request goes out.
        if (const auto refusal = FriendCache::friendRequestRefusal()) return g_showTipsById(*refusal);
        nfriend::MSG_NFRIEND_APPLY_REQ request;
        request.set_playerid(look.playerid());
        // The instance is passed on only when the record carries one, so an absent value is not
        // sent as 0.
        if (look.has_instance()) request.set_instance(look.instance());
        // Captures the id and not the card, so a successful request is noted even if the card has
        // closed meanwhile. The toast comes from the reaction in CardReactions.cpp, which is why
        // none is shown here.
        send(request, [id = look.playerid()](const nfriend::MSG_NFRIEND_APPLY_RESP& reply) {
            if (succeeded(reply)) FriendCache::noteRequestSent(id);
        });
    }

    /// A reply that comes once the card has closed starts no battle.
    void sparring() {
        const player::MSG_PLAYER_LOOK_RESP& look = record();
        player::MSG_PLAYER_PLAY_REQ request;
        request.set_playerid(look.playerid());
        if (look.has_instance()) request.set_instance(look.instance());
        // As with the instance, the lineup type goes back only if the look-up supplied it.
        if (look.has_linetype()) request.set_linetype(look.linetype());
        sendOnce(request, [self = whileOpen(*this)](const player::MSG_PLAYER_PLAY_RESP& reply) {
            // The handle is tested before anything else, since it is empty once the card has
            // closed.
            if (!self || !succeeded(reply)) return;
            playBattle(std::make_shared<SparMode>(), {getBattleData(reply.data())});
            // After the battle has been started, both the card and the chat are closed.
            self->close();
            g_closeDlgWithName(route::UIChat);
        });
    }

    // The card stays open until the server agrees. If it was closed before the reply, the toast is
    // left out as well.
    void addBlack() {
        nfriend::MSG_NFRIEND_ADD_BLACK_REQ request;
        request.set_playerid(record().playerid());
        send(request, [self = whileOpen(*this)](const nfriend::MSG_NFRIEND_ADD_BLACK_RESP& reply) {
            if (!self || !succeeded(reply)) return;
            self->close();
            g_showTipsById(kBlocked);
        });
    }

    // Hands over the record that the card already holds, so nothing is requested here.
    void openSpace() { g_openDlgWithName(route::UISpace, {.data = args().data}, Layer::_border); }

    bool m_isFriend = false;
};

const RegisterScreen<UIChatAdd> registration;
}  // namespace
}  // namespace tarn
