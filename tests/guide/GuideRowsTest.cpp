// Every row of the tutorial against what stands: the chain, the fixed steps, and each screen, widget and operation
// that a row names, looked up on the screens themselves in a veteran's client, to whom every feature is open.
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "cache/HeroCache.h"
#include "data/rules/ScreenCommand.h"
#include "data/tables/GuideTables.h"
#include "data/tables/UnlockTables.h"
#include "guide/rules/StepRules.h"
#include "runtime/Resources.h"
#include "screens/DlgManager.h"
#include "screens/Navigation.h"
#include "screens/ScreenClass.h"
#include "screens/ScreenCommands.h"
#include "screens/routes/battlescreen.h"
#include "screens/routes/heroes.h"
#include "screens/routes/items.h"
#include "screens/routes/summon.h"
#include "tests/support/ClientStart.h"
#include "tests/support/Errors.h"
#include "tools/drive/Driver.h"

namespace tarn {
namespace {

constexpr int kFirst = 1001;
constexpr int kAfterLast = 99999;

std::vector<std::string> problemsOfStatement(const TAB_Guide& row, const std::optional<GuideStatement>& cell,
                                             std::string_view column) {
    if (!cell) return {};
    const std::optional<ScreenCommand> command = parseGuideStatement(cell->pattern, cell->screen);
    if (!command) return {fmt::format("{} {}: not one of the three statements", row.id, column)};
    std::vector<std::string> problems;
    if (!ScreenClass::find(command->screen))
        problems.push_back(fmt::format("{} {}: no screen {}", row.id, column, command->screen));
    if (command->operation && !hasScreenOperation(command->screen, command->operation->name))
        problems.push_back(fmt::format("{} {}: no operation {}", row.id, column, command->operation->name));
    return problems;
}

TEST(GuideRows, TheChainWalksEveryRowOnceFromTheFirstStepToItsEnd) {
    Driver driver{{.withServer = false}};
    const List<TAB_Guide> rows = g_tabSrc<TAB_Guide>();
    EXPECT_EQ(rows.count(), 95);
    std::set<int> walked;
    int stage = 0;
    for (int id = kFirst; id != kAfterLast;) {
        const auto row = g_tab<TAB_Guide>(id);
        ASSERT_TRUE(row) << "the chain reaches " << id << ", which has no row";
        ASSERT_TRUE(walked.insert(id).second) << "the chain comes back to " << id;
        EXPECT_GE(row->Stage, stage) << id;
        stage = row->Stage;
        if (hasReward(*row)) EXPECT_EQ(row->JumpId, id + 1) << id << " claims under its JumpId - 1";
        id = row->JumpId;
    }
    EXPECT_EQ(walked.size(), 95U);
    EXPECT_EQ(stage, 21);

    // The steps that the engine passes over, and where to.
    const std::map<int, int> skips = {{1011, 1013}, {1015, 1017}, {1036, 1040}, {1049, 1050}, {1050, 1051},
                                      {1070, 1071}, {1073, 1076}, {1078, 1080}, {1083, 1084}, {1085, 1087}};
    for (const auto& [from, to] : skips) {
        EXPECT_TRUE(g_tab<TAB_Guide>(from) && g_tab<TAB_Guide>(to)) << from << " to " << to;
    }
    EXPECT_EQ(g_tab<TAB_Guide>(1015)->u_ExecuteScript.count(), 2) << "1015 names an item and a count";
    EXPECT_EQ(g_tab<TAB_Guide>(1019)->Operate, GuideOperation::TapHero);
    EXPECT_EQ(g_tab<TAB_Guide>(1055)->u_ExecuteScript[1].text(), "Panel_offline_effect");
}

TEST(GuideRows, EveryScreenStatementAndOperationThatARowNamesExists) {
    Driver driver{{.withServer = false}};
    std::vector<std::string> problems;
    for (const TAB_Guide& row : g_tabSrc<TAB_Guide>()) {
        for (const std::string& problem : problemsOfStatement(row, row.u_InitialScript, "u_InitialScript"))
            problems.push_back(problem);
        for (const std::string& problem : problemsOfStatement(row, row.u_Other, "u_Other")) problems.push_back(problem);
        std::vector<std::string_view> screens(row.u_Open.begin(), row.u_Open.end());
        screens.insert(screens.end(), row.u_PageOpen.begin(), row.u_PageOpen.end());
        if (row.u_Jump) screens.push_back(row.u_Jump->screen);
        if (row.Operate == GuideOperation::TapWidget) screens.push_back(row.u_ExecuteScript[0].text());
        if (row.Type == GuideCompletion::ScreenOpen || row.Type == GuideCompletion::ScreenClosed)
            screens.push_back(row.u_TypeParameter[0][0].text());
        for (const std::string_view screen : screens) {
            if (!ScreenClass::find(screen)) problems.push_back(fmt::format("{}: no screen {}", row.id, screen));
        }
    }
    for (const TAB_GuideLevel& row : g_tabSrc<TAB_GuideLevel>()) {
        std::vector<std::string_view> screens(row.u_Open.begin(), row.u_Open.end());
        if (row.Operate == GuideOperation::TapWidget) screens.push_back(row.u_ExecuteScript[0].text());
        for (const std::string_view screen : screens) {
            if (!ScreenClass::find(screen)) problems.push_back(fmt::format("{}: no screen {}", row.id, screen));
        }
    }
    EXPECT_THAT(problems, testing::IsEmpty());
}

/// A login lands in the middle of any step, and then only the step's own screens stand: what the mask points into must
/// be one of them, or the step must lead back (`u_Jump`) to the step that opens it, or the mask would find nothing and
/// hold every touch until its skip.
TEST(GuideRows, EveryStepsTargetIsOnAScreenThatTheStepOpensOrLeadsBackFor) {
    Driver driver{{.withServer = false}};
    std::vector<std::string> stranded;
    for (const TAB_Guide& row : g_tabSrc<TAB_Guide>()) {
        std::string_view target;
        switch (row.Operate) {
            case GuideOperation::TapWidget: target = row.u_ExecuteScript[0].text(); break;
            case GuideOperation::TapBattleWidget: target = route::UILine; break;
            case GuideOperation::TapHero:
                target = row.id == 1015   ? std::string_view(route::UIBag)
                         : row.id == 1019 ? std::string_view(route::UIMyHeroBag)
                                          : std::string_view(route::UILine);
                break;
            case GuideOperation::TapBagItem: target = route::UIBag; break;
            case GuideOperation::ReadDialogue: continue;
        }
        std::vector<std::string_view> standing(row.u_Open.begin(), row.u_Open.end());
        std::optional<ScreenCommand> start;
        if (row.u_InitialScript) start = parseGuideStatement(row.u_InitialScript->pattern, row.u_InitialScript->screen);
        if (start) standing.emplace_back(start->screen);
        if (row.u_Jump) standing.push_back(row.u_Jump->screen);
        if (std::ranges::find(standing, target) == standing.end())
            stranded.push_back(fmt::format("{} points into {}", row.id, target));
    }
    EXPECT_THAT(stranded, testing::IsEmpty());
}

/// A step runs at its level: a screen that it opens, points into or waits for must be one whose door stands open at
/// that level, or the tutorial would show the player a feature that the city and the home bar still lock.
TEST(GuideRows, NoStepLeadsToAScreenBeforeItsDoorOpens) {
    Driver driver{{.withServer = false}};
    std::map<std::string_view, int> opensAt;
    for (const TAB_OpenShow& door : g_tabSrc<TAB_OpenShow>()) {
        if (door.OpenType == ButtonUnlock::PlayerLevel && !door.s_UiName.empty()) opensAt[door.s_UiName] = door.level();
    }
    std::vector<std::string> early;
    for (const TAB_Guide& row : g_tabSrc<TAB_Guide>()) {
        std::vector<std::string_view> screens(row.u_Open.begin(), row.u_Open.end());
        if (row.Operate == GuideOperation::TapWidget) screens.push_back(row.u_ExecuteScript[0].text());
        if (row.Type == GuideCompletion::ScreenOpen) screens.push_back(row.u_TypeParameter[0][0].text());
        const int level = row.u_Factor[0];
        for (const std::string_view screen : screens) {
            if (const auto door = opensAt.find(screen); door != opensAt.end() && door->second > level)
                early.push_back(fmt::format("{} at level {}: {} opens at {}", row.id, level, screen, door->second));
        }
    }
    EXPECT_THAT(early, testing::IsEmpty());
}

/// The engine opens the screens of a step that are missing, without arguments, as on a login in the middle of the
/// step: each must open so. A screen that needs its arguments (the hero screen needs its hero) is left to `u_Jump`.
TEST(GuideRows, EveryScreenThatAStepOpensOpensWithoutArguments) {
    test::StartedClient client = test::veteranLoggedIn.begin();
    Driver& driver = *client;
    std::set<std::string_view> opened;
    std::vector<std::string> problems;
    const test::ExpectedErrors errors;
    for (const TAB_Guide& row : g_tabSrc<TAB_Guide>()) {
        for (const std::string_view screen : row.u_Open) {
            if (screen == std::string_view(route::UIObtain) || !opened.insert(screen).second) continue;
            const size_t before = errors.messages.size();
            const std::string failure = test::failureOf([&] {
                if (!findScreenNamed(screen)) openScreenNamed(screen, Layer::_view);
                driver.wait(0.5, 0.1);
            });
            if (!failure.empty()) problems.push_back(fmt::format("{} opens {}: {}", row.id, screen, failure));
            for (size_t error = before; error < errors.messages.size(); ++error)
                problems.push_back(fmt::format("{} opens {}: {}", row.id, screen, errors.messages[error]));
        }
    }
    EXPECT_THAT(opened, testing::Contains("UIBag"));
    EXPECT_THAT(problems, testing::IsEmpty());
}

/// Each widget that a step points at, on its screen as a veteran opens it.
TEST(GuideRows, EveryWidgetThatAStepPointsAtIsOnItsScreen) {
    test::StartedClient client = test::veteranLoggedIn.begin();
    Driver& driver = *client;
    std::map<std::string, std::vector<std::pair<int, std::string>>> wanted;
    for (const TAB_Guide& row : g_tabSrc<TAB_Guide>()) {
        if (row.Operate == GuideOperation::TapWidget) {
            wanted[std::string(row.u_ExecuteScript[0].text())].emplace_back(
                row.id, std::string(row.u_ExecuteScript[row.u_ExecuteScript.count() - 1].text()));
        } else if (row.Operate == GuideOperation::TapBattleWidget) {
            wanted[std::string(route::UILine)].emplace_back(
                row.id, std::string(row.u_ExecuteScript[row.u_ExecuteScript.count() - 1].text()));
        }
    }
    for (const TAB_GuideLevel& row : g_tabSrc<TAB_GuideLevel>()) {
        if (row.Operate != GuideOperation::TapWidget) continue;
        wanted[std::string(row.u_ExecuteScript[0].text())].emplace_back(
            row.id, std::string(row.u_ExecuteScript[row.u_ExecuteScript.count() - 1].text()));
    }
    std::vector<std::string> missing;
    for (auto& [screen, widgets] : wanted) {
        // What the layout names needs no opening; a screen that names its widgets itself, or fills them from a
        // reply, is opened.
        const std::optional<std::string> layout = readResource(fmt::format("res/ccs/{}.xml", screen));
        std::erase_if(widgets, [&](const auto& widget) {
            return layout && layout->find(fmt::format("name=\"{}\"", widget.second)) != std::string::npos;
        });
        if (widgets.empty()) continue;
        Handle<UIBase> open;
        if (screen == std::string_view(route::UILine)) {
            open = g_openDlgWithNameMore(route::UILine, {}, Layer::_view);
        } else if (screen == std::string_view(route::UIMyHero)) {
            open = g_openDlgWithName(route::UIMyHero, {.heroId = HeroCache::heroInfo().front().id()}, Layer::_view);
        } else {
            open = findScreenNamed(screen) ? findScreenNamed(screen) : openScreenNamed(screen, Layer::_view);
        }
        driver.wait(1.5, 0.1);  // lists fill from their replies
        for (const auto& [step, name] : widgets) {
            if (!open || !open->find(name)) missing.push_back(fmt::format("{}: {} has no {}", step, screen, name));
        }
    }
    EXPECT_THAT(missing, testing::IsEmpty());
}

}  // namespace
}  // namespace tarn
