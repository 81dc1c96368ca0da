// Picks a stack of fragments and a number of them, for the resolve dialog to show and resolve.
#include "cache/ItemCache.h"
#include "data/tables/ItemTables.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Progress.h"
#include "items/rules/BagOrder.h"
#include "net/Inbound.h"
#include "proto/item.pb.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/items.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
// Ids into the text table, for the tip and the captions of two buttons.
constexpr TextId kChooseFirst{746};
constexpr TextId kResolve{95};
constexpr TextId kMax{5507};
constexpr int kRaceTabs = 6;
/// The last race tab lists every fragment.
constexpr int kAllRaces = 6;
constexpr size_t kColumns = 5;

// m_fragments holds every fragment of the bag and m_shown those of the open race tab. The choice
// is an index into m_shown, not an item id, so it has to be reset whenever m_shown is filled anew.
class UIBagSellHero final : public Screen<route::UIBagSellHero> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        for (int race = 1; race <= kRaceTabs; ++race) {
            addTouchEventListenerWithType(fmt::format("Button_race_{}", race), [this, race] { chooseRace(race); });
        }
        // The handlers keep the number in range, setNumber() itself does not: in a stack of 12,
        // adding at 12 stays at 12 and reducing at 0 stays at 0. With nothing chosen maximum() is
        // 0, so all three buttons leave 0.
        addTouchEventListenerWithType("Button_add", [this] { setNumber(std::min(m_number + 1, maximum())); });
        addTouchEventListenerWithType("Button_reduce", [this] { setNumber(std::max<int64_t>(m_number - 1, 0)); });
        addTouchEventListenerWithType("Button_max", [this] { setNumber(maximum()); }, {.text = kMax});
        addTouchEventListenerWithType("Button_resolve", [this] { resolve(); }, {.text = kResolve});
        rebuild();
    }

    /// The fragments of the bag, those that cannot be composed yet first.
    void rebuild() {
        m_fragments = bagEntriesOf(ItemCache::getItemAllInfo(), ItemTab::Fragments);
        sortFragmentsForResolve(m_fragments);
        // drawGrid() ends in choose(0), which toggles: if index 0 were still chosen here, it would
        // be unselected instead of selected.
        m_chosen.reset();
        drawRaces();
        drawGrid();
    }

    void onMessage(const Inbound& message) override {
        // This class sends no resolve request itself and learns of a successful one here. The open
        // race tab is kept, while the choice goes back to the first fragment.
        if (message.success<item::MSG_ITEM_RESOLVE_RESP>()) rebuild();
    }

    void chooseRace(int race) {
        // A tap on the open tab keeps the choice and the number.
        if (race == m_race) return;
        m_race = race;
        m_chosen.reset();
        drawRaces();
        drawGrid();
    }

    void drawRaces() {
        for (int race = 1; race <= kRaceTabs; ++race)
            widget(fmt::format("Button_race_{}", race)).get("Image_race_selected").setVisible(race == m_race);
    }

    void drawGrid() {
        m_shown.clear();
        for (const BagEntry& entry : m_fragments) {
            const auto row = g_tab<TAB_Item>(entry.configid);
            // A fragment without a table row has no race to match, so it can only appear under the
            // tab of all.
            if (m_race == kAllRaces || (row && row->HeroRace == m_race)) m_shown.push_back(entry);
        }
        widget("Image_empty").setVisible(m_fragments.empty());
        widget<ListView>("ListView_shards").removeAllItems();
        m_cells = g_createListViewItem(widget<ListView>("ListView_shards"),
                                       {.model = widget("Panel_shard"),
                                        .count = m_shown.size(),
                                        .fill = [this](Widget& cell, size_t i) { drawCell(cell, i); },
                                        .columns = kColumns});
        // An empty tab has no cell 0 to choose, so only the number and the buttons are reset.
        if (m_shown.empty()) return setNumber(0);
        choose(0);
    }

    void drawCell(Widget& cell, size_t index) {
        const BagEntry& entry = m_shown[index];
        const TAB_Item& item = *g_tab<TAB_Item>(entry.configid);
        const int64_t need = item.u_ComposeID ? item.u_ComposeID->pieces : 0;
        showIcon(cell.get("Panel_item"), {.configid = entry.configid, .star = item.Star});
        cell.get<Label>("Text_num").setText(fmt::format("{}/{}", entry.count, need));
        cell.get<Progress>("LoadingBar_num").setProgress(static_cast<double>(entry.count), static_cast<double>(need));
        // Reading the choice here gives a cell the right mark whenever it is filled, also after
        // choose() has run.
        cell.get("Image_selected").setVisible(m_chosen == index);
        addTouchEventListenerWithType(cell, [this, index] { choose(index); });
    }

    void choose(size_t index) {
        // A second tap on the chosen cell takes the choice back: with 2 chosen, tapping 2 leaves
        // nothing and the number 0, and tapping 3 chooses 3 with the number 1.
        m_chosen = m_chosen == index ? std::nullopt : std::optional(index);
        for (size_t i = 0; m_cells && i < m_cells->count(); ++i) {
            // A cell without a widget is skipped.
            if (const Handle<Widget> cell = m_cells->cell(i)) cell->get("Image_selected").setVisible(m_chosen == i);
        }
        setNumber(m_chosen ? 1 : 0);
    }

    int64_t maximum() const { return m_chosen ? m_shown[*m_chosen].count : 0; }

    void setNumber(int64_t number) {
        m_number = number;
        widget<Label>("Text_count").setText(m_number);
        Widget& add = widget("Button_add");
        Widget& reduce = widget("Button_reduce");
        Widget& max = widget("Button_max");
        // All three buttons are set first, so that the limits below gray one on top of a known
        // state.
        for (Widget* button : {&add, &reduce, &max}) m_chosen ? g_disGray(*button) : g_gray(*button);
        if (!m_chosen) return;
        if (m_number <= 1)
            g_gray(reduce);
        else if (m_number >= maximum())
            g_gray(add);
    }

    void resolve() {
        if (!m_chosen) return g_showTipsById(kChooseFirst);
        // The number can be reduced to 0 while a stack stays chosen; there is then nothing to
        // resolve.
        if (m_number < 1) return;
        const BagEntry& entry = m_shown[*m_chosen];
        const auto row = g_tab<TAB_Item>(entry.configid);
        // A fragment that decomposes into nothing opens no dialog.
        if (!row || row->u_Decompose.empty()) return;
        const ::item::Item* record = ItemCache::getItemInfo(entry.id);
        if (!record) return;
        g_openDlgWithName(
            route::UITipsResolve,
            {.item = {.configid = entry.configid, .bagRecord = std::make_shared<const ::item::Item>(*record)},
             .count = m_number},
            Layer::_tips);
    }

    std::vector<BagEntry> m_fragments;
    std::vector<BagEntry> m_shown;
    int m_race = kAllRaces;
    std::optional<size_t> m_chosen;
    int64_t m_number = 0;
    Handle<StagedCells> m_cells;
};

const RegisterScreen<UIBagSellHero> registration;
}  // namespace
}  // namespace tarn
