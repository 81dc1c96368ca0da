#include <algorithm>

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "data/tables/UnlockTables.h"
#include "engine/widgets/Widget.h"
#include "screens/DlgManager.h"
#include "screens/Navigation.h"
#include "screens/WarmingAhead.h"
#include "screens/routes/activities.h"
#include "screens/routes/battle.h"
#include "screens/routes/home.h"
#include "tests/support/CopiedFailures.h"
#include "tools/gallery/Gallery.h"
#include "tools/gallery/Stage.h"
#include "widgets/Doors.h"

namespace tarn {
namespace {

/// The tabs of the home bar that lead to the screen: that open it, keep it beside their own (the idle line's HUD and
/// the chapter's battle beside the sortie's line), or whose screen leads to it (the adventure's modes, the guild hall's
/// buildings). None for a screen that no tab leads to.
std::vector<const TAB_OpenShow*> tabsOf(const UIBase& screen) {
    std::vector<const TAB_OpenShow*> tabs;
    for (const TAB_OpenShow& row : g_tabSrc<TAB_OpenShow>()) {
        if (row.Type != ButtonPlace::HomeBar) continue;
        const std::string_view own = doorScreen(row);
        if (screen.className() == row.s_UiName || screen.className() == own || doorKeeps(row, screen) ||
            std::ranges::count(WarmingAhead::leadsOf(own), screen.className()) > 0)
            tabs.push_back(&row);
    }
    return tabs;
}

/// What a player who has come to the picture as a player comes sees, and an entry that opened its screens by hand may
/// not: the bar's tab of the feature in front drawn chosen, a popup over a screen of the game (not over nothing, nor
/// over a stand of the gallery's own), and the common victory and defeat over the screen that their battle was fought
/// from rather than the bare city.
std::vector<std::string> faultsOfTheWayIn(const GalleryEntry& entry) {
    std::vector<std::string> faults;
    const auto exempt = [&](std::string_view widget) {
        return std::ranges::any_of(entry.exemptions,
                                   [&](const Exemption& exemption) { return exemption.covers(kReached, widget); });
    };
    std::vector<const UIBase*> shown;
    for (const UIBase* screen : g_manager().screens()) {
        if (screen->isShown()) shown.push_back(screen);
    }

    const auto bar = findScreen(route::UIMainHome);
    if (bar && bar->isShown() && !exempt(kHomeBarScreen)) {
        std::vector<const TAB_OpenShow*> front;
        for (const UIBase* screen : shown) {
            if (auto tabs = tabsOf(*screen); !tabs.empty()) front = std::move(tabs);
        }
        std::vector<std::string_view> chosen, named;
        for (const TAB_OpenShow& row : g_tabSrc<TAB_OpenShow>()) {
            if (row.Type != ButtonPlace::HomeBar) continue;
            if (!bar->widget(row.s_BtnName).isBright()) chosen.push_back(row.s_Name);
        }
        for (const TAB_OpenShow* tab : front) named.push_back(tab->s_Name);
        const bool right = front.empty() || (chosen.size() == 1 && std::ranges::count(named, chosen.front()) > 0);
        if (!right) {
            faults.push_back(fmt::format("the home bar draws {} chosen, while the feature in front is {}'s",
                                         chosen.empty() ? "no tab" : fmt::format("{}", fmt::join(chosen, " and ")),
                                         fmt::join(named, " or ")));
        }
    }

    const auto popup = std::ranges::find_if(shown.rbegin(), shown.rend(), [](const UIBase* screen) {
        return screen->veils() && !staysOnEveryTab(*screen);
    });
    if (popup != shown.rend() && !exempt((*popup)->className())) {
        std::vector<const UIBase*> beneath(std::next(popup), shown.rend());
        std::erase_if(beneath, [](const UIBase* screen) { return staysOnEveryTab(*screen); });
        // The screen next beneath it is the one it opened from; a stand that only the gallery opens is none.
        if (beneath.empty() || GalleryOnlyScreen::contains(beneath.front()->className())) {
            faults.push_back(fmt::format("the popup {} stands over no screen of the game", (*popup)->className()));
        }
        // The battle screen closes as its result opens, which stands over the screen that the battle was fought from.
        const std::string_view result = (*popup)->className();
        const auto inTheCity = [](const UIBase& screen) {
            return screen.className() == route::UICity.className() ||
                   screen.className() == route::UICityActivity.className();
        };
        if ((result == route::UIWin.className() || result == route::UILose.className()) && !beneath.empty() &&
            inTheCity(*beneath.front())) {
            faults.push_back(
                fmt::format("the result {} stands over the city, not over where its battle began", result));
        }
    }
    return faults;
}

class Reached : public testing::TestWithParam<GalleryRun> {};

// Every entry is come to as a player comes to it: what the home bar leads to through its tab, which it then draws
// chosen; a popup over the screen that opens it in play; a victory or defeat at the end of its battle. An entry that
// shows what no player comes to so says why, with an exemption of the rule `reached`.
TEST_P(Reached, AsAPlayerComesToIt) {
    GalleryStage stage(kGallerySizes[0]);
    for (const GalleryEntry* entry : GetParam().entries) {
        SCOPED_TRACE(entry->name);
        test::failForEach(stage.play(*entry, [&](Driver&, const GalleryStage::Report& report) {
            for (const std::string& fault : faultsOfTheWayIn(*entry)) report(fmt::format("{}: {}", entry->name, fault));
        }));
    }
}

INSTANTIATE_TEST_SUITE_P(Gallery, Reached, testing::ValuesIn(galleryRuns(GalleryEntry::all())),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace tarn
