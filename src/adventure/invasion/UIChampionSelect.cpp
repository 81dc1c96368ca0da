// The choice of a relic from a relic cell's offer, or from a beaten rival's. Sending the choice closes the popup; an
// offer left unchosen waits for a later visit.
#include "adventure/invasion/InvasionMode.h"
#include "adventure/invasion/RelicCard.h"
#include "adventure/invasion/RowCells.h"
#include "base/Error.h"
#include "engine/widgets/ListView.h"
#include "screens/Screen.h"
#include "screens/Wiring.h"
#include "screens/routes/adventure.h"

namespace tarn {
namespace {
constexpr TextId kOk{73};
constexpr size_t kPerRow = 3;

class UIChampionSelect final : public Screen<route::UIChampionSelect> {
public:
    // The background tap and the sent choice both leave through here, as can any caller from
    // outside.
    void closeUI() override { close(); }

private:
    void onInit() override {
        createNode();
        m_cell = PlanewarCache::cellAt(args().position);
        if (!m_cell) fail("the invasion has no cell {}", args().position);
        addTouchEventListenerWithType("Panel_touch", [this] { closeUI(); });
        addTouchEventListenerWithType("Button_sure", [this] { sure(); }, {.text = kOk});
        // With relics on offer the button stays hidden until selectItem() shows it. An empty offer
        // has nothing to tap, so the button shows at once and sure() sends 0.
        widget("Button_sure").setVisible(m_cell->skillids.empty());
        drawSelect();
    }

    void drawSelect() {
        auto& list = widget<ListView>("ListView_relic");
        list.removeAllItems();
        // Taken before the first clone, which bears its name.
        const Widget& rowModel = widget("Panel_row");
        for (size_t i = 0; i < m_cell->skillids.size(); ++i) {
            Widget& card = cellOfRows(list, rowModel, "Panel_card_{}", kPerRow, i);
            const int id = m_cell->skillids[i];
            drawRelicCard(card, id);
            card.get("Image_choose").setVisible(false);
            // Kept so that selectItem() can reach the frames of all cards, not just the tapped
            // one.
            m_frames.emplace_back(card.get<Widget>("Image_choose"));
            // Both the id and the frame are captured by value, because the loop's locals are gone
            // when the tap comes.
            addTouchEventListenerWithType(card, [this, id, frame = Handle<Widget>(card.get<Widget>("Image_choose"))] {
                if (frame) selectItem(*frame, id);
            });
        }
    }

    // Shows the tapped card's frame and hides the rest, so at most one relic looks chosen. Tapping
    // the chosen card again keeps it chosen.
    void selectItem(Widget& frame, int id) {
        for (const Handle<Widget>& each : m_frames) {
            if (each) each->setVisible(each.is(frame));
        }
        m_chosen = id;
        widget("Button_sure").setVisible(true);
    }

    void sure() {
        // The relic's own id is sent, not its index in the offer; 0 stands for no choice.
        sendCellAction(m_cell->location, static_cast<uint64_t>(m_chosen.value_or(0)));
        // Does not wait for the reply, so a refusal is not shown in this popup.
        closeUI();
    }

    std::shared_ptr<InvasionCell> m_cell;
    std::vector<Handle<Widget>> m_frames;
    // Empty until a card is tapped; the button's visibility follows it whenever there are relics
    // to choose from.
    std::optional<int> m_chosen;
};

const RegisterScreen<UIChampionSelect> registration;

}  // namespace
}  // namespace tarn
