// The research institute: a hero of four or five stars rises a star by sacrificing others, and heroes are dismissed for
// what their star returns. The server does both; the screen counts, fills what it may, previews and sends.
#include <algorithm>
#include <memory>

#include "battle/stage/Figure.h"
#include "cache/HeroCache.h"
#include "cache/ItemCache.h"
#include "cache/PlayerCache.h"
#include "data/LocalData.h"
#include "data/Texts.h"
#include "data/rules/HeroGrowth.h"
#include "data/rules/Research.h"
#include "data/tables/AvatarTables.h"
#include "data/tables/HeroTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Progress.h"
#include "heroes/HeroId.h"
#include "heroes/rules/StarUpPicks.h"
#include "home/research/InstituteHeroes.h"
#include "home/research/ResearchRedDots.h"
#include "home/research/rules/InstitutePicks.h"
#include "home/research/rules/ResearchList.h"
#include "proto/hero.pb.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/Wiring.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/activities.h"
#include "screens/routes/heroes.h"
#include "screens/routes/home.h"
#include "screens/routes/widgets.h"
#include "widgets/Doors.h"
#include "widgets/icons/IconPictures.h"
#include "widgets/icons/IconSlots.h"
#include "widgets/icons/Stars.h"

namespace tarn {
namespace {
constexpr TextId kHaveOfNeed{1264};
constexpr TextId kLevelCap{1476};
constexpr TextId kStarHeroes{841};
constexpr TextId kMaterialsShort{271};
constexpr TextId kHeroCount{1391};
constexpr TextId kChosenOfLimit{1388};
constexpr TextId kLocked{1724};
constexpr TextId kQuickFoundNone{1704};
constexpr TextId kNoneChosen{1563};
constexpr TextId kStarUp{4457};
constexpr TextId kLook{4458};
constexpr TextId kQuick{4459};
constexpr TextId kPreview{4460};
constexpr TextId kDismiss{4461};
constexpr TextId kAutoDismiss{4462};
constexpr TextId kPageCaptions[] = {TextId{4450}, TextId{4451}};
constexpr RuleId kDismissalRules{22};
constexpr RuleId kStarUpRules{23};
// One past the last race, the tab number that stands for all of them; with five races the tabs run
// from 1 to 6.
constexpr int kAllRaces = kRaceCount + 1;
constexpr int kShopPage = 2;
constexpr int kDefaultBody = 131011;
constexpr float kBodyScale = 0.5f;
constexpr size_t kColumns = 5;
constexpr size_t kSlots = 4;  ///< the hero that rises, and three of sacrifices
constexpr float kQuickRedrawStep = 0.02f;
constexpr int kLife = 2;
constexpr int kAttack = 3;
constexpr int kDefence = 4;
constexpr int kSpeed = 5;

enum class Page { StarUp = 1, Dismissal = 2 };

// Gives 0 for a kind without a row; race tabs start at 1, so such a kind shows only under the tab
// for all races.
int raceOf(int heroKind) {
    const auto row = g_tab<TAB_Hero>(heroKind);
    return row ? row->HeroRace : 0;
}

/// The body that the step's hero shows at its star, through the shape's row; a shape without one shows the default.
int bodyOf(const TAB_StarModel& look) {
    const auto shape = g_tab<TAB_RoleModel>(look.RoleShapesID);
    return shape && shape->Modelid != 0 ? shape->Modelid : kDefaultBody;
}

// One screen with two pages that share the race tabs. On the star-up page m_rows holds the steps
// listed, m_selected one of them, and m_slots the heroes put into its four slots; compose sends
// them. On the dismissal page m_listed holds the heroes listed and m_chosen those marked, which a
// confirming dialog receives. A change of page or race goes through drawPage, which rebuilds the
// list; a change in the caches goes through drawCounts, which redraws counts and marks and leaves
// lists and choices alone.
class UIResearch final : public Screen<route::UIResearch> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Button_back", [this] { close(); });
        addTouchEventListenerWithType(
            "Button_shop", [] { g_openDlgWithName(route::UIShopCentre, {.page = kShopPage}, Layer::_view); });
        addTouchEventListenerWithType("Button_rule", [this] {
            g_openDlgWithName(route::UIRule, {.rule = m_page == Page::StarUp ? kStarUpRules : kDismissalRules});
        });
        for (const Page page : {Page::StarUp, Page::Dismissal}) {
            const int number = static_cast<int>(page);
            addTouchEventListenerWithType(fmt::format("Button_page_{}", number), [this, page] { selectPage(page); },
                                          {.text = kPageCaptions[number - 1]});
        }
        for (int race = 1; race <= kAllRaces; ++race) {
            Widget& tab =
                addTouchEventListenerWithType(fmt::format("Button_type_{}", race), [this, race] { selectRace(race); });
            addReddot(tab, {.predicate = [race] { return reddotRaceReseach(race); }, .offset = {-12, -10}});
        }
        addTouchEventListenerWithType("Button_look", [this] { look(); }, {.text = kLook});
        addTouchEventListenerWithType("Button_starup", [this] { compose(); }, {.text = kStarUp});
        for (size_t slot = 0; slot < kSlots; ++slot) {
            addTouchEventListenerWithType(slotPanel(slot), [this, slot] { openPicker(slot); });
        }
        addTouchEventListenerWithType("Button_quick", [this] { fastput(); }, {.text = kQuick});
        addTouchEventListenerWithType("Button_preview", [this] { backReward(); }, {.text = kPreview});
        addTouchEventListenerWithType("Button_dismiss", [this] { sendBack(); }, {.text = kDismiss});
        addTouchEventListenerWithType("Button_auto", [] { sendAll(); }, {.text = kAutoDismiss});

