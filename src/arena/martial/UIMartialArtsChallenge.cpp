// One ladder opponent in detail, as his server reports him: name, rank, power, guild and heroes, each hero to look at.
// From here the player challenges him, or goes to his own defence lineup.
#include "arena/martial/LadderBattle.h"
#include "base/Format.h"
#include "battle/Battles.h"
#include "data/Texts.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/Wiring.h"
#include "screens/routes/heroes.h"
#include "screens/routes/ladder.h"
#include "widgets/icons/IconSlots.h"
#include "widgets/icons/PlayerIcon.h"

namespace tarn {
namespace {

constexpr TextId kRankOf{818};
constexpr TextId kGuildOf{1149};
constexpr TextId kHeroesHidden{1784};
constexpr TextId kNoGuild{517};
constexpr TextId kFight{6907};
constexpr TextId kDefence{6916};
constexpr TextId kUnknownOpponent{9374};

class UIMartialArtsChallenge final : public Screen<route::UIMartialArtsChallenge> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_quit", [this] { toDefence(); }, {.text = kDefence});
        addTouchEventListenerWithType("Button_switching", [this] { challenge(); }, {.text = kFight});
        widget("Panel_hero").setVisible(false);
        widget("Panel_detail").setVisible(false);
        zone::MSG_ZONE_ARENA_LOOK_REQ request;
        request.set_playerid(args().actorid);  // the field carries the actor id on the zone
        send(request, [self = whileOpen(*this), asked = args().actorid](const zone::MSG_ZONE_ARENA_LOOK_RESP& reply) {
            if (!self || !succeeded(reply)) return;
            // A detail of someone else would be challenged by his rank: the opponent asked for is not known.
            if (reply.actor().actorid() != asked) {
                g_showTipsById(kUnknownOpponent);
                return self->close();
            }
            self->drawDetail(reply);
        });
    }

    void drawDetail(const zone::MSG_ZONE_ARENA_LOOK_RESP& look) {
        m_look = std::make_shared<const zone::MSG_ZONE_ARENA_LOOK_RESP>(look);
        const zone::Actor& actor = look.actor();
        widget("Panel_detail").setVisible(true);
        widget<Label>("Text_my_name").setText(actor.name());
        widget<Label>("Text_rank").setText(formatText(g_getStrById(kRankOf), actor.rank()));
        g_setPlayerIcon(widget<Image>("Image_head"), actor.headid(), actor.frameid());
        widget<Label>("Text_power_num").setText(actor.power());
        // The guild's own name; "none" only for a player outside any guild.
        const std::string guild = actor.factionid() == 0 ? std::string(g_getStrById(kNoGuild)) : actor.factionname();
        widget<Label>("Text_guild").setText(formatText(g_getStrById(kGuildOf), guild));
        auto& list = widget<ListView>("ListView_hero");
        list.removeAllItems();
        for (int index = 0; index < look.hero_size(); ++index) {
            Widget& cell = list.addClone(widget("Panel_hero"));
            showIcon(cell, iconOf(look.hero(index)));
            addTouchEventListenerWithType(cell, [this, index] { openHero(index); });
        }
    }

    void openHero(int index) const {
        if (args().playerid == 0) return g_showTipsById(kHeroesHidden);
        auto items = std::make_shared<std::vector<item::Item>>(m_look->item().begin(), m_look->item().end());
        g_openDlgWithName(route::UISpaceHeroMessage,
                          {.heroData = std::make_shared<const hero::Hero>(m_look->hero(index)), .items = items},
                          Layer::_tips);
    }

    void toDefence() {
        openLineupEditor(lineup::ZONEARENA);
        close();
    }

    /// Only once the detail has come; the server refuses a challenge without attempts or out of the weekend.
    void challenge() const {
        if (!m_look) return;
        zone::MSG_ZONE_ARENA_BATTLE_REQ request;
        request.set_rank(m_look->actor().rank());
        sendOnce(request, [fought = args()](const zone::MSG_ZONE_ARENA_BATTLE_RESP& reply) {
            if (succeeded(reply)) startLadderBattle(fought, reply);
        });
    }

    std::shared_ptr<const zone::MSG_ZONE_ARENA_LOOK_RESP> m_look;
};

const RegisterScreen<UIMartialArtsChallenge> registration;

}  // namespace
}  // namespace tarn
