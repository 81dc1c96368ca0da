// Before a hero is consumed or moved: names the places that it will leave, and frees it from them on confirmation.
#include "battle/lineup/LineupSaving.h"
#include "data/GameConst.h"
#include "data/Texts.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "heroes/cache/ResonanceCache.h"
#include "heroes/rules/Unloads.h"
#include "net/NetWorkManager.h"
#include "proto/resonate.pb.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/routes/heroes.h"

namespace tarn {
namespace {
constexpr TextId kTower{651};
constexpr TextId kNeedsOneHero{413};
constexpr TextId kConfirm{73};

// The two constant lists run in parallel: a type found at position 2 takes its name from position
// 2 of the other. An entry added to one needs its partner in the other.
TextId nameOfLineup(int lineupType) {
    const auto found = std::ranges::find(GameConst::GameLineTypeCK, lineupType);
    if (found == GameConst::GameLineTypeCK.end()) fail("lineup type {} is not protected", lineupType);
    return GameConst::GameLineTypeCKR[found - GameConst::GameLineTypeCK.begin()];
}

// Draws the places from a plan and, on confirmation, acts on a plan made anew, so changes to the
// lineups while the dialog is open are taken into account. Closing by the other two buttons sends
// nothing and does not run the opener's callback.
class UISureAgainUnloads final : public Screen<route::UISureAgainUnloads> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_Close", [this] { close(); });
        addTouchEventListenerWithType("Button_Sure", [this] { sureFunc(); }, {.text = kConfirm});
        drawPlaces();
    }

    UnloadPlan plan() const {
        // One hero in the tower is enough to set this for the whole group.
        const bool inTower = std::ranges::any_of(
            args().heroids, [](uint64_t id) { return ResonanceCache::isResonateHero(id) != nullptr; });
        return planUnload(args().heroids, g_player.lineups, inTower, args().fromResonance);
    }

    void drawPlaces() {
        const UnloadPlan places = plan();
        auto& list = widget<ListView>("ListView_line");
        list.removeAllItems();
        const auto addLine = [&](TextId text) {
            list.addClone(widget("Panel_line")).get<Label>("Text_line").setText(g_getStrById(text));
        };
        for (const int type : places.places) addLine(nameOfLineup(type));
        if (places.namesTower) addLine(kTower);
    }

    void sureFunc() {
        const UnloadPlan freeing = plan();
        // A refusal stops everything before the first request: no hero is detached, no lineup is
        // saved and the callback is not run.
        if (freeing.refusedBy) {
            g_openTips(
                fmt::format("{}{}", g_getStrById(nameOfLineup(*freeing.refusedBy)), g_getStrById(kNeedsOneHero)));
            return close();
        }
        // Every hero, whether or not it sits in the tower: the server knows best.
        for (const uint64_t id : args().heroids) {
            resonate::MSG_RESONATE_DEATTACH_REQ request;
            request.set_heroid(id);
            NetWorkManager::sendMsg(request);
        }
        // These are the plan's lineups, worked out before the detach requests above went out.
        for (const Lineup& lineup : freeing.saves) saveLineup(lineup);
        // Copied before close(), as the arguments belong to this dialog. The callback follows the
        // sending of the requests and does not wait for their replies.
        const std::function<void()> then = args().callfun;
        close();
        if (then) then();
    }
};

const RegisterScreen<UISureAgainUnloads> registration;
}  // namespace
}  // namespace tarn
