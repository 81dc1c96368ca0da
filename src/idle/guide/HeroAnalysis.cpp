/*
 * Draws a list of lineup heroes and, for the selected one, a total score and a row per category.
 * show() and setScores() both end in select(), which redraws from the stored reply and the
 * selected id, so the reply may arrive before or after the page is shown. The same ranking serves
 * the list here and the hero screen that a category's button can open.
 */
#include "idle/guide/HeroAnalysis.h"

#include <numeric>

#include "base/Format.h"
#include "base/Saturating.h"
#include "cache/HeroCache.h"
#include "cache/PlayerRecord.h"
#include "data/Texts.h"
#include "data/tables/HeroTables.h"
#include "data/tables/PowerGuideTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/ProgressBar.h"
#include "proto/player.pb.h"
#include "screens/Navigation.h"
#include "screens/Wiring.h"
#include "screens/routes/heroes.h"
#include "screens/text/Amounts.h"
#include "widgets/HomeSignals.h"
#include "widgets/Jumps.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
constexpr TextId kScoreOfHero{1253};
constexpr TextId kGo{150};
constexpr int kHeroScreenSource = 16;
constexpr int kEveryRace = 6;

using Scores = google::protobuf::RepeatedField<int64_t>;

bool isInMainLineup(const hero::Hero& hero) {
    return std::ranges::count(g_player.lineupOf().heroid, hero.id()) > 0;
}

/// The main lineup first, then by stars and power.
std::vector<const hero::Hero*> heroesByRank() {
    std::vector<const hero::Hero*> heroes;
    for (const hero::Hero& hero : HeroCache::heroInfo()) heroes.push_back(&hero);
    // Compares the tuples in descending order, so a lineup hero with 3 stars still comes before a
    // 10-star hero outside the lineup. Full ties keep the order of the cache.
    std::ranges::stable_sort(heroes, std::greater(), [](const hero::Hero* hero) {
        return std::tuple(isInMainLineup(*hero), hero->star(), hero->fight(), hero->configid());
    });
    return heroes;
}

void goToHero(const TAB_Stronger& category, uint64_t heroId) {
    // Only this source opens the hero screen for the selected hero; the other sources go through
    // the general jump, which isn't told which hero was selected.
    if (category.SourceId != kHeroScreenSource) return void(g_openUIBySouceType(category.SourceId));
    route::MyHeroArgs args{.heroId = heroId, .selectRaceType = kEveryRace};
    // Hands over the ids of all heroes, not just the lineup, in ranked order.
    for (const hero::Hero* hero : heroesByRank()) args.allDatas.push_back(hero->id());
    HomeSignals::current().tabWanted.emit("Button_btn_func7");
    g_openDlgWithName(route::UIMyHero, args, Layer::_view);
}

void drawScore(Label& text, ProgressBar& bar, int64_t score, int64_t most) {
    text.setText(fmt::format("{}/{}", score, most));
    // A score above 0 with a maximum of 0 fills the bar, since no ratio can be formed from it.
    bar.setPercent(most == 0 && score != 0 ? 100 : percentOf(score, most));
}

int64_t sumOf(const Scores& scores) {
    // The int64_t start value sets the type of the running total; a plain 0 would cut it down to
    // int after each addition.
    return std::accumulate(scores.begin(), scores.end(), int64_t{0}, saturatingAdd);
}

