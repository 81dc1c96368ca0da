// The roster: the player's heroes by race, the encyclopedia's grid, the race sanctums, and hero slots for diamonds.
#include "heroes/roster/UIMyHeroBag.h"

#include "battle/Battles.h"
#include "cache/HandbookCache.h"
#include "cache/HeroCache.h"
#include "cache/ItemCache.h"
#include "cache/PlayerCache.h"
#include "data/LocalData.h"
#include "data/Texts.h"
#include "data/Tunables.h"
#include "data/rules/Items.h"
#include "data/tables/GuideTables.h"
#include "data/tables/HeroTables.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "heroes/HostedParts.h"
#include "heroes/roster/RosterEntries.h"
#include "heroes/roster/RosterRedDots.h"
#include "heroes/rules/Roster.h"
#include "proto/hero.pb.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/Tutorial.h"
#include "screens/WarmingAhead.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/battlescreen.h"
#include "screens/routes/heroes.h"
#include "screens/routes/widgets.h"
#include "widgets/Doors.h"
#include "widgets/icons/IconPictures.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
/// Where a cell's red dot stands, from the icon's top-right corner.
constexpr Vec2 kCellDot{-2, 6};
constexpr TextId kNotAvailable{161};
constexpr TextId kBuySlots{322};
constexpr TextId kBagAtLargest{1619};
constexpr TextId kSlotsBought{1617};
// Indexed by race less one, so the sixth text belongs to race 6. selectRace shows one as a toast
// when the hero page changes its race.
constexpr TextId kRaceNames[] = {TextId{1792}, TextId{1793}, TextId{1794}, TextId{1795}, TextId{1796}, TextId{1791}};
constexpr TextId kPageNames[] = {TextId{2700}, TextId{2701}, TextId{2702}, TextId{2703}};
constexpr int kHeroPage = 1;
constexpr int kBookPage = 2;
constexpr int kEmptyPage = 3;
constexpr int kSanctumPage = 4;
constexpr int kSanctumLevel = 80;
constexpr int kMainLineup = 1;
/// Above the highest player level: the empty page is never offered.
constexpr int kEmptyPageLevel = 999;
constexpr size_t kLeastCells = 30;
constexpr size_t kColumns = 5;
// The common look of a tab bar: dark on the selected tab, light on the others.
constexpr Color kPageSelected{113, 49, 11};
constexpr Color kPagePlain{242, 226, 176};
// Indexed by page number less one, which the widget names do not reveal: Button_item opens the
// encyclopedia (page 2), Button_chip the empty page (3) and Button_other the sanctums (4).
constexpr std::string_view kPageButtons[] = {"Button_equip", "Button_item", "Button_chip", "Button_other"};
constexpr std::string_view kPageLabels[] = {"Text_equip", "Text_item", "Text_chip", "Text_other"};

/// As many cells as entries, at least 30, in whole rows.
size_t cellCount(size_t entries) {
    // The four added below make the integer division round up to whole rows: 32 entries give 36 /
    // 5 = 7 rows, so 35 cells, while an empty roster still gets 30.
    const size_t cells = std::max(kLeastCells, entries);
    return (cells + kColumns - 1) / kColumns * kColumns;
}

// A kind without a hero row counts as race 0. Race buttons are numbered from 1, so no button
// brings such a kind into the book.
int raceOf(int heroId) {
    const auto row = g_tab<TAB_Hero>(heroId);
    return row ? row->HeroRace : 0;
}

// Compares the kind alone and ignores the star: one collected entry lights all of that hero's star
// versions in the book.
bool isCollected(int heroId) {
    return std::ranges::any_of(HandbookCache::bookinfo(), [heroId](const hero::HandBook& book) {
        return std::cmp_equal(book.configid(), heroId);
    });
}

// Purchased slots come on top of the starting ones: 10 purchases of 5 over 100 starting slots
// would cap the bag at 150. buySlots refuses once maxHeros has reached this.
int64_t largestBag() {
    return tunable(Tunable::HeroSlotPurchases) * tunable(Tunable::HeroSlotsPerPurchase) +
           tunable(Tunable::InitialHeroSlots);
}