        // Forced, since m_page starts as StarUp and selectPage would otherwise return at once and
        // leave the screen undrawn.
        selectPage(Page::StarUp, true);
        // Counts and marks follow the heroes and the bag; what is listed and chosen changes only as the player asks.
        redrawOn<HeroCache, ItemCache>(&UIResearch::drawCounts);
    }

    void onMessage(const Inbound& message) override {
        if (!message.succeeded()) return;
        // Rebuilds the list from the heroes still owned and empties the choice. On the star-up
        // page nothing is needed, as selectPage draws the dismissal list afresh.
        if (message.id() == msg::MSGID_HERO_RESOLVE_RESP && m_page == Page::Dismissal) drawDismissal();
        if (message.id() == msg::MSGID_RESONATE_DEATTACH_RESP && m_heroCells) m_heroCells->refresh();
    }

    // Pages and race tabs.

    void selectPage(Page page, bool force = false) {
        // A tap on the open page returns here and so loses no choice; force redraws the page from
        // scratch, as compose needs after a star-up.
        if (page == m_page && !force) return;
        m_page = page;
        m_race = kAllRaces;
        m_selected.reset();
        m_slots = StarUpNeedHeros(kSlots);
        if (page == Page::StarUp) m_chosen.clear();
        widget<ListView>("ListView_rows").removeAllItems();
        widget<ListView>("ListView_heroes").removeAllItems();
        // The cells go with the lists, so both handles are dropped; drawCounts, onMessage and
        // redrawHeroCell test them before use.
        m_rowCells = {};
        m_heroCells = {};
        for (const Page each : {Page::StarUp, Page::Dismissal}) {
            const int number = static_cast<int>(each);
            drawTab(widget(fmt::format("Button_page_{}", number)), each == page);
        }
        widget("Panel_starup").setVisible(page == Page::StarUp);
        widget("Panel_dismiss").setVisible(page == Page::Dismissal);
        widget("Button_starup").setVisible(page == Page::StarUp);
        drawPage();
    }

    // Clears m_selected before the redraw because it is an index into m_rows, and the new race
    // brings other rows. On the dismissal page the redraw also empties m_chosen.
    void selectRace(int race) {
        if (race == m_race) return;
        m_race = race;
        m_selected.reset();
        drawPage();
    }