void addCategories(Node& layout, const player::HeroStrong& strong, uint64_t heroId) {
    const auto categories = g_tabSrc<TAB_Stronger>();
    // Walks the types 1, 2, 3 and so on, whatever the order of the table. The first type without a
    // row ends the list, so a gap in the numbering hides the categories after it, while a category
    // above the player's level is merely skipped.
    for (int type = 1;; ++type) {
        const auto category = std::ranges::find(categories, type, &TAB_Stronger::Type);
        if (category == categories.end()) return;
        if (category->OpenLv > g_player.lv) continue;

        // Scores are stored by type, starting at index 0: type 3 reads scores[2], and reads as 0
        // if the reply holds only two scores.
        const auto scoreIn = [type](const Scores& scores) { return type <= scores.size() ? scores[type - 1] : 0; };
        Widget& row = layout.get<ListView>("ListView_stronger").addClone(layout.get<Widget>("Panel_stronger_show"));
        row.setName(fmt::format("Category_{}", type));
        row.get<Image>("Image_sys").setPicture(fmt::format("res/icon/Stronger/stronger_{}.png", category->Icon));
        row.get<Label>("Text_name").setText(category->s_Name);
        row.get<Label>("Text_power").setText(category->s_Des);
        drawScore(row.get<Label>("Text_score"), row.get<ProgressBar>("LoadingBar_score"), scoreIn(strong.hero_score()),
                  scoreIn(strong.max_score()));
        // The handler refers to the table row instead of copying it, so the row must outlive the
        // button.
        addTouchEventListenerWithType(row.get<Widget>("Button_go"),
                                      [&kind = *category, heroId] { goToHero(kind, heroId); }, {.text = kGo});
    }
}

std::string cellName(uint64_t heroId) {
    return fmt::format("Hero_{}", heroId);
}
}  // namespace

void HeroAnalysis::show() {
    auto& list = m_layout.get<ListView>("ListView_myhero");
    list.removeAllItems();
    uint64_t first = 0;
    for (const hero::Hero* hero : heroesByRank()) {
        // The ranking puts the lineup first, so the first hero outside it ends the list.
        if (!isInMainLineup(*hero)) break;
        if (first == 0) first = hero->id();
        Widget& cell = list.addClone(m_layout.get<Widget>("Panel_hero_select"));
        cell.setName(cellName(hero->id()));
        showIcon(cell.get("Panel_hero"), iconOf(*hero));
        addTouchEventListenerWithType(cell, [this, id = hero->id()] { select(id); });
    }
    // With no hero in the lineup this selects id 0, which no listed cell carries.
    select(first);
}

void HeroAnalysis::setScores(std::shared_ptr<const player::MSG_PLAYER_STRONG_RESP> scores) {
    m_scores = std::move(scores);
    select(m_selected);
}

void HeroAnalysis::select(uint64_t heroId) {
    m_selected = heroId;
    for (Node* cell : m_layout.get<ListView>("ListView_myhero").items())
        cell->get("Image_select").setVisible(cell->name() == cellName(heroId));
    // Emptied before the hero is looked up, so that no rows of the previous hero stay when there
    // is none to show.
    m_layout.get<ListView>("ListView_stronger").removeAllItems();
    const hero::Hero* hero = HeroCache::getHeroInfo(heroId);
    m_layout.get("Panel_now_score").setVisible(hero != nullptr);
    m_layout.get("Text_no_hero").setVisible(hero == nullptr);
    if (!hero) return;

    // Points at an empty message until an entry matches, so a missing reply or hero needs no
    // branch of its own below.
    const player::HeroStrong* strong = &player::HeroStrong::default_instance();
    for (const player::HeroStrong& entry :
         (m_scores ? *m_scores : player::MSG_PLAYER_STRONG_RESP::default_instance()).strong()) {
        // Matches by kind, not by the hero's own id, so two heroes of one kind show the same
        // scores. If a kind came twice, the later entry would win.
        if (entry.configid() == hero->configid()) strong = &entry;
    }
    m_layout.get<Label>("Text_name_now")
        .setText(formatText(g_getStrById(kScoreOfHero), g_tab<TAB_Hero>(hero->configid())->s_Name));
    drawScore(m_layout.get<Label>("Text_now_score"), m_layout.get<ProgressBar>("LoadingBar_now_score"),
              sumOf(strong->hero_score()), sumOf(strong->max_score()));
    addCategories(m_layout, *strong, heroId);
}

}  // namespace tarn
