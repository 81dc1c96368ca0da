// The revival potion: the invasion's heroes with their life, and one potion used on them as the server decides. The
// popup stays open across uses.
#include "adventure/invasion/HeroLives.h"
#include "adventure/invasion/InvasionRules.h"
#include "cache/ItemCache.h"
#include "data/Texts.h"
#include "data/rules/Items.h"
#include "data/tables/ItemTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "net/NetWorkManager.h"
#include "screens/Navigation.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/Wiring.h"
#include "screens/routes/adventure.h"
#include "screens/routes/heroes.h"
#include "screens/routes/widgets.h"

namespace tarn {
namespace {
// One id serves for the item's table row, the count in the bag and the request to the server, so
// the picture, the number and the use cannot drift apart.
constexpr int kPotion = 1016;
constexpr RuleId kPotionRules{44};
constexpr TextId kUsed{1119};
constexpr TextId kNobodyNeedsIt{1698};
constexpr TextId kUseOnTheHurt{1876};
constexpr TextId kUse{5030};

class UIChampionRevive final : public Screen<route::UIChampionRevive> {
    void onInit() override {
        createNode();
        m_rowModel = widget("Panel_row");
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_close", [this] { close(); });
        addTouchEventListenerWithType("Button_rule", [] { g_openDlgWithName(route::UIRule, {.rule = kPotionRules}); });
        addTouchEventListenerWithType("Button_sure", [this] { sure(); }, {.text = kUse});
        if (const auto potion = g_tab<TAB_Item>(kPotion)) widget<Image>("Image_item").setPicture(itemIconPath(*potion));
        updateData();
    }

    // Runs on opening and again after each successful use. The count is written at once from the
    // item cache, while the heroes' lives wait for the server's reply.
    void updateData() {
        widget<Label>("Text_count").setText(std::to_string(ItemCache::getItemCount(kPotion)));
        send(msg::MSGID_PLANEWAR_HIREHEROLIST_REQ,
             [self = whileOpen(*this)](const planewar::MSG_PLANEWAR_HIREHEROLIST_RESP& reply) {
                 if (self && succeeded(reply)) self->drawHeroes();
             });
    }

    void drawHeroes() {
        const std::vector<InvasionHero> heroes = byStarsThenPower(PlanewarCache::heroData());
        // Taken from the same heroes that the list shows, so the question in sure() agrees with
        // the rows on screen.
        m_needed = someoneIsHurt(heroes);
        listHeroLives(widget<ListView>("ListView_hero"), *m_rowModel, heroes, [](const hero::Hero& record) {
            // The dialog gets a copy of the hero that it shares in owning, independent of the
            // local list, which ends with drawHeroes().
            g_openDlgWithName(route::UISpaceHeroMessage, {.heroData = std::make_shared<const hero::Hero>(record)});
        });
    }

    // An empty bag is caught before any question. With a potion in hand the player is asked each
    // time; m_needed only picks the wording, so a potion can be used even when nobody is hurt.
    void sure() {
        if (ItemCache::getItemCount(kPotion) <= 0) return g_showItemNotEnough(kPotion);
        g_openDlgWithName(route::UISureAgain,
                          {.text = std::string(g_getStrById(m_needed ? kUseOnTheHurt : kNobodyNeedsIt)),
                           .onOk = [self = whileOpen(*this)] {
                               // Confirming after this popup has closed uses no potion.
                               if (self) self->use();
                           }});
    }

    void use() {
        planewar::MSG_PLANEWAR_USEITEM_REQ request;
        request.set_configid(kPotion);
        // One potion for each confirmation, however many heroes are hurt.
        request.set_num(1);
        // The tip shows even if the popup has closed in the meantime, since the potion is spent by
        // then; only the redraw needs it open. A refused use changes neither the count nor the
        // rows.
        sendOnce(request, [self = whileOpen(*this)](const planewar::MSG_PLANEWAR_USEITEM_RESP& reply) {
            if (!succeeded(reply)) return;
            g_showTipsById(kUsed);
            if (self) self->updateData();
        });
    }

    // Until the first hero list arrives this is false, and sure() asks with the text for nobody
    // needing it.
    bool m_needed = false;
    /// Taken before any row is cloned from it, as the rows bear its name.
    Handle<Widget> m_rowModel;
};

const RegisterScreen<UIChampionRevive> registration;

}  // namespace
}  // namespace tarn