    void drawPage() {
        for (int race = 1; race <= kAllRaces; ++race) {
            widget(fmt::format("Button_type_{}", race)).get("Image_select").setVisible(race == m_race);
        }
        if (m_page == Page::StarUp) {
            drawStarUpList();
        } else {
            drawDismissal();
        }
        showReddot(0);
    }

    bool shownRace(int race) const { return m_race == kAllRaces || race == m_race; }

    void drawCounts() {
        if (m_rowCells) m_rowCells->refresh();
        if (m_heroCells) m_heroCells->refresh();
        // The flag keeps the picks in m_slots: filling them anew after a change in the caches
        // would undo what the player put in.
        if (m_page == Page::StarUp && m_selected) drawStarHeroNum(true);
    }

    // The star-up page.

    Widget& slotPanel(size_t slot) const { return widget(fmt::format("Panel_slot_{}", slot + 1)); }

    // m_selected must be unset or within m_rows, as the index is not tested here; selectPage and
    // selectRace unset it before m_rows is replaced.
    const TAB_ElevateStar* selectedStep() const { return m_selected ? m_rows[*m_selected].step : nullptr; }

    void drawStarUpList() {
        const std::vector<HeroStanding> owned = HeroCache::standings();
        std::vector<ResearchEntry> entries;
        for (const TAB_ElevateStar& step : g_tabSrc<TAB_ElevateStar>()) {
            if (!isResearchStep(step) || !shownRace(raceOf(step.StarID))) continue;
            // The owned heroes are read once above and counted against each step; the completeness
            // stored here stays as it is until the list is rebuilt.
            entries.push_back({&step, raceOf(step.StarID), getRiseNum(step, owned).complete()});
        }
        m_rows = researchOrder(std::move(entries));
        widget("Text_rows_empty").setVisible(m_rows.empty());
        m_rowCells = g_createListViewItem(widget<ListView>("ListView_rows"),
                                          {.model = widget("Panel_row_cell"),
                                           .count = m_rows.size(),
                                           .fill = [this](Widget& cell, size_t index) { fillRow(cell, index); },
                                           .columns = kColumns,
                                           .cellsPerFrame = 2,
                                           .entrance = CellEntrance::Grow});
        if (m_rows.empty()) {
            m_selected.reset();
            drawTargetEmpty();
            return;
        }
        // Row 0 is chosen at once, so the target and slots have a step to show. Cells come two per
        // frame, and those not built yet take their mark from fillRow.
        selectRow(0);
    }

    // Runs when a cell is built and again at a refresh, so it counts the heroes anew instead of
    // using the completeness stored in the entry.
    void fillRow(Widget& cell, size_t index) {
        if (index >= m_rows.size()) return;
        const TAB_ElevateStar& step = *m_rows[index].step;
        const MaterialCount count = getRiseNum(step, HeroCache::standings());
        Widget& slot = cell.get<Widget>("Panel_icon");
        // Shows the hero as it will be: a step from star 4 shows five stars.
        showIcon(slot, {.configid = step.StarID, .star = step.StarLevel + 1});
        cell.get<Label>("Text_have").setText(formatText(g_getStrById(kHaveOfNeed), count.have, count.need));
        cell.get<Progress>("LoadingBar_have").setProgress(count.have, count.need);
        cell.get("Image_mark").setVisible(m_selected == index);
        addTouchEventListenerWithType(slot, [this, index] { selectRow(index); }, {.pressScale = 1.0f});
        // The predicate outlives this call, so it holds the table's row and not the index, which
        // could mean another step once m_rows is rebuilt.
        const TAB_ElevateStar* shown = &step;
        addReddot(slot, {.predicate = [shown] { return getRiseNum(*shown, HeroCache::standings()).complete(); },
                         .offset = {-11, -13},
                         .clickarg = std::to_string(step.id)});
        // Cells are built over several frames, and drawPage may ask for the dots before the later
        // ones exist, so the last cell asks once more.
        if (index + 1 == m_rows.size()) showReddot(0);
    }

