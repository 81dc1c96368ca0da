// The heroes that a hire cell offers; one of them, hired, fights for the player in the invasion. The offered heroes
// are the cell's own records, never the player's.
#include "adventure/invasion/InvasionMode.h"
#include "base/Error.h"
#include "base/Format.h"
#include "data/tables/HeroTables.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "screens/Navigation.h"
#include "screens/Screen.h"
#include "screens/Wiring.h"
#include "screens/routes/adventure.h"
#include "screens/routes/heroes.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
constexpr TextId kHire{5028};
constexpr TextId kLook{5029};

class UIChampionHelp final : public Screen<route::UIChampionHelp> {
    void onInit() override {
        createNode();
        m_cell = PlanewarCache::cellAt(args().position);
        // Everything after this line dereferences m_cell, so a position without a cell must stop
        // here.
        if (!m_cell) fail("the invasion has no cell {}", args().position);
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_sure", [this] { sure(); }, {.text = kHire});
        // A cell that is not selectable can still be opened to look at its heroes, but offers no
        // way to hire one.
        widget("Button_sure").setVisible(m_cell->status == CellStatus::Selectable);
        const Widget& model = widget("Panel_cell");
        auto& list = widget<ListView>("ListView_hero");
        list.removeAllItems();
        widget("Image_empty").setVisible(m_cell->hirehero.empty());
        for (const InvasionHero& offered : m_cell->hirehero) {
            Widget& cell = list.addClone(model);
            cell.setVisible(true);
            updateCells(cell, offered);
        }
    }

    void updateCells(Widget& cell, const InvasionHero& offered) {
        const auto row = g_tab<TAB_Hero>(static_cast<int>(offered.hero.configid()));
        cell.get<Label>("Text_name").setText(row ? row->s_Name : std::string_view());
        cell.get<Label>("Text_power").setText(formatNumber(static_cast<double>(offered.hero.fight())));
        showIcon(cell.get("Panel_icon"), iconOf(offered.hero));
        // The handler holds its own copy of the hero, so it needs neither this popup nor the
        // cell's list to stay as it is.
        addTouchEventListenerWithType(cell.get<Widget>("Button_look"), [record = offered.hero] { look(record); },
                                      {.text = kLook});
        auto& box = cell.get<CheckBox>("CheckBox_select");
        box.setChecked(false);
        m_boxes.emplace_back(box);
        // The id goes in by value, as `offered` belongs to the loop in onInit. The box goes in as
        // a handle and is checked before use.
        box.setToggleHandler([this, id = offered.id(), held = Handle<CheckBox>(box)](bool) {
            if (held) select(*held, id);
        });
    }

    static void look(const hero::Hero& record) {
        g_openDlgWithName(route::UISpaceHeroMessage, {.heroData = std::make_shared<const hero::Hero>(record)});
    }

    /// One choice: a tap chooses that hero, also when it is chosen already.
    void select(CheckBox& chosen, uint64_t id) {
        // Every box is written, the tapped one too: a tap on the chosen box has just toggled it
        // off, and this turns it on again. With boxes A and B and A chosen, a tap on B leaves only
        // B on.
        for (const Handle<CheckBox>& box : m_boxes) {
            if (box) box->setChecked(box.is(chosen));
        }
        m_chosen = id;
    }

    // Without a choice the tap does nothing. The popup stays open after sending, and onMessage
    // closes it when the server agrees.
    void sure() {
        if (!m_chosen) return;
        sendCellAction(m_cell->location, *m_chosen);
    }

    // A refusal leaves the popup open with the choice kept, so the player can pick another hero or
    // try again.
    void onMessage(const Inbound& message) override {
        if (message.success<planewar::MSG_PLANEWAR_SELETE_RESP>()) close();
    }

    std::shared_ptr<InvasionCell> m_cell;
    std::vector<Handle<CheckBox>> m_boxes;
    // The hero's id, not its place in the list; empty until the first tap, as no hero is chosen
    // beforehand.
    std::optional<uint64_t> m_chosen;
};

const RegisterScreen<UIChampionHelp> registration;

}  // namespace
}  // namespace tarn
