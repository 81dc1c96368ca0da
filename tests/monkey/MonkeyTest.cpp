// A short round of ./dev monkey, and how it finds its way on a screen of its own.
#include <algorithm>
#include <numeric>
#include <optional>
#include <set>
#include <sstream>

#include <gmock/gmock.h>

#include "base/Clock.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "platform/FileSystem.h"
#include "screens/DlgManager.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/Tutorial.h"
#include "screens/reddots/RedDot.h"
#include "tools/drive/Inspection.h"
#include "tools/drive/Script.h"
#include "tools/gallery/Gallery.h"
#include "tools/monkey/Monkey.h"
#include "tools/monkey/Newcomer.h"

namespace tarn {
namespace {

struct StageArgs {
    std::function<void(UIBase&, Node& root)> build;
};
const Route<StageArgs> kStage{"UIMonkeyStage"};

template <const Route<StageArgs>& kRoute>
class UIMonkeyScreen final : public Screen<kRoute> {
    void onInit() override {
        this->createNode();
        this->args().build(*this, this->root());
    }
};
const RegisterScreen<UIMonkeyScreen<kStage>> registration;
// Screens that the stage opens over itself.
const Route<StageArgs> kStageOver{"UIMonkeyStageOver"};
const Route<StageArgs> kStageTop{"UIMonkeyStageTop"};
const RegisterScreen<UIMonkeyScreen<kStageOver>> overRegistration;
const RegisterScreen<UIMonkeyScreen<kStageTop>> topRegistration;
// Where a jump leads, away from the stage's screens.
const Route<StageArgs> kStageAway{"UIMonkeyStageAway"};
const RegisterScreen<UIMonkeyScreen<kStageAway>> awayRegistration;

/// A hub that a round opens by `open`, with ten buttons and a small one that closes it, and which it notes were tapped.
const Route<> kHub{"UIMonkeyHub"};
constexpr int kHubModes = 10;
std::vector<std::string> g_hubTaps;
Widget& place(Widget& widget, std::string name, Rect at);
class UIMonkeyHub final : public Screen<kHub> {
    void onInit() override {
        createNode();
        for (int each = 0; each < kHubModes; ++each) {
            Widget& button = place(root().add<Widget>(), fmt::format("Button_mode{}", static_cast<char>('a' + each)),
                                   {40 + (each % 3) * 220.0f, 200 + (each / 3) * 200.0f, 200, 160});
            button.setTapHandler([name = button.name()] { g_hubTaps.push_back(name); });
        }
        place(root().add<Widget>(), "Button_leave", {320, 1060, 80, 80}).setTapHandler([this] {
            g_hubTaps.emplace_back("Button_leave");
            close();
        });
    }
};
const RegisterScreen<UIMonkeyHub> hubRegistration;

/// A board that a round opens by `open`, with a few rows of bosses: a touch on one closes the board for the boss's
/// lineup, built by `g_lineup`, as a guild's board of bosses does.
const Route<> kBoard{"UIMonkeyBoard"};
std::function<void(UIBase&, Node& root)> g_lineup;
class UIMonkeyBoard final : public Screen<kBoard> {
    void onInit() override {
        createNode();
        for (int each = 0; each < 3; ++each) {
            place(root().add<Widget>(), fmt::format("Button_boss{}", each + 1), {40 + each * 220.0f, 500, 200, 200})
                .setTapHandler([this] {
                    g_openDlgWithName(kStageTop, {g_lineup}, Layer::_view);
                    close();
                });
        }
        place(root().add<Widget>(), "Button_back", {20, 1180, 80, 80}).setTapHandler([this] { close(); });
    }
};
const RegisterScreen<UIMonkeyBoard> boardRegistration;

Widget& place(Widget& widget, std::string name, Rect at) {
    widget.setName(std::move(name));
    widget.setAnchor({});
    widget.setPosition(at.origin());
    widget.setSize({at.width, at.height});
    return widget;
}

Widget& addWidget(Node& parent, std::string name, Rect at) {
    return place(parent.add<Widget>(), std::move(name), at);
}

ListView& addList(Node& parent, std::string_view name, Rect at) {
    auto& list = parent.add<ListView>(Size{at.width, at.height});
    list.setName(std::string(name));
    list.setPosition(at.origin());
    return list;
}

/// Opens a stage, and notes which of its buttons have been tapped.
struct Stage {
    explicit Stage(uint64_t seed = 1) : monkey{driver, {.seed = seed}, script} {
        for (const std::string_view name : {"UIMonkeyStage", "UIMonkeyStageOver", "UIMonkeyStageTop",
                                            "UIMonkeyStageAway", "UIMonkeyHub", "UIMonkeyBoard"}) {
            FileSystem::current().write(fmt::format("res/ccs/{}.xml", name),
                                        R"(<Layout><Panel name="Panel_root" size="720 1280"/></Layout>)");
        }
    }
    void open(std::function<void(Stage&, UIBase&, Node&)> build, Layer layer = Layer::_window) {
        screen = g_openDlgWithName(kStage, {[this, build](UIBase& ui, Node& root) { build(*this, ui, root); }}, layer);
        driver.wait(1);
    }
    Widget& button(Node& parent, std::string name, Rect at) {
        Widget& widget = addWidget(parent, name, at);
        widget.setTapHandler([this, name] { tapped.insert(name); });
        return widget;
    }
    /// Until the stage is closed, `done` holds or the moves run out.
    void play(
        int moves, const std::function<bool()>& done = [] { return false; }) {
        for (int move = 0; move < moves && screen && !done(); ++move, ++made) {
            ASSERT_TRUE(guarded([&] { monkey.perform(monkey.aimedMove()); })) << script.str();
            if (g_manager().isTouchGuarded()) driver.wait(DlgManager::kTouchGuardSeconds);
            if (screen) openWhenClosed.push_back(tapped);
        }
    }