    // A tap on the selected row is let through: its slots are emptied and filled afresh, which
    // drops the player's own picks.
    void selectRow(size_t index) {
        if (index >= m_rows.size()) return;
        const std::optional<size_t> before = m_selected;
        m_selected = index;
        m_slots = StarUpNeedHeros(kSlots);
        // Moving from row 0 to row 3 hides the mark of 0 and shows that of 3; a cell not built yet
        // is passed over.
        for (const std::optional<size_t> changed : {before, m_selected}) {
            if (!changed || !m_rowCells) continue;
            if (const Handle<Widget> cell = m_rowCells->cell(*changed))
                cell->get("Image_mark").setVisible(changed == m_selected);
        }
        drawStarHeroNum();
    }

    /// A race without steps shows neither a target nor slots.
    void drawTargetEmpty() {
        widget("Panel_body").removeAllChildren();
        // Forgets the step, so that drawTarget does not take the removed figure for one still
        // standing.
        m_bodyOf = 0;
        widget("Panel_target").setVisible(false);
        widget("Panel_slots").setVisible(false);
    }

    /// The target and its slots; the picker's confirmation redraws them without filling the slots again.
    void drawStarHeroNum(bool forPicker = false) {
        const TAB_ElevateStar* step = selectedStep();
        if (!step) return drawTargetEmpty();
        widget("Panel_target").setVisible(true);
        widget("Panel_slots").setVisible(true);
        if (!forPicker) fillSlots(*step);
        drawTarget(*step, forPicker);
        drawMainSlot(*step);
        // k counts the sacrifices from 0, while slot 0 is the rising hero: k = 0 is slot 1, drawn
        // on Panel_slot_2.
        for (size_t k = 0; k + 1 < kSlots; ++k) drawSacrificeSlot(*step, k);
    }

    // Empties the slots and puts in what fillStarUpSlots finds. It is given isHeldForPicks so that
    // heroes of a lineup or the resonance tower are not taken unasked.
    void fillSlots(const TAB_ElevateStar& step) {
        const std::vector<InstituteHero> owned = ownedHeroes();
        const StarUpSlots filled = fillStarUpSlots(step, owned, isHeldForPicks);
        m_slots = StarUpNeedHeros(kSlots);
        if (filled.main) m_slots.slots[0].push_back(StarUpPick::hero(*filled.main));
        for (size_t k = 0; k < filled.sacrifices.size(); ++k) {
            for (const uint64_t id : filled.sacrifices[k]) m_slots.slots[k + 1].push_back(StarUpPick::hero(id));
        }
    }

    // The stars and the level cap are those of the star above, the four attributes those of the
    // present star: a step from 4 shows the cap of star 5 beside the values of star 4. A missing
    // row or attribute shows as 0.
    void drawTarget(const TAB_ElevateStar& step, bool forPicker) {
        const TAB_Hero& kind = *g_tab<TAB_Hero>(step.StarID);
        g_setStar(widget("Panel_target_star"), step.StarLevel + 1);
        const auto next = LocalData::getHeroBaseInfo(step.StarID, step.StarLevel + 1);
        widget<Label>("Text_level_cap").setText(formatText(g_getStrById(kLevelCap), next ? next->Level : 0));
        const auto now = LocalData::getHeroBaseInfo(step.StarID, step.StarLevel);
        for (const auto& [name, attribute] : {std::pair{"Text_life", kLife}, std::pair{"Text_attack", kAttack},
                                              std::pair{"Text_defence", kDefence}, std::pair{"Text_speed", kSpeed}}) {
            int64_t value = 0;
            if (now) {
                const auto found = std::ranges::find(now->u_Attribute, attribute, &AttributeValue::id);
                if (found != now->u_Attribute.end()) value = found->value;
            }
            widget<Label>(name).setText(value);
        }
        widget<Image>("Image_target_race").setPicture(raceBadgePicture(kind.HeroRace));
        widget<Label>("Text_target_name").setText(kind.s_Name);
        // A redraw for the picker or the caches keeps the figure when it is this step's already,
        // instead of building the same body again.
        if (forPicker && m_bodyOf == step.id) return;
        Node& stand = widget("Panel_body");
        stand.removeAllChildren();
        m_bodyOf = step.id;
        if (!now) return;
        auto& figure = stand.add<Figure>(bodyOf(*now), Facing::Right, kBodyScale);
        figure.setPosition({stand.size().width / 2, 24});
    }

