// The invasion's heroes, the player's and the hired, with what life they have left.
#include "adventure/invasion/HeroLives.h"
#include "engine/widgets/ListView.h"
#include "screens/Navigation.h"
#include "screens/Screen.h"
#include "screens/Wiring.h"
#include "screens/routes/adventure.h"
#include "screens/routes/heroes.h"

namespace tarn {
namespace {

class UIChampionSpriteBag final : public Screen<route::UIChampionSpriteBag> {
    void onInit() override {
        createNode();
        m_rowModel = widget("Panel_row");
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        send(msg::MSGID_PLANEWAR_HIREHEROLIST_REQ,
             [self = whileOpen(*this)](const planewar::MSG_PLANEWAR_HIREHEROLIST_RESP& reply) {
                 if (self && succeeded(reply)) self->drawHeroes();
             });
    }

    void drawHeroes() {
        listHeroLives(widget<ListView>("ListView_hero"), *m_rowModel, byStarsThenPower(PlanewarCache::heroData()),
                      [](const hero::Hero& record) {
                          g_openDlgWithName(route::UISpaceHeroMessage,
                                            {.heroData = std::make_shared<const hero::Hero>(record)});
                      });
    }
    /// Taken before any row is cloned from it, as the rows bear its name.
    Handle<Widget> m_rowModel;
};

const RegisterScreen<UIChampionSpriteBag> registration;

}  // namespace
}  // namespace tarn
