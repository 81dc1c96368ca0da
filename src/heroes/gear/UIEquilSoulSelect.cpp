// Picks the hero that opening a soul consumes: heroes of the race at the star asked for, the free, unlocked and
// weakest first. A hero held elsewhere is freed through the unload confirmation, and is then chosen at once.
#include "cache/HeroCache.h"
#include "data/Texts.h"
#include "data/tables/HeroTables.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "heroes/HeroId.h"
#include "heroes/pickers/HeroPicker.h"
#include "screens/Screen.h"
#include "screens/routes/heroes.h"

namespace tarn {
namespace {
constexpr TextId kChosen{105};
constexpr TextId kConfirm{73};

class UIEquilSoulSelect final : public Screen<route::UIEquilSoulSelect> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_choose", [this] { choose(); }, {.text = kConfirm});
        m_chosen = args().chosen;
        std::vector<PickerOffer> offers;
        for (const hero::Hero& hero : HeroCache::heroInfo()) {
            const auto row = g_tab<TAB_Hero>(hero.configid());
            if (!row || row->HeroRace != args().race || std::cmp_less(hero.star(), args().star) ||
                hero.id() == args().heroId)
                continue;
            offers.push_back({.candidate = {.pick = StarUpPick::hero(hero.id()),
                                            .configid = row->id,
                                            .locked = hero.lock() == 1,
                                            .heldElsewhere = isHeldElsewhere(HeroId{hero.id()}),
                                            .inLineup = HeroCache::isInLineup(hero.id()).has_value()},
                              .icon = iconOf(hero),
                              .name = std::string(row->s_Name)});
        }
        const auto fight = [](const PickerOffer& offer) { return heroOf(HeroId{offer.candidate.pick.id}).fight(); };
        std::ranges::stable_sort(offers, [&](const PickerOffer& a, const PickerOffer& b) {
            return std::tuple(a.candidate.locked, a.candidate.inLineup, fight(a)) <
                   std::tuple(b.candidate.locked, b.candidate.inLineup, fight(b));
        });
        m_grid.emplace(widget<ListView>("ListView_hero"), std::move(offers),
                       HeroPicker::Options{.model = widget("Panel_shards"),
                                           .isChosen = [this](const StarUpPick& pick) { return pick.id == m_chosen; },
                                           .onTap = [this](const PickerOffer& offer) { tap(offer); },
                                           .tapsOnceFreed = true});
        drawCount();
    }

    void tap(const PickerOffer& offer) {
        const uint64_t id = offer.candidate.pick.id;
        // Freed just now: chosen, and the choice confirmed.
        if (offer.candidate.heldElsewhere) {
            m_chosen = id;
            return choose();
        }
        m_chosen = m_chosen == id ? 0 : id;
        m_grid->redraw();
        drawCount();
    }

    void drawCount() {
        widget<Label>("Text_select_num").setText(fmt::format("{}{}/1", g_getStrById(kChosen), m_chosen != 0 ? 1 : 0));
    }

    void choose() {
        const std::function<void(uint64_t)> then = args().onChosen;
        const uint64_t chosen = m_chosen;
        close();
        if (chosen != 0 && then) then(chosen);
    }

    uint64_t m_chosen = 0;
    std::optional<HeroPicker> m_grid;
};

const RegisterScreen<UIEquilSoulSelect> registration;
}  // namespace
}  // namespace tarn
