// Chooses the hero that unlocking a race's sanctum gives up: heroes of the race at the star asked for, the unlocked
// and the weakest first.
#include "data/tables/HeroTables.h"
#include "data/tables/SacristyTables.h"
#include "heroes/pickers/OneHeroChoice.h"
#include "screens/Screen.h"
#include "screens/routes/heroes.h"

namespace tarn {
namespace {

class UIMyHeroSacristySelect final : public Screen<route::UIMyHeroSacristySelect> {
    void onInit() override {
        createNode();
        const auto rule = g_tab<TAB_HallowsRule>(args().race);
        m_choice.emplace(*this, OneHeroChoice::Setup{.admits =
                                                         [rule](const hero::Hero& hero) {
                                                             const auto row = g_tab<TAB_Hero>(hero.configid());
                                                             return row &&
                                                                    rule->u_NeedHero.accepts(
                                                                        row->HeroRace, static_cast<int>(hero.star()));
                                                         },
                                                     .chosen = args().chosen,
                                                     .onChosen = args().onChosen});
    }

    void onMessage(const Inbound& message) override {
        if (m_choice) m_choice->onMessage(message);
    }

    std::optional<OneHeroChoice> m_choice;
};

const RegisterScreen<UIMyHeroSacristySelect> registration;
}  // namespace
}  // namespace tarn
