// Chooses the hero that unlocking a race's sanctum gives up: heroes of the race at the star asked for, the unlocked
// and the weakest first. A hero held elsewhere is freed through the unload confirmation, and is then chosen at once.
#include "cache/HeroCache.h"
#include "data/Texts.h"
#include "data/tables/HeroTables.h"
#include "data/tables/SacristyTables.h"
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

class UIMyHeroSacristySelect final : public Screen<route::UIMyHeroSacristySelect> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_choose", [this] { choose(); }, {.text = kConfirm});
        const auto rule = g_tab<TAB_HallowsRule>(args().race);
        if (findHero(HeroId{args().chosen})) m_chosen = args().chosen;
        std::vector<PickerOffer> offers;
        for (const hero::Hero& hero : HeroCache::heroInfo()) {
            const auto row = g_tab<TAB_Hero>(hero.configid());
            if (!row || !rule->u_NeedHero.accepts(row->HeroRace, static_cast<int>(hero.star()))) continue;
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
            return std::tuple(a.candidate.locked, fight(a)) < std::tuple(b.candidate.locked, fight(b));
        });
        widget("Text_empty").setVisible(offers.empty());
        m_grid.emplace(widget<ListView>("ListView_hero"), std::move(offers),
                       HeroPicker::Options{.model = widget("Panel_shards"),
                                           .isChosen = [this](const StarUpPick& pick) { return pick.id == m_chosen; },
                                           .onTap = [this](const PickerOffer& offer) { tap(offer); },
                                           .tapsOnceFreed = true});
        drawCount();
    }

    void onMessage(const Inbound& message) override {
        if (m_grid &&
            (message.id() == msg::MSGID_LINEUP_SAVE_RESP || message.id() == msg::MSGID_RESONATE_DEATTACH_RESP))
            m_grid->redraw();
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

    /// Without a choice the sanctum keeps the hero it had.
    void choose() {
        const std::function<void(uint64_t)> then = args().onChosen;
        const uint64_t chosen = m_chosen;
        close();
        if (chosen != 0 && then) then(chosen);
    }

    uint64_t m_chosen = 0;
    std::optional<HeroPicker> m_grid;
};

const RegisterScreen<UIMyHeroSacristySelect> registration;
}  // namespace
}  // namespace tarn
