#include <algorithm>

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "base/Strings.h"
#include "data/rules/ScreenCommand.h"
#include "data/tables/UnlockTables.h"
#include "engine/widgets/Widget.h"
#include "screens/DlgManager.h"
#include "screens/Navigation.h"
#include "screens/WarmingAhead.h"
#include "screens/routes/activities.h"
#include "screens/routes/adventure.h"
#include "screens/routes/battle.h"
#include "screens/routes/guildbattles.h"
#include "screens/routes/home.h"
#include "tests/gallery/Openings.h"
#include "tests/support/Checkout.h"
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
/// not: the bar's tab of the feature in front drawn chosen, a popup over a screen of the game that opens it in play
/// (not over nothing, nor over a stand of the gallery's own, nor over the city that never opens it), and the result of
/// a battle over a screen that battles begin from rather than the bare city.
/// The screens that the jump table's rows open.
std::set<std::string> jumpTargets() {
    std::set<std::string> screens;
    for (const TAB_Source& row : g_tabSrc<TAB_Source>()) {
        if (const auto command = parseScreenCommand(row.s_OpenInter)) screens.insert(command->screen);
    }
    return screens;
}

const test::Openings& openings() {
    static const test::Openings read = test::openingsOf(test::readSources(test::checkout() / "src"), jumpTargets());
    return read;
}

/// Whether the screen opens the popup in play, by the code's own opening calls or by the screens it leads to.
bool opensIt(const UIBase& screen, std::string_view popup) {
    return openings().opens(screen.className(), popup) ||
           std::ranges::count(WarmingAhead::leadsOf(screen.className()), popup) > 0;
}

/// The screens that open it, for the fault's message: where the entry should have opened it from.
std::string openersOf(std::string_view popup) {
    const auto found = openings().openers.find(popup);
    if (found == openings().openers.end() || found->second.empty()) return "no screen of the game opens it";
    std::vector<std::string> names(found->second.begin(), found->second.end());
    constexpr size_t kNamed = 8;
    const size_t more = names.size() > kNamed ? names.size() - kNamed : 0;
    names.resize(std::min(names.size(), kNamed));
    return fmt::format("{} open{} it{}", fmt::join(names, ", "), names.size() == 1 && more == 0 ? "s" : "",
                       more > 0 ? fmt::format(", and {} more", more) : "");
}

/// The screens that show how a battle ended, which open as its battle screen closes.
bool isBattleResult(std::string_view name) {
    static const RouteName* const results[] = {
        &route::UIWin,      &route::UILose,      &route::UIAdventureTrialEnd, &route::UIGuildCopiesEnd,
        &route::UIGuildWin, &route::UIGuildFail, &route::UIGuildWarWin};
    return std::ranges::any_of(results, [&](const RouteName* result) { return result->className() == name; });
}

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
        const std::string_view name = (*popup)->className();
        std::vector<const UIBase*> beneath(std::next(popup), shown.rend());
        std::erase_if(beneath, [](const UIBase* screen) { return staysOnEveryTab(*screen); });
        if (beneath.empty() || GalleryOnlyScreen::contains(beneath.front()->className())) {
            faults.push_back(fmt::format("the popup {} stands over no screen of the game", name));
            return faults;
        }
        const UIBase& under = *beneath.front();
        // The screen beneath; one that it hides while it stands (the rank box beneath the box's achievers); a screen
        // that the one beneath holds within it (an activity's page in its host's frame); or the screen that a tab
        // keeps it beside (the idle home beneath its HUD).
        std::vector<const UIBase*> from{&under};
        const std::vector<UIBase*> open = g_manager().screens();
        for (auto each = std::ranges::find(open, *popup); each != open.begin() && *std::prev(each) != &under;) {
            --each;
            if (!(*each)->isShown() && !staysOnEveryTab(**each)) from.push_back(*each);
        }
        if (beneath.size() > 1 && !beneath[1]->veils() && opensIt(under, beneath[1]->className()))
            from.push_back(beneath[1]);
        for (const TAB_OpenShow& row : g_tabSrc<TAB_OpenShow>()) {
            if (row.Type != ButtonPlace::HomeBar || !doorKeeps(row, under)) continue;
            for (const UIBase* screen : shown) {
                if (screen->className() == doorScreen(row)) from.push_back(screen);
            }
        }
        const auto isShown = [&](std::string_view className) {
            return std::ranges::any_of(shown, [&](const UIBase* screen) { return screen->className() == className; });
        };
        if (isBattleResult(name)) {
            // The battle screen closes as its result opens, which stands over the screen that the battle began from.
            if (std::ranges::none_of(
                    from, [](const UIBase* screen) { return openings().battleGrounds.contains(screen->className()); }))
                faults.push_back(
                    fmt::format("the result {} stands over {}, where no battle begins", name, under.className()));
            return faults;
        }
        // Opened by the screen beneath, or by a popup that it opened (or a battle's result over it) and that closed
        // as it opened this one (a level-up as the rewards close), or by a part of the frame over whatever was in
        // front, or by a reaction.
        const auto opensFrom = [&](const UIBase& screen) {
            if (opensIt(screen, name)) return true;
            const auto closed = openings().onClosing.find(name);
            return closed != openings().onClosing.end() &&
                   std::ranges::any_of(closed->second, [&](const std::string& opener) {
                       return !isShown(opener) &&
                              (opensIt(screen, opener) ||
                               (isBattleResult(opener) && openings().battleGrounds.contains(screen.className())));
                   });
        };
        const bool opened = openings().overAny.contains(name) ||
                            std::ranges::any_of(from, [&](const UIBase* screen) { return opensFrom(*screen); }) ||
                            std::ranges::any_of(g_manager().screens(), [&](const UIBase* screen) {
                                // Open, if hidden while the popup stands, as the chat button is beneath the chat.
                                return staysOnEveryTab(*screen) && opensIt(*screen, name);
                            });
        if (!opened) {
            faults.push_back(fmt::format("the popup {} stands over {}, which does not open it; {}", name,
                                         under.className(), openersOf(name)));
        }
    }
    return faults;
}

