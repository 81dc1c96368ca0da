// A healing pool or a revival cell: the invasion's heroes with their life, and the way to take the cell's effect. It
// asks first when no hero would gain from it.
#include "adventure/invasion/HeroLives.h"
#include "adventure/invasion/InvasionMode.h"
#include "adventure/invasion/InvasionRules.h"
#include "base/Error.h"
#include "data/Texts.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "screens/Navigation.h"
#include "screens/Screen.h"
#include "screens/Wiring.h"
#include "screens/routes/adventure.h"
#include "screens/routes/widgets.h"

namespace tarn {
namespace {
constexpr TextId kPoolTitle{5052};
constexpr TextId kRevivalTitle{944};
constexpr TextId kPoolText{945};
constexpr TextId kRevivalText{946};
constexpr TextId kNobodyNeedsIt{1698};
constexpr TextId kOk{73};

class UIChampionRecover final : public Screen<route::UIChampionRecover> {
    void onInit() override {
        createNode();
        m_rowModel = widget("Panel_row");
        m_cell = PlanewarCache::cellAt(args().position);
        if (!m_cell) fail("the invasion has no cell {}", args().position);
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_sure", [this] { sure(); }, {.text = kOk});
        // Two looks only: any kind other than Pool gets the revival title, text and picture.
        const bool pool = m_cell->gtype == CellKind::Pool;
        widget<Label>("Text_title").setText(g_getStrById(pool ? kPoolTitle : kRevivalTitle));
        widget<Label>("Text_desc").setText(g_getStrById(pool ? kPoolText : kRevivalText));
        widget<Image>("Image_cell")
            .setPicture(pool ? "res/icon/UIChampion/champion_recover_2.png"
                             : "res/icon/UIChampion/champion_recover_1.png");
        // A cell that cannot be selected now still shows the heroes' lives, without the button
        // that takes its effect.
        widget("Button_sure").setVisible(m_cell->status == CellStatus::Selectable);
        // The list fills only when this reply succeeds. The handle keeps a reply that comes after
        // closing from touching the popup.
        send(msg::MSGID_PLANEWAR_HIREHEROLIST_REQ,
             [self = whileOpen(*this)](const planewar::MSG_PLANEWAR_HIREHEROLIST_RESP& reply) {
                 if (self && succeeded(reply)) self->drawHeroes();
             });
    }

    void drawHeroes() {
        // The rows come from the cache rather than from the reply, so the cache must already hold
        // the new heroes when this runs.
        listHeroLives(widget<ListView>("ListView_hero"), *m_rowModel, PlanewarCache::heroData());
        m_needed = someoneNeedsTheCell(m_cell->gtype, PlanewarCache::heroData());
    }

    // Goes straight to take() when some hero gains from the cell; otherwise the player must
    // confirm first.
    void sure() {
        if (m_needed) return take();
        g_openDlgWithName(route::UISureAgain,
                          {.text = std::string(g_getStrById(kNobodyNeedsIt)), .onOk = [self = whileOpen(*this)] {
                               // The question is a dialog of its own, so this popup may be gone by
                               // the time it is answered.
                               if (self) self->take();
                           }});
    }

    // Closes at once, without waiting for the server's answer.
    void take() {
        sendCellAction(m_cell->location);
        close();
    }

    std::shared_ptr<InvasionCell> m_cell;
    // False until the heroes are known, so a tap before the reply asks first instead of spending
    // the cell unasked.
    bool m_needed = false;
    /// Taken before any row is cloned from it, as the rows bear its name.
    Handle<Widget> m_rowModel;
};

const RegisterScreen<UIChampionRecover> registration;

}  // namespace
}  // namespace tarn
