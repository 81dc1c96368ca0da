// The ladder's three strongest, standing with their guilds and the praise they have had, each to be praised once.
#include <fmt/format.h>

#include "arena/cup/CupPraise.h"
#include "arena/model/ZoneCache.h"
#include "base/Format.h"
#include "data/Texts.h"
#include "engine/widgets/Label.h"
#include "proto/zone.pb.h"
#include "screens/Screen.h"
#include "screens/Wiring.h"
#include "screens/routes/ladder.h"
#include "widgets/ranking/RankingBoard.h"

namespace tarn {
namespace {

// Places count from 1 to kPlaces, and topPlayer maps each to its entry in ZoneCache or to null.
// onInit wires the buttons and stands the figures once, while drawPlaces, tied to ZoneCache
// through redrawOn, rewrites names, guilds, praise and buttons. A tap sends the place, not the
// player, and a successful reply shows the awards and notes the praise in the cache.
constexpr TextId kNobody{6904};
constexpr int kPlaces = 3;
constexpr float kFigureScale = 0.5f;

class UIMartialArtsTop final : public Screen<route::UIMartialArtsTop> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        for (int place = 1; place <= kPlaces; ++place) {
            Widget& panel = placePanel(place);
            addTouchEventListenerWithType(panel.get<Widget>("Button_click"), [place] { click(place); });
            // Figures are stood here and not in drawPlaces, so a redraw does not add another
            // figure to the same panel.
            if (const PlayerBrief* entry = topPlayer(place))
                standFigure(panel.get("Panel_model"), entry->modelid, kFigureScale);
        }
        redrawOn<ZoneCache>(&UIMartialArtsTop::drawPlaces);
    }

    Widget& placePanel(int place) { return widget(fmt::format("Panel_top_{}", place)); }
    static const PlayerBrief* topPlayer(int place) {
        const auto& top = ZoneCache::current().ZoneMaininfo;
        // With two entries, place 2 gives top[1] and place 3 gives null. The pointer leads into
        // the cache's list, so look it up afresh rather than keep it.
        return place <= static_cast<int>(top.size()) ? &top[place - 1] : nullptr;
    }

    void drawPlaces() {
        for (int place = 1; place <= kPlaces; ++place) {
            Widget& panel = placePanel(place);
            const PlayerBrief* entry = topPlayer(place);
            // A place that nobody holds yet waits for its player, with nothing to praise.
            panel.get<Label>("Text_name").setText(entry ? entry->name : std::string(g_getStrById(kNobody)));
            panel.get<Label>("Text_guild").setText(entry && entry->factionid != 0 ? entry->factionname : "");
            panel.get<Label>("Text_click").setText(entry ? entry->praise : 0);
            Widget& button = panel.get<Widget>("Button_click");
            // Greyed both for a place without a player and for one that can't be praised now.
            entry && entry->isCanPraise != 0 ? g_disGray(button) : g_gray(button);
        }
    }

    static void click(int place) {
        const PlayerBrief* entry = topPlayer(place);
        // The entry is looked up again at the tap, and the same two conditions are tested as for
        // the grey button, so no request goes out for a place that has nothing to praise.
        if (!entry || entry->isCanPraise == 0) return;
        zone::MSG_ZONE_ARENA_PRAISE_REQ request;
        request.set_rank(static_cast<uint32_t>(place));
        sendOnce(request, [place](const zone::MSG_ZONE_ARENA_PRAISE_RESP& reply) {
            if (!succeeded(reply)) return;
            showPraiseAwards(reply.award());
            ZoneCache::notePraised(static_cast<uint32_t>(place));
        });
    }
};

const RegisterScreen<UIMartialArtsTop> registration;

}  // namespace
}  // namespace tarn