// The opening calls of a file are its screens', or those of the screens that include it; a door's are the screens'
// that hold doors, a hosted part's its host's, an activity page is opened by the activities' hosts; a reaction's stand
// over any screen; what a screen calls as it closes opens over what it stood on; and what begins a battle makes a
// battle ground, and the screen beneath it too where it closes as the battle begins.
TEST(Openings, AreTheCallsOfTheScreensThatMakeThem) {
    using testing::ElementsAre;
    using testing::IsEmpty;
    const test::SourceTree planted{
        {"bag/UIBag.cpp", "#include \"bag/BagTab.h\"\nclass UIBag final : public Screen<route::UIBag> {};"},
        {"bag/BagTab.h", "void drawTab();"},
        {"bag/BagTab.cpp",
         "void tap() {\n    if (isScreenOpen(route::UIHook)) return;\n"
         "    g_openDlgWithName(route::UIItemTip, {.id = 3});  // not route::UIShop\n}"},
        {"boss/BossMode.h", "class BossMode;"},
        {"boss/BossMode.cpp",
         "void BossMode::end() {\n    g_openDlgWithNameMore(won ? route::UIWin\n"
         "                                    : route::UILose, args);\n}"},
        {"boss/UIBoss.cpp",
         "#include \"boss/BossMode.h\"\nvoid go() { playBattle(mode, outcome); }\n"
         "const RegisterScreen<UIBoss> registration;"},
        {"seat/UISeat.cpp",
         "class UISeat : public Screen<route::UISeat> {\n"
         "    void go() {\n        openBattle({.mode = mode});\n        close();\n    }\n};"},
        {"seat/UITemple.cpp",
         "class UITemple : public Screen<route::UITemple> {\n"
         "    void tap() { g_openDlgWithName(route::UISeat, {}); }\n};"},
        {"battle/Battles.cpp", "void playBattle(Mode mode) { g_openDlgWithName(route::UILine, {}); }"},
        {"tower/TowerDoors.cpp",
         "const RegisterDoor door{route::UITower, {.open = [] { openTower(route::UITower); }}};"},
        {"city/UICity.cpp", "class UICity : public Screen<route::UICity> {\n    void tap() { enterDoor(row); }\n};"},
        {"widgets/Doors.cpp", "void enterDoor(const Row& row) { openDoor(row); }"},
        {"level/LevelUp.cpp",
         "const RegisterCacheSubscriber<PlayerCache> s{[] { g_openDlgWithName(route::UILevelUp); }};"},
        {"hero/TalentTab.cpp",
         "void TalentTab::tap() { g_openDlgWithName(route::UIMyHeroGift, {}); }\n"
         "const RegisterHostedPart<TalentTab> registration{HostedPlace::TalentTab};"},
        {"hero/UIMyHero.cpp",
         "class UIMyHero : public Screen<route::UIMyHero> {\n"
         "    void show() { m_part = makeHostedPart(m_place, *this, panel); }\n"
         "    HostedPlace m_place = HostedPlace::TalentTab;\n};"},
        {"hero/UIHeroBag.cpp",
         "class UIHeroBag : public Screen<route::UIHeroBag> {\n"
         "    void show() { m_page = makeHostedPart(HostedPlace::SanctumPage, *this, panel); }\n};"},
        {"hero/HostedParts.cpp", "std::unique_ptr<HostedPart> makeHostedPart(HostedPlace place) { return {}; }"},
        {"events/UIEventHost.cpp",
         "class UIEventHost : public Screen<route::UIEventHost> {\n"
         "    void tap() { openActivityScreenNamed(row.s_activity, {}); }\n};"},
        {"rewards/UIPrize.cpp",
         "class UIPrize : public Screen<route::UIPrize> {\n"
         "    void closeUI() override { close(); g_checkRankUp(); }\n};"},
        {"rank/RankCheck.cpp", "void g_checkRankUp() { g_openDlgWithName(route::UIRankUp); }"},
        {"rank/UIRankCard.cpp",
         "class UIRankCard : public Screen<route::UIRankCard> {\n"
         "    void tap() {\n        g_openDlgWithName(route::UIRankHeirs, {});\n        close();\n    }\n"
         "    void other() { close(); }\n    void more() { g_openDlgWithName(route::UIRankShop); }\n};"},
        {"cup/UICupTips.cpp",
         "class UICupTips : public Screen<route::UICupTips> {\n"
         "    void go() { g_openDlgWithName(route::UICupPage, {}); }\n};\n"
         "const RegisterCacheSubscriber tell{[] { g_openDlgWithName(route::UICupTips, {}); }};"},
        {"boards/UIBoards.h", "void openBoard();"},
        {"boards/UIBoards.cpp",
         "const RegisterScreen<UIBoard<route::UIPowerBoard, Value::Power>> power;\n"
         "void openBoard() { g_openUIBySouceType(7); }"},
        {"boards/UIBoardHub.cpp",
         "#include \"boards/UIBoards.h\"\nclass UIBoardHub : public Screen<route::UIBoardHub> {};"},
        {"events/UIEventPage.cpp",
         "class UIEventPages final : public ActivityPage<route::UIEventPage> {};\n"
         "void UIEventPages::tip() { g_openDlgWithName(route::UIEventTip); }\n"
         "const RegisterScreen<UIEventPages> registration;"},
    };
    test::Openings openings = test::openingsOf(planted, {"UIJumpedTo"});
    EXPECT_THAT(openings.openers["UIItemTip"], ElementsAre("UIBag"));
    EXPECT_FALSE(openings.openers.contains("UIHook"));
    EXPECT_FALSE(openings.openers.contains("UIShop"));
    EXPECT_THAT(openings.openers["UIWin"], ElementsAre("UIBoss"));
    EXPECT_THAT(openings.openers["UILose"], ElementsAre("UIBoss"));
    EXPECT_THAT(openings.battleGrounds, ElementsAre("UIBoss", "UISeat", "UITemple"));
    EXPECT_THAT(openings.openers["UITower"], ElementsAre("UICity"));
    EXPECT_THAT(openings.overAny, ElementsAre("UICupTips", "UILevelUp"));
    EXPECT_THAT(openings.openers["UILevelUp"], IsEmpty());
    EXPECT_THAT(openings.openers["UIMyHeroGift"], ElementsAre("UIMyHero"));
    EXPECT_THAT(openings.openers["UIEventPage"], ElementsAre("UIEventHost"));
    EXPECT_THAT(openings.openers["UIEventTip"], ElementsAre("UIEventPage"));
    EXPECT_THAT(openings.openers["UIJumpedTo"], ElementsAre("UIPowerBoard"));
    EXPECT_THAT(openings.onClosing["UIRankUp"], ElementsAre("UIPrize"));
    EXPECT_THAT(openings.onClosing["UIRankHeirs"], ElementsAre("UIRankCard"));
    EXPECT_FALSE(openings.onClosing.contains("UIRankShop"));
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