// Draws four tabbed pages over one set of race buttons and keeps a separate race for three of
// them. A change of tab or race updates the stored number first and then runs drawRaceMarks,
// drawListView and drawSanctum, which read that state back. The two grids fill their cells over
// several frames from m_heroes and m_book, so a cell's index must stay the index of its entry for
// as long as the cells stand.
class UIMyHeroBag final : public Screen<route::UIMyHeroBag> {
public:
    // m_cells is not reset when another tab opens, hence the page test before it is used. The grid
    // and m_heroes share their indexes, so the place found among the entries is also the place of
    // the cell. The count passed to firstOfKind keeps the search within the cells that the grid
    // reports.
    Handle<Widget> getItemNode() const {
        const auto step = g_tab<TAB_Guide>(Tutorial::current().g_learn_id);
        if (m_page != kHeroPage || !m_cells || !step || step->u_ExecuteScript.empty() ||
            !step->u_ExecuteScript.front().isInteger())
            return {};
        const auto place = firstOfKind(m_heroes, m_cells->count(), step->u_ExecuteScript.front().integer());
        return place ? m_cells->cell(*place) : Handle<Widget>();
    }

private:
    void onInit() override {
        createNode();
        const route::MyHeroBagArgs& given = args();
        m_raceHero = given.selectRaceTypeHero;
        m_raceBook = given.selectRaceTypeBook;
        m_raceSanctum = given.selectRaceTypeSacristy;

        for (int page = 1; page <= 4; ++page) {
            addTouchEventListenerWithType(kPageButtons[page - 1], [this, page] { selectPage(page); });
            widget<Label>(kPageLabels[page - 1]).setText(g_getStrById(kPageNames[page - 1]));
        }
        for (int race = 1; race <= kAllRaces; ++race) {
            addTouchEventListenerWithType(fmt::format("Button_type_{}", race), [this, race] { selectRace(race); });
        }
        widget("Button_other").setVisible(g_player.lv >= kSanctumLevel);
        widget("Button_chip").setVisible(g_player.lv >= kEmptyPageLevel);
        addTouchEventListenerWithType("Button_diamond_add", [this] { offerSlots(); });
        addTouchEventListenerWithType("Button_form", [] { showFormation(); });
        addTouchEventListenerWithType("Button_fashion", [] { g_showTipsById(kNotAvailable); });
        addTouchEventListenerWithType("Button_library", [] { g_showTipsById(kNotAvailable); });
        addTouchEventListenerWithType("Button_explain",
                                      [] { g_openDlgWithName(route::UIRule, {.rule = RuleId{50}}, Layer::_tips); });
        widget("Button_explain").setVisible(false);
        widget("Panel_sacristy").setVisible(false);

        // The races are stored above because this call already draws from them. The flag lets the
        // drawing run even if the requested page equals the initial m_page of 0, where the early
        // return would otherwise leave the widgets as the layout has them.
        selectPage(given.selectPage, true);
        // A change in either cache redraws just the counter; the grid stands until a page, race or
        // lineup event rebuilds it.
        redrawOn<HeroCache, PlayerCache>(&UIMyHeroBag::drawCount);
        NetWorkManager::sendMsg(msg::MSGID_HERO_HANDBOOK_REQ);
        addReddot(widget("Button_item"), {.predicate = HandbookCache::reddotHandbook, .offset = {-12, -14}});
        addReddot(widget("Button_equip"), {.predicate = reddotHeroTabMain, .offset = {-12, -14}});
        showReddot();
    }

    // A new lineup list can move the main lineup's mark, which rosterEntries puts into the
    // entries, so the grid is rebuilt. Other pages need nothing: returning to the hero page draws
    // it afresh.
    void onMessage(const Inbound& message) override {
        if (message.id() == msg::MSGID_LINEUP_LIST_RESP && message.succeeded() && m_page == kHeroPage) drawListView();
    }