    // The hero that is to rise, if slot 0 holds one; a first pick of another cost kind counts as
    // none.
    std::optional<HeroId> mainHero() const {
        const auto& main = m_slots.slots[0];
        if (main.empty() || main.front().kind != CostKind::Hero) return std::nullopt;
        return HeroId{main.front().id};
    }

    // Draws the step's own kind and star, not the picked hero; the count out of 1 tells whether
    // slot 0 is filled.
    void drawMainSlot(const TAB_ElevateStar& step) {
        Widget& panel = slotPanel(0);
        panel.setVisible(true);
        const TAB_Hero& kind = *g_tab<TAB_Hero>(step.StarID);
        const auto look = LocalData::getHeroBaseInfo(step.StarID, step.StarLevel);
        panel.get<Image>("Image_quality").setPicture(qualityPlatePicture(look ? look->Quality : 1));
        panel.get<Image>("Image_head").setPicture(heroHeadPath(look ? look->Icon : 0));
        panel.get<Image>("Image_race").setPicture(raceBadgePicture(kind.HeroRace));
        g_setStar(panel.get("Panel_slot_star"), step.StarLevel);
        panel.get<Label>("Text_num").setText(formatText(g_getStrById(kHaveOfNeed), m_slots.slots[0].size(), 1));
        panel.get<Label>("Text_slot_name").setText(kind.s_Name);
    }

    // Requirements are numbered from 1, so k = 0 reads requirement 1 and draws slot 1; the panel
    // of a requirement the step does not have is hidden.
    void drawSacrificeSlot(const TAB_ElevateStar& step, size_t k) {
        Widget& panel = slotPanel(k + 1);
        const int number = static_cast<int>(k) + 1;
        const bool present = step.u_Consume1.hasNth(number);
        panel.setVisible(present);
        if (!present) return;
        const StarMaterial& need = step.u_Consume1.nth(number);
        panel.get<Image>("Image_quality").setPicture(qualityPlatePicture(need.quality));
        g_setStar(panel.get("Panel_slot_star"), need.star);
        panel.get<Label>("Text_num")
            .setText(formatText(g_getStrById(kHaveOfNeed), m_slots.slots[k + 1].size(), need.count));
        auto& head = panel.get<Image>("Image_head");
        auto& race = panel.get<Image>("Image_race");
        auto& name = panel.get<Label>("Text_slot_name");
        // The star number followed by a shared text; it names slots that ask for no particular
        // hero, and stands in when the named hero has no row.
        const std::string generic = fmt::format("{}{}", need.star, g_getStrById(kStarHeroes));
        // need.kind carries several meanings in one number. The two special values are tested
        // first; of the rest, a number up to kRaceCount is a race, so 3 is race 3, and a higher
        // one is a hero kind looked up in the hero table.
        if (need.kind == StarMaterial::kAnyHero) {
            head.setPicture(heroHeadPath(0));
            race.setPicture(raceBadgePicture(0));
            name.setText(generic);
        } else if (need.kind == StarMaterial::kSameHero) {
            const auto look = LocalData::getHeroBaseInfo(step.StarID, need.star);
            head.setPicture(heroHeadPath(look ? look->Icon : 0));
            race.setPicture(raceBadgePicture(raceOf(step.StarID)));
            name.setText(g_tab<TAB_Hero>(step.StarID)->s_Name);
        } else if (need.kind <= kRaceCount) {
            head.setPicture(heroHeadPath(0));
            race.setPicture(raceBadgePicture(need.kind));
            name.setText(generic);
        } else {
            const auto look = LocalData::getHeroBaseInfo(need.kind, need.star);
            const auto named = g_tab<TAB_Hero>(need.kind);
            head.setPicture(heroHeadPath(look ? look->Icon : 0));
            race.setPicture(raceBadgePicture(raceOf(need.kind)));
            name.setText(named ? std::string(named->s_Name) : generic);
        }
    }

