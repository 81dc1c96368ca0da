// Tells the player, wherever he is, that a round of the champion cup is about to be fought, and leads to the cup's
// screen. It does not come while the cup's screen or the hub is open, and goes once the cup's screen opens.
#include "arena/model/TournamentCache.h"
#include "arena/rules/HubLines.h"
#include "base/Format.h"
#include "data/Texts.h"
#include "engine/widgets/Label.h"
#include "screens/Navigation.h"
#include "screens/Screen.h"
#include "screens/Wiring.h"
#include "screens/routes/arena.h"

namespace tarn {
namespace {

constexpr TextId kLocalTitle{9180};
constexpr TextId kCrossServerTitle{9370};
constexpr TextId kRoundReady{9372};
constexpr TextId kGo{9373};

class UIArenaHighTips final : public Screen<route::UIArenaHighTips> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_close", [this] { close(); });
        addTouchEventListenerWithType("Button_go", [this] { go(); }, {.text = kGo});
        widget<Label>("Text_title").setText(g_getStrById(crossServer() ? kCrossServerTitle : kLocalTitle));
        redrawOn<ArenaHighCache, ZoneChampion>(&UIArenaHighTips::drawRound);
    }

    bool crossServer() const { return args()._type.has_value(); }

    void drawRound() {
        const TournamentState& cup = tournamentOf(crossServer());
        widget<Label>("Text_des")
            .setText(formatText(g_getStrById(kRoundReady), roundName(cup.stage, cup.round, crossServer())));
    }

    void update(float) override {
        if (isScreenOpen(route::UIArenaHigh)) close();
    }

    void go() {
        const route::CupArgs cup{args()._type};
        close();
        g_openDlgWithName(route::UIArenaHigh, cup, Layer::_view);
    }
};

const RegisterScreen<UIArenaHighTips> registration;

/// Where the player follows the cup already, nothing needs telling.
void tellRoundReady(std::optional<int> type) {
    if (isScreenOpen(route::UIArenaHigh) || isScreenOpen(route::UIArenaMain)) return;
    g_openDlgWithName(route::UIArenaHighTips, {type});
}

const RegisterCacheSubscriber localRound{
    [] { return ArenaHighCache::current().roundReady.connect([] { tellRoundReady(std::nullopt); }); }};
const RegisterCacheSubscriber zoneRound{
    [] { return ZoneChampion::current().roundReady.connect([] { tellRoundReady(route::kCrossServerCup); }); }};

}  // namespace
}  // namespace tarn
