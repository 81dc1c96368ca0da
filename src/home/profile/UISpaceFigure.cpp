// The appearance screen: the heads, frames, figures and titles that the player owns, each on its page, with what is in
// use, what is locked and how it is gained, the bonuses of figures and titles, the frames that an item in the bag
// unlocks, and the place where a title is earned. The server grants, changes and takes back every appearance; the
// screen only asks.
#include <algorithm>

#include "cache/HeadCache.h"
#include "cache/ItemCache.h"
#include "cache/PlayerRecord.h"
#include "data/Texts.h"
#include "data/rules/Attributes.h"
#include "data/tables/AvatarTables.h"
#include "data/tables/ItemTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "home/profile/rules/AppearanceRules.h"
#include "platform/FileSystem.h"
#include "proto/player.pb.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/Wiring.h"
#include "screens/effects/GameEffect.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/home.h"
#include "screens/routes/items.h"
#include "widgets/Jumps.h"

namespace tarn {
namespace {
using Page = route::AppearancePage;

constexpr TextId kChange{4302};
constexpr TextId kActivate{4303};
constexpr TextId kHeadInUse{4304};
constexpr TextId kFrameInUse{4305};
constexpr TextId kFigureInUse{4306};
constexpr TextId kTitleInUse{4307};
constexpr TextId kFigureNotOwned{4308};
constexpr TextId kHeadChanged{4309};
constexpr TextId kChanged{4310};
constexpr TextId kFrameUnlocked{4311};
constexpr TextId kFigureOwned{4312};
constexpr TextId kTitleOwned{4313};
constexpr TextId kTitleNotOwned{4314};
constexpr TextId kNowhereToGo{370};
constexpr float kFigureScale = 0.5F;
/// The figure stands at the foot of its well, this far up, so that its shadow stays inside.
constexpr float kFigureFloor = 18;

// The one list of pages: onInit() wires a tab for each entry and showPage() redraws them all from
// it, so a page missing here gets neither a handler nor a highlight.
constexpr Page kPages[] = {Page::Head, Page::Frame, Page::Figure, Page::Title};

/// A head, frame or figure row as this screen sees it, with the flags it adds.
struct Entry {
    // The table row's id. Cells, taps and m_selected all go by it, since an entry's place in its
    // vector changes with every sort.
    int id = 0;
    int sort = 0;
    // Whether the player owns it and has it in use, and for frames whether the unlocking item is
    // in the bag. It is a snapshot from the last keying, not a live view.
    Standing standing;
    // The sort key from orderKey(), lowest first. For frames it also decides, through
    // isActivatable() and change(), what a press may do, so it has to be fresh whenever the
    // standing is.
    int key = 0;
    int64_t gettime = 0;
    // Stays 0 for a frame that is not owned; tapFrame() hands it on to the frame's tip.
    int64_t overtime = 0;
};

// A linear search through what the player owns of one kind; null means not owned. keyFrames()
// copies the times out at once and does not keep the pointer.
const player::AppearanceData* ownedRecord(Appearance kind, int id) {
    for (const player::AppearanceData& each : HeadCache::owned(kind)) {
        if (static_cast<int>(each.configid()) == id) return &each;
    }
    return nullptr;
}

/// Sorts by key, keeping the earlier order among equal keys.
void sortByKey(std::vector<Entry>& entries) {
    // A plain sort could shuffle rows with equal keys, so that cells would change places between
    // two drawings of the same data.
    std::ranges::stable_sort(entries, {}, &Entry::key);
}

std::string attributeLine(const AttributeValue& bonus) {
    return attributeEntryText(bonus.id, static_cast<double>(bonus.value));
}

// Tables and caches are turned into keyed entries, showPage() picks a page, and its draw method
// puts the ids into m_order and starts a staged fill. Taps set m_selected, the buttons act on it,
// and a successful reply redraws the page. Cells are drawn and tapped after the draw method has
// returned, so m_order and the entry vectors may only be reordered together with a new fill.
class UISpaceFigure final : public Screen<route::UISpaceFigure> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        // The tab's widget name and its caption both come from the number behind the page: a page
        // numbered 2 uses Button_2 and text 4346. Renumbering AppearancePage therefore changes
        // both.
        for (const Page page : kPages) {
            addTouchEventListenerWithType(tabName(page), [this, page] { changePage(page); },
                                          {.pressScale = 1.0F, .text = TextId{4344 + static_cast<int>(page)}});
        }
        addTouchEventListenerWithType("Button_change", [this] { change(); });
        addTouchEventListenerWithType("Button_get", [this] { goGet(); }, {.text = TextId{4349}});
        // Frames are loaded only once, without standing or key, because keyFrames() works those
        // out at each drawing. Heads and figures are keyed right here, since their draw methods do
        // not do it.
        for (const TAB_RoleHeadFrame& row : g_tabSrc<TAB_RoleHeadFrame>()) m_frames.push_back({row.id, row.Sort});
        keyHeads();
        keyFigures();
        // The keys must exist before this point: showPage() draws straight from m_heads and
        // m_figures.
        m_page = args().selectPage;
        showPage(m_page);
    }