    // The picker gets a copy of all the slots and gives back a whole set through onChosen; closing
    // it without a choice changes nothing here.
    void openPicker(size_t slot) {
        const TAB_ElevateStar* step = selectedStep();
        if (!step) return;
        route::MyHeroUpArgs want{.index = slot,
                                 .selectDatas = std::make_shared<const StarUpNeedHeros>(m_slots),
                                 .configid = step->StarID,
                                 .onChosen = [self = whileOpen(*this)](const StarUpNeedHeros& chosen) {
                                     if (!self) return;
                                     self->m_slots = chosen;
                                     // The drawing and compose index all four slots without a
                                     // test, so a set of another length is brought back to four.
                                     self->m_slots.slots.resize(kSlots);
                                     self->drawStarHeroNum(true);
                                 }};
        // Slot 0 asks for one hero of the step's own kind at the star it rises from; the other
        // slots take their terms from the requirement of the same number.
        if (slot == 0) {
            want.needRace = StarMaterial::kSameHero;
            want.needStar = step->StarLevel;
            want.needNum = 1;
            want.researchTarget = true;
        } else {
            const int number = static_cast<int>(slot);
            if (!step->u_Consume1.hasNth(number)) return;
            const StarMaterial& need = step->u_Consume1.nth(number);
            want.needRace = need.kind;
            want.needStar = need.star;
            want.needNum = need.count;
            want.heroId = mainHero() ? raw(*mainHero()) : 0;
        }
        g_openDlgWithName(route::UIMyHeroUp, std::move(want));
    }

    // Shows the hero at the star it would reach but with the attributes of the present star, the
    // same split as in drawTarget.
    void look() const {
        const TAB_ElevateStar* step = selectedStep();
        if (!step) return;
        g_openDlgWithName(route::UIHeroMessage,
                          {.heroId = step->StarID, .star = step->StarLevel + 1, .attributeStar = step->StarLevel});
    }

    // Checks the items, then the number of sacrifices, then the hero that rises, and stops with a
    // message at the first shortage. The request is built from m_slots, so automatic picks and the
    // player's own go out alike.
    void compose() {
        const TAB_ElevateStar* step = selectedStep();
        if (!step) return;
        if (const auto shortItem =
                firstShortItem(step->u_Consume2, [](int id) { return ItemCache::getItemCount(id); })) {
            return g_showItemNotEnough(*shortItem);
        }
        for (size_t k = 0; k + 1 < kSlots; ++k) {
            const int number = static_cast<int>(k) + 1;
            if (step->u_Consume1.hasNth(number) &&
                std::cmp_greater(step->u_Consume1.nth(number).count, m_slots.slots[k + 1].size()))
                return g_showTipsById(kMaterialsShort);
        }
        const std::optional<HeroId> main = mainHero();
        // The picked hero may have left the cache since it was put in, and heroOf reads it below
        // for the copy.
        if (!main || !findHero(*main)) return g_showTipsById(kMaterialsShort);

        hero::MSG_HERO_UP_STAR_REQ request;
        request.set_hero_id(raw(*main));
        const std::vector<CostList> costs = m_slots.costs();
        // Slot 0 travels as hero_id, so the costs start at slot 1; an empty slot adds no entry.
        for (size_t slot = 1; slot < costs.size(); ++slot) {
            if (!costs[slot].empty()) writeCosts(*request.add_cost(), costs[slot]);
        }
        // Heroes are consumed: a second tap before the reply would send them again.
        sendOnce(request,
                 [self = whileOpen(*this), id = *main,
                  last = std::make_shared<const hero::Hero>(heroOf(*main))](const hero::MSG_HERO_UP_STAR_RESP& reply) {
                     if (!succeeded(reply)) return;
                     // Forced because the page may be open already; it drops the spent picks and
                     // goes back to all races. The result dialog below opens even if this screen
                     // has closed, with the copy made before sending beside the hero as it is now.
                     if (self) self->selectPage(Page::StarUp, true);
                     if (const hero::Hero* after = findHero(id))
                         g_openDlgWithName(route::UIMyHeroStarUP, {last, std::make_shared<const hero::Hero>(*after)});
                 });
    }

