// Confirms a dismissal, with what it returns: of the heroes the player chose, or of those that it picks itself.
#include <algorithm>

#include "cache/HeroCache.h"
#include "data/Texts.h"
#include "data/rules/HeroGrowth.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "heroes/HeroId.h"
#include "home/research/InstituteHeroes.h"
#include "proto/hero.pb.h"
#include "screens/Screen.h"
#include "screens/routes/home.h"
#include "screens/routes/widgets.h"
#include "widgets/Rewards.h"
#include "widgets/icons/GoodsGrid.h"

namespace tarn {
namespace {
constexpr TextId kAutomaticTitle{1549};
constexpr TextId kChosenTitle{1702};
constexpr TextId kHighStarWarning{1703};
constexpr TextId kConfirm{4465};
constexpr TextId kCancel{4466};
// The lowest star that brings up the second confirmation: a four-star hero goes without it, a
// five-star one does not. The automatic pick stops at three stars, so only chosen heroes can reach
// this.
constexpr int kWarnFromStar = 5;
constexpr int kWarningSeconds = 5;

/// Below three stars, and the three-star heroes of each race beyond its first ten; never one held or locked.
std::vector<route::DismissedHero> automaticPick() {
    const std::vector<InstituteHero> roster = ownedHeroes();
    std::vector<route::DismissedHero> picked;
    for (const uint64_t id : automaticDismissal(roster, isHeldForPicks)) {
        // The ids were taken from this same roster, so the search always finds its hero and the
        // result is used unchecked. Searching a roster read anew would lose that guarantee.
        const auto hero = std::ranges::find(roster, id, &InstituteHero::id);
        picked.push_back({.id = id, .configid = hero->configid, .star = hero->star});
    }
    return picked;
}

class UIResearchSure final : public Screen<route::UIResearchSure> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_cancel", [this] { close(); }, {.text = kCancel});
        addTouchEventListenerWithType("Button_sure", [this] { sendBack(); }, {.text = kConfirm});
        widget<Label>("Text_title").setText(g_getStrById(args().automatic ? kAutomaticTitle : kChosenTitle));
        // Settled once, when the dialog opens. The preview below and the request in sendBack()
        // both read this list, so what is shown is what is sent.
        m_picked = args().automatic ? automaticPick() : args().backId;

        std::vector<HeroStanding> standings;
        for (const route::DismissedHero& hero : m_picked)
            standings.push_back({.configid = hero.configid, .star = hero.star});
        std::vector<IconSpec> goods;
        for (const ItemCount& item : dismissalReturn(standings)) goods.push_back(iconOf(item));
        // This has to come before the grid is filled, because goods is moved away there.
        widget("Panel_empty").setVisible(goods.empty());
        fillGoodsGrid(widget<ListView>("ListView_reward"), widget("Panel_goods"), std::move(goods));
    }

    // Everything that needs m_picked is worked out before close(). What follows uses only local
    // values, and the callback of the second dialog holds its own copy of the ids, so it does not
    // depend on this screen still being there. With nothing picked the button does nothing and the
    // dialog stays open.
    void sendBack() {
        if (m_picked.empty()) return;
        std::vector<uint64_t> ids;
        for (const route::DismissedHero& hero : m_picked) ids.push_back(hero.id);
        const bool warns = std::ranges::any_of(m_picked, [](const auto& hero) { return hero.star >= kWarnFromStar; });
        close();
        if (!warns) return resolve(ids);
        g_openDlgWithName(route::UISureAgain, {.text = std::string(g_getStrById(kHighStarWarning)),
                                               .onOk = [ids] { resolve(ids); },
                                               .countdown = kWarningSeconds});
    }

    // Static, so that it can run from the second dialog's callback after this screen has closed.
    // The award is shown only when the reply reports success.
    static void resolve(const std::vector<uint64_t>& ids) {
        hero::MSG_HERO_RESOLVE_REQ request;
        for (const uint64_t id : ids) request.add_heroid(id);
        // The heroes are gone for good: a second confirmation before the reply would send them again.
        sendOnce(request, [](const hero::MSG_HERO_RESOLVE_RESP& reply) {
            if (succeeded(reply)) g_award(reply.award());
        });
    }

    std::vector<route::DismissedHero> m_picked;
};

const RegisterScreen<UIResearchSure> registration;
}  // namespace
}  // namespace tarn