    static std::string tabName(Page page) { return fmt::format("Button_{}", static_cast<int>(page)); }

    // ---- Keys ----

    void keyHeads() {
        // Rebuilt from the table, so positions start again from table order each time, unlike the
        // frames, which are re-keyed in place. Called on opening and after a successful change on
        // the head page.
        m_heads.clear();
        int position = 0;
        for (const TAB_RoleHead& row : g_tabSrc<TAB_RoleHead>()) {
            Entry entry{row.id, row.Sort};
            entry.standing.owned = HeadCache::owns(Appearance::Head, row.id);
            entry.standing.inUse = row.id == g_player.configid;
            // The position is raised before it is passed, so the first row counts as 1. It goes in
            // along with the row's own Sort value.
            entry.key = orderKey(KeyedPage::Heads, entry.standing, ++position, row.Sort);
            m_heads.push_back(entry);
        }
        sortByKey(m_heads);
    }

    void keyFigures() {
        // The same rebuild as for heads, but ownership is looked up under Appearance::Body.
        // drawFigures() and drawFigure() read the stored flag, so it must be renewed here when
        // ownership changes.
        m_figures.clear();
        int position = 0;
        for (const TAB_RoleModel& row : g_tabSrc<TAB_RoleModel>()) {
            Entry entry{row.id, row.Sort};
            entry.standing.owned = HeadCache::owns(Appearance::Body, row.id);
            entry.standing.inUse = row.id == g_player.modelid;
            entry.key = orderKey(KeyedPage::Figures, entry.standing, ++position, row.Sort);
            m_figures.push_back(entry);
        }
        sortByKey(m_figures);
    }

    /// At each drawing of the page, from the order of the one before.
    void keyFrames() {
        int position = 0;
        for (Entry& entry : m_frames) {
            // The row is used without a check because every entry's id was taken from this same
            // table in onInit().
            const auto row = g_tab<TAB_RoleHeadFrame>(entry.id);
            const player::AppearanceData* owned = ownedRecord(Appearance::Frame, entry.id);
            entry.standing.owned = owned != nullptr;
            entry.standing.inUse = entry.id == g_player.head_frame;
            // Whatever the rule's kind, as the rule is written; a value that names no item is never in the bag.
            entry.standing.itemInBag =
                row->u_Rule && g_tab<TAB_Item>(row->u_Rule->value) && ItemCache::getItemCount(row->u_Rule->value) > 0;
            entry.gettime = owned ? owned->gettime() : 0;
            entry.overtime = owned ? owned->overtime() : 0;
            entry.key = orderKey(KeyedPage::Frames, entry.standing, ++position, row->Sort);
        }
        sortByKey(m_frames);
    }

    // ---- Pages ----

    void changePage(Page page) {
        // Tapping the open tab does nothing, which keeps the selection and the scroll position.
        // onInit() calls showPage() directly, because m_page already equals the wanted page there
        // and this test would skip the first drawing.
        if (page == m_page) return;
        showPage(page);
    }

