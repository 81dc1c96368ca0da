/*
 * Drives the screen framework with a probe screen whose behaviour each test hands in as callbacks,
 * covering opening and closing, messages, touches, captions, red dots, lists, toasts and input
 * fields. The Screens fixture builds a client without a server and writes the probe's layout; a
 * test then opens the probe, acts through the driver or the input, and moves time on with step or
 * wait before it looks. Layers, toasts and queued results are reached through globals, so the
 * order of steps inside a test matters.
 */
#include <gmock/gmock.h>

#include "base/Clock.h"
#include "engine/scene/Director.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/Label.h"
#include "net/FanOut.h"
#include "proto/login.pb.h"
#include "runtime/GameUserDefault.h"
#include "screens/DlgManager.h"
#include "screens/InputFields.h"
#include "screens/Screen.h"
#include "screens/ShownInTurn.h"
#include "screens/Toasts.h"
#include "screens/lists/ListCell.h"
#include "screens/lists/StagedCells.h"
#include "screens/overlays/Spinner.h"
#include "screens/routes/framework.h"
#include "tests/support/Errors.h"
#include "tools/drive/Driver.h"

namespace tarn {
namespace {
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// What a test hands to its probe. The callbacks often capture the test's locals by reference, so
// those locals must outlive the last moment the probe can call them.
struct ProbeArgs {
    std::optional<int> type;
    std::function<void(UIBase&)> onInit;
    std::function<void(UIBase&)> onMessage;
    bool isActivityView = false;
};
const Route<ProbeArgs> kProbe{"UIProbe"};

class UIProbe final : public Screen<kProbe> {
    void onInit() override {
        createNode();
        // Set before the onInit callback, so that the callback and any later listener can read the
        // type from the screen itself.
        moreUIType = args().type;
        if (args().isActivityView) markAsActivityView();
        // Runs last, when the layout's widgets exist: a callback may look them up, close the
        // screen or throw.
        if (args().onInit) args().onInit(*this);
    }
    void onMessage(const Inbound&) override {
        if (args().onMessage) args().onMessage(*this);
    }
};
const RegisterScreen<UIProbe> registration;

/// A panel that toasts rise over, on the touch layer.
const Route<> kPanelUnderToasts{"UIPanelUnderToasts", {}, {route::kToastsRiseOverIt}};
class UIPanelUnderToasts final : public Screen<kPanelUnderToasts> {
    // Shares the probe's layout, so that file must have been written before this screen opens.
    void onInit() override { createNode("res/ccs/UIProbe.xml"); }
};
const RegisterScreen<UIPanelUnderToasts> underToasts;

// Writes the one layout that these tests share. Cells are 90 by 90 and ListView_rows has a gap of
// 10, so a line of cells takes 100 and its view of 400 shows about four. Panel_cell is hidden
// because it serves as the model that the fills copy their cells from.
struct Screens : testing::Test {
    Screens() {
        FileSystem::current().write("res/ccs/UIProbe.xml", R"(<Layout><Panel name="Panel_root" size="720 1280">
            <TextButton name="Button_go" text="go" at="top"/>
            <ListView name="ListView_rows" size="300 400" gap="10"/>
            <ListView name="ListView_strip" size="300 90" at="bottom" direction="horizontal"/>
            <Panel name="Panel_cell" size="90 90" visible="false"><Label name="Text_n"/></Panel>
        </Panel></Layout>)");
    }
    // Since kProbe is opened by name, a second call while the probe is open returns the same
    // screen and does not run the new args' onInit.
    static UIBase& open(ProbeArgs args = {}) { return *g_openDlgWithName(kProbe, args); }
    static void deliverAMessage() { g_sendOnMessage(Inbound::of(login::MSG_LOGIN_BACK_RESP())); }