    Driver driver{{.withServer = false}};
    std::ostringstream script;
    Monkey monkey{driver, {.seed = 1}, script};
    Handle<UIBase> screen;
    std::set<std::string> tapped;
    std::vector<std::set<std::string>> openWhenClosed;
    int made = 0;
};

/// Buttons that do nothing but draw the finger, `perRow` to a row across the top of the screen.
void addOthers(Stage& stage, Node& parent, int count, int perRow) {
    const float step = 680.0f / static_cast<float>(perRow);
    for (int other = 0; other < count; ++other) {
        stage.button(parent, fmt::format("Button_other{}", static_cast<char>('a' + other)),
                     {20.0f + static_cast<float>(other % perRow) * step,
                      100.0f + static_cast<float>(other / perRow) * 150, step - 20, 120});
    }
}

/// A button that says no with a toast, and counts it, until `allows` holds; then it does `then`.
Widget& addRefusingButton(Stage& stage, Node& parent, std::string name, Rect at, int& refusals,
                          std::function<bool()> allows, std::function<void()> then) {
    Widget& button = stage.button(parent, std::move(name), at);
    button.setTapHandler([&refusals, allows = std::move(allows), then = std::move(then)] {
        if (allows()) return then();
        ++refusals;
        g_openTips("Not yet");
    });
    return button;
}

/// What most rounds came to.
int medianOf(std::vector<int> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

// A list whose last row lies far below its window, and a door beyond the right edge of a map that follows the finger,
// as a town does: neither can be touched before it is brought into view.
TEST(Monkey, BringsIntoViewWhatLiesBeyondAListOrTheScreen) {
    Stage stage;
    constexpr int kRows = 30;
    stage.open([](Stage& self, UIBase&, Node& root) {
        Node& land = root.add<Node>();
        land.setName("Panel_land");
        self.button(land, "Button_far", {2200, 300, 160, 160});
        Widget& map = addWidget(root, "Image_map", {0, 0, 720, 1280});
        map.setTouchHandler([&land](TouchPhase phase, const Touch& touch) {
            if (phase != TouchPhase::Moved) return;
            land.setPositionX(std::clamp(land.position().x + touch.location.x - touch.previous.x, -1800.0f, 0.0f));
        });
        root.addChild(land);  // over the map
        ListView& list = addList(root, "ListView_rows", {160, 700, 400, 500});
        for (int row = 1; row <= kRows; ++row) {
            Node& cell = place(create<Widget>(), fmt::format("Panel_row_{}", row), {0, 0, 400, 100});
            self.button(cell, fmt::format("Button_row_{}", row), {50, 10, 300, 80});
            list.addItem(cell);
        }
    });
    ASSERT_GT(stage.driver.find("UIMonkeyStage/Button_far")->worldBounds().x, 720);
    stage.play(250);
    EXPECT_THAT(stage.tapped, testing::IsSupersetOf<std::string>({"Button_far", fmt::format("Button_row_{}", kRows)}))
        << stage.script.str();
}

// A dialog is left once all that it holds has been tried: by its close button, or by a touch beside it when it has
// none.
TEST(Monkey, LeavesADialogOnceItHasTriedAllThatItHolds) {
    for (const bool withCloseButton : {true, false}) {
        SCOPED_TRACE(withCloseButton ? "by its close button" : "beside it");
        Stage stage;
        stage.open([withCloseButton](Stage& self, UIBase& ui, Node& root) {
            Widget& backdrop = self.button(root, "Panel_touch", {0, 0, 720, 1280});
            Widget& frame = addWidget(root, "Panel_frame", {160, 440, 400, 400});
            frame.setTouchEnabled(true);
            for (const int row : {0, 1, 2})
                self.button(frame, fmt::format("Button_{}", row), {100, 40 + row * 100.0f, 200, 80});
            Widget& close = withCloseButton ? self.button(frame, "Button_close", {330, 330, 60, 60}) : backdrop;
            close.setTapHandler([&self, &ui, name = close.name()] {
                self.tapped.insert(name);
                ui.close();
            });
        });
        stage.play(60);
        EXPECT_FALSE(stage.screen) << stage.script.str();
        ASSERT_FALSE(stage.openWhenClosed.empty());
        EXPECT_THAT(stage.openWhenClosed.back(),
                    testing::IsSupersetOf<std::string>({"Button_0", "Button_1", "Button_2"}))
            << stage.script.str();
    }
}

// A picker: a list of cells, a yes button that takes the chosen cell, and other buttons around it. Once a cell is
// chosen, the yes button comes soon, before the rest of the screen has been tried; the same button held down acts as
// well, since now and then a press is held.
TEST(Monkey, ConfirmsWhatItChoseAndHoldsAPressNowAndThen) {
    Stage stage;
    std::optional<int> chosenAt;
    std::vector<int> confirmedAfter;
    std::vector<double> held;
    stage.open([&](Stage& self, UIBase&, Node& root) {
        ListView& list = addList(root, "ListView_cells", {160, 600, 400, 600});
        for (int row = 1; row <= 6; ++row) {
            Node& cell = place(create<Widget>(), fmt::format("Panel_cell_{}", row), {0, 0, 400, 100});
            self.button(cell, "Button_pick", {50, 10, 300, 80}).setTapHandler([&] {
                if (!chosenAt) chosenAt = self.made;
            });
            list.addItem(cell);
        }
        for (int other = 0; other < 12; ++other) {
            self.button(root, fmt::format("Button_other{}", static_cast<char>('a' + other)),
                        {20.0f + (other % 4) * 170, 100.0f + (other / 4) * 150, 150, 120});
        }
        Widget& sure = addWidget(root, "Button_sure", {260, 10, 200, 70});
        sure.setTouchHandler([&, began = 0.0](TouchPhase phase, const Touch&) mutable {
            if (phase == TouchPhase::Began) began = Clock::current().now();
            if (phase != TouchPhase::Ended) return;
            if (Clock::current().now() - began >= 1) held.push_back(Clock::current().now() - began);
            if (chosenAt) confirmedAfter.push_back(stage.made - *chosenAt);
            chosenAt.reset();
        });
    });
    stage.play(400);
    ASSERT_GE(confirmedAfter.size(), 3U) << stage.script.str();
    // Without a preference the yes button is one of nineteen targets, and would wait many moves for its turn.
    std::ranges::sort(confirmedAfter);
    EXPECT_LE(confirmedAfter[confirmedAfter.size() / 2], 3) << stage.script.str();
    EXPECT_FALSE(held.empty()) << stage.script.str();
}

// A picker whose race tabs refill its cells and drop the choice, and whose yes button reads "get". Once a cell is
// chosen, the tabs and the way back wait for the yes button, so the choice is taken every time, under more than one
// tab.
TEST(Monkey, TakesAChoiceBeforeATabDropsIt) {
    Stage stage;
    int race = 1;
    std::set<int> chosen;
    std::vector<int> taken;
    int dropped = 0;
    stage.open([&](Stage& self, UIBase& ui, Node& root) {
        ListView& list = addList(root, "ListView_hero", {160, 400, 400, 600});
        std::vector<Label*> names;
        for (int cell = 1; cell <= 6; ++cell) {
            Widget& row = self.button(create<Widget>(), fmt::format("Panel_heroitem_{}", cell), {0, 0, 400, 100});
            row.setTapHandler([&chosen, cell] { chosen.insert(cell); });
            names.push_back(&row.add<Label>());
            names.back()->setName("Text_heroname");
            list.addItem(row);
        }
        const auto show = [names, &race] {
            for (size_t cell = 0; cell < names.size(); ++cell)
                names[cell]->setText(fmt::format("Hero {} {}", race, cell));
        };
        show();
        for (const int each : {1, 2, 3, 4}) {
            self.button(root, fmt::format("Button_race_{}", each), {40 + (each - 1) * 170.0f, 200, 150, 120})
                .setTapHandler([&, show, each] {
                    dropped += chosen.empty() ? 0 : 1;
                    chosen.clear();
                    race = each;
                    show();
                });
        }
        self.button(root, "Button_get", {260, 1100, 200, 90}).setTapHandler([&] {
            if (!chosen.empty()) taken.push_back(race);
            chosen.clear();
        });
        self.button(root, "Button_close", {600, 60, 90, 90}).setTapHandler([&ui, &dropped, &chosen] {
            dropped += chosen.empty() ? 0 : 1;
            ui.close();
        });
    });
    stage.play(150);
    EXPECT_EQ(dropped, 0) << stage.script.str();
    // Under the first tab and under another.
    EXPECT_GE(std::set<int>(taken.begin(), taken.end()).size(), 2U) << stage.script.str();
}

// The rows of a list are one kind of thing: the buttons beside it, each of its own kind, are tried before most rows.
TEST(Monkey, TriesEachKindOfThingBeforeEveryRowOfAList) {
    Stage stage;
    constexpr int kRows = 24;
    const std::vector<std::string> kinds = {"Button_culture", "Button_star", "Button_gift", "Button_rune",
                                            "Button_soul"};
    stage.open([&](Stage& self, UIBase&, Node& root) {
        ListView& list = addList(root, "ListView_rows", {160, 280, 400, 960});
        for (int row = 1; row <= kRows; ++row) {
            Node& cell = place(create<Widget>(), fmt::format("Panel_row_{}", row), {0, 0, 400, 60});
            self.button(cell, "Button_look", {50, 5, 300, 50}).setTapHandler([&self, row] {
                self.tapped.insert(fmt::format("row {}", row));
            });
            list.addItem(cell);
        }
        for (size_t kind = 0; kind < kinds.size(); ++kind)
            self.button(root, kinds[kind], {20 + static_cast<float>(kind) * 140, 100, 120, 120});
    });
    const std::set<std::string> all(kinds.begin(), kinds.end());
    stage.play(200, [&] { return std::ranges::includes(stage.tapped, all); });
    ASSERT_TRUE(std::ranges::includes(stage.tapped, all)) << stage.script.str();
    const auto rows = std::ranges::count_if(
        stage.tapped, [](const std::string& name) { return name.find("row") != std::string::npos; });
    // Were each row as new to it as each button, most of the rows in sight would come first.
    EXPECT_LE(rows, kRows / 4) << stage.script.str();
}

// A screen opened over the stage holds a side list of doors, rows named apart by words, each opening a dialog of its
// own: they are not like rows, so each holds the player on the screen before the stage's buttons beneath. So do those
// that the list hides until it is dragged, as on a bar that shows three of its doors.
TEST(Monkey, TriesEachDoorOfASideListBeforeWhatLiesBeneath) {
    constexpr int kOthers = 8;
    struct Case {
        std::vector<std::string> doors;
        float listHeight;
    };
    const Case cases[] = {
        {{"Button_UIRank", "Button_UIMail", "Button_UIFriend", "Button_UIVideo"}, 600},
        {{"Button_UIRank", "Button_UIMail", "Button_UIFriend", "Button_UIVideo", "Button_UIWelfare", "Button_UIParty",
          "Button_UIFestival", "Button_UILimited"},
         360},
    };
    for (const Case& each : cases) {
        const std::vector<std::string>& doors = each.doors;
        Stage stage;
        std::optional<int> othersWhenAllDoors;
        const auto othersTapped = [&stage] {
            return static_cast<int>(std::ranges::count_if(
                stage.tapped, [](const std::string& name) { return name.starts_with("Button_other"); }));
        };
        const auto dialog = [&](UIBase& top, Node& at) {
            stage.button(at, "Button_close", {560, 60, 100, 100}).setTapHandler([&top] { top.close(); });
        };
        const auto city = [&](UIBase&, Node& at) {
            ListView& side = addList(at, "ListView_side_1", {200, 300, 120, each.listHeight});
            for (const std::string& door : doors) {
                Widget& row = stage.button(create<Widget>(), door, {0, 0, 120, 120});
                row.setTapHandler([&, door] {
                    stage.tapped.insert(door);
                    if (std::ranges::includes(stage.tapped, std::set(doors.begin(), doors.end())) &&
                        !othersWhenAllDoors)
                        othersWhenAllDoors = othersTapped();
                    g_openDlgWithName(kStageTop, {dialog});
                });
                side.addItem(row);
            }
        };
        stage.open([&](Stage& self, UIBase&, Node& root) {
            addOthers(self, root, kOthers, 4);
            self.button(root, "Button_door", {260, 1100, 200, 100}).setTapHandler([city] {
                if (!g_manager().findNamed(kStageOver.className())) g_openDlgWithName(kStageOver, {city});
            });
        });
        stage.play(300, [&] { return othersWhenAllDoors.has_value(); });
        ASSERT_TRUE(othersWhenAllDoors) << doors.size() << stage.script.str();
        EXPECT_LT(*othersWhenAllDoors, 2) << doors.size() << stage.script.str();
    }
}

/// A label that shows a number that changes every frame, as a countdown does.
class Countdown final : public Label {
public:
    Countdown() { setUpdateEnabled(true); }

private:
    void update(float) override { setText(fmt::format("Free in {}s", ++m_frames)); }
    int m_frames = 0;
};

// A bag: two tabs refill the same cells with other items, and its sell button does what the tab shown asks. A cell or
// the button under the other tab is new again, though a countdown in each cell changes every frame.
TEST(Monkey, TellsWidgetsApartByWhatTheyShow) {
    // Whether the chosen tab looks dim; when it does not, only what the cells show tells them apart.
    for (const bool dimTab : {true, false}) {
        SCOPED_TRACE(dimTab ? "a dim tab" : "tabs alike");
        constexpr int kCells = 4;
        Stage stage;
        int tab = 1;
        std::vector<Label*> names;
        std::vector<Widget*> tabs;
        stage.open([&](Stage& self, UIBase&, Node& root) {
            ListView& list = addList(root, "ListView_items", {60, 300, 600, 500});
            for (int cell = 1; cell <= kCells; ++cell) {
                Widget& row = self.button(create<Widget>(), fmt::format("Cell_{}", cell), {0, 0, 600, 120});
                row.setTapHandler(
                    [&self, &tab, cell] { self.tapped.insert(fmt::format("cell {} of tab {}", cell, tab)); });
                row.add<Countdown>().setName("Text_time");
                auto& name = row.add<Label>();
                name.setName("Text_name");
                names.push_back(&name);
                list.addItem(row);
            }
            const auto show = [&names, &tabs, dimTab](int shown) {
                for (int cell = 0; cell < kCells; ++cell)
                    names[cell]->setText(fmt::format("{} {}", shown == 1 ? "Rune" : "Shard", cell + 1));
                for (int each = 0; each < 2; ++each) tabs[each]->setBright(!dimTab || each + 1 != shown);
            };
            for (const int each : {1, 2}) {
                Widget& button =
                    self.button(root, fmt::format("Button_type_{}", each), {60 + (each - 1) * 200.0f, 100, 180, 120});
                button.setTapHandler([&tab, show, each] { show(tab = each); });
                tabs.push_back(&button);
            }
            show(1);
            self.button(root, "Button_sell", {60, 1000, 200, 100}).setTapHandler([&self, &tab] {
                self.tapped.insert(fmt::format("sell on tab {}", tab));
            });
            self.button(root, "Button_claim", {400, 1000, 200, 100});
        });
        // A button outside the lists shows the same under either tab: only the dim tab tells it apart.
        std::set<std::string> all = {"sell on tab 1"};
        if (dimTab) all.insert("sell on tab 2");
        for (int cell = 1; cell <= kCells; ++cell) {
            for (const int each : {1, 2}) all.insert(fmt::format("cell {} of tab {}", cell, each));
        }
        // About thirty moves when each is told apart; over forty when a refilled cell, or one whose countdown ticks,
        // is not.
        stage.play(36, [&] { return std::ranges::includes(stage.tapped, all); });
        EXPECT_TRUE(std::ranges::includes(stage.tapped, all)) << stage.script.str();
    }
}

// A hero's page whose lock, level-up and star-up buttons stand dim or bright by the hero shown, each on its own: what
// the rest of the page offers stays tried from one hero to the next, so the page is left once it has all been tried.
// (Tabs, dim beside their bright like, do make it new.)
TEST(Monkey, ALoneDimButtonIsNoTab) {
    Stage stage;
    stage.open([&](Stage& self, UIBase& ui, Node& root) {
        std::vector<Widget*> lone;
        for (const std::string_view name : {"Button_lock", "Button_lv_up", "Button_star_up"}) {
            const float width = 140 + lone.size() * 30.0f;
            lone.push_back(&self.button(root, std::string(name), {20 + lone.size() * 230.0f, 100, width, 100}));
        }
        self.button(root, "Button_next", {260, 300, 200, 100}).setTapHandler([&self, lone, hero = 0]() mutable {
            self.tapped.insert("Button_next");
            ++hero;
            for (size_t each = 0; each < lone.size(); ++each) lone[each]->setBright((hero >> each) % 2 == 0);
        });
        for (int other = 0; other < 8; ++other) {
            self.button(root, fmt::format("Button_other{}", static_cast<char>('a' + other)),
                        {20.0f + (other % 4) * 170, 500.0f + (other / 4) * 150, 150, 120});
        }
        self.button(root, "Button_close", {600, 60, 90, 90}).setTapHandler([&ui] { ui.close(); });
    });
    // Some twenty moves; over fifty when each hero's look of the three makes the page new again.
    stage.play(30);
    EXPECT_FALSE(stage.screen) << stage.script.str();
}

// A screen opened over the frame of the game opens a notice over itself at once, which leaves the frame's buttons in
// reach. The notice's way back, and then what is untried on the screen below, come before the frame's own buttons,
// which would take the player elsewhere.
TEST(Monkey, ComesBackToTheScreenThatOpenedAnother) {
    constexpr int kButtons = 6;
    Stage stage;
    std::optional<std::set<std::string>> beforeFrame;
    const auto notice = [&stage](UIBase& top, Node& at) {
        Widget& backdrop = addWidget(at, "Panel_back", {0, 140, 720, 1000});
        backdrop.setTouchEnabled(true);
        for (const std::string_view name : {"Button_buy", "Button_more"})
            stage.button(backdrop, std::string(name), {name == "Button_buy" ? 100.0f : 420, 500, 200, 120});
        stage.button(backdrop, "Button_close", {560, 60, 100, 100}).setTapHandler([&stage, &top] {
            stage.tapped.insert("Button_close");
            top.close();
        });
    };
    const auto over = [&stage, notice](UIBase&, Node& at) {
        for (int each = 0; each < kButtons; ++each) {
            stage.button(at, fmt::format("Button_over_{}", each),
                         {40 + (each % 3) * 220.0f, 200 + (each / 3) * 200.0f, 200, 160});
        }
        at.after(0, [notice] { g_openDlgWithName(kStageTop, {notice}); });
    };
    stage.open([&](Stage& self, UIBase&, Node& root) {
        std::vector<Widget*> frame;
        for (int each = 0; each < 4; ++each) {
            Widget& button =
                self.button(root, fmt::format("Button_func{}", each), {20 + each * 180.0f, 1160, 160, 100});
            button.setTapHandler([&self, &beforeFrame, name = button.name()] {
                if (!beforeFrame) beforeFrame = self.tapped;
                self.tapped.insert(name);
            });
            // Its buttons show once a screen stands over it, as a home bar's do.
            button.setVisible(false);
            frame.push_back(&button);
        }
        self.button(root, "Button_go", {260, 600, 200, 100}).setTapHandler([&self, frame, over] {
            self.tapped.insert("Button_go");
            for (Widget* button : frame) button->setVisible(true);
            g_openDlgWithName(kStageOver, {over});
        });
    });
    stage.play(80, [&] { return beforeFrame.has_value(); });
    ASSERT_TRUE(beforeFrame) << stage.script.str();
    EXPECT_TRUE(beforeFrame->contains("Button_close")) << stage.script.str();
    for (int each = 0; each < kButtons; ++each) {
        EXPECT_TRUE(beforeFrame->contains(fmt::format("Button_over_{}", each))) << each << stage.script.str();
    }
}

// A hub whose small button opens its mode in its place, before its tabs have been tried: the player comes back through
// the hub's door for the tabs before trying the rest of the screen that the door stands on.
TEST(Monkey, ComesBackToAScreenThatClosedBeforeAllOfItWasTried) {
    constexpr int kOthers = 8;
    Stage stage;
    std::vector<std::string> order;
    const auto mode = [&](UIBase& top, Node& at) {
        stage.button(at, "Button_close", {560, 60, 100, 100}).setTapHandler([&top] { top.close(); });
    };
    const auto hub = [&](UIBase& self, Node& at) {
        for (int each = 1; each <= 2; ++each) {
            stage.button(at, fmt::format("Button_tab_{}", each), {60 + (each - 1) * 320.0f, 300, 280, 200})
                .setTapHandler([&order, each] { order.push_back(fmt::format("tab {}", each)); });
        }
        stage.button(at, "Button_mode", {320, 800, 80, 80}).setTapHandler([&order, &self, mode] {
            order.push_back("mode");
            g_openDlgWithName(kStageTop, {mode});
            self.close();
        });
    };
    stage.open([&](Stage& self, UIBase&, Node& root) {
        addOthers(self, root, kOthers, 4);
        self.button(root, "Button_door", {260, 1100, 200, 100}).setTapHandler([&order, hub] {
            order.push_back("door");
            g_openDlgWithName(kStageOver, {hub});
        });
    });
    const auto allTried = [&] {
        return std::ranges::count(order, "tab 1") > 0 && std::ranges::count(order, "tab 2") > 0;
    };
    stage.play(200, allTried);
    ASSERT_TRUE(allTried()) << stage.script.str();
    // Only a mode opened before the tabs makes the case.
    ASSERT_LT(std::ranges::find(order, "mode"), std::ranges::find(order, "tab 1")) << stage.script.str();
    int othersBefore = 0;
    for (int other = 0; other < kOthers; ++other) {
        othersBefore += stage.tapped.contains(fmt::format("Button_other{}", static_cast<char>('a' + other)));
    }
    EXPECT_LT(othersBefore, kOthers) << stage.script.str();
}

// A feature opened over the stage, and a tip opened over the feature, whose "go" button jumps elsewhere and closes
// them both, as an item's source does. Once the place it jumps to has been tried, the round comes back, through the
// feature's door and then the tip's, for what both still had untried, before the stage's own buttons; and the "go"
// button waits until the rest of the tip has been tried.
TEST(Monkey, ComesBackAfterAJumpTheWayItCame) {
    constexpr int kOthers = 8;
    Stage stage;
    std::vector<std::string> order;
    const auto note = [&](std::string name) {
        stage.tapped.insert(name);
        order.push_back(std::move(name));
    };
    const auto away = [&](UIBase& self, Node& at) {
        for (const std::string_view name : {"Button_shop_a", "Button_shop_b"})
            stage.button(at, std::string(name), {name.ends_with('a') ? 100.0f : 420, 500, 200, 120});
        stage.button(at, "Button_close", {560, 60, 100, 100}).setTapHandler([&self] { self.close(); });
    };
    Handle<UIBase> feature;
    const auto tip = [&](UIBase& self, Node& at) {
        for (const std::string_view name : {"Button_tip_a", "Button_tip_b", "Button_tip_c"}) {
            stage.button(at, std::string(name), {60 + (name.back() - 'a') * 220.0f, 300, 180, 120})
                .setTapHandler([&, name = std::string(name)] { note(name); });
        }
        stage.button(at, "Button_go", {260, 800, 200, 100}).setTapHandler([&, away] {
            note("Button_go");
            self.close();
            if (feature) feature->close();
            g_openDlgWithName(kStageAway, {away});
        });
    };
    const auto featurePage = [&](UIBase& self, Node& at) {
        feature = self;
        for (const std::string_view name : {"Button_feature_a", "Button_feature_b", "Button_feature_c"}) {
            stage.button(at, std::string(name), {60 + (name.back() - 'a') * 220.0f, 300, 180, 120})
                .setTapHandler([&, name = std::string(name)] { note(name); });
        }
        stage.button(at, "Button_tip", {260, 700, 200, 100}).setTapHandler([&, tip] {
            note("Button_tip");
            g_openDlgWithName(kStageTop, {tip});
        });
        stage.button(at, "Button_close", {560, 60, 100, 100}).setTapHandler([&self] { self.close(); });
    };
    stage.open([&](Stage& self, UIBase&, Node& root) {
        addOthers(self, root, kOthers, 4);
        self.button(root, "Button_door", {260, 1100, 200, 100}).setTapHandler([&, featurePage] {
            note("Button_door");
            g_openDlgWithName(kStageOver, {featurePage});
        });
    });
    const std::vector<std::string> features = {"Button_feature_a", "Button_feature_b", "Button_feature_c",
                                               "Button_tip_a",     "Button_tip_b",     "Button_tip_c"};
    const auto allTried = [&] {
        return std::ranges::includes(stage.tapped, std::set(features.begin(), features.end()));
    };
    std::optional<int> othersWhenAllTried;
    stage.play(300, [&] {
        if (allTried() && !othersWhenAllTried) {
            othersWhenAllTried = static_cast<int>(std::ranges::count_if(
                stage.tapped, [](const std::string& name) { return name.starts_with("Button_other"); }));
        }
        return othersWhenAllTried.has_value();
    });
    ASSERT_TRUE(othersWhenAllTried) << stage.script.str();
    // Only a jump before the feature and its tip were tried makes the case.
    const auto firstGo = std::ranges::find(order, "Button_go");
    ASSERT_NE(firstGo, order.end()) << stage.script.str();
    ASSERT_FALSE(std::ranges::includes(std::set(order.begin(), firstGo), std::set(features.begin(), features.end())))
        << stage.script.str();
    EXPECT_LT(*othersWhenAllTried, kOthers / 2) << stage.script.str();
    EXPECT_GE(std::ranges::count(order, "Button_door"), 2) << stage.script.str();
    // Once it is known to lead away, the rest of the tip comes before it.
    const auto secondGo = std::find(std::next(firstGo), order.end(), "Button_go");
    for (const std::string_view tipped : {"Button_tip_a", "Button_tip_b", "Button_tip_c"})
        EXPECT_LT(std::ranges::find(order, tipped), secondGo) << tipped << stage.script.str();
}

// A round begun by `open` in a hub whose button closes it: once the player has tried a little of what lay beneath,
// the hub is opened again, until all its buttons have been tried.
TEST(Monkey, ARoundBegunInAFeatureHoldsToIt) {
    constexpr int kOthers = 8;
    // On the pages' layer, or over the home bar, where it is opened again.
    for (const std::string_view layer : {"view", "window"}) {
        SCOPED_TRACE(layer);
        Stage stage;
        stage.open([&](Stage& self, UIBase&, Node& root) { addOthers(self, root, kOthers, 4); }, Layer::_view);
        g_hubTaps.clear();
        stage.monkey.perform(fmt::format("open UIMonkeyHub {}\nwait 0.3 0.3", layer));
        const auto allModes = [] {
            return std::ranges::count_if(std::set(g_hubTaps.begin(), g_hubTaps.end()), [](const std::string& name) {
                       return name.starts_with("Button_mode");
                   }) == kHubModes;
        };
        stage.play(300, allModes);
        ASSERT_TRUE(allModes()) << stage.script.str();
        // Only a hub left before all its modes were tried makes the case.
        const auto left = std::ranges::find(g_hubTaps, "Button_leave");
        ASSERT_NE(left, g_hubTaps.end()) << stage.script.str();
        ASSERT_LT(
            std::count_if(g_hubTaps.begin(), left, [](const std::string& name) { return name != "Button_leave"; }),
            kHubModes)
            << stage.script.str();
        EXPECT_THAT(stage.script.str(), testing::HasSubstr(fmt::format("open UIMonkeyHub {}\nwait", layer)));
        EXPECT_THAT(stage.script.str(),
                    testing::HasSubstr(fmt::format("# back to UIMonkeyHub\nopen UIMonkeyHub {}", layer)));
    }
}

// A round begun by `open` on a board whose boss closes it for the boss's lineup, a bench of many heroes with a battle
// button that plays the battle and opens the board again: the lineup is tried until its battle, before the board is
// opened again by `open`. The board closes once before its first move, as a random touch may close it, and the round
// opens it again at once, since nothing beneath is new; the return ends there, and does not take the player away from
// the lineup later.
TEST(Monkey, ARoundThatItsOpeningLedOnPlaysWhereItLed) {
    constexpr int kHeroes = 30;
    Stage stage;
    stage.open([](Stage&, UIBase&, Node&) {}, Layer::_view);
    bool battled = false;
    g_lineup = [&](UIBase& lineup, Node& at) {
        for (int hero = 0; hero < kHeroes; ++hero) {
            stage.button(at, fmt::format("Button_hero{}", hero + 1),
                         {20 + (hero % 6) * 115.0f, 200 + (hero / 6) * 130.0f, 100, 110});
        }
        stage.button(at, "Button_battle", {260, 1000, 200, 100}).setTapHandler([&] {
            battled = true;
            lineup.close();
            g_openDlgWithName(kBoard, {}, Layer::_view);
        });
        stage.button(at, "Button_back", {20, 1180, 80, 80}).setTapHandler([&lineup] { lineup.close(); });
    };
    stage.monkey.perform("open UIMonkeyBoard view\nwait 0.3 0.3");
    g_manager().findNamed(kBoard.className())->close();
    stage.driver.wait(0.5);
    stage.play(150, [&] { return battled; });
    ASSERT_TRUE(battled) << stage.script.str();
    const std::string script = stage.script.str();
    const auto returns = [&script] {
        size_t count = 0;
        for (size_t at = script.find("# back to UIMonkeyBoard"); at != std::string::npos;
             at = script.find("# back to UIMonkeyBoard", at + 1))
            ++count;
        return count;
    };
    EXPECT_EQ(returns(), 1U) << script;
}

// A round begun on a screen that already stands, as the activity bar that the way in opens over the city: the hub's
// modes come before the many buttons of the screen beneath it.
TEST(Monkey, ARoundBegunOnAStandingScreenTriesItFirst) {
    constexpr int kOthers = 20;
    Stage stage;
    g_hubTaps.clear();
    g_openDlgWithName(kHub, {}, Layer::_view);
    // Over the hub, buttons that leave its modes free, as the city's leave the activity bar's.
    stage.open([&](Stage& self, UIBase&, Node& root) {
        for (int other = 0; other < kOthers; ++other) {
            self.button(root, fmt::format("Button_other{}", static_cast<char>('a' + other)),
                        {20.0f + static_cast<float>(other % 10) * 68, other < 10 ? 30.0f : 1165, 48, 100});
        }
    });
    stage.monkey.perform("open UIMonkeyHub view\nwait 0.3 0.3");
    const auto modesTried = [] {
        return std::ranges::count_if(std::set(g_hubTaps.begin(), g_hubTaps.end()),
                                     [](const std::string& name) { return name.starts_with("Button_mode"); });
    };
    stage.play(60, [&] { return modesTried() == kHubModes; });
    ASSERT_EQ(modesTried(), kHubModes) << stage.script.str();
    EXPECT_LE(stage.tapped.size(), 3U) << stage.script.str();
}

// A hub of three modes in a list, each row opening its mode's page in place of the hub: once one mode has been played
// and left, the other rows are doors of their own, and the player tries them before leaving the hub.
TEST(Monkey, TriesEachModeOfAHubBeforeLeavingIt) {
    constexpr int kOthers = 8;
    constexpr std::string_view kModes[] = {"Maze", "Realm", "Boss"};
    Stage stage;
    std::set<std::string> modes;
    std::optional<size_t> othersWhenAllModes;
    const auto othersTapped = [&stage] {
        return static_cast<size_t>(std::ranges::count_if(
            stage.tapped, [](const std::string& name) { return name.starts_with("Button_other"); }));
    };
    const auto page = [&](UIBase& top, Node& at) {
        stage.button(at, "Button_close", {560, 60, 100, 100}).setTapHandler([&top] { top.close(); });
    };
    const auto hub = [&](UIBase& self, Node& at) {
        ListView& list = addList(at, "ListView_modes", {40, 420, 640, 840});
        for (const std::string_view name : kModes) {
            Widget& row = addWidget(create<Widget>(), "Panel_mode", {0, 0, 640, 280});
            row.setTapHandler([&, name = std::string(name)] {
                modes.insert(name);
                if (modes.size() == std::size(kModes) && !othersWhenAllModes) othersWhenAllModes = othersTapped();
                g_openDlgWithName(kStageTop, {page}, Layer::_view);
            });
            row.add<Label>().setText(std::string(name));
            list.addItem(row);
        }
        stage.button(at, "Button_close", {600, 1180, 100, 80}).setTapHandler([&self] { self.close(); });
    };
    // The stage's buttons stay in reach below the hub's list, as a home bar does below a screen.
    stage.open(
        [&](Stage& self, UIBase&, Node& root) {
            addOthers(self, root, kOthers, 4);
            self.button(root, "Button_door", {260, 20, 200, 60}).setTapHandler([hub] {
                if (!g_manager().findNamed(kStageOver.className())) g_openDlgWithName(kStageOver, {hub}, Layer::_view);
            });
        },
        Layer::_view);
    stage.play(200, [&] { return othersWhenAllModes.has_value(); });
    ASSERT_TRUE(othersWhenAllModes) << stage.script.str();
    EXPECT_LT(*othersWhenAllModes, kOthers / 2U) << stage.script.str();
}

// Lists of cards that each take touches and hold three small icons of their own, as a hub's modes show their rewards:
// the player touches a card before what lies on it.
TEST(Monkey, TouchesACardBeforeWhatLiesOnIt) {
    constexpr int kRounds = 7;
    constexpr int kCards = 3;
    Stage stage;
    std::vector<ListView*> lists;
    std::optional<bool> cardFirst;
    stage.open([&](Stage& self, UIBase&, Node& root) {
        for (int round = 0; round < kRounds; ++round) {
            ListView& list = addList(root, "ListView_modes", {40, 200, 640, 900});
            for (int card = 0; card < kCards; ++card) {
                Widget& row = addWidget(create<Widget>(), "Panel_mode", {0, 0, 640, 280});
                row.setTapHandler([&cardFirst] { cardFirst = cardFirst.value_or(true); });
                row.add<Label>().setText(fmt::format("Mode {}", static_cast<char>('A' + round * kCards + card)));
                for (int icon = 0; icon < 3; ++icon) {
                    self.button(row, "Panel_item", {400 + icon * 80.0f, 170, 70, 70}).setTapHandler([&cardFirst] {
                        cardFirst = cardFirst.value_or(false);
                    });
                }
                list.addItem(row);
            }
            list.setVisible(round == 0);
            lists.push_back(&list);
        }
    });
    int cardsFirst = 0;
    for (int round = 0; round < kRounds; ++round) {
        for (int each = 0; each < kRounds; ++each) lists[each]->setVisible(each == round);
        cardFirst.reset();
        stage.play(40, [&] { return cardFirst.has_value(); });
        ASSERT_TRUE(cardFirst) << round << stage.script.str();
        cardsFirst += *cardFirst;
    }
    // Without it the nine icons, each smaller than a card, mostly come first.
    EXPECT_GE(cardsFirst, kRounds - 2) << stage.script.str();
}

// A hall opened from the frame of the game opens its first page over itself, a page of twenty reward cells alike: once
// one cell has been touched, the rest no longer keep the hall's tabs out of reach.
TEST(Monkey, MoreRowsOfAKindDoNotHoldThePlayer) {
    constexpr int kCells = 20;
    Stage stage;
    std::optional<size_t> cellsBeforeTabs;
    std::set<int> cells;
    const auto page = [&](UIBase&, Node& at) {
        ListView& list = addList(at, "ListView_rally", {60, 500, 600, 600});
        for (int cell = 1; cell <= kCells; ++cell) {
            Widget& row = stage.button(create<Widget>(), "Panel_item", {0, 0, 600, 60});
            row.setTapHandler([&cells, cell] { cells.insert(cell); });
            row.add<Label>().setText(fmt::format("Reward {}", static_cast<char>('A' + cell)));
            list.addItem(row);
        }
    };
    const auto hall = [&](UIBase&, Node& at) {
        for (int each = 1; each <= 4; ++each) {
            stage.button(at, fmt::format("Button_tab_{}", each), {20 + (each - 1) * 175.0f, 200, 160, 120})
                .setTapHandler([&, each] {
                    stage.tapped.insert(fmt::format("tab {}", each));
                    if (stage.tapped.size() == 4 && !cellsBeforeTabs) cellsBeforeTabs = cells.size();
                });
        }
        at.after(0, [page] { g_openDlgWithName(kStageTop, {page}); });
    };
    stage.open([&](Stage& self, UIBase&, Node& root) {
        self.button(root, "Button_go", {260, 1100, 200, 100}).setTapHandler([hall] {
            g_openDlgWithName(kStageOver, {hall});
        });
    });
    stage.play(80, [&] { return cellsBeforeTabs.has_value(); });
    ASSERT_TRUE(cellsBeforeTabs) << stage.script.str();
    EXPECT_LT(*cellsBeforeTabs, kCells / 2U) << stage.script.str();
}

// A hall over the stage shows its activities as a band of tabs, the rows of a list, each with a red dot, and opens the
// page of the chosen one beneath itself, in place of the page before; each page holds a column of reward cells whose
// tips jump away, closing the hall. Turning a page by a tab takes the player nowhere: every tab is tried before the
// cells of a page, and then the cells, which the tabs' dots are about; after a jump the player comes back to the page
// by the hall's door and the page's tab.
TEST(Monkey, TriesEveryTabOfAHallBeforeTheCellsOfItsPages) {
    constexpr int kTabs = 5;
    constexpr int kCells = 8;
    constexpr int kHallZ = 9999;
    Stage stage;
    std::set<int> tabs;
    int cellsBeforeTabs = 0;
    int cellsAfterTabs = 0;
    int jumpsAfterTabs = 0;
    Handle<UIBase> hallScreen;
    Handle<UIBase> shown;
    const auto tip = [&](UIBase& self, Node& at) {
        Widget& backdrop = addWidget(at, "Panel_touch", {0, 0, 720, 1280});
        backdrop.setTapHandler([&self] { self.close(); });
        stage.button(at, "Button_source", {260, 600, 200, 100}).setTapHandler([&] {
            jumpsAfterTabs += tabs.size() == kTabs;
            self.close();
            for (Handle<UIBase>* each : {&hallScreen, &shown}) {
                if (*each) (*each)->close();
            }
        });
    };
    const auto page = [&, tip](int tab) {
        return [&, tip, tab](UIBase&, Node& at) {
            ListView& list = addList(at, "ListView_task", {60, 200, 600, 800});
            for (int cell = 1; cell <= kCells; ++cell) {
                Widget& row = addWidget(create<Widget>(), fmt::format("Cell_{}", cell), {0, 0, 600, 100});
                stage.button(row, "Panel_item", {20, 10, 80, 80}).setTapHandler([&, tip] {
                    ++(tabs.size() < kTabs ? cellsBeforeTabs : cellsAfterTabs);
                    g_openDlgWithName(kStageAway, {tip});
                });
                row.add<Label>().setText(fmt::format("Page {} reward {}", tab, cell));
                list.addItem(row);
            }
        };
    };
    const auto turnTo = [&, page](int tab, const UIBase& hall) {
        if (shown) shown->close();
        shown = g_openDlgWithName(kStageTop, {page(tab)}, {Layer::_view, hall.localZ() - 1});
    };
    const auto hall = [&, turnTo](UIBase& self, Node& at) {
        hallScreen = self;
        ListView& band = addList(at, "ListView_activity", {120, 1120, 600, 120});
        band.setDirection(ScrollDirection::Horizontal);
        for (int tab = 1; tab <= kTabs; ++tab) {
            Widget& cell = addWidget(create<Widget>(), fmt::format("Panel_type_{}", 220 + tab), {0, 0, 120, 120});
            Widget& button = stage.button(cell, "Button_crossing", {0, 0, 120, 120});
            button.setTapHandler([&, turnTo, tab] {
                tabs.insert(tab);
                turnTo(tab, *hallScreen);
            });
            addRedDot(self.className(), button, {});
            band.addItem(cell);
        }
        stage.button(at, "Button_back", {0, 1120, 110, 120}).setTapHandler([&self] { self.close(); });
        turnTo(1, self);
    };
    stage.open(
        [&](Stage& self, UIBase&, Node& root) {
            addOthers(self, root, 8, 4);
            self.button(root, "Button_hall", {260, 1100, 200, 100}).setTapHandler([hall] {
                g_openDlgWithName(kStageOver, {hall}, {Layer::_view, kHallZ});
            });
        },
        Layer::_view);
    stage.play(300, [&] { return tabs.size() == kTabs; });
    ASSERT_EQ(tabs.size(), kTabs) << stage.script.str();
    EXPECT_LE(cellsBeforeTabs, 2) << stage.script.str();
    stage.play(20, [&] { return cellsAfterTabs > 0; });
    ASSERT_GT(cellsAfterTabs, 0) << stage.script.str();
    stage.play(100, [&] { return jumpsAfterTabs > 0; });
    ASSERT_GT(jumpsAfterTabs, 0) << stage.script.str();
    const size_t jumpedAt = stage.script.str().size();
    stage.play(60, [&] { return hallScreen && hallScreen->isRunning(); });
    EXPECT_THAT(stage.script.str().substr(jumpedAt), testing::HasSubstr("# back to UIMonkeyStageOver, by its door"));
}

// A board of bosses, the rows of a list: all but one show a lock and only say no when touched; the current one shows a
// mark instead, and opens its battle. The row that shows other parts than its like is tried as a kind of its own,
// mostly before the buttons beside the board have all been tried.
TEST(Monkey, TriesTheRowThatDiffersFromItsLike) {
    constexpr int kBosses = 10;
    constexpr int kOthers = 18;
    std::vector<int> othersBefore;
    for (const uint64_t seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
        Stage stage(seed);
        std::optional<int> othersWhenCurrent;
        stage.open([&](Stage& self, UIBase&, Node& root) {
            addOthers(self, root, kOthers, 6);
            ListView& board = addList(root, "ListView_mainBoard", {210, 400, 300, 800});
            for (int boss = kBosses; boss >= 1; --boss) {
                Widget& row = self.button(create<Widget>(), fmt::format("Panel_hero{}", boss), {0, 0, 300, 75});
                row.add<Label>().setText(fmt::format("Chapter {}", boss));
                const bool current = boss == 1;
                addWidget(row, current ? "Panel_effect_open" : "Panel_no_hero", {230, 5, 60, 60});
                row.setTapHandler([&self, &othersWhenCurrent, current] {
                    if (!current) return g_openTips("Locked");
                    if (!othersWhenCurrent) {
                        othersWhenCurrent = static_cast<int>(std::ranges::count_if(
                            self.tapped, [](const std::string& name) { return name.starts_with("Button_other"); }));
                    }
                });
                board.addItem(row);
            }
        });
        stage.play(120, [&] { return othersWhenCurrent.has_value(); });
        ASSERT_TRUE(othersWhenCurrent) << seed << stage.script.str();
        othersBefore.push_back(*othersWhenCurrent);
    }
    // Were it one more locked row, it would mostly come after every other button.
    EXPECT_LE(medianOf(othersBefore), kOthers / 3) << fmt::format("{}", fmt::join(othersBefore, " "));
}

/// Presses once on a tap, and while held again every tenth of a second from half a second on, as a level-up does.
class RepeatingButton final : public Widget {
public:
    RepeatingButton() {
        setTouchHandler([this](TouchPhase phase, const Touch&) {
            if (phase == TouchPhase::Began) m_due = Clock::current().now() + 0.5, m_repeated = false;
            if (phase == TouchPhase::Ended && !m_repeated) press();
            if (phase == TouchPhase::Ended) ++lifts;
            if (phase != TouchPhase::Began) m_due.reset();
        });
        setUpdateEnabled(true);
    }
    std::function<void()> press;
    int lifts = 0;

private:
    void update(float) override {
        if (!m_due || Clock::current().now() < *m_due) return;
        m_due = Clock::current().now() + 0.1;
        m_repeated = true;
        press();
    }
    std::optional<double> m_due;
    bool m_repeated = false;
};

// A level-up that shows what it leads to only at its cap, among buttons that do nothing: a button whose press changed
// its screen is pressed again and again, so the cap comes long before the others have been worn out.
TEST(Monkey, PressesAgainAButtonThatKeepsChangingItsScreen) {
    constexpr int kCap = 30;
    Stage stage;
    int level = 1;
    stage.open([&](Stage& self, UIBase&, Node& root) {
        auto& label = root.add<Label>();
        label.setName("Text_level");
        label.setPosition({360, 1200});
        label.setText("Lv 1");
        self.button(root, "Button_lv_up", {260, 1000, 200, 90}).setTapHandler([&self, &root, &label, &level] {
            if (level == kCap) return;
            label.setText(fmt::format("Lv {}", ++level));
            if (level == kCap) self.button(root, "Button_result", {260, 860, 200, 90});
        });
        for (int other = 0; other < 12; ++other) {
            self.button(root, fmt::format("Button_other{}", static_cast<char>('a' + other)),
                        {20.0f + (other % 4) * 170, 100.0f + (other / 4) * 150, 150, 120});
        }
    });
    stage.play(160, [&] { return stage.tapped.contains("Button_result"); });
    EXPECT_EQ(level, kCap) << stage.script.str();
    EXPECT_TRUE(stage.tapped.contains("Button_result")) << stage.script.str();
}

// A long hold on a repeating button lifts once what the button leads to covers it, rather than pressing on under it.
TEST(Monkey, ALongHoldLiftsOnceItsButtonIsCovered) {
    constexpr int kCap = 20;
    Stage stage;
    RepeatingButton* held = nullptr;
    int presses = 0;
    stage.open([&](Stage&, UIBase&, Node& root) {
        held = &root.add<RepeatingButton>();
        place(*held, "Button_lv_up", {260, 600, 200, 90});
        held->press = [&presses, &root] {
            if (++presses == kCap) addWidget(root, "Panel_result", {0, 0, 720, 1280}).setTouchEnabled(true);
        };
    });
    const double start = Clock::current().now();
    std::istringstream moves("touch 360 645 15 covered");
    std::ostringstream output;
    runScript(stage.driver, moves, output);
    EXPECT_EQ(presses, kCap);
    EXPECT_EQ(held->lifts, 1);
    EXPECT_LT(Clock::current().now() - start, 3.5);
}

// A picker whose cells show a tick once chosen, and a yes button that takes what is chosen and starts again: a chosen
// cell looks new with its tick, but touching it again would drop the choice, so what the yes button takes is a choice.
TEST(Monkey, KeepsTheCellThatItChose) {
    constexpr int kCells = 6;
    Stage stage;
    std::set<int> chosen;
    std::vector<size_t> taken;
    int dropped = 0;
    std::vector<Label*> ticks;
    stage.open([&](Stage& self, UIBase&, Node& root) {
        ListView& list = addList(root, "ListView_hero", {160, 300, 400, 700});
        for (int cell = 1; cell <= kCells; ++cell) {
            Widget& row = self.button(create<Widget>(), "Panel_heroitem", {0, 0, 400, 100});
            row.add<Label>().setText(fmt::format("Hero {}", static_cast<char>('A' + cell)));
            Label& tick = row.add<Label>();
            tick.setText("✓");
            tick.setVisible(false);
            ticks.push_back(&tick);
            row.setTapHandler([&chosen, &tick, &dropped, cell] {
                const bool now = !chosen.erase(cell);
                if (now) chosen.insert(cell);
                dropped += now ? 0 : 1;
                tick.setVisible(now);
            });
            list.addItem(row);
        }
        for (int other = 0; other < 4; ++other) {
            self.button(root, fmt::format("Button_other{}", static_cast<char>('a' + other)),
                        {20.0f + other * 170, 100, 150, 120});
        }
        self.button(root, "Button_choose", {260, 1100, 200, 90}).setTapHandler([&] {
            taken.push_back(chosen.size());
            chosen.clear();
            for (Label* tick : ticks) tick->setVisible(false);
        });
    });
    stage.play(150);
    ASSERT_GE(taken.size(), 4U) << stage.script.str();
    const auto picks = std::accumulate(taken.begin(), taken.end(), size_t{0});
    EXPECT_LE(dropped * 5, static_cast<int>(picks))
        << picks << " taken, " << dropped << " dropped" << stage.script.str();
}

// Four doors alike, each to a dialog, and a few other buttons: the door with a red dot on it is come back to sooner
// than the plain ones, as a story's door is for chapter after chapter.
TEST(Monkey, ComesBackToARedDot) {
    constexpr int kVisits = 4;
    Stage stage;
    std::map<std::string, int> opened;
    std::map<std::string, int> visitedEnoughAt;
    const auto dialog = [&](UIBase& ui, Node& at) {
        stage.button(at, "Button_read", {260, 600, 200, 100});
        stage.button(at, "Button_close", {600, 1100, 100, 100}).setTapHandler([&ui = ui] { ui.close(); });
    };
    const std::vector<std::string> doors = {"Button_story", "Button_notice", "Button_mail", "Button_rank"};
    stage.open([&](Stage& self, UIBase& ui, Node& root) {
        for (size_t each = 0; each < doors.size(); ++each) {
            const std::string& door = doors[each];
            Widget& button = self.button(root, door, {20.0f + each * 170, 900, 150, 120});
            button.setTapHandler([&, door, dialog] {
                if (++opened[door] == kVisits) visitedEnoughAt[door] = stage.made;
                g_openDlgWithName(kStageOver, {dialog});
            });
            if (door == "Button_story") addRedDot(ui.className(), button, {});
        }
        for (int other = 0; other < 4; ++other) {
            self.button(root, fmt::format("Button_other{}", static_cast<char>('a' + other)),
                        {20.0f + other * 170, 100, 150, 120});
        }
    });
    stage.play(200, [&] { return visitedEnoughAt.contains("Button_story"); });
    ASSERT_TRUE(visitedEnoughAt.contains("Button_story")) << stage.script.str();
    // Without it the dot's door would be one of four alike, and as often the last as the first.
    EXPECT_EQ(visitedEnoughAt.size(), 1U) << stage.script.str();
}

// A list with one panel that shows the chapter to play and its button, which plays it in a dialog; the next chapter
// shows in the same panel. The button is another for each chapter, so chapter after chapter is played while other
// buttons wait to be tried.
TEST(Monkey, TellsAButtonApartByWhatItsRowShows) {
    constexpr int kOthers = 16;
    Stage stage;
    int chapter = 1;
    stage.open([&](Stage& self, UIBase&, Node& root) {
        ListView& list = addList(root, "ListView_list", {160, 500, 400, 300});
        Widget& panel = addWidget(create<Widget>(), "Panel_script", {0, 0, 400, 200});
        Label& name = panel.add<Label>();
        name.setText("Chapter A");
        const auto story = [&, &name = name](UIBase& ui, Node& at) {
            self.button(at, "Button_close", {600, 1100, 100, 100}).setTapHandler([&, &ui = ui] {
                name.setText(fmt::format("Chapter {}", static_cast<char>('A' + chapter++)));
                ui.close();
            });
        };
        self.button(panel, "Button_go", {100, 20, 200, 80}).setTapHandler([story] {
            g_openDlgWithName(kStageOver, {story});
        });
        list.addItem(panel);
        for (int other = 0; other < kOthers; ++other) {
            self.button(root, fmt::format("Button_other{}", static_cast<char>('a' + other)),
                        {20.0f + (other % 4) * 170, 850.0f + (other / 4) * 100, 150, 90});
        }
    });
    stage.play(60);
    // Without it the button would be tried once for all chapters, and the other buttons come first.
    EXPECT_GE(chapter, 11) << stage.script.str();
}

// A wide star-up that says no until its slot holds a hero, among small buttons that do nothing, and the slot's picker,
// five times over: each time the star-up has said no again, the slot shows, and once a hero is chosen for it the
// star-up comes at once, though a wide button tried before draws the finger less than the small ones.
TEST(Monkey, PressesAgainAfterAChoiceWhatItRefusedBefore) {
    constexpr int kOthers = 16;
    constexpr int kRounds = 5;
    Stage stage;
    bool picked = false;
    int refusals = 0;
    std::optional<int> pickedAt;
    std::optional<int> starredAt;
    Widget* slot = nullptr;
    const auto picker = [&](UIBase& ui, Node& at) {
        ListView& list = addList(at, "ListView_hero", {160, 400, 400, 500});
        auto chosen = std::make_shared<bool>(false);
        for (int cell = 1; cell <= 4; ++cell) {
            Widget& row = stage.button(create<Widget>(), "Panel_heroitem", {0, 0, 400, 100});
            row.setTapHandler([chosen] { *chosen = true; });
            row.add<Label>().setText(fmt::format("Hero {}", static_cast<char>('A' + cell)));
            list.addItem(row);
        }
        stage.button(at, "Button_choose", {260, 1100, 200, 90}).setTapHandler([&, &ui = ui, chosen] {
            if (!*chosen) return;
            picked = true;
            pickedAt = stage.made;
            ui.close();
        });
    };
    stage.open([&](Stage& self, UIBase&, Node& root) {
        addRefusingButton(
            self, root, "Button_star_lv_cost", {10, 1000, 700, 250}, refusals, [&] { return picked; },
            [&] {
                if (!starredAt) starredAt = self.made;
            });
        addOthers(self, root, kOthers, 4);
        slot = &self.button(root, "Panel_usehero_2", {260, 700, 200, 160});
        slot->setTapHandler([picker] { g_openDlgWithName(kStageOver, {picker}); });
        slot->setVisible(false);
    });
    std::vector<int> waits;
    for (int round = 0; round < kRounds; ++round) {
        const int refusedBefore = refusals;
        stage.play(300, [&] { return refusals > refusedBefore && stage.tapped.size() >= kOthers; });
        ASSERT_GT(refusals, refusedBefore) << round << stage.script.str();
        slot->setVisible(true);
        stage.play(100, [&] { return starredAt.has_value(); });
        ASSERT_TRUE(pickedAt && starredAt) << round << stage.script.str();
        waits.push_back(*starredAt - *pickedAt);
        // The star taken, the slot is empty again.
        picked = false;
        pickedAt.reset();
        starredAt.reset();
        slot->setVisible(false);
    }
    // Without it the star-up would be the least of eighteen buttons tried before, and wait its turn.
    EXPECT_LE(medianOf(waits), 2) << fmt::format("{}", fmt::join(waits, " ")) << stage.script.str();
}

// A map of cells, one of them the exit that leads on to the next layer, beside a close button: the exit is a cell like
// the others, tried among them, not a way back kept for when all else has been tried.
TEST(Monkey, AnExitCellIsNoWayBack) {
    constexpr int kCells = 12;
    std::vector<int> cellsBeforeExit;
    for (const uint64_t seed : {1, 2, 3, 4, 5, 6}) {
        Stage stage(seed);
        std::set<int> cells;
        std::optional<int> before;
        stage.open([&](Stage& self, UIBase&, Node& root) {
            for (int cell = 0; cell < kCells; ++cell) {
                self.button(root, fmt::format("Panel_cell_{}", cell + 1),
                            {20 + (cell % 4) * 175.0f, 200 + (cell / 4) * 200.0f, 160, 160})
                    .setTapHandler([&cells, cell] { cells.insert(cell); });
            }
            self.button(root, "Panel_exit", {20, 800, 160, 160}).setTapHandler([&] {
                if (!before) before = static_cast<int>(cells.size());
            });
            self.button(root, "Button_close", {600, 1150, 100, 100});
        });
        stage.play(120, [&] { return before.has_value(); });
        ASSERT_TRUE(before) << seed << stage.script.str();
        cellsBeforeExit.push_back(*before);
    }
    // Kept for the last, it would come after every cell.
    EXPECT_LE(medianOf(cellsBeforeExit), kCells * 2 / 3) << fmt::format("{}", fmt::join(cellsBeforeExit, " "));
}

// A lineup whose challenge says no while it holds no hero, beside a button that fills it and many that do nothing:
// once the lineup has been filled, the challenge refused before is pressed again at once.
TEST(Monkey, PressesAgainWhatItsScreenRefusedOnceThatChanged) {
    constexpr int kOthers = 20;
    std::vector<int> waits;
    for (const uint64_t seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
        Stage stage(seed);
        int refusals = 0;
        int refusedBeforeFilling = 0;
        std::optional<int> filledAt;
        std::optional<int> challengedAt;
        stage.open([&](Stage& self, UIBase&, Node& root) {
            addOthers(self, root, kOthers, 5);
            auto& power = root.add<Label>();
            power.setText("Power 0");
            addRefusingButton(
                self, root, "Button_challenge", {400, 1050, 200, 100}, refusals, [&] { return filledAt.has_value(); },
                [&] {
                    if (!challengedAt) challengedAt = self.made;
                });
            self.button(root, "Button_battle", {100, 1050, 200, 100}).setTapHandler([&] {
                if (!filledAt) filledAt = self.made, refusedBeforeFilling = refusals;
                power.setText("Power 12");
            });
        });
        stage.play(200, [&] { return challengedAt.has_value(); });
        ASSERT_TRUE(challengedAt) << seed << stage.script.str();
        // Only a challenge refused before the lineup was filled makes the case.
        if (refusedBeforeFilling > 0) waits.push_back(*challengedAt - *filledAt);
    }
    ASSERT_GE(waits.size(), 3U);
    // Without it the challenge would be one of twenty buttons tried before, and wait its turn.
    EXPECT_LE(medianOf(waits), 2) << fmt::format("{}", fmt::join(waits, " "));
}

// An entry whose join button says no until a reward has been claimed on the screen beneath, beside buttons that it
// tries as well: once the reward is claimed, the join is pressed again on the next visit to the entry, though it was
// touched before, rather than the entry being left by its way back.
TEST(Monkey, ComesBackToAPressThatWasRefused) {
    constexpr int kOthers = 6;
    constexpr int kRounds = 5;
    Stage stage;
    bool claimed = false;
    int refusals = 0;
    int joins = 0;
    int visits = 0;
    const auto entry = [&](UIBase& ui, Node& at) {
        ++visits;
        addRefusingButton(
            stage, at, "Button_get", {260, 700, 200, 100}, refusals, [&] { return claimed; }, [&] { ++joins; });
        addOthers(stage, at, kOthers, 3);
        stage.button(at, "Button_back", {600, 1160, 100, 100}).setTapHandler([&ui = ui] { ui.close(); });
    };
    std::vector<Widget*> claims;
    stage.open([&](Stage& self, UIBase&, Node& root) {
        self.button(root, "Button_entry", {260, 600, 200, 100}).setTapHandler([&, entry] {
            g_openDlgWithName(kStageOver, {entry});
        });
        for (int round = 0; round < kRounds; ++round) {
            Widget& claim = self.button(root, fmt::format("Button_claim{}", static_cast<char>('a' + round)),
                                        {20.0f + round * 140, 900, 120, 100});
            claim.setTapHandler([&] { claimed = true; });
            claim.setVisible(false);
            claims.push_back(&claim);
        }
    });
    std::vector<int> visitsToJoin;
    for (int round = 0; round < kRounds; ++round) {
        const int refusedBefore = refusals;
        stage.play(300, [&] { return refusals > refusedBefore; });
        ASSERT_GT(refusals, refusedBefore) << round << stage.script.str();
        claims[round]->setVisible(true);
        stage.play(300, [&] { return claimed && !g_manager().findNamed("UIMonkeyStageOver"); });
        ASSERT_TRUE(claimed) << round << stage.script.str();
        const int visitsBefore = visits;
        const int joinsBefore = joins;
        stage.play(600, [&] { return joins > joinsBefore; });
        ASSERT_GT(joins, joinsBefore) << round << stage.script.str();
        visitsToJoin.push_back(visits - visitsBefore);
        claimed = false;
        claims[round]->setVisible(false);
    }
    // Without it the join is one of eight buttons tried before, and the way back often comes first.
    EXPECT_LE(medianOf(visitsToJoin), 1) << fmt::format("{}", fmt::join(visitsToJoin, " ")) << stage.script.str();
}

// A story of twelve lines that a touch anywhere carries on, with a button that would play it by itself and a way back
// in its corner, told three times: each telling is read to its end, the later ones too, though their panel and buttons
// are those touched in the first.
TEST(Monkey, ReadsEachTellingOfAStoryToItsEnd) {
    constexpr int kLines = 12;
    constexpr int kTellings = 3;
    Stage stage;
    struct Telling {
        int read = 0;
        bool ended = false;
    };
    std::vector<Telling> tellings;
    const auto story = [&](UIBase& ui, Node& at) {
        tellings.emplace_back();
        auto& line = at.add<Label>();
        line.setName("Text_guide_des");
        line.setPosition({360, 300});
        line.setText("Line 0");
        auto& playing = at.add<Label>();
        playing.setName("Text_next");
        playing.setPosition({360, 1200});
        Widget& touch = addWidget(at, "Panel_touch", {0, 0, 720, 1280});
        touch.setTapHandler([&, &ui = ui, &line = line] {
            Telling& now = tellings.back();
            if (++now.read == kLines) {
                now.ended = true;
                return ui.close();
            }
            line.setText(fmt::format("Line {}", static_cast<char>('A' + now.read)));
        });
        stage.button(at, "Button_auto", {20, 1160, 100, 100}).setTapHandler([&playing = playing] {
            playing.setText("Playing by itself");
        });
        stage.button(at, "Button_back", {600, 1160, 100, 100}).setTapHandler([&ui = ui] { ui.close(); });
    };
    stage.open([&](Stage& self, UIBase&, Node& root) {
        self.button(root, "Button_go", {260, 600, 200, 100}).setTapHandler([&, story] {
            if (tellings.size() < kTellings) g_openDlgWithName(kStageOver, {story});
        });
    });
    stage.play(400, [&] { return tellings.size() == kTellings && !g_manager().findNamed("UIMonkeyStageOver"); });
    ASSERT_EQ(tellings.size(), kTellings) << stage.script.str();
    for (const Telling& telling : tellings) EXPECT_TRUE(telling.ended) << telling.read << stage.script.str();
}

TEST(Monkey, PlaysWithoutAnError) {
    Driver driver({.profile = "veteran"});
    driver.start();
    std::ostringstream script;
    Monkey monkey(driver, {.seed = 1}, script);
    monkey.perform("login");
    for (int step = 0; step < 40; ++step) ASSERT_TRUE(guarded([&] { monkey.step(); })) << script.str();
    // Measured against the screens that the gallery shows.
    const Monkey::Reach reach = monkey.reach();
    EXPECT_THAT(reach.opened, testing::Contains("UICity"));
    EXPECT_THAT(reach.missed, testing::Not(testing::Contains("UICity")));
    std::set<std::string_view> shown;
    for (const GalleryEntry* entry : GalleryEntry::ofScreens()) shown.insert(entry->className());
    EXPECT_EQ(reach.opened.size() + reach.missed.size(), shown.size()) << "each screen once, whatever its entries";
}

// A newcomer follows the tutorial's finger and reads its talks, and once the mask has gone plays the next stage: the
// first battle is won and the steps after it begin within a hundred and fifty moves.
TEST(Monkey, ANewcomerFollowsTheTutorialThroughItsFirstBattle) {
    Driver driver({.profile = "newcomer"});
    driver.start();
    std::ostringstream script;
    Monkey monkey(driver, {.seed = 1}, script);
    monkey.perform("login");
    ASSERT_TRUE(Newcomer::isUnderway());
    constexpr int kAfterTheFirstBattle = 1010;
    for (int step = 0; step < 150 && Tutorial::current().g_learn_id < kAfterTheFirstBattle; ++step)
        ASSERT_TRUE(guarded([&] { monkey.step(); })) << script.str();
    EXPECT_GE(Tutorial::current().g_learn_id, kAfterTheFirstBattle) << script.str();
}

// A newcomer raising heroes after a stage lost, whose level-up or breakthrough opens the list of where to find what it
// lacks, leaves the list and plays on instead of pressing the same button again and again; a stage played lets it
// try again.
TEST(Monkey, ANewcomerShortOfWhatARaiseCostsPlaysOnUntilTheNextStage) {
    struct Case {
        std::string_view raise;
        std::string_view leftAfter;  ///< what the player then leaves, the list first
    };
    constexpr std::string_view kHomeTab = "UIMainHome/Button_btn_func9";
    constexpr std::string_view kShortOf = "UIGetAway/Panel_touch";
    for (const Case& test :
         {Case{"UIMyHero/Button_lv_up", ""}, Case{"UIMyHeroAdvance/Button_advance", "UIMyHeroAdvance/Panel_touch"}}) {
        SCOPED_TRACE(test.raise);
        Newcomer newcomer;
        RandomGenerator random;
        std::set<std::string_view> inReach;
        const auto next = [&] {
            const std::optional<Newcomer::Move> move =
                newcomer.next([&](std::string_view path) { return inReach.contains(path); },
                              [&](std::string_view path) { return inReach.contains(path); }, random);
            return move ? move->touch : std::string("nothing");
        };
        inReach = {"UILose/Button_sure"};
        EXPECT_EQ(next(), "UILose/Button_sure");
        inReach = {test.raise, kHomeTab};
        EXPECT_EQ(next(), test.raise);
        inReach = {kShortOf};
        EXPECT_EQ(next(), kShortOf);
        if (!test.leftAfter.empty()) {
            inReach = {test.raise, test.leftAfter, kHomeTab};
            EXPECT_EQ(next(), test.leftAfter);
        }
        inReach = {test.raise, kHomeTab};
        EXPECT_EQ(next(), kHomeTab);
        inReach = {"UIWin/Button_sure"};
        EXPECT_EQ(next(), "UIWin/Button_sure");
        inReach = {"UILose/Button_sure"};
        EXPECT_EQ(next(), "UILose/Button_sure");
        inReach = {test.raise, kHomeTab};
        EXPECT_EQ(next(), test.raise) << "a stage played, the raise is tried again";
    }
}

// A relaunch in the middle of the tutorial: the newcomer goes straight back in to the same role, trying neither
// another server nor a new account on the way.
TEST(Monkey, ANewcomerGoesStraightBackInAfterARelaunch) {
    const auto count = [](std::string_view text, std::string_view part) {
        int found = 0;
        for (size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) ++found;
        return found;
    };
    for (const uint64_t seed : {1, 2, 3}) {
        Driver driver({.profile = "newcomer"});
        driver.start();
        std::ostringstream script;
        Monkey monkey(driver, {.seed = seed}, script);
        monkey.perform("login");
        ASSERT_TRUE(guarded([&] { monkey.step(); })) << script.str();
        monkey.perform("relaunch");
        const size_t relaunched = script.str().size();
        // The tutorial's mask may cover the home bar: it is there.
        for (int step = 0; step < 60 && !driver.isShown("UIMainHome/Button_btn_func9"); ++step)
            ASSERT_TRUE(guarded([&] { monkey.step(); })) << script.str();
        const std::string since = script.str().substr(relaunched);
        EXPECT_TRUE(driver.isShown("UIMainHome/Button_btn_func9")) << seed << since;
        EXPECT_EQ(count(since, "# UILoginMain/"),
                  count(since, "# straight in again\n# UILoginMain/Panel_root/Panel_ready_login/Button_enter_game"))
            << seed << since;
        for (const std::string_view elsewhere : {"# UILoginServer/", "# UILogin/"})
            EXPECT_EQ(count(since, elsewhere), 0) << seed << since;
    }
}

// The login screens of a fresh install, then those of a relaunch. Replayed step by step, the script that it writes
// shows the same scene after each step.
TEST(Monkey, PlaysTheWayInAndWritesWhatRepeatsIt) {
    std::ostringstream script;
    std::vector<size_t> stepEnds;
    std::vector<std::string> scenes;
    {
        Driver driver({});
        driver.start();
        Monkey monkey(driver, {.seed = 2}, script);
        const auto play = [&](int steps) {
            for (int step = 0; step < steps; ++step) {
                ASSERT_TRUE(guarded([&] { monkey.step(); })) << script.str();
                stepEnds.push_back(script.str().size());
                scenes.push_back(describeTree(Director::current().scene()));
            }
        };
        play(40);
        monkey.perform("relaunch");
        play(20);
        EXPECT_THAT(monkey.screensReached(), testing::IsSupersetOf({"UILoginMain", "UIUpdate"}));
    }
    Driver driver({});
    driver.start();
    const std::string written = script.str();
    size_t begin = 0;
    for (size_t step = 0; step < stepEnds.size(); begin = stepEnds[step++]) {
        std::istringstream moves(written.substr(begin, stepEnds[step] - begin));
        std::ostringstream output;
        runScript(driver, moves, output);
        ASSERT_EQ(describeTree(Director::current().scene()), scenes[step]) << "after step " << step + 1;
    }
}

// The chat button, which the player may drag anywhere and which stays where it is let go, dropped on the middle of
// the home bar's sortie: a tap there opens the chat, but the rest of the sortie is still in reach, so the player is
// not trapped. Once every screen has gone, nothing is, and he is.
TEST(Monkey, NoticesThatThePlayerIsTrapped) {
    // A veteran, whose level shows the chat.
    Driver driver({.profile = "veteran"});
    driver.login();
    std::ostringstream script;
    Monkey monkey(driver, {.patience = 1}, script);
    const Node& home = *driver.find("UIMainHome/Button_btn_func9");
    const Node& chat = *driver.find("UIMainHomeChat/Button_chat");
    const Vec2 middle = home.worldBounds().center();
    const Vec2 from = chat.worldBounds().center();
    monkey.perform(fmt::format("swipe {} {} {} {}", from.x, from.y, middle.x, middle.y));
    EXPECT_TRUE(Director::current().input().reaches(chat, middle));
    EXPECT_FALSE(Director::current().input().reaches(home, middle));
    EXPECT_TRUE(monkey.isHomeInReach());
    ASSERT_TRUE(guarded([&] { monkey.step(); })) << script.str();
    g_manager().cleanAll();
    EXPECT_FALSE(monkey.isHomeInReach());
    EXPECT_THAT([&] { monkey.step(); }, testing::ThrowsMessage<Error>(testing::HasSubstr("no way out")));
}

// The login screen is in reach all along, but the city is not.
TEST(Monkey, NoticesThatThePlayerIsShutOut) {
    Driver driver({});
    driver.signIn();
    std::ostringstream script;
    Monkey monkey(driver, {.wayInPatience = 3}, script);
    const auto play = [&] {
        for (int step = 0; step < 3; ++step) monkey.step();
    };
    EXPECT_THAT(play, testing::ThrowsMessage<Error>(testing::HasSubstr("did not get into the city in 3 steps")));
}

// A run shorter than the patience still says that it never got in; one that got in, however late, passes.
TEST(Monkey, ARunThatNeverGotIntoTheCitySaysSoAtItsEnd) {
    Driver driver({});
    driver.signIn();
    std::ostringstream script;
    Monkey monkey(driver, {}, script);
    monkey.step();
    EXPECT_THAT([&] { monkey.finish(); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("never got into the city in 1 steps")));
    monkey.perform("login");
    monkey.step();
    EXPECT_NO_THROW(monkey.finish());
}

}  // namespace
}  // namespace tarn