    // Heads and frames share Panel_heads; the other two pages have a panel each.
    void showPage(Page page) {
        m_page = page;
        for (const Page each : kPages) drawTab(widget(tabName(each)), each == page);
        widget("Panel_heads").setVisible(page == Page::Head || page == Page::Frame);
        widget("Panel_figure").setVisible(page == Page::Figure);
        widget("Panel_titles").setVisible(page == Page::Title);
        // tapFrame() may have left the activate caption on the button, so it is put back for the
        // new page.
        setCaption(widget("Button_change"), kChange);
        // Must come before drawPage(), which may select what is in use. An id kept from the old
        // page could match an unrelated row on the new one, as each page has its own table.
        m_selected.reset();
        drawPage();
        // The starting state only. On the title page tapTitle() later swaps the two buttons
        // according to ownership.
        widget("Button_get").setVisible(page == Page::Title);
        widget("Button_change").setVisible(page != Page::Title);
    }

    void drawPage() {
        switch (m_page) {
            case Page::Head: return drawHeads();
            case Page::Frame: return drawFrames();
            case Page::Figure: return drawFigures();
            case Page::Title: return drawTitles();
        }
    }

    /// Fills a list in stages; a fill of the page left stops with the list's new content.
    void fill(const char* listName, const char* model, size_t count, size_t columns,
              std::function<void(Widget&, size_t)> draw) {
        // All three lists are emptied, not just the one to be filled, because that is what ends a
        // fill still running for another page. Its callback would otherwise read m_order or the
        // entries by index after they belong to the new page.
        for (const char* each : {"ListView_head", "ListView_head_show", "ListView_titles"})
            widget<ListView>(each).removeAllItems();
        widget<ListView>(listName).removeAllItems();
        // The callback gets only an index and runs as cells are made, so m_order and the entries
        // must be ready before this call. The handle is kept for markSelection() to reach the
        // cells.
        m_cells =
            g_createListViewItem(widget<ListView>(listName),
                                 {.model = widget(model), .count = count, .fill = std::move(draw), .columns = columns});
    }

    void markSelection() {
        // Empty until the first fill, when there are no cells to mark.
        if (!m_cells) return;
        for (size_t index = 0; index < m_order.size(); ++index) {
            // A cell that is not built yet is skipped. It loses nothing, since its own drawing
            // compares its id with m_selected. An empty m_selected equals no id, so every mark
            // goes off.
            if (const Handle<Widget> cell = m_cells->cell(index))
                cell->get("Image_select").setVisible(m_selected == m_order[index]);
        }
    }

    void select(int id) {
        m_selected = id;
        markSelection();
    }

    // Copies the sorted entries' ids so that cell index and m_order index agree; markSelection()
    // relies on that match.
    static void order(std::vector<int>& ids, const std::vector<Entry>& entries) {
        ids.clear();
        for (const Entry& entry : entries) ids.push_back(entry.id);
    }

    void drawHeads() {
        order(m_order, m_heads);
        // The head in use starts out selected. If the table has no such row the selection stays
        // empty, and change() then does nothing.
        if (const auto inUse = std::ranges::find(m_heads, g_player.configid, &Entry::id); inUse != m_heads.end())
            m_selected = inUse->id;
        fill("ListView_head", "Panel_head", m_heads.size(), 5, [this](Widget& cell, size_t index) {
            // The tap handler takes the id by value, so it does not depend on m_order once the
            // cell is drawn.
            const int id = m_order.at(index);
            const auto row = g_tab<TAB_RoleHead>(id);
            cell.setName(fmt::format("Panel_head_{}", id));
            // Backgrounds are asked for within 1 to 6 only: a Quality of 0 uses quality_bg_1.png
            // and a 9 uses quality_bg_6.png.
            cell.get<Image>("Image_head_bg")
                .setPicture(fmt::format("quality_bg_{}.png", std::clamp(row->Quality, 1, 6)));
            cell.get<Image>("Image_head_show")
                .setPicture(fmt::format("res/icon/HeroHead/herohead_{}.png", row->HeadIcon));
            const bool owned = HeadCache::owns(Appearance::Head, id);
            cell.get("Image_lock").setVisible(!owned);
            cell.get("Image_using").setVisible(id == g_player.configid);
            cell.get("Image_select").setVisible(m_selected == id);
            addTouchEventListenerWithType(cell, [this, id] {
                // A locked head shows its description and is never selected. change() relies on
                // this and makes no ownership check of its own for heads.
                if (!HeadCache::owns(Appearance::Head, id)) return g_openTips(g_tab<TAB_RoleHead>(id)->s_Describe);
                select(id);
            });
        });
    }