    void drawCount() {
        widget<Label>("Text_diamond_num")
            .setText(fmt::format("{}/{}", HeroCache::heroInfo().size(), g_player.maxHeros));
    }

    void selectPage(int page, bool first = false) {
        if (page == m_page && !first) return;
        m_page = page;
        const bool book = page == kBookPage;
        for (int race = 1; race <= kAllRaces; ++race) {
            Node& button = widget(fmt::format("Button_type_{}", race));
            // drawBook puts the encyclopedia's dots on the race buttons, which the pages share, so
            // they must come off when another page shows.
            if (!book) remReddot(button);
            // The button for all races belongs to the hero page alone; the book and the sanctums
            // show one race at a time, and the empty page shows none of the buttons.
            button.setVisible(page != kEmptyPage && (race < kAllRaces || page == kHeroPage));
        }
        widget("ListView_page1").setVisible(page == kHeroPage);
        widget("ListView_page2").setVisible(book);
        widget("Button_form").setVisible(page != kSanctumPage);
        widget("Button_fashion").setVisible(page != kSanctumPage);
        widget("Panel_hero_num").setVisible(page == kHeroPage);
        widget("Panel_sacristy").setVisible(page == kSanctumPage);
        for (int other = 1; other <= 4; ++other) {
            const bool shown = other == page;
            widget(kPageButtons[other - 1]).setBright(!shown);
            widget<Label>(kPageLabels[other - 1]).setTextColor(shown ? kPageSelected : kPagePlain);
        }
        // m_page is set by now, which these three depend on. drawSanctum runs for the other pages
        // too, since that is how the sanctum part gets hidden.
        drawRaceMarks();
        drawListView();
        drawSanctum();
    }

    // Gives 0 on the empty page, a number no race button has, so no button is marked there.
    int raceOfPage() const {
        switch (m_page) {
            case kHeroPage: return m_raceHero;
            case kBookPage: return m_raceBook;
            case kSanctumPage: return m_raceSanctum;
            default: return 0;
        }
    }

    // Serves both the race buttons and the sanctum part's choosesRace. Because drawSanctum passes
    // on a race already stored, a part that reported the same race back would stop at the first
    // line instead of looping.
    void selectRace(int race) {
        if (race == raceOfPage()) return;
        switch (m_page) {
            case kHeroPage:
                g_showTipsById(kRaceNames[race - 1]);
                m_raceHero = race;
                break;
            case kBookPage: m_raceBook = race; break;
            case kSanctumPage: m_raceSanctum = race; break;
            default: return;
        }
        drawRaceMarks();
        drawListView();
        drawSanctum();
    }

    void drawRaceMarks() {
        for (int race = 1; race <= kAllRaces; ++race) {
            widget(fmt::format("Button_type_{}", race)).get("Image_select").setVisible(race == raceOfPage());
        }
    }

    /// The sanctum page belongs to a part of its own, made the first time it shows.
    void drawSanctum() {
        if (m_page != kSanctumPage) {
            if (m_sanctum) m_sanctum->hide();
            return;
        }
        // The part is kept for later visits. If makeHostedPart yields nothing, the panel stays
        // without content and the next draw tries again.
        if (!m_sanctum) {
            m_sanctum = makeHostedPart(HostedPlace::SanctumPage, *this, widget("Panel_sacristy"));
            if (m_sanctum) m_sanctum->choosesRace = [this](int race) { selectRace(race); };
        }
        if (m_sanctum) m_sanctum->showRace(m_raceSanctum);
    }

    void drawListView() {
        if (m_page == kHeroPage) return drawHeroes();
        if (m_page == kBookPage) return drawBook();
    }

