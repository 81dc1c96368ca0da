// Takes a hero out of the tower: its level there and the level it returns to.
#include "base/Format.h"
#include "data/Texts.h"
#include "data/tables/HeroTables.h"
#include "data/tables/SacristyTables.h"
#include "engine/widgets/Label.h"
#include "heroes/HeroId.h"
#include "proto/hero.pb.h"
#include "proto/resonate.pb.h"
#include "screens/Screen.h"
#include "screens/routes/heroes.h"
#include "screens/text/Amounts.h"
#include "widgets/icons/IconSlots.h"
#include "widgets/icons/IconSpec.h"

namespace tarn {
namespace {
constexpr TextId kRestAfter{1479};
constexpr TextId kTakeOut{2812};
constexpr TextId kLook{2813};

// The page opens with the rest time only and asks the server for the hero's own level;
// `drawLevels` fills both hero panels when that reply arrives.
class UIResonanceUnloads final : public Screen<route::UIResonanceUnloads> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_Close", [this] { close(); });
        addTouchEventListenerWithType("Button_Sure", [this] { takeOut(); }, {.text = kTakeOut});
        addTouchEventListenerWithType("Button_look", [this] { look(); }, {.text = kLook});
        // `configid` is the number of the slot, which keys the tower's table, while `heroid` names
        // the hero in it.
        const auto row = g_tab<TAB_Resonance>(args().configid);
        widget<Label>("Text_times").setText(formatText(g_getStrById(kRestAfter), g_getLeaveTimeH(row->restSeconds())));
        // Hidden until `drawLevels` shows it, because the level that the hero returns to is not
        // known before the reply.
        widget("Panel_hero_back").setVisible(false);

        resonate::MSG_RESONATE_PRE_DEATTACH_REQ request;
        request.set_heroid(args().heroid);
        send(request, [self = whileOpen(*this)](const resonate::MSG_RESONATE_PRE_DEATTACH_RESP& reply) {
            // The reply may arrive after the page has closed, so `self` is tested before anything
            // is drawn. After a failed reply the second panel stays hidden.
            if (self && succeeded(reply)) self->drawLevels(static_cast<int>(reply.reallv()));
        });
    }

    // The first panel takes its level from the hero's current record, the second from `ownLevel`,
    // the server's answer.
    void drawLevels(int ownLevel) {
        const hero::Hero* hero = findHero(HeroId{args().heroid});
        if (!hero) return close();
        Node& now = widget("Panel_hero");
        showIcon(now.get("Panel_hero_item"), iconOf(*hero));
        now.get<Label>("Text_hero_lv").setText(fmt::format("Lv.{}", hero->lv()));
        Node& after = widget("Panel_hero_back");
        after.setVisible(true);
        // A copy, so that its level is not the tower's and shows in the ordinary colour.
        IconSpec back = iconOf(*hero);
        back.lv = ownLevel;
        back.heroId = 0;
        showIcon(after.get("Panel_hero_item"), back);
        after.get<Label>("Text_hero_lv").setText(fmt::format("Lv.{}", ownLevel));
    }

    void takeOut() {
        const uint64_t id = args().heroid;
        // A hero held elsewhere as well goes to a second confirmation, and no request is sent from
        // here. Otherwise the request goes out at once.
        if (isHeldElsewhere(HeroId{id})) {
            g_openDlgWithName(route::UISureAgainUnloads, {.heroids = {id}, .fromResonance = true}, Layer::_tips);
        } else {
            resonate::MSG_RESONATE_DEATTACH_REQ request;
            request.set_heroid(id);
            sendOnce(request, [](const resonate::MSG_RESONATE_DEATTACH_RESP&) {});
        }
        // Closes on both paths without waiting for the reply, whose handler does nothing.
        close();
    }

    void look() {
        const uint64_t id = args().heroid;
        const hero::Hero* hero = findHero(HeroId{id});
        if (!hero) return close();
        // The hero page receives a list of this one hero, and `fromResonance` tells it where it
        // was opened from.
        g_openDlgWithName(route::UIMyHero,
                          {.allDatas = {id},
                           .heroId = id,
                           .selectRaceType = g_tab<TAB_Hero>(hero->configid())->HeroRace,
                           .fromResonance = true},
                          Layer::_view);
        close();
    }
};

const RegisterScreen<UIResonanceUnloads> registration;
}  // namespace
}  // namespace tarn