    void drawFrames() {
        // Comes first because both the bag and the player's frames can change while the screen is
        // open, and order() copies whatever order the sort leaves.
        keyFrames();
        order(m_order, m_frames);
        if (const auto inUse = std::ranges::find(m_frames, g_player.head_frame, &Entry::id); inUse != m_frames.end())
            m_selected = inUse->id;
        fill("ListView_head", "Panel_headframe", m_frames.size(), 4, [this](Widget& cell, size_t index) {
            const Entry& entry = m_frames.at(index);
            const auto row = g_tab<TAB_RoleHeadFrame>(entry.id);
            cell.setName(fmt::format("Panel_frame_{}", entry.id));
            cell.get<Label>("Text_headframe").setText(row->s_Name);
            cell.get<Image>("Image_headframe_show")
                .setPicture(fmt::format("res/icon/HeadFrame/headframe_{}.png", entry.id));
            cell.get("Image_lock").setVisible(!entry.standing.owned);
            cell.get("Image_activatable").setVisible(isActivatable(entry.standing, entry.key));
            cell.get("Image_using").setVisible(entry.id == g_player.head_frame);
            cell.get("Image_select").setVisible(m_selected == entry.id);
            // The entry is looked up at the tap by its index. That holds because keyFrames(), the
            // one place that reorders m_frames, is always followed by a fill that replaces these
            // cells.
            addTouchEventListenerWithType(cell, [this, index] { tapFrame(m_frames.at(index)); });
        });
    }

    // Locked frames can be selected too, unlike heads, because some can be unlocked from here. The
    // caption uses the same isActivatable() test that makes change() send an unlock, so the two
    // must stay alike.
    void tapFrame(const Entry& entry) {
        select(entry.id);
        g_openDlgWithName(route::UITipsHeadFrame, {.frameId = entry.id, .overtime = entry.overtime}, Layer::_tips);
        setCaption(widget("Button_change"), isActivatable(entry.standing, entry.key) ? kActivate : kChange);
    }

    void drawFigures() {
        order(m_order, m_figures);
        if (const auto worn =
                findRow<TAB_RoleModel>([](const TAB_RoleModel& row) { return row.Modelid == g_player.modelid; }))
            drawFigure(*worn);
        if (const auto inUse = std::ranges::find(m_figures, g_player.modelid, &Entry::id); inUse != m_figures.end())
            m_selected = inUse->id;
        fill("ListView_head_show", "Panel_head", m_figures.size(), 2, [this](Widget& cell, size_t index) {
            // The reference is used only while the cell is drawn; the tap handler copies the id,
            // as keyFigures() empties and refills the vector.
            const Entry& entry = m_figures.at(index);
            const auto row = g_tab<TAB_RoleModel>(entry.id);
            cell.setName(fmt::format("Panel_figure_{}", entry.id));
            cell.get<Image>("Image_head_bg")
                .setPicture(fmt::format("quality_bg_{}.png", std::clamp(row->Quality, 1, 6)));
            cell.get<Image>("Image_head_show")
                .setPicture(fmt::format("res/icon/HeroHead/herohead_{}.png", row->HeadIcon));
            cell.get("Image_lock").setVisible(!entry.standing.owned);
            cell.get("Image_using").setVisible(entry.id == g_player.modelid);
            cell.get("Image_select").setVisible(m_selected == entry.id);
            addTouchEventListenerWithType(cell, [this, id = entry.id] {
                // Tapping the selected figure again would only rebuild the same model and restart
                // its animation. Locked figures can be selected for a look, so change() has to
                // check ownership.
                if (m_selected == id) return;
                select(id);
                drawFigure(*g_tab<TAB_RoleModel>(id));
            });
        });
    }