    Driver driver{{.withServer = false}};
};

TEST_F(Screens, ResultsShownInTurnWaitForTheOneOnScreenAndGoWithItsLayer) {
    std::vector<int> shown;
    // Records its number before it opens anything, so a result that opens no screen still shows up
    // in shown.
    const auto result = [&](int number, bool opens = true) {
        return [&shown, number, opens] {
            shown.push_back(number);
            if (opens) open();
        };
    };
    g_openInTurn(kProbe, result(1));
    g_openInTurn(kProbe, result(2, false));
    g_openInTurn(kProbe, result(3));
    g_openInTurn(kProbe, result(4));
    EXPECT_THAT(shown, ElementsAre(1));
    driver.step();
    EXPECT_THAT(shown, ElementsAre(1));

    // One step after the close runs both 2 and 3: 2 opens nothing and so holds nothing up, while 3
    // opens the probe and leaves 4 waiting.
    g_closeDlgWithName(kProbe);
    driver.step();
    EXPECT_THAT(shown, ElementsAre(1, 2, 3)) << "one that opens nothing lets the next go";
    // Takes away the screen of 3 and the waiting 4 together, which is why 5 below runs at once
    // instead of queueing.
    g_manager().cleanUp(Layer::_window);
    driver.step();
    EXPECT_THAT(shown, ElementsAre(1, 2, 3)) << "what waits goes with the screens";
    g_openInTurn(kProbe, result(5));
    EXPECT_THAT(shown, ElementsAre(1, 2, 3, 5));
}

TEST_F(Screens, OpeningTwiceShowsTheSameScreenAndClosingForgetsIt) {
    int inits = 0, closes = 0;
    UIBase& first = open({.onInit = [&](UIBase&) { ++inits; }});
    first.setCloseFunc([&] { ++closes; });
    // Due at 0.5 s, well inside the wait of 1 s below, so it would fail the test if closing the
    // screen did not cancel it.
    first.delayFunc([] { FAIL() << "the screen was closed"; }, 0.5f);
    first.setVisible(false);
    EXPECT_EQ(&open({.onInit = [&](UIBase&) { ++inits; }}), &first);
    EXPECT_TRUE(first.isVisible());

    first.close();
    // A second close on a screen that is already closed must not run the close function again,
    // though the expected sounds hold one ui_close for each call.
    first.close();
    driver.wait(1);
    EXPECT_EQ(inits, 1);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(g_closeDlgWithName(kProbe));
    EXPECT_THAT(driver.sound.effects, ElementsAre(HasSubstr("uiopen"), HasSubstr("ui_close"), HasSubstr("ui_close")));
}

TEST_F(Screens, OneThatFailsOrClosesWhileItStartsLeavesNothingBehind) {
    // Both node counts are taken after a step, so that nodes which only go as a frame runs are not
    // mistaken for ones left behind.
    driver.step();
    const int nodes = Node::liveCount();
    // The callback throws from inside onInit, after createNode has built the widgets, so a
    // half-started screen has to be taken down. The message names the screen as well as the
    // missing widget.
    EXPECT_THAT(test::failureOf([] { open({.onInit = [](UIBase& screen) { screen.widget("Button_lost"); }}); }),
                HasSubstr("UIProbe: no widget named 'Button_lost'"));
    open({.onInit = [](UIBase& screen) { screen.close(); }});
    EXPECT_FALSE(openScreenNamed("UINotBuilt"));
    driver.step();
    EXPECT_THAT(driver.screens(), IsEmpty());
    EXPECT_EQ(Node::liveCount(), nodes);
}

TEST_F(Screens, EveryOpenScreenGetsAMessageOnceWhateverTheOthersDo) {
    test::ExpectedErrors errors;
    std::vector<int> heard;
    // Dereferences the optional moreUIType, so each probe that listens has to be opened with a
    // type.
    const auto listen = [&](UIBase& screen) { heard.push_back(*screen.moreUIType); };
    g_openDlgWithNameMore(kProbe, {.type = 1, .onMessage = listen}, Layer::_view);
    g_openDlgWithNameMore(kProbe, {.type = 2, .onMessage = listen});
    g_openDlgWithNameMore(kProbe, {.type = 2, .onMessage = listen});
    // Opened last and heard first. In its handler it closes both probes of type 2, which then must
    // not hear the message, and throws, which must not keep type 1 on the other layer from hearing
    // it. Hence 0, 1 and a single reported error.
    open({.type = 0, .onMessage = [&](UIBase& screen) {
              listen(screen);
              g_closeMoreDlgWithName(kProbe, 2);
              fail("bad reply");
          }});
    deliverAMessage();
    EXPECT_THAT(heard, ElementsAre(0, 1));
    EXPECT_THAT(errors.messages, ElementsAre("bad reply"));
}

TEST_F(Screens, ClearingTheLayersSparesTheTouchLayerAndLetsTheSpinnerComeBack) {
    bool fired = false;
    // Clearing spares this layer, so the probe is the one screen left afterwards; the toast goes,
    // while the delayed call still fires at 0.5 s.
    g_openDlgWithName(kProbe, {}, Layer::_touchLayer);
    g_delay(0.5f, [&] { fired = true; });
    g_openTips("gone");
    g_createLoadingImg();
    g_manager().cleanAll();
    EXPECT_THAT(driver.screens(), ElementsAre("UIProbe"));
    // Shown twice but removed once: showing the spinner is not counted, so a single removal takes
    // it away.
    g_createLoadingImg();
    g_createLoadingImg();
    EXPECT_TRUE(isSpinnerShown());
    g_removeLoadingImg();
    EXPECT_FALSE(isSpinnerShown());
    driver.wait(0.6);
    EXPECT_TRUE(fired);
}

TEST_F(Screens, TheTouchGuardDropsASecondTouchWithinItsTime) {
    int taps = 0;
    const Vec2 point = open().addTouchEventListenerWithType("Button_go", [&] { ++taps; }).worldBounds().center();
    Input& input = Director::current().input();
    // The touches fall at 0, 0.2 and 0.35 s; the last pause adds no time. Two taps mean that
    // exactly one touch was dropped: with no guard there would be three, and with one longer than
    // 0.35 s just the first.
    for (const double pause : {0.2, 0.15, 0.0}) {
        input.touchBegan(point);
        input.touchEnded(point);
        driver.wait(pause);
    }
    EXPECT_EQ(taps, 2);
}

TEST_F(Screens, AButtonReleasedOutsideShrinksBackWithoutActing) {
    Widget& button = open().addTouchEventListenerWithType("Button_go", [] { FAIL() << "released outside"; });
    Director::current().input().touchBegan(button.worldBounds().center());
    // Pressing enlarges the button to 1.1, and the release restores it in the same call, without a
    // frame in between. The click is heard even though the handler does not run.
    EXPECT_FLOAT_EQ(button.scale().x, 1.1f);
    Director::current().input().touchEnded({1, 1});
    EXPECT_FLOAT_EQ(button.scale().x, 1);
    EXPECT_THAT(driver.sound.effects.back(), HasSubstr("click"));
}

TEST_F(Screens, WiringLeavesTheCaptionBlankForTheScreenToWrite) {
    UIBase& screen = open();
    screen.addTouchEventListenerWithType("Panel_root", [] {});  // the caption of a button inside is that button's
    EXPECT_EQ(captionOf(screen.widget("Button_go")).text(), "go");
    // The first wiring blanks the layout's "go". Wiring the same button again further down must
    // leave "went" alone, so a screen may rewire a button without losing the caption it wrote.
    Widget& button = screen.addTouchEventListenerWithType("Button_go", [] {});
    EXPECT_EQ(captionOf(button).text(), "");
    EXPECT_TRUE(hasBlankCaption(button));
    setCaption(button, "went");
    screen.addTouchEventListenerWithType(button, [] {});
    EXPECT_EQ(captionOf(button).text(), "went");
    EXPECT_FALSE(hasBlankCaption(button));

    // Without a caption of its own, a widget gets one in its centre: blank, or the first of the states given. A blank
    // one is made only once something writes it or looks for it.
    Widget& bare = screen.addTouchEventListenerWithType("ListView_strip", [] {});
    Widget& cell = screen.addTouchEventListenerWithType(
        "Panel_cell", [] {}, {.caption = CaptionStates{.first = {.text = "one"}, .second = {.text = "two"}}});
    // Counted before the lookup below, because looking for Text_btn is what makes it: the count
    // then rises by one.
    const size_t children = bare.children().size();
    const auto& blank = bare.get<Label>("Text_btn");
    EXPECT_EQ(bare.children().size(), children + 1);
    EXPECT_EQ(blank.text(), "");
    EXPECT_EQ(blank.position(), bare.size().center());
    EXPECT_EQ(&captionOf(bare), &blank);
    // The caption's text is empty, yet a caption made on demand does not count as a blank one.
    EXPECT_FALSE(hasBlankCaption(bare));
    EXPECT_EQ(cell.get<Label>("Text_btn").text(), "one");
    EXPECT_EQ(cell.get<Label>("Text_btn").position(), cell.size().center());
}

TEST(RootPanel, IsCentredInAFrameOfAnotherShape) {
    // The 720 by 1280 root is scaled by the smaller ratio and centred along the other axis. For
    // 1080 by 2400 the ratio is 1.5, giving a view of 720 by 1600 and a margin of (1600 - 1280) /
    // 2 = 160 below. For 1536 by 2048 it is 1.6, giving 960 by 1280 and (960 - 720) / 2 = 120 at
    // the side.
    const std::pair<Size, Vec2> cases[] = {{{1080, 2400}, {0, 160}}, {{1536, 2048}, {120, 0}}};
    for (const auto& [frame, corner] : cases) {
        Driver driver({.withServer = false, .frame = frame});
        FileSystem::current().write("res/ccs/UIProbe.xml",
                                    R"(<Layout><Panel name="Panel_root" size="720 1280"/></Layout>)");
        EXPECT_EQ(g_openDlgWithName(kProbe)->widget("Panel_root").worldBounds().origin(), corner);
    }
}

TEST_F(Screens, ABurstOfRefreshRequestsWalksTheRedDotsTwice) {
    int walks = 0, count = 99;
    UIBase& screen = open();
    // The predicate counts its own calls, and with a single red dot one call is one walk. It reads
    // count by reference, so the change to 100 shows only once another walk has run.
    screen.addReddot(screen.widget("Button_go"),
                     {.predicate = [&](const RedDotQuery&) { return ++walks, RedDotState::counting(count); },
                      .pushType = PushType::Number});
    for (int i = 0; i < 10; ++i) PushManager::push();
    // Read before any time passes, so the burst has already been answered once; the second walk
    // comes during the wait and picks up 100, which is drawn as "..." instead of a number.
    EXPECT_EQ(driver.text("UIProbe/imagePush"), "99");
    count = 100;
    driver.wait(3);
    EXPECT_EQ(walks, 2);
    EXPECT_EQ(driver.text("UIProbe/imagePush"), "...");

    // Switched off by hand, the dot stays hidden although the predicate would still report 100.
    setRedDotOff(screen.widget("Button_go"), true);
    PushManager::push();
    EXPECT_FALSE(isRedDotShown(screen.widget("Button_go")));
}

TEST_F(Screens, AClickOnAMarkedButtonIsRecordedForThePlayer) {
    // Set before the tap, because the player's id ends the key that the click is stored under:
    // screen, button and id joined by underscores.
    PushManager::current().player = {.id = 10001, .entertimes = 2};
    UIBase& screen = open();
    // The handler itself asks for a refresh, so the click must already be recorded when the
    // handler runs. Otherwise the predicate would find no last click and the dot would still stand
    // after the tap.
    Widget& button = screen.addTouchEventListenerWithType("Button_go", [] { PushManager::push(); });
    screen.addReddot(button, {.predicate = [](const RedDotQuery& query) { return !query.lastClick(); },
                              .pushType = PushType::UntilClick});
    screen.showReddot();
    driver.wait(1.2);
    EXPECT_TRUE(isRedDotShown(button));
    driver.tap("UIProbe/Button_go");
    EXPECT_FALSE(isRedDotShown(button));
    EXPECT_EQ(GameUserDefault::getString("UIProbe_Button_go_10001"), "015~2~1736913601");
}

TEST_F(Screens, ALongListBuildsOnlyTheRowsNearItsView) {
    UIBase& screen = open();
    auto& list = screen.widget<ListView>("ListView_rows");
    size_t tapped = 0;
    const int nodesBefore = Node::liveCount();
    fillLazily(list, {.model = screen.widget("Panel_cell"),
                      .count = 1000,
                      .fill = [](Widget& row, size_t index) { row.get<Label>("Text_n").setText(index); },
                      .tap = [&](size_t index) { tapped = index; }});
    list.scrollToItem(700);
    driver.wait(0.1);
    // Allows one light node for each of the 1000 rows, plus the panel and label of fewer than 12
    // rows that are really built.
    EXPECT_LT(Node::liveCount() - nodesBefore, 1000 + 2 * 12);
    // Cells are named from 1 and indexed from 0, so Cell_703 reports 702. The row lies within the
    // view that starts at item 700.
    driver.tap("UIProbe/Cell_703/Panel_cell");
    EXPECT_EQ(tapped, 702);
}

TEST_F(Screens, AListThatStartsAtItsEndBuildsNoRowNearItsStart) {
    UIBase& screen = open();
    auto& list = screen.widget<ListView>("ListView_rows");
    std::vector<size_t> filled;
    const float width = list.width();
    fillLazily(list, {.model = screen.widget("Panel_cell"),
                      .count = 300,
                      .fill = [&](Widget&, size_t index) { filled.push_back(index); },
                      .size =
                          [width](size_t index) {
                              // Even rows are 40 high and odd ones 90, so 298 and 299 below differ
                              // and a mixed-up index would show. With the gap of 10 a pair takes
                              // 150, so the view of 400 holds five or six rows.
                              return Size{width, index % 2 == 0 ? 40.f : 90.f};
                          },
                      .fromEnd = true});
    ASSERT_FALSE(filled.empty());
    EXPECT_EQ(*std::ranges::max_element(filled), 299);
    EXPECT_GT(*std::ranges::min_element(filled), 250);  // a view of rows 40 and 90 high, and two beyond it
    EXPECT_EQ(list.item(298).size(), (Size{width, 40}));
    EXPECT_EQ(list.item(299).size(), (Size{width, 90}));
}

/// Busy for that much of this thread's CPU time, as a cell of real widgets is.
void spendCpu(double seconds) {
    // CPU time of this thread does not advance while the thread is off the processor, so a loaded
    // machine cannot make the cell look cheaper than it is.
    for (const double until = threadCpuSeconds() + seconds; threadCpuSeconds() < until;) {
    }
}

// Follows one fill of 100 cells in 34 lines of three through its stages. The call builds cell 0
// itself, each of the next four steps adds one cell, and after the jump to the end the cells in
// and near the view come first. The remaining ones follow from there, each frame spending only a
// limited time on them.
TEST_F(Screens, AStagedGridPopsInItsFirstViewThenBuildsWhereItScrollsAndOutwardWithinAShareOfEachFrame) {
    UIBase& screen = open();
    auto& list = screen.widget<ListView>("ListView_rows");
    std::vector<size_t> filled;
    constexpr double kCellSeconds = 0.001;
    StagedCells& cells = g_createListViewItem(list, {.model = screen.widget("Panel_cell"),
                                                     .count = 100,
                                                     .fill =
                                                         [&](Widget&, size_t index) {
                                                             filled.push_back(index);
                                                             spendCpu(kCellSeconds);
                                                         },
                                                     .columns = 3});
    EXPECT_EQ(filled, std::vector<size_t>{0});
    const auto built = [&](size_t from, size_t to) {
        for (size_t index = from; index < to; ++index) {
            if (!cells.cell(index)) return false;
        }
        return true;
    };
    for (size_t step = 1; step < 5; ++step) {
        driver.step();
        EXPECT_EQ(filled.size(), step + 1) << "the first view pops in a cell a frame";
    }
    EXPECT_TRUE(std::ranges::is_sorted(filled));
    // The newest cell is still fading in, unlike those that a fling reveals below, which must be
    // opaque at once.
    EXPECT_LT(cells.cell(4)->opacity(), 255);

    // A fling to the end finds its cells built, and shown at once; the fill goes on from there.
    list.scrollToEnd();
    driver.step();
    EXPECT_TRUE(built(84, 100));
    EXPECT_EQ(cells.cell(99)->opacity(), 255);
    const size_t before = filled.size();
    driver.step();
    // Guards the index below: filled[before] exists only if this frame built something.
    ASSERT_GT(filled.size(), before);
    EXPECT_EQ(filled[before], 81) << "the row just above the view comes next";
    EXPECT_TRUE(std::ranges::all_of(filled.begin() + static_cast<ptrdiff_t>(before), filled.end(),
                                    [](size_t index) { return index < 84; }));
    // At 1 ms a cell, the share in milliseconds is the number of cells that fit. The cast drops a
    // fraction and one cell may start just before the share is spent, hence the two extra.
    const auto shareOfAFrame = static_cast<size_t>(StagedCells::kFrameShareSeconds / kCellSeconds) + 2;
    EXPECT_LE(filled.size() - before, shareOfAFrame) << "more than a frame's share went on cells out of view";

    driver.wait(1);
    EXPECT_TRUE(built(0, 100));
    EXPECT_EQ(filled.size(), 100) << "a cell was built twice";
}

// A fill told to keep a few lines ahead builds no further however long it rests: what it costs follows what shows.
TEST_F(Screens, AStagedFillThatKeepsLinesAheadBuildsOnlyNearTheView) {
    UIBase& screen = open();
    auto& list = screen.widget<ListView>("ListView_rows");
    size_t filled = 0;
    StagedCells& cells = g_createListViewItem(list, {.model = screen.widget("Panel_cell"),
                                                     .count = 300,
                                                     .fill = [&](Widget&, size_t) { ++filled; },
                                                     .columns = 3,
                                                     .linesAhead = 2});
    driver.wait(1);
    const size_t nearTheTop = filled;
    EXPECT_TRUE(cells.cell(0));
    EXPECT_FALSE(cells.cell(150));
    EXPECT_LT(nearTheTop, 60u);

    list.scrollToEnd();
    driver.wait(1);
    EXPECT_TRUE(cells.cell(299));
    EXPECT_FALSE(cells.cell(150)) << "a line far from both views was built";
    // The view at the end may cost about as much as the one at the top, with two lines of three
    // cells as slack. Filling the lines between would go far past that.
    EXPECT_LT(filled, 2 * nearTheTop + 6);
    EXPECT_GT(cells.unbuilt(), 0u);
}

TEST_F(Screens, AStagedFillStopsWithItsScreen) {
    UIBase& screen = open();
    size_t filled = 0;
    g_createListViewItem(screen.widget<ListView>("ListView_rows"), {.model = screen.widget("Panel_cell"),
                                                                    .count = 1000,
                                                                    .fill =
                                                                        [&](Widget&, size_t) {
                                                                            ++filled;
                                                                            // At 1 ms each the 1000 cells need a second of work,
                                                                            // so the fill is still under way when the screen
                                                                            // closes.
                                                                            spendCpu(0.001);
                                                                        },
                                                                    .columns = 3});
    driver.step();
    g_closeDlgWithName(kProbe);
    driver.step();
    // Read after the step that follows the close, so the wait shows whether a later frame builds
    // more. Staying below 1000 proves that the fill was cut short and had not simply finished.
    const size_t atTheClose = filled;
    driver.wait(1);
    EXPECT_EQ(filled, atTheClose);
    EXPECT_LT(filled, 1000);
}

TEST_F(Screens, AStagedFillBuildsItsBatchesAFrameApartIntoItsGrid) {
    UIBase& screen = open();
    size_t filled = 0;
    const StagedCells& cells =
        g_createListViewItem(screen.widget<ListView>("ListView_rows"), {.model = screen.widget("Panel_cell"),
                                                                        .count = 7,
                                                                        .fill = [&](Widget&, size_t) { ++filled; },
                                                                        .columns = 3,
                                                                        .cellsPerFrame = 2});
    // Each count is checked before its step, so the first 2 come from the call itself. The seventh
    // cell fills a batch alone, and one more frame adds nothing.
    for (const size_t expected : {2, 4, 6, 7, 7}) {
        EXPECT_EQ(filled, expected);
        driver.step();
    }
    driver.wait(1);
    // Cell 3 opens the second line, one cell height and gap below cell 0: 90 + 10 = 100. Cell 6
    // starts the third line in the same column, and the last column ends at the list's full width
    // of 300.
    EXPECT_EQ(cells.cell(3)->position(), cells.cell(0)->position() - (Vec2{0, 100}));
    EXPECT_EQ(cells.cell(6)->position().x, cells.cell(0)->position().x);
    EXPECT_EQ(cells.cell(2)->boundingBox().right(), 300);
}

TEST_F(Screens, ThreeToastsShowThreeWaitAndTheOldestWaitingOneIsDropped) {
    // A, B and C show while D, E and F wait. G then finds three waiting and pushes out D, the
    // oldest of them, so E is the first to come in after A.
    for (const char* text : {"A", "B", "C", "D", "E", "F", "G"}) g_openTips(text);
    EXPECT_THAT(driver.toasts(), ElementsAre("A", "B", "C"));
    driver.wait(1.85);
    EXPECT_THAT(driver.toasts(), ElementsAre("B", "C", "E"));
    // F comes in as B ends and G as C ends; E ends with nothing waiting, 7.2 s from the start.
    driver.wait(1.8);
    EXPECT_THAT(driver.toasts(), ElementsAre("C", "E", "F"));
    driver.wait(1.8);
    EXPECT_THAT(driver.toasts(), ElementsAre("E", "F", "G"));
    driver.wait(1.8);
    EXPECT_THAT(driver.screens(), IsEmpty());
}

TEST_F(Screens, WhenTheOldestToastEndsWithNothingWaitingTheYoungerOnesGoWithIt) {
    // Each line stands 0.3 s + 1 + 0.4 x its place + 0.1 s from its last restart, which a new line brings. The clock
    // goes in steps of 0.01 s, counted from the start of each case.
    int stepped = 0;
    // Moves the clock to a time counted from the start of the case; a time already passed does
    // nothing. Rounding matters because a product such as 1.85 x 100 may fall just under the whole
    // number, and the cast would then lose a step.
    const auto at = [&](double seconds) {
        for (; stepped < static_cast<int>(std::lround(seconds * 100)); ++stepped) driver.step(0.01);
    };
    // Runs on to 10 s, by which time the toasts of the case before have ended, and only then
    // counts from zero.
    const auto start = [&] {
        at(10);
        stepped = 0;
    };

    g_openTips("A");
    at(1.75);
    EXPECT_THAT(driver.toasts(), ElementsAre("A"));
    at(1.85);
    EXPECT_THAT(driver.screens(), IsEmpty()) << "a lone toast is up for 1.8 s";
    g_openTips("B");
    EXPECT_THAT(driver.toasts(), ElementsAre("B")) << "in a new list";

    // A second toast 1 s after the first restarts it, and both go when it ends.
    start();
    g_openTips("E");
    at(1);
    g_openTips("F");
    // F restarted both lines at 1 s. E, in first place, ends 1.8 s later, at 2.8 s; F, in second,
    // would have stood 2.2 s, until 3.2 s, but goes with E as nothing waits.
    at(2.75);
    EXPECT_THAT(driver.toasts(), ElementsAre("E", "F"));
    at(2.85);
    EXPECT_THAT(driver.screens(), IsEmpty());

    // Five at once: D comes in as A ends, E as B ends, and C ends with nothing waiting.
    start();
    for (const char* text : {"A", "B", "C", "D", "E"}) g_openTips(text);
    EXPECT_THAT(driver.toasts(), ElementsAre("A", "B", "C"));
    at(1.75);
    EXPECT_THAT(driver.toasts(), ElementsAre("A", "B", "C"));
    at(1.85);
    EXPECT_THAT(driver.toasts(), ElementsAre("B", "C", "D"));
    // D's arrival at 1.8 s restarted the lines with B now in first place, so B ends at 3.6 s, and
    // C in the same way at 5.4 s.
    at(3.55);
    EXPECT_THAT(driver.toasts(), ElementsAre("B", "C", "D"));
    at(3.65);
    EXPECT_THAT(driver.toasts(), ElementsAre("C", "D", "E"));
    at(5.35);
    EXPECT_THAT(driver.toasts(), ElementsAre("C", "D", "E"));
    at(5.45);
    EXPECT_THAT(driver.screens(), IsEmpty());
}

// A toast raised as a popup opens is read over it, on the toasts' own layer and over a panel of the touch layer.
TEST_F(Screens, ToastsStandAboveThePopupsOfTheirLayerThatOpenAfterThem) {
    g_openTips("short");
    g_openDlgWithName(kProbe, {}, Layer::_tips);
    // The last screen listed is the topmost, so the toasts stay over a popup that opened after
    // them.
    EXPECT_THAT(driver.screens(), ElementsAre("UIProbe", "UITipsList"));
    // Clears the toast and the popup, so that the second half starts with neither and its toast
    // needs a new list.
    DlgManager::current().cleanUp(Layer::_tips);

    g_openDlgWithName(kPanelUnderToasts, {}, Layer::_touchLayer);
    g_openTips("over");
    // Opened after the toast and on the panel's layer, so by order alone it would cover the toast.
    g_openDlgWithNameMore(kProbe, {}, Layer::_touchLayer);
    ASSERT_EQ(driver.toasts(), std::vector<std::string>{"over"});
    EXPECT_EQ(driver.screens().back(), "UITipsList");
}

TEST_F(Screens, ErrorToastsFollowTheirTable) {
    login::MSG_LOGIN_ENTER_GAME_RESP refusal;
    refusal.set_opentime(1700000000);
    // Four codes give a single toast: the others must stay silent. The opening second 1700000000
    // is 22:13 UTC and is shown as 06:13, its time at UTC+8.
    for (const int code : {1019, 1006, 987654, 1200}) {
        refusal.set_returncode(code);
        g_showError(Inbound::of(refusal));
    }
    EXPECT_THAT(driver.toasts(), ElementsAre(HasSubstr("2023/11/15 06:13")));
}

// A fill adds its cells after what the list holds, so a screen that draws a list again empties it first; a fill of
// nothing leaves the list as it was, scrolled where it was.
TEST_F(Screens, AFillAddsToWhatTheListHoldsAndAFillOfNothingLeavesItAsItWas) {
    UIBase& screen = open();
    auto& list = screen.widget<ListView>("ListView_strip");
    const auto fillWith = [&](size_t count, int first) -> StagedCells& {
        // Copies first, because cells are built in later frames, when the parameter of fillWith no
        // longer exists.
        const auto fill = [first](Widget& cell, size_t index) { cell.get<Label>("Text_n").setText(first + index); };
        return g_createListViewItemWidth(list, {.model = screen.widget("Panel_cell"), .count = count, .fill = fill});
    };
    // A handle turns false once its widget is gone, so it tells later whether the old cells
    // survived. Fifty cells 90 wide overflow the strip of 300, which gives it something to scroll.
    const Handle<Widget> old = fillWith(50, 100).cell(0);
    driver.wait(1);
    list.scrollToEnd();
    driver.step();
    const Vec2 scrolled = list.offset();
    // At a zero offset the check that the empty fill kept the scroll position would prove nothing.
    ASSERT_NE(scrolled, Vec2{});

    const Handle<StagedCells> none = fillWith(0, 1);
    driver.step();
    // A whole fill is one item of the list however many cells it has, and an empty fill adds none,
    // though its StagedCells stays valid for the caller.
    EXPECT_EQ(list.itemCount(), 1);
    EXPECT_TRUE(old) << "a fill of nothing took out what the list held";
    EXPECT_EQ(list.offset(), scrolled);
    ASSERT_TRUE(none);
    EXPECT_EQ(none->count(), 0);

    list.removeAllItems();
    const StagedCells& cells = fillWith(2, 1);
    driver.wait(1);
    EXPECT_FALSE(old);
    EXPECT_EQ(cells.count(), 2);
    EXPECT_EQ(driver.text("UIProbe/ListView_strip"), "1 2");
    const StagedCells& more = fillWith(1, 7);
    driver.wait(1);
    // The loop of old and new ends in two items, one for each fill since the list was emptied, in
    // the order they were added.
    ASSERT_EQ(list.itemCount(), 2);
    EXPECT_EQ(&list.item(0), &cells);
    EXPECT_EQ(&list.item(1), &more);
}

TEST_F(Screens, AnInputFieldKeepsItsFontSizeAndLimitUnlessGivenOne) {
    const auto field = [](int limit) -> EditBox& {
        auto& made = create<EditBox>(Size{200, 40});
        made.setFontSize(24);
        made.setMaxLength(limit);
        made.setPlaceholder("the layout's");
        made.setTextColor(kBlack);
        return made;
    };
    // A limit of 0 in the layout's field counts as none and becomes 200, while 30 is kept further
    // down. The font size carries over, but the layout's placeholder and text colour are replaced
    // even when nothing is given for them.
    const EditBox& plain = g_replaceInputFiled(field(0));
    EXPECT_EQ(plain.maxLength(), 200);
    EXPECT_EQ(plain.fontSize(), 24);
    EXPECT_EQ(plain.textColor(), kWhite);
    EXPECT_EQ(plain.placeholder(), "");
    EXPECT_TRUE(plain.isSensitive());
    EXPECT_EQ(plain.returnKey(), ReturnKey::Send);
    EXPECT_EQ(g_replaceInputFiled(field(30)).maxLength(), 30);

    // A given limit wins over the field's own 30, and initText ends up as the placeholder, not as
    // typed text.
    const EditBox& given = g_replaceInputFiled(
        field(30), {.fontColor = kFieldInk, .maxLngth = 16, .contentSize = Size{300, 50}, .initText = "名字"});
    EXPECT_EQ(given.maxLength(), 16);
    EXPECT_EQ(given.textColor(), kFieldInk);
    EXPECT_EQ(given.placeholder(), "名字");
    EXPECT_EQ(given.size(), (Size{300, 50}));
}

TEST_F(Screens, AGreyButtonTakesNoTapUntilItHasItsColourBack) {
    int taps = 0;
    Widget& button = open().addTouchEventListenerWithType("Button_go", [&] { ++taps; });
    g_gray(button);
    driver.tapAt(button.worldBounds().center());
    // Checked together, so that a button which only looks grey but still acts fails here.
    EXPECT_TRUE(button.isGrey() && taps == 0);
    g_disGray(button);
    driver.tapAt(button.worldBounds().center());
    EXPECT_TRUE(!button.isGrey() && taps == 1);
}

TEST_F(Screens, LeavingAGuideDialogueSweepsOnlyItsOverlays) {
    Node& study = g_manager().getStudyLayer();
    // Two masks carry the same tag, so removing only the first match would leave one behind; the
    // node tagged 5 stands for whatever else is on the layer.
    for (const int tag : {DlgManager::kGuideDialogueTag, DlgManager::kGuideMaskTag, DlgManager::kGuideMaskTag, 5}) {
        study.add<Node>().setTag(tag);
    }
    g_manager().exitGuideDlg();
    ASSERT_EQ(study.children().size(), 1);
    EXPECT_EQ(study.children().front()->tag(), 5);
}

TEST_F(Screens, ClosingTheActivityViewsLeavesTheOtherScreens) {
    open();
    g_closeActivityView();
    // True means that the unmarked probe was still open. The call also closes it, without which
    // the open below would return the same screen and never apply isActivityView.
    EXPECT_TRUE(g_closeDlgWithName(kProbe));

    open({.isActivityView = true});
    g_openTips("stays");
    g_closeActivityView();
    EXPECT_THAT(driver.screens(), ElementsAre("UITipsList"));
}

TEST(ErrorOverlay, ShowsTheFirstErrorUntilItIsTappedAndOnlyOnTheDesktop) {
    for (const Platform platform : {Platform::Desktop, Platform::Android}) {
        // Declared before the driver and so destroyed after it, which keeps the errors expected
        // while the client shuts down.
        const test::ExpectedErrors errors;
        Driver driver({.withServer = false, .platform = platform});
        Config::current().NO_PRINT_LOG = false;
        reportError("earlier mishap");
        reportError("later mishap");
        driver.wait(0.1);
        EXPECT_THAT(errors.messages, testing::SizeIs(2));
        if (platform == Platform::Desktop) {
            EXPECT_THAT(driver.text("UIErrorCode"), testing::StartsWith("earlier mishap"));
            // Dismisses the overlay, which the desktop alone shows. On Android the screens must be
            // empty without a tap, although both errors were reported there too.
            driver.tapAt({360, 640});
        }
        EXPECT_THAT(driver.screens(), IsEmpty());
    }
}

}  // namespace
}  // namespace tarn