    void drawHeroes() {
        std::vector<RosterEntry> entries = rosterEntries(m_raceHero);
        m_heroes = std::move(entries);
        auto& list = widget<ListView>("ListView_page2");
        list.removeAllItems();
        widget<ListView>("ListView_page1").removeAllItems();
        // At two cells a frame the smallest grid of 30 takes 15 frames, and fillHero reads
        // m_heroes all that time; the entries are therefore a member and are replaced before this
        // call.
        m_cells = g_createListViewItem(widget<ListView>("ListView_page1"),
                                       {.model = widget("Panel_heroitem"),
                                        .count = cellCount(m_heroes.size()),
                                        .fill = [this](Widget& cell, size_t index) { fillHero(cell, index); },
                                        .columns = kColumns,
                                        .cellsPerFrame = 2,
                                        .entrance = CellEntrance::Grow});
        drawCount();
    }

    // Cells past the last entry keep the bare frame and have their lineup line hidden. A hero that
    // has left the cache since the list was made gets no icon either.
    void fillHero(Widget& cell, size_t index) {
        const bool present = index < m_heroes.size();
        cell.get("Image_line").setVisible(present && m_heroes[index].inMainLineup);
        if (!present) return;
        // The callbacks below keep the id and not the hero pointer, so they hold on to nothing in
        // the cache that could change before a tap.
        const uint64_t id = m_heroes[index].id;
        const hero::Hero* hero = HeroCache::getHeroInfo(id);
        if (!hero) return;
        Widget& slot = cell.get<Widget>("Panel_icon");
        showIcon(slot, iconOf(*hero));
        addTouchEventListenerWithType(slot, [this, id] { openHero(id); }, {.pressScale = 1.0f});
        addReddot(
            slot,
            {.predicate = [id] { return reddotHeroEach(id); }, .offset = kCellDot, .clickarg = std::to_string(id)});
        // Dots join one by one as cells are built, so a single refresh waits for the last entry.
        if (index + 1 == m_heroes.size()) showReddot(0);
    }

    void drawBook() {
        std::vector<const TAB_StarModel*> rows;
        for (const TAB_StarModel& row : g_tabSrc<TAB_StarModel>()) {
            if (row.HandbookDisplay && raceOf(row.HeroId) == m_raceBook) rows.push_back(&row);
        }
        // The highest HandbookOrder comes first; rows of equal order keep the table's sequence, so
        // the grid has the same order on each visit.
        std::ranges::stable_sort(rows, std::greater(), &TAB_StarModel::HandbookOrder);
        m_book = std::move(rows);
        for (int race = 1; race <= kAllRaces; ++race) {
            addReddot(widget(fmt::format("Button_type_{}", race)),
                      {.predicate = [race] { return HandbookCache::reddotHandbookRace(race); }, .offset = {-11, -13}});
        }
        widget<ListView>("ListView_page1").removeAllItems();
        widget<ListView>("ListView_page2").removeAllItems();
        g_createListViewItem(widget<ListView>("ListView_page2"),
                             {.model = widget("Panel_heroitem"),
                              .count = cellCount(m_book.size()),
                              .fill = [this](Widget& cell, size_t index) { fillBookEntry(cell, index); },
                              .columns = kColumns,
                              .cellsPerFrame = 2,
                              .entrance = CellEntrance::Grow});
    }

    /// The encyclopedia leafs through the kinds of the grid, in its order.
    void openHandbook(const route::HeroKindArgs& kind) const {
        std::vector<route::HeroKindArgs> shown;
        for (const TAB_StarModel* row : m_book) shown.push_back({row->HeroId, row->Star});
        g_openDlgWithName(route::UIHandbook, {kind, std::move(shown)}, Layer::_view);
    }

    void fillBookEntry(Widget& cell, size_t index) {
        cell.get("Image_line").setVisible(false);
        if (index >= m_book.size()) return;
        const TAB_StarModel& row = *m_book[index];
        Widget& slot = cell.get<Widget>("Panel_icon");
        ItemIcon& icon = showIcon(slot, {.configid = row.HeroId, .star = row.Star, .lv = row.Level});
        if (!isCollected(row.HeroId)) icon.setGray();
        const route::HeroKindArgs kind{row.HeroId, row.Star};
        addTouchEventListenerWithType(slot, [this, kind] { openHandbook(kind); }, {.pressScale = 1.0f});
        // Kind and star together name the entry whose dot is tapped: hero 1001 at star 5 gives the
        // click argument 1001_5.
        const int heroId = row.HeroId;
        const int star = row.Star;
        // On the corner, as on the roster's cells, clear of the level in the icon's top right.
        addReddot(slot, {.predicate = [heroId, star] { return HandbookCache::reddotHandbookHero(heroId, star); },
                         .offset = kCellDot,
                         .clickarg = fmt::format("{}_{}", heroId, star)});
        if (index + 1 == m_book.size()) showReddot(0);
    }