    void drawFigure(const TAB_RoleModel& row) {
        Widget& holder = widget("Panel_hero_model");
        // The figure shown before is removed first, even when the new one has no skeleton file;
        // the well is then empty while bonuses and text are still drawn.
        holder.removeAllChildren();
        if (FileSystem::current().exists(fmt::format("res/sanim/sanim_{}.skel", row.Modelid))) {
            GameEffect& figure = GameEffect::createEffect(
                EffectKind::sanim, row.Modelid, {.animation = "holdon", .loop = Loop::Forever, .isRemove = false});
            figure.setScale(kFigureScale);
            holder.addChild(figure);
            // Centred across the holder: in one 300 wide the figure stands at x 150 and y 18.
            figure.setPosition({holder.size().width / 2, kFigureFloor});
        }
        auto& lines = widget<ListView>("ListView_att_show");
        lines.removeAllItems();
        widget<ListView>("ListView_conditions").removeAllItems();
        // The notice takes the place of the bonus lines, so it shows exactly when the loop below
        // adds none.
        widget("Text_notice").setVisible(row.u_AddAttribute.empty());
        for (const AttributeValue& bonus : row.u_AddAttribute) addLine(lines, bonus);
        // Ownership is found by id in the keyed entries, not asked of the cache, so the text
        // agrees with the lock drawn on the cell. An id with no entry counts as not owned.
        const bool owned = std::ranges::any_of(
            m_figures, [&](const Entry& entry) { return entry.id == row.id && entry.standing.owned; });
        widget<Label>("Text_lockon")
            .setText(owned ? std::string(g_getStrById(kFigureOwned)) : std::string(row.s_Describe));
    }

    // Adds one line by cloning the shared template, for figures and titles alike. The clone is
    // shown explicitly, so it appears even if the template itself is hidden.
    void addLine(ListView& list, const AttributeValue& bonus) {
        Widget& line = list.addClone(widget("Panel_att_add"));
        line.setVisible(true);
        line.get<Label>("Text_att_add").setText(attributeLine(bonus));
    }

    // Titles keep the table's order and have no keys. Nothing is selected on opening the page, not
    // even the title in use, so both buttons do nothing until a title is tapped.
    void drawTitles() {
        m_order.clear();
        for (const TAB_RoleTitle& row : g_tabSrc<TAB_RoleTitle>()) m_order.push_back(row.id);
        fill("ListView_titles", "Panel_titles_show", m_order.size(), 1, [this](Widget& cell, size_t index) {
            const auto row = g_tab<TAB_RoleTitle>(m_order.at(index));
            cell.setName(fmt::format("Panel_title_{}", row->id));
            const bool owned = HeadCache::owns(Appearance::Title, row->id);
            cell.get<Label>("Text_activate").setText(g_getStrById(owned ? kTitleOwned : kTitleNotOwned));
            auto& lines = cell.get<ListView>("ListView_titles_att");
            // Each title has a bonus list inside its cell; it is emptied so that it holds this
            // title's lines and no others.
            lines.removeAllItems();
            for (const AttributeValue& bonus : row->u_AddAttribute) addLine(lines, bonus);
            cell.get<Label>("Text_titles_activate").setText(row->s_Describe);
            cell.get("Image_18").setVisible(row->id == g_player.title);
            auto& icon = cell.get<Image>("image_title");
            // An icon number of 0 means that the title has no picture, so the image is hidden and
            // no file name is built from 0.
            icon.setVisible(row->TitlesIcon != 0);
            if (row->TitlesIcon != 0) icon.setPicture(fmt::format("res/icon/Honor/honor_{}.png", row->TitlesIcon));
            cell.get("Image_select").setVisible(m_selected == row->id);
            addTouchEventListenerWithType(cell, [this, id = row->id] { tapTitle(id); });
        });
    }

    // An owned title offers the change button and any other the way to earn it. change() leans on
    // this swap and does not test ownership of titles itself.
    void tapTitle(int id) {
        if (m_selected == id) return;
        select(id);
        const bool owned = HeadCache::owns(Appearance::Title, id);
        widget("Button_change").setVisible(owned);
        widget("Button_get").setVisible(!owned);
    }

    // ---- Buttons ----

