/*
 * Checks how widgets answer touches and keys and what they look like, by tapping fixed points and
 * reading single pixels of rendered frames. The pictures are plain colours, so one pixel tells
 * which picture shows. Most widgets are put at one spot, and a shared record keeps the touch
 * phases heard; reading the record empties it, so each check sees just what came since the last.
 * The tests of the edit box build on the same fixture and record edit events beside the text.
 */
#include "engine/widgets/Button.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/RadialProgress.h"
#include "tests/engine/EngineFixture.h"

namespace tarn {
namespace {
using testing::ElementsAre;
using testing::IsEmpty;
using enum TouchPhase;

constexpr Color kRed = Color::rgb(0xff0000);
constexpr Color kGreen = Color::rgb(0x00ff00);
constexpr Color kBlue = Color::rgb(0x0000ff);
constexpr Vec2 kSpot{200, 200};

struct Widgets : test::EngineFixture {
    Widgets() {
        addPicture("res/red.png", 100, 100, kRed);
        addPicture("res/green.png", 100, 100, kGreen);
        addPicture("res/blue.png", 40, 20, kBlue);
    }
    template <class T, class... Args>
    T& put(Args... args) {
        // Position comes after construction, so the spot holds for widgets of whatever size;
        // pictures of 100 by 100 cover 150 to 250 both ways.
        T& widget = scene().add<T>(args...);
        widget.setPosition(kSpot);
        return widget;
    }
    void record(Widget& widget) {
        // This fills the widget's touch handler. Several recorded widgets would share one list,
        // without a sign of which one heard the phase.
        widget.setTouchHandler([this](TouchPhase phase, const Touch&) { phases.push_back(phase); });
    }
    std::vector<TouchPhase> heard() { return std::exchange(phases, {}); }

