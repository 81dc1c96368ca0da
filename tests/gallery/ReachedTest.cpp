#include <gmock/gmock.h>

#include "data/tables/UnlockTables.h"
#include "engine/widgets/Widget.h"
#include "screens/DlgManager.h"
#include "screens/Navigation.h"
#include "screens/routes/battle.h"
#include "screens/routes/home.h"
#include "tests/support/CopiedFailures.h"
#include "tools/gallery/Gallery.h"
#include "tools/gallery/Stage.h"
#include "widgets/Doors.h"

namespace tarn {
namespace {

/// The tab of the home bar that opens the screen, or keeps it beside its own (the idle line's HUD and the chapter's
/// battle beside the sortie's line); none for a screen that no tab leads to.
const TAB_OpenShow* tabOf(const UIBase& screen) {
    for (const TAB_OpenShow& row : g_tabSrc<TAB_OpenShow>()) {
        if (row.Type != ButtonPlace::HomeBar) continue;
        if (screen.className() == row.s_UiName || screen.className() == doorScreen(row) || doorKeeps(row, screen))
            return &row;
    }
    return nullptr;
}

/// What a player who has come to the picture as a player comes sees, and an entry that opened its screens by hand may
/// not: the bar's tab of the feature in front drawn chosen, a popup over the screen that it opened from (not over
/// nothing, nor over a stand of the gallery's own), and a battle's result over its battle.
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
    if (bar && bar->isShown() && !exempt(kHomeBar)) {
        const TAB_OpenShow* front = nullptr;
        for (const UIBase* screen : shown) {
            if (const TAB_OpenShow* tab = tabOf(*screen)) front = tab;
        }
        for (const TAB_OpenShow& row : g_tabSrc<TAB_OpenShow>()) {
            if (row.Type != ButtonPlace::HomeBar) continue;
            const bool chosen = !bar->widget(row.s_BtnName).isBright();
            if (chosen != (&row == front)) {
                faults.push_back(fmt::format("the home bar draws {} {}, while {} is the tab of the feature in front",
                                             row.s_Name, chosen ? "chosen" : "unchosen",
                                             front ? std::string(front->s_Name) : std::string("none")));
            }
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
        if ((result == route::UIWin.className() || result == route::UILose.className()) && !beneath.empty() &&
            beneath.front()->className() == route::UICity.className()) {
            faults.push_back(
                fmt::format("the result {} stands over the city, not over where its battle began", result));
        }
    }
    return faults;
}

class Reached : public testing::TestWithParam<GalleryRun> {};

// Every entry is come to as a player comes to it: what the home bar opens through its tab, which it then draws chosen;
// a popup from the screen that opens it in play; a battle's result at the end of its battle.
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