    void change() {
        // Without a selection there is nothing to ask for. In each case below, what is already in
        // use is answered with a tip and no request is sent.
        if (!m_selected) return;
        const int id = *m_selected;
        switch (m_page) {
            case Page::Head:
                if (id == g_player.configid) return g_showTipsById(kHeadInUse);
                return wear(Appearance::Head, id);
            case Page::Frame: {
                const auto entry = std::ranges::find(m_frames, id, &Entry::id);
                if (entry == m_frames.end()) return;
                // This refusal comes before the others, so a frame that is not owned and has a key
                // above 10000 never reaches unlock() or wear(). A key of exactly 10000 passes on
                // to the next tests.
                if (entry->key > 10000 && !entry->standing.owned)
                    return g_openTips(g_tab<TAB_RoleHeadFrame>(id)->s_Activate);
                if (id == g_player.head_frame) return g_showTipsById(kFrameInUse);
                // An activatable frame has to be unlocked before it can be worn, so this press
                // sends the unlock and a later one the change.
                if (isActivatable(entry->standing, entry->key)) return unlock(id);
                return wear(Appearance::Frame, id);
            }
            case Page::Figure:
                if (id == g_player.modelid) return g_showTipsById(kFigureInUse);
                if (!HeadCache::owns(Appearance::Body, id)) return g_showTipsById(kFigureNotOwned);
                return wear(Appearance::Body, id);
            case Page::Title:
                if (id == g_player.title) return g_showTipsById(kTitleInUse);
                return wear(Appearance::Title, id);
        }
    }

    // Nothing changes on the screen until the server agrees. The redraw reads g_player and
    // HeadCache, so these must already hold the new state when the reply handler runs.
    void wear(Appearance kind, int id) {
        player::MSG_PLAYER_CHANGE_APPEARANCE_REQ request;
        request.set_appearancetype(static_cast<uint32_t>(kind));
        request.set_appearanceid(static_cast<uint32_t>(id));
        sendOnce(request, [self = whileOpen(*this)](const player::MSG_PLAYER_CHANGE_APPEARANCE_RESP& reply) {
            // After a refusal the page and the selection stay as they were, so the player can
            // choose again.
            if (!self || !succeeded(reply)) return;
            self->m_selected.reset();
            // Only heads and figures are keyed here: drawFrames() keys its entries itself and
            // titles have none. It must be done before drawPage(), which copies the order.
            if (self->m_page == Page::Head) self->keyHeads();
            if (self->m_page == Page::Figure) self->keyFigures();
            self->drawPage();
            g_showTipsById(self->m_page == Page::Head ? kHeadChanged : kChanged);
        });
    }

    void unlock(int frameId) {
        player::MSG_PLAYER_UNLOCK_FRAME_REQ request;
        request.set_frameid(static_cast<uint32_t>(frameId));
        sendOnce(request, [self = whileOpen(*this)](const player::MSG_PLAYER_UNLOCK_FRAME_RESP& reply) {
            if (!self || !succeeded(reply)) return;
            // If the player has moved to another page, that page is left alone; the frames are
            // keyed afresh when they are next drawn. The tip shows either way.
            if (self->m_page == Page::Frame) self->drawPage();
            g_showListTips({.text = std::string(g_getStrById(kFrameUnlocked))});
        });
    }

    void goGet() {
        if (!m_selected) return;
        // The selection is a title's id, since Button_get is visible on the title page only. A
        // source of 0 names no place to open and gets a tip instead.
        const int source = g_tab<TAB_RoleTitle>(*m_selected)->Sourse;
        if (source == 0) return g_showTipsById(kNowhereToGo);
        g_openUIBySouceType(source);
    }

    Page m_page = Page::Head;
    // Heads and figures are rebuilt from their tables when keyed, while frames are re-sorted in
    // place, so each sort of the frames starts from the last one's result.
    std::vector<Entry> m_heads;
    std::vector<Entry> m_frames;
    std::vector<Entry> m_figures;
    /// The ids of the cells of the page drawn last, in their order.
    std::vector<int> m_order;
    // Empty means that nothing is selected, which is not the same as an id of 0.
    std::optional<int> m_selected;
    // Belongs to the latest fill only; each new fill replaces it.
    Handle<StagedCells> m_cells;
};

const RegisterScreen<UISpaceFigure> registration;
}  // namespace
}  // namespace tarn