    std::vector<TouchPhase> phases;
};

TEST_F(Widgets, ATouchEndsInsideAndIsCancelledOutside) {
    record(put<Button>("res/red.png"));
    tap(kSpot);
    EXPECT_THAT(heard(), ElementsAre(Began, Ended));
    // The finger lifts outside the button, so the touch ends as cancelled. A touch that began
    // outside does not become the button's by moving onto it.
    drag(kSpot, {400, 200}, 1);
    EXPECT_THAT(heard(), ElementsAre(Began, Moved, Cancelled));
    drag({400, 200}, kSpot, 1);
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(Widgets, WhatLiesBeneathHearsOnlyWhatIsNotSwallowed) {
    record(scene().add<Panel>(Size{720, 1280}));
    auto& holder = scene().add<Panel>();
    auto& button = holder.add<Button>("res/red.png");
    button.setPosition(kSpot);
    int taps = 0;
    button.setTapHandler([&] { ++taps; });

    tap(kSpot);
    // A disabled button does not tap, but it still keeps the touch from the panel beneath.
    holder.setEnabled(false);
    tap(kSpot);
    EXPECT_EQ(taps, 1);
    EXPECT_THAT(heard(), IsEmpty());

    holder.setEnabled(true);
    // Now the button taps and the panel hears the touch as well.
    button.setSwallowsTouches(false);
    tap(kSpot);
    EXPECT_EQ(taps, 2);
    EXPECT_THAT(heard(), ElementsAre(Began, Ended));
}

TEST_F(Widgets, AHandlerMayReplaceItselfAndRemoveItsWidget) {
    auto& button = put<Button>("res/red.png");
    std::string result;
    // The word is too long to lie inside the string object, so reading it after the handler was
    // replaced and the button removed shows that the running handler is kept alive.
    button.setTapHandler([&, word = std::string(40, 'x')] {
        button.setTapHandler(nullptr);
        button.removeFromParent();
        result = word;
    });
    tap(kSpot);
    EXPECT_EQ(result.size(), 40);
}

TEST_F(Widgets, AButtonHiddenUnderTheFingerIsNotTapped) {
    auto& button = put<Button>("res/red.png");
    record(button);
    input().touchBegan(kSpot);
    button.setVisible(false);
    input().touchEnded(kSpot);
    // The finger lifts on the very spot, yet a hidden button gets a cancel in place of an end.
    EXPECT_THAT(heard(), ElementsAre(Began, Cancelled));
}

TEST_F(Widgets, WhatIsHeldBackIsNeitherDrawnNorTappedWhateverItsVisibility) {
    Node& holder = scene().add<Node>();
    auto& button = holder.add<Button>("res/red.png");
    button.setPosition(kSpot);
    record(button);
    holder.setHeldBack(true);
    tap(kSpot);
    EXPECT_THAT(heard(), IsEmpty());
    EXPECT_TRUE(drawList.quads().empty());
    // Holding back is a state of its own: the holder's visibility flag stays as it was, while the
    // button below it counts as not shown.
    EXPECT_TRUE(holder.isVisible());
    EXPECT_FALSE(button.isShown());

    holder.setHeldBack(false);
    tap(kSpot);
    EXPECT_THAT(heard(), ElementsAre(Began, Ended));
    EXPECT_FALSE(drawList.quads().empty());
}

TEST_F(Widgets, AButtonsLooksAreSeparateFromItsReacting) {
    auto& button = put<Button>();
    button.setPictures("res/red.png", "res/green.png", "res/blue.png");
    record(button);
    input().touchBegan(kSpot);
    EXPECT_EQ(colorAt(render(), kSpot), kGreen);
    // The pressed look goes as soon as the finger leaves, before it lifts.
    input().touchMoved({500, 500});
    EXPECT_EQ(colorAt(render(), kSpot), kRed);
    input().touchCancelled();
    // Being not bright changes the picture alone; the tap below is still heard.
    button.setBright(false);
    EXPECT_EQ(colorAt(render(), kSpot), kBlue);
    button.setGrey(true);
    const Color grey = colorAt(render(), kSpot);
    // The picture is pure blue, so red and blue are equal just when the colour has been taken out.
    EXPECT_EQ(grey.r, grey.b);

    // Drops the phases of the touch above, so that the next check sees the tap alone.
    heard();
    tap(kSpot);
    EXPECT_THAT(heard(), ElementsAre(Began, Ended));
}

TEST_F(Widgets, AnImageFollowsItsPicturesUntilItIsSized) {
    auto& image = put<Image>("res/red.png");
    image.setPicture("res/blue.png");
    EXPECT_EQ(image.size(), (Size{40, 20}));
    // Setting a size ends the following: from here on, pictures are fitted into 200 by 200.
    image.setSize({200, 200});
    image.setPicture("res/red.png");
    EXPECT_EQ(image.size(), (Size{200, 200}));

    image.setPicture("res/blue.png");
    image.setFit(PictureFit::Contain);
    const Bitmap frame = render();
    // The picture of 40 by 20 grows to 200 by 100 to fit whole, so it covers y from 150 to 250 and
    // leaves the strips above and below empty.
    EXPECT_EQ(colorAt(frame, {105, 245}), kBlue);
    EXPECT_NE(colorAt(frame, {105, 255}), kBlue);
}

TEST_F(Widgets, ACheckBoxFlipsBeforeItsHandlersRun) {
    auto& box = put<CheckBox>("res/red.png", "res/blue.png");
    std::vector<bool> seen;
    box.setToggleHandler([&](bool checked) { seen.push_back(checked); });
    box.setTapHandler([&] { seen.push_back(box.isChecked()); });
    tap(kSpot);
    EXPECT_EQ(colorAt(render(), kSpot), kBlue);
    tap(kSpot);
    EXPECT_EQ(colorAt(render(), kSpot), kRed);
    // Both handlers see the new state, in whichever order they run: true twice for the first tap,
    // false twice for the second.
    EXPECT_THAT(seen, ElementsAre(true, true, false, false));
}

TEST_F(Widgets, ProgressShowsItsShare) {
    auto& bar = put<ProgressBar>("res/red.png");
    // A total of 0 would divide by zero, and counts as no progress, as does a percentage that is
    // no number.
    bar.setProgress(3, 0);
    EXPECT_EQ(bar.percent(), 0);
    bar.setPercent(NAN);
    EXPECT_EQ(bar.percent(), 0);
    bar.setProgress(3, 10);
    bar.setDirection(ProgressBar::Direction::Left);
    auto& dial = put<RadialProgress>("res/green.png");
    dial.setPosition({400, 200});
    dial.setPercent(60);

    const Bitmap frame = render();
    // The bar spans 150 to 250 and grows to the left, so 30 percent covers 220 to 250.
    EXPECT_EQ(colorAt(frame, {222, 200}), kRed);
    EXPECT_NE(colorAt(frame, {218, 200}), kRed);
    // 60 percent is 216 degrees, swept clockwise from the top. The point (380, 160) lies at about
    // 207 and is covered; (360, 165) at about 229 is not. The points near the corners show that
    // the picture is cut as a square and not as a circle.
    for (const Vec2 swept : {Vec2{447, 247}, {447, 153}, {380, 160}}) EXPECT_EQ(colorAt(frame, swept), kGreen);
    for (const Vec2 rest : {Vec2{360, 165}, {395, 240}}) EXPECT_NE(colorAt(frame, rest), kGreen);
}

TEST_F(Widgets, ACloneLooksTheSameAndHasNoHandlers) {
    auto& panel = put<Panel>(Size{300, 300});
    panel.setBackgroundColor(kGreen);
    record(panel);
    panel.add<Label>("一二", TextStyle{.outline = {kRed, 2}}).setPosition({200, 200});
    panel.add<CheckBox>("res/red.png", "res/blue.png").setChecked(true);
    panel.add<Image>("res/blue.png").setGrey(true);
    panel.add<ProgressBar>("res/blue.png").setPercent(40);
    panel.add<EditBox>(Size{200, 40}).setText("abc");
    const Bitmap before = render();

    scene().addChild(clone(panel));
    // The original goes, so the frame compared below is the copy's alone, and so is the tap.
    panel.removeFromParent();
    tap({400, 400});
    EXPECT_TRUE(render().pixels == before.pixels);
    EXPECT_THAT(heard(), IsEmpty());
}

struct Editing : Widgets {
    Editing() {
        // The box is a member and so exists before this body runs.
        box.setEditHandler([this](EditEvent event) { events.push_back(event); });
    }
    EditBox& box = put<EditBox>(Size{200, 40});
    std::vector<EditEvent> events;
};

TEST_F(Editing, TypingIsCutToTheLimitByCharacter) {
    box.setMaxLength(4);
    // Without focus, typed text goes nowhere and brings no event.
    input().typeText("x");
    tap(kSpot);
    // The line break is dropped, as the box holds one line, which leaves "a二".
    input().typeText("a\n二");
    input().pressKey(Key::Left);
    // The caret stands before "二" and there is room for two more, so "五" is cut off. The next text
    // finds the box full and changes nothing.
    input().typeText("三四五");
    input().typeText("六");
    EXPECT_EQ(box.text(), "a三四二");
    input().pressKey(Key::Backspace);
    input().pressKey(Key::Delete);
    // The first Delete took "二"; this one finds nothing after the caret and sends no event.
    input().pressKey(Key::Delete);
    input().pressKey(Key::Enter);
    input().typeText("x");
    EXPECT_EQ(box.text(), "a三");
    using enum EditEvent;
    // Two insertions and two deletions give the four changes, and Enter ends the editing before it
    // reports the return.
    EXPECT_THAT(events, ElementsAre(Began, Changed, Changed, Changed, Changed, Ended, Returned));
}

TEST_F(Editing, ACompositionIsNoTextUntilItIsCommitted) {
    box.setText("一二");
    tap(kSpot);
    // Puts the caret between the two characters.
    tap({134, 200});
    input().compose("ni");
    // While a composition is open, the key does not reach the committed text.
    input().pressKey(Key::Backspace);
    EXPECT_EQ(box.text(), "一二");
    input().typeText("你");
    input().compose("hao");
    // A tap elsewhere ends the editing and drops the open composition, without a further change.
    tap({600, 600});
    EXPECT_EQ(box.text(), "一你二");
    // Three characters and nothing else: neither the caret nor the composition is drawn any more.
    EXPECT_EQ(drawList.quads().size(), 3);
    EXPECT_THAT(events, ElementsAre(EditEvent::Began, EditEvent::Changed, EditEvent::Ended));
}

TEST_F(Editing, MaskedTextsLookAlike) {
    box.setMasked(true);
    box.setText("abc");
    const Bitmap first = render();
    box.setText("密码!");
    // Both texts have three characters, though not the same number of bytes, so the mask must
    // count characters and hide their widths.
    EXPECT_TRUE(render().pixels == first.pixels);
    EXPECT_EQ(drawList.quads().size(), 3);
}

}  // namespace
}  // namespace tarn