    /// The detail screen takes the roster's place, with the list shown so that it can step through it.
    void openHero(uint64_t id) {
        route::MyHeroArgs opening{.heroId = id, .selectRaceType = m_raceHero};
        // The ids go over in the grid's order and for the chosen race alone. They are gathered
        // before close() ends this screen and its m_heroes.
        for (const RosterEntry& entry : m_heroes) opening.allDatas.push_back(entry.id);
        g_openDlgWithName(route::UIMyHero, opening, Layer::_view);
        close();
    }

    /// The main lineup, to edit without a battle.
    static void showFormation() { openLineupEditor(kMainLineup); }

    // onOk calls a static function, so the confirmation does not depend on the roster being still
    // open.
    void offerSlots() {
        const std::string text = formatText(g_getStrById(kBuySlots), itemId::kDiamond, g_player.hero_bag_cost,
                                            tunable(Tunable::HeroSlotsPerPurchase));
        g_openDlgWithName(route::UISureAgain, {.text = text, .rich = true, .onOk = [] { buySlots(); }});
    }

    // Balance and limit are tested at confirmation, against the values of that moment and not
    // those of the offer. A lack of diamonds is reported before a bag at its limit.
    static void buySlots() {
        if (ItemCache::getItemCount(itemId::kDiamond) < g_player.hero_bag_cost)
            return g_showItemNotEnough(itemId::kDiamond);
        if (g_player.maxHeros >= largestBag()) return g_showTipsById(kBagAtLargest);
        // Diamonds: a second tap before the reply would pay twice.
        sendOnce(msg::MSGID_HERO_BUY_GRID_REQ, [](const hero::MSG_HERO_BUY_GRID_RESP& reply) {
            if (succeeded(reply)) g_showTipsById(kSlotsBought);
        });
    }

    int m_page = 0;
    int m_raceHero = kAllRaces;
    int m_raceBook = 1;
    int m_raceSanctum = 1;
    std::vector<RosterEntry> m_heroes;
    std::vector<const TAB_StarModel*> m_book;
    /// The cells of the hero page.
    Handle<StagedCells> m_cells;
    std::unique_ptr<HostedPart> m_sanctum;
};

const RegisterScreen<UIMyHeroBag> registration;
/// The heads of the heroes of its first view, which its cells ask for as they pop in once it has opened.
const ShowsPictures firstHeads{
    route::UIMyHeroBag, [] {
        // Four rows of five, so at most 20 heads are named. Heroes missing from the cache are
        // skipped and do not count towards the 20.
        constexpr size_t kFirstView = 4 * kColumns;
        std::vector<std::string> heads;
        for (const RosterEntry& entry : rosterEntries(kAllRaces)) {
            if (heads.size() == kFirstView) break;
            if (const hero::Hero* hero = HeroCache::getHeroInfo(entry.id))
                heads.push_back(heroIconHead(static_cast<int>(hero->configid()), static_cast<int>(hero->star())));
        }
        return heads;
    }};

}  // namespace

Handle<Widget> getRosterItemNode() {
    const Handle<UIBase> roster = findScreen(route::UIMyHeroBag);
    // The lookup uses the route that UIMyHeroBag is registered for, which is what makes the cast
    // valid.
    return roster ? static_cast<const UIMyHeroBag&>(*roster).getItemNode() : Handle<Widget>();
}

namespace {

const RegisterDoor heroes{route::UIMyHeroBag, {.dot = RedDot{reddotMainLineup}}};

}  // namespace
}  // namespace tarn
