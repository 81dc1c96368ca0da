// The stake on a side of the match open for betting: in steps of ten guess coins up to what the coins held pay for,
// with what it would bring back at that side's odds. The server takes or refuses the bet.
#include "arena/model/TournamentCache.h"
#include "arena/rules/CupRules.h"
#include "cache/PlayerRecord.h"
#include "data/Texts.h"
#include "data/rules/Purchases.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "proto/arena.pb.h"
#include "proto/zone.pb.h"
#include "runtime/AudioUtils.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/Wiring.h"
#include "screens/routes/arena.h"

namespace tarn {
namespace {
// Turns a number of units into a stake and sends it as a bet. The buttons and the slider all go
// through setUnits, which keeps the number and redraws the stake, the return and the slider
// together, and sure sends what was kept last. The side and the maximum must be set before the
// first setUnits, which draws from them. A successful reply notes the bet in the cup's model and
// closes the dialog.
constexpr TextId kBetTaken{1204};
constexpr TextId kMost{3310};
constexpr TextId kConfirm{4759};

class UIArenaHighGuessCost final : public Screen<route::UIArenaHighGuessCost> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_Close", [this] { close(); });
        addTouchEventListenerWithType("Button_minus", [this] { setUnits(stake::reduced(m_units, m_maximum)); });
        addTouchEventListenerWithType("Button_add", [this] { setUnits(stake::added(m_units, m_maximum)); });
        addTouchEventListenerWithType("Button_max", [this] { setUnits(m_maximum); }, {.text = kMost});
        addTouchEventListenerWithType("Button_Sure", [this] { sure(); }, {.text = kConfirm});
        widget<Widget>("Button_slippage").setTouchHandler([this](TouchPhase phase, const Touch& touch) {
            drag(phase, touch);
        });
        const CurrentGuess& guess = cup().guessed;
        // The side is kept as a copy, so the bet goes to the player whose name is shown even if
        // the model's match changes meanwhile. The odds are read from the model at each drawing.
        m_side = isAttacker() ? guess.atk : guess.def;
        widget<Label>("Text_player_name").setText(m_side.name);
        // The stake is taken from the coins of the cup bet in, and they are what the dialog shows: the zone keeps
        // its own.
        const int64_t held = isCrossServer() ? cup().guessMoney : g_player.guess_money;
        widget<Label>("Text_cost_num").setText(held);
        // Must precede setUnits, which places the slider by the maximum.
        m_maximum = stake::maximum(held);
        setUnits(1);
    }

    bool isCrossServer() const { return args()._type.has_value(); }
    bool isAttacker() const { return args().side == 1; }
    const TournamentState& cup() const { return tournamentOf(isCrossServer()); }

    void onMessage(const Inbound& message) override {
        // A stage listing of the cup bet in comes when a section other than betting begins: betting is over.
        const bool stageListing = isCrossServer() ? message.success<zone::MSG_ZONE_CHAMP_STAGE_RESP>() != nullptr
                                                  : message.success<arena::MSG_ARENA_CHAMP_STAGE_RESP>() != nullptr;
        if (stageListing) close();
    }

    void setUnits(int64_t units) {
        m_units = units;
        const CurrentGuess& guess = cup().guessed;
        // m_units counts steps, not coins: 3 units of ten coins show as 30.
        widget<Label>("Text_coin_num").setText(m_units * stake::kUnit);
        widget<Label>("Text_get_num")
            .setText(stake::returnText(m_units, isAttacker() ? guess.atk_odds : guess.def_odds));
        Widget& track = widget("Panel_slippage");
        widget("Button_slippage")
            .setPositionX(static_cast<float>(offsetOfQuantity(m_units, m_maximum, track.size().width)));
        // With 3 units of at most 12 the bar stands at 25 percent. A maximum of 0 would divide by
        // zero, so the bar is empty then.
        widget<ProgressBar>("LoadingBar_slippage")
            .setPercent(m_maximum > 0 ? static_cast<float>(m_units) * 100 / static_cast<float>(m_maximum) : 0);
    }

    void drag(TouchPhase phase, const Touch& touch) {
        if (phase == TouchPhase::Began) return AudioUtils::playButtonEffect();
        // A press by itself leaves the stake alone; moving changes it. With a maximum of 0 there
        // is nothing to slide over and the units stay as they are.
        if (phase != TouchPhase::Moved || m_maximum <= 0) return;
        Widget& track = widget("Panel_slippage");
        // Turns the place of the touch back into units, the reverse of what setUnits does for the
        // button, so both must measure by the same track width.
        setUnits(quantityAtOffset(track.toLocal(touch.location).x, track.size().width, m_maximum));
    }

    void sure() {
        const int64_t coins = m_units * stake::kUnit;
        const uint32_t sidePlayer = m_side.playerid;
        // The reply can come after the dialog has closed. The closure therefore holds plain values
        // and a handle: the bet is noted and the message shown either way, and just the closing
        // needs the screen.
        const auto taken = [self = whileOpen(*this), crossServer = isCrossServer(), sidePlayer] {
            if (crossServer) {
                ZoneChampion::noteBet(sidePlayer);
            } else {
                ArenaHighCache::noteBet(sidePlayer);
            }
            g_showTipsById(kBetTaken);
            if (self) self->close();
        };
        if (isCrossServer()) {
            zone::MSG_ZONE_CHAMP_GUESS_REQ request;
            // The zone's request names the side by actor, with 0 where it has none, while the
            // local request names it by player id. The bet is noted by player id for both cups.
            request.set_actorid(m_side.actorid.value_or(0));
            request.set_num(coins);
            return sendOnce(request, [taken](const zone::MSG_ZONE_CHAMP_GUESS_RESP& reply) {
                if (succeeded(reply)) taken();
            });
        }
        arena::MSG_ARENA_CHAMP_GUESS_REQ request;
        request.set_playerid(m_side.playerid);
        request.set_num(coins);
        sendOnce(request, [taken](const arena::MSG_ARENA_CHAMP_GUESS_RESP& reply) {
            if (succeeded(reply)) taken();
        });
    }

    Contestant m_side;
    int64_t m_maximum = 0;
    int64_t m_units = 1;
};

const RegisterScreen<UIArenaHighGuessCost> registration;

}  // namespace
}  // namespace tarn
