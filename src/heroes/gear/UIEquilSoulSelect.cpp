// Picks the hero that opening a soul consumes: heroes of the race at the star asked for, the free, unlocked and
// weakest first.
#include "data/tables/HeroTables.h"
#include "heroes/pickers/OneHeroChoice.h"
#include "screens/Screen.h"
#include "screens/TakenPlace.h"
#include "screens/routes/heroes.h"

namespace tarn {
namespace {

// Hands the list of heroes to a OneHeroChoice and forwards messages to it. The filter admits
// heroes of the wanted race whose star is at least the one asked for, and leaves out the hero
// whose soul is being opened. The choice goes back through the caller's onChosen.
class UIEquilSoulSelect final : public Screen<route::UIEquilSoulSelect> {
    void onInit() override {
        createNode();
        m_soul.emplace(route::UIEquipSoul);
        m_choice.emplace(*this, OneHeroChoice::Setup{.admits =
                                                         [race = args().race, star = args().star,
                                                          self = args().heroId](const hero::Hero& hero) {
                                                             // A hero without a table row is refused, as its race
                                                             // is unknown. With star 5 asked for, heroes at 5 and
                                                             // 6 both pass.
                                                             const auto row = g_tab<TAB_Hero>(hero.configid());
                                                             return row && row->HeroRace == race &&
                                                                    !std::cmp_less(hero.star(), star) &&
                                                                    hero.id() != self;
                                                         },
                                                     .lineupHeroesLast = true,
                                                     .chosen = args().chosen,
                                                     .onChosen = args().onChosen});
    }

    void onMessage(const Inbound& message) override {
        // The choice exists only once onInit has built it.
        if (m_choice) m_choice->onMessage(message);
    }

    std::optional<OneHeroChoice> m_choice;
    std::optional<TakenPlace> m_soul;
};

const RegisterScreen<UIEquilSoulSelect> registration;
}  // namespace
}  // namespace tarn
