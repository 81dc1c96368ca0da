// The rune picker of the forge: unworn runes up to quality 4, of which up to five of one kind are ticked.
#include "cache/ItemCache.h"
#include "data/Texts.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "items/rules/RuneCompose.h"
#include "proto/item.pb.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/items.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
constexpr TextId kChosen{105};
constexpr TextId kTooMany{272};
constexpr TextId kOtherKind{363};
constexpr TextId kConfirm{6116};
constexpr size_t kColumns = 5;

// Two lists carry the state: m_choices is what the picker offers, read once at opening, and
// m_selection is what is ticked. Only confirm hands the selection back; closing by a touch on the
// panel drops the changes.
class UIEquipRuneSelect final : public Screen<route::UIEquipRuneSelect> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_get", [this] { confirm(); }, {.text = kConfirm});

        m_choices = runePickerChoices(ItemCache::getItemAllInfo());
        // Walks the choices and not the ids passed in, so an id that is no longer offered drops
        // out, and the selection starts in the picker's order: ids 9 and 4 with choices 4, 7, 9
        // give 4, 9.
        for (const RuneChoice& rune : m_choices) {
            if (std::ranges::find(args().selected, rune.id) != args().selected.end()) m_selection.push_back(rune);
        }
        widget("Image_no_list").setVisible(m_choices.empty());
        widget<ListView>("ListView_runes").removeAllItems();
        m_cells = Handle<StagedCells>(g_createListViewItem(
            widget<ListView>("ListView_runes"), {.model = widget("Panel_rune"),
                                                 .count = m_choices.size(),
                                                 .fill = [this](Widget& cell, size_t index) { fillCell(cell, index); },
                                                 .columns = kColumns}));
        drawCounter();
    }

    void fillCell(Widget& cell, size_t index) {
        const RuneChoice& rune = m_choices[index];
        // Looked up by id when the cell is filled. A rune that has left the bag since opening gets
        // no icon, but keeps its tick and its handlers.
        const item::Item* record = ItemCache::getItemInfo(rune.id);
        if (record) showIcon(cell.get("Panel_icon"), iconOf(*record));
        drawTick(cell, rune);
        addTouchEventListenerWithType(cell.get<Widget>("Image_select_rune_bg"), [this, index] { tap(index); });
        // The choice is captured by value and the record looked up at the touch. The tip gets its
        // own copy of the record, so it does not hang on the cache's.
        addTouchEventListenerWithType(cell, [rune] {
            const item::Item* held = ItemCache::getItemInfo(rune.id);
            if (!held) return;
            g_openDlgWithName(route::UITipsRunes,
                              {.configid = rune.configid,
                               .bagRecord = std::make_shared<const item::Item>(*held),
                               .score = held->score()},
                              Layer::_tips);
        });
    }

    bool isChosen(const RuneChoice& rune) const { return std::ranges::find(m_selection, rune) != m_selection.end(); }

    void drawTick(Widget& cell, const RuneChoice& rune) { cell.get("Image_tick").setVisible(isChosen(rune)); }

    void tap(size_t index) {
        // After opening, this call is the one place where the selection can change. Both refusals
        // return before the tick and the counter are redrawn.
        const RuneTap tapped = tapRune(m_selection, m_choices[index]);
        if (tapped == RuneTap::OtherKind) return g_showTipsById(kOtherKind);
        if (tapped == RuneTap::Full) return g_showTipsById(kTooMany);
        // Without a cell only the tick is skipped; a cell filled later takes its tick from the
        // same selection in fillCell.
        if (const Handle<Widget> cell = m_cells ? m_cells->cell(index) : Handle<Widget>()) {
            drawTick(*cell, m_choices[index]);
        }
        drawCounter();
    }

    void drawCounter() {
        widget<Label>("Text_count")
            .setText(fmt::format("({}{}/{})", g_getStrById(kChosen), m_selection.size(), kMostRunesInACompose));
    }

    void confirm() {
        std::vector<uint64_t> ids;
        for (const RuneChoice& rune : m_selection) ids.push_back(rune.id);
        // Ids and callback are copied out first, so nothing is read from the screen after close().
        // An empty selection is handed on too, as an empty list.
        const auto onChosen = args().onChosen;
        close();  // which ends the unfinished filling with the list
        if (onChosen) onChosen(std::move(ids));
    }

    std::vector<RuneChoice> m_choices;
    std::vector<RuneChoice> m_selection;
    Handle<StagedCells> m_cells;
};

const RegisterScreen<UIEquipRuneSelect> registration;
}  // namespace
}  // namespace tarn