    // The dismissal page.

    void drawDismissal() {
        std::vector<InstituteHero> shown;
        for (const InstituteHero& hero : ownedHeroes()) {
            if (shownRace(hero.race)) shown.push_back(hero);
        }
        // m_listed and m_chosen are settled before the cells are created, since fillHero reads
        // both.
        m_listed = dismissalOrder(std::move(shown));
        m_chosen.clear();
        widget<Label>("Text_hero_count").setText(formatText(g_getStrById(kHeroCount), m_listed.size()));
        drawChosenCount();
        m_heroCells = g_createListViewItem(widget<ListView>("ListView_heroes"),
                                           {.model = widget("Panel_hero_cell"),
                                            .count = m_listed.size(),
                                            .fill = [this](Widget& cell, size_t index) { fillHero(cell, index); },
                                            .columns = kColumns,
                                            .cellsPerFrame = 3,
                                            .entrance = CellEntrance::Grow});
    }

    void drawChosenCount() {
        widget<Label>("Text_chosen")
            .setText(formatText(g_getStrById(kChosenOfLimit), m_chosen.size(), kDismissalLimit));
    }

    bool isChosen(uint64_t id) const {
        return std::ranges::any_of(m_chosen, [id](const route::DismissedHero& hero) { return hero.id == id; });
    }

    void fillHero(Widget& cell, size_t index) {
        if (index >= m_listed.size()) return;
        const uint64_t id = m_listed[index].id;
        // m_listed is a snapshot, so the hero is looked up again; one that has left the cache
        // leaves its cell as it was.
        const hero::Hero* hero = findHero(HeroId{id});
        if (!hero) return;
        Widget& slot = cell.get<Widget>("Panel_icon");
        showIcon(slot, iconOf(*hero));
        cell.get("Image_chosen").setVisible(isChosen(id));
        // One mark covers two cases that touchHero treats apart: a locked hero is refused, one
        // held elsewhere is asked about first.
        cell.get("Image_lock").setVisible(hero->lock() == 1 || isHeldElsewhere(HeroId{id}));
        addTouchEventListenerWithType(slot, [this, id] { touchHero(id); }, {.pressScale = 1.0f});
    }

    // Finds the cell through the hero's place in m_listed. A cell not built yet is skipped, as
    // fillHero reads the choice when it is built.
    void redrawHeroCell(uint64_t id) {
        const auto found = std::ranges::find(m_listed, id, &InstituteHero::id);
        if (found == m_listed.end() || !m_heroCells) return;
        const size_t index = static_cast<size_t>(found - m_listed.begin());
        if (const Handle<Widget> cell = m_heroCells->cell(index)) fillHero(*cell, index);
    }

    // The lock is tested first, so a locked hero that is also held elsewhere is refused without
    // the question about unloading it.
    void touchHero(uint64_t id) {
        const hero::Hero* hero = findHero(HeroId{id});
        if (!hero) return;
        if (hero->lock() == 1) return g_showTipsById(kLocked);
        if (isHeldElsewhere(HeroId{id})) {
            g_openDlgWithName(route::UISureAgainUnloads,
                              {.heroids = {id},
                               .callfun =
                                   [self = whileOpen(*this), id] {
                                       if (self) self->toggle(id);
                                   }},
                              Layer::_tips);
            return;
        }
        toggle(id);
    }

    // Looks the hero up again because the dialog may call back later. A hero chosen already is
    // taken out even at the limit; a new one is left out without a message once kDismissalLimit
    // are chosen.
    void toggle(uint64_t id) {
        const hero::Hero* hero = findHero(HeroId{id});
        if (!hero) return;
        if (const auto held = std::ranges::find(m_chosen, id, &route::DismissedHero::id); held != m_chosen.end()) {
            m_chosen.erase(held);
        } else if (m_chosen.size() < kDismissalLimit) {
            m_chosen.push_back(
                {.id = id, .configid = static_cast<int>(hero->configid()), .star = static_cast<int>(hero->star())});
        }
        drawChosenCount();
        redrawHeroCell(id);
    }

    // Replaces the whole choice, leaving it empty when the rules find nothing. Held heroes are
    // kept out through isHeldForPicks, though a touch can still add one after the question.
    void fastput() {
        const std::vector<uint64_t> picked = quickDismissal(m_listed, isHeldForPicks);
        m_chosen.clear();
        for (const uint64_t id : picked) {
            const hero::Hero& hero = heroOf(HeroId{id});
            m_chosen.push_back(
                {.id = id, .configid = static_cast<int>(hero.configid()), .star = static_cast<int>(hero.star())});
        }
        if (picked.empty()) g_showTipsById(kQuickFoundNone);
        drawChosenCount();
        // The marks come one cell after another.
        for (size_t index = 0; index < m_listed.size() && index < kDismissalLimit; ++index) {
            // The cell at index 10 is redrawn after 0.2 seconds. By then the page may have changed
            // or the list grown shorter, hence the tests inside.
            after(kQuickRedrawStep * static_cast<float>(index), [this, index] {
                if (!m_heroCells || index >= m_listed.size()) return;
                if (const Handle<Widget> cell = m_heroCells->cell(index)) fillHero(*cell, index);
            });
        }
    }

    // Reduces the choice to kind and star, the form in which dismissalReturn takes it.
    std::vector<HeroStanding> chosenStandings() const {
        std::vector<HeroStanding> standings;
        for (const route::DismissedHero& hero : m_chosen)
            standings.push_back({.configid = hero.configid, .star = hero.star});
        return standings;
    }

    // The return is worked out here for display alone; nothing is sent.
    void backReward() const {
        if (m_chosen.empty()) return g_showTipsById(kNoneChosen);
        g_openDlgWithName(route::UIResearchReward, {.reward = dismissalReturn(chosenStandings())}, Layer::_view);
    }

    void sendBack() const {
        if (m_chosen.empty()) return g_showTipsById(kNoneChosen);
        g_openDlgWithName(route::UIResearchSure, {.automatic = false, .backId = m_chosen}, Layer::_border);
    }

    // Passes no heroes and reads nothing of the screen, so the marks in m_chosen play no part.
    static void sendAll() { g_openDlgWithName(route::UIResearchSure, {.automatic = true}, Layer::_border); }

    Page m_page = Page::StarUp;
    int m_race = kAllRaces;
    std::vector<ResearchEntry> m_rows;
    // Index into m_rows; while it is unset, neither target nor slots are shown.
    std::optional<size_t> m_selected;
    /// Slot 0 holds the hero that rises, the others the sacrifices of the step's requirements in order.
    StarUpNeedHeros m_slots{kSlots};
    /// The step whose body stands on the target's place.
    int m_bodyOf = 0;
    Handle<StagedCells> m_rowCells;
    // Taken at the last drawDismissal, in the order of the cells, so an index means the same hero
    // in both.
    std::vector<InstituteHero> m_listed;
    // Free of duplicates, as toggle takes out an id it finds; kind and star are copied so that the
    // preview needs no lookup.
    std::vector<route::DismissedHero> m_chosen;
    Handle<StagedCells> m_heroCells;
};

const RegisterScreen<UIResearch> registration;
// The lambda reads kResearchRedDot when the dot is asked, not while this object is built at
// start-up.
const RegisterDoor institute{route::UIResearch,
                             {.dot = RedDot{[](const RedDotQuery& query) { return kResearchRedDot(query); }}}};

}  // namespace
}  // namespace tarn
