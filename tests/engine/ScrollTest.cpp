/*
 * Drives the scrolling widgets with raw touches, wheel turns and jumps, then compares offsets,
 * world rectangles, events and taps with exact numbers. The fixture puts one list of 400 by 500
 * into the scene, and the filled rows note their taps, so a test can tell a scroll from a tap.
 * World y grows upwards and a list starts at its top, so a finger that moves up raises the offset.
 * A pull rests before it lifts and ends where it was dragged, while a quick drag leaves speed
 * behind for a fling.
 */
#include "engine/widgets/EditBox.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/PageView.h"
#include "tests/engine/EngineFixture.h"

namespace tarn {
namespace {
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Scroll : test::EngineFixture {
    /// Adds rows of 400 by 100 that note their taps.
    void fill(ListView& view, int count) {
        for (int i = 0; i < count; ++i) {
            auto& row = create<Panel>(Size{400, 100});
            row.setBackgroundColor(kWhite);
            // The index is copied into the handler. It counts from 0 in each call, so it is the
            // row's number within its fill, not its place in the view.
            row.setTapHandler([this, i] { tapped.push_back(i); });
            view.addItem(row);
        }
    }
    /// A drag that ends with the finger at rest.
    void pull(Vec2 from, Vec2 to) {
        input().touchBegan(from);
        input().touchMoved(to);
        // The rest takes the speed out of the finger, so that no fling adds to the offset under
        // test.
        wait(0.5f);
        input().touchEnded(to);
    }

    ListView& list = scene().add<ListView>(Size{400, 500});
    std::vector<int> tapped;
};

TEST_F(Scroll, ItemsOfAnyHeightLineUpAndFollowChanges) {
    list.setItemMargin(10);
    list.setItemAlign(ListAlign::Center);
    fill(list, 2);
    auto& inserted = create<Widget>();
    inserted.setSize({100, 40});
    list.insertItem(1, inserted);
    step();
    // The list's top is at 500, so the first row stands on 400. The inserted item comes a margin
    // lower, at 400 - 10 - 40 = 350, and is centred at (400 - 100) / 2 = 150.
    EXPECT_EQ(list.item(0).worldBounds(), (Rect{0, 400, 400, 100}));
    EXPECT_EQ(inserted.worldBounds(), (Rect{150, 350, 100, 40}));
    EXPECT_EQ(list.item(2).worldBounds().top(), 340);

    inserted.setSize({100, 600});
    // 100 + 600 + 100 and two margins make 820, of which 500 show. No frame has stepped since the
    // resize, so the range has to be up to date without one.
    EXPECT_EQ(list.scrollRange().y, 320);
    list.scrollToEnd();
    inserted.removeFromParent();
    // The 210 that remain fit into the list, so the offset falls back from the end to 0.
    EXPECT_EQ(list.offset().y, 0);
    EXPECT_EQ(list.item(1).worldBounds().top(), 390);
    EXPECT_THAT(test::failureOf([&] { list.item(2); }), HasSubstr("no item 2"));
}

// Too few to fill it, the items may gather in the list's middle; once they fill it, they start at its start again.
TEST_F(Scroll, ItemsTooFewToFillAListMayStandInItsMiddle) {
    auto& row = scene().add<ListView>(Size{500, 100}, ScrollDirection::Horizontal);
    row.setItemMargin(20);
    row.setCentredWhenShort(true);
    for (int i = 0; i < 2; ++i) row.addItem(create<Panel>(Size{100, 100}));
    step();
    // Two items and their margin take 220 of 500, and half of the 280 left over is 140.
    EXPECT_EQ(row.item(0).worldBounds().x, 140);
    EXPECT_EQ(row.item(1).worldBounds().x, 260);
    for (int i = 0; i < 3; ++i) row.addItem(create<Panel>(Size{100, 100}));
    step();
    EXPECT_EQ(row.item(0).worldBounds().x, 0);
    // Five items and four margins make 580, which is 80 more than shows.
    EXPECT_EQ(row.scrollRange().x, 80);
}

TEST_F(Scroll, JumpsStayInRangeAndAreAnnounced) {
    fill(list, 20);
    step();
    std::vector<ScrollEvent> events;
    const Subscription listening = list.scrolled.connect([&](ScrollEvent event) { events.push_back(event); });
    list.scrollToItem(10, ListAlign::Center);
    // Row 10 has its middle at 1050, so the offset is 1050 - 250 = 800 and rows 8 to 12 show. The
    // range's end is one past the last.
    EXPECT_EQ(list.visibleItems(), (ListView::Range{8, 13}));
    // An index past the last row goes to the end: 20 rows of 100 less the 500 that show.
    list.scrollToItem(99);
    EXPECT_EQ(list.offset().y, 1500);
    // A percentage that is no number takes the list to its start, as the last two events below
    // tell.
    list.scrollToPercent(NAN);
    wait(1);
    using enum ScrollEvent;
    EXPECT_THAT(events, ElementsAre(Moved, Moved, ReachedEnd, Moved, ReachedStart));

    list.scrollToPercent(50, 0.5f);
    wait(0.1f);
    EXPECT_THAT(list.percent(), testing::AllOf(testing::Gt(0), testing::Lt(50)));
    wait(0.5f);
    EXPECT_EQ(list.offset().y, 750);
    EXPECT_EQ(events.back(), Stopped);
}

TEST_F(Scroll, APaddedListKeepsItsPaddingAtEitherEnd) {
    list.setPadding({.top = 20, .bottom = 20});
    fill(list, 20);
    step();
    EXPECT_EQ(list.item(0).worldBounds(), (Rect{0, 380, 400, 100}));
    // The padding counts as content: 2000 + 40 - 500.
    EXPECT_EQ(list.scrollRange().y, 1540);
    list.scrollToItem(99);
    EXPECT_EQ(list.item(19).worldBounds().y, 20);
    list.scrollToItem(10, ListAlign::Center);
    EXPECT_EQ(list.item(10).worldBounds().y + 50, 250);
    list.scrollToItem(0);
    // The first item's jump goes to 0 and not to 20, so the padding above it shows again.
    EXPECT_EQ(list.offset().y, 0);
}

TEST_F(Scroll, ADragCancelsTheRowsTouchAndAWobbleDoesNot) {
    fill(list, 20);
    pull({200, 410}, {200, 490});
    wait(1);
    EXPECT_EQ(list.offset().y, 80);
    EXPECT_THAT(tapped, IsEmpty());
    // A path of about six units is still a tap. After the pull by 80, row 1 spans 380 to 480 and
    // so lies under it.
    drag({200, 420}, {203, 425});
    tap({200, 540});  // where the first row would be, if it were not clipped
    EXPECT_THAT(tapped, ElementsAre(1));
}

TEST_F(Scroll, AFlingCoastsUntilATouchCatchesIt) {
    fill(list, 100);
    drag({200, 100}, {200, 400}, 5);
    wait(0.2f);
    // This touch stops the coasting, and is used up by that: the row beneath hears no tap.
    tap({200, 250});
    const float caught = list.offset().y;
    wait(1);
    // The finger covered 300, so the rest of the way is the fling's.
    EXPECT_GT(caught, 600);
    EXPECT_EQ(list.offset().y, caught);
    EXPECT_THAT(tapped, IsEmpty());
}

TEST_F(Scroll, ContentSpringsBackFromBothEndsAtAnyFrameRate) {
    fill(list, 8);
    pull({200, 400}, {200, 200});
    // Beyond the start the content gives way less than the finger moves, here 80 for 200.
    EXPECT_EQ(list.offset().y, -80);
    wait(1);
    EXPECT_EQ(list.offset().y, 0);

    drag({200, 100}, {200, 300}, 2);
    for (int frame = 0; frame < 6; ++frame) {
        // Frames of half a second would throw a spring that is stepped naively far past the end,
        // which is at 800 - 500 = 300.
        step(0.5f);
        EXPECT_LT(list.offset().y, 450);
    }
    EXPECT_EQ(list.offset().y, 300);
    EXPECT_FALSE(list.isScrolling());

    list.setBounces(false);
    pull({200, 200}, {200, 400});
    EXPECT_EQ(list.offset().y, 300);
}

TEST_F(Scroll, TheInnermostViewThatCanFollowDoes) {
    auto& across = create<ListView>(Size{400, 100}, ScrollDirection::Horizontal);
    auto& inner = create<ListView>(Size{400, 200});
    fill(across, 3);
    fill(inner, 3);
    list.addItem(across);
    list.addItem(inner);
    fill(list, 9);
    const auto offsets = [&] { return std::array{across.offset().x, inner.offset().y, list.offset().y}; };
    step();

    pull({300, 450}, {200, 460});
    EXPECT_THAT(offsets(), ElementsAre(100, 0, 0));
    // The inner list holds 300 in a height of 200, so this pull by 100 brings it exactly to its
    // end.
    pull({200, 250}, {200, 350});
    EXPECT_THAT(offsets(), ElementsAre(100, 100, 0));
    // With the inner list at its end, the same direction is left to the outer one.
    pull({200, 250}, {200, 280});
    EXPECT_THAT(offsets(), ElementsAre(100, 100, 30));
    // The pointer is over the horizontal list, which cannot follow a vertical wheel, so the outer
    // list moves, by 110.
    input().wheel({200, 470}, {0, -1});
    wait(0.5f);
    EXPECT_THAT(offsets(), ElementsAre(100, 100, 140));
    EXPECT_THAT(tapped, IsEmpty());
}

TEST_F(Scroll, AClonedViewScrollsItsOwnContent) {
    auto& map = create<ScrollView>(Size{200, 200}, ScrollDirection::Both);
    map.setContentSize({1000, 1000});
    map.content().add<Panel>().setName("corner");
    ScrollView& twin = clone(map);
    scene().addChild(twin);
    step();
    pull({150, 50}, {50, 100});
    EXPECT_EQ(twin.offset(), (Vec2{100, 50}));
    // The content hangs from the view's top, so its lower left corner starts at 200 - 1000 = -800.
    // The offset then moves it 100 left and 50 up.
    EXPECT_EQ(twin.get("corner").toWorld({}), (Vec2{-100, -750}));
}

TEST_F(Scroll, ALongListVisitsOnlyWhatShowsAndAllocatesNothing) {
    struct Row : Label {
        explicit Row(int& draws) : Label("一"), draws(draws) { setSize({400, 100}); }
        void drawWidget(DrawList& list, const DrawState& state) override { ++draws, Label::drawWidget(list, state); }
        int& draws;
    };
    int draws = 0;
    for (int i = 0; i < 1000; ++i) list.addItem(create<Row>(draws));
    auto& box = scene().add<EditBox>(Size{100, 40});
    // An active edit box takes part in the frames whose allocations are counted.
    box.beginEditing();
    list.scrollToItem(500);
    step();
    // Five rows fill the height, so only two beyond them may be drawn out of the thousand.
    EXPECT_EQ(draws, 7);

    step();
    const test::AllocationCounter allocations;
    wait(2);
    EXPECT_EQ(allocations.count(), 0);
}

TEST_F(Scroll, APageViewRestsOnAPage) {
    auto& pages = scene().add<PageView>(Size{400, 500});
    fill(pages, 4);
    std::vector<int> turns;
    pages.setPageHandler([&](int page) { turns.push_back(page); });
    const auto restingOffset = [&] { return wait(0.5f), pages.offset().x; };
    step();

    pull({300, 200}, {220, 200});
    // 80 of 400 is too short a way to turn the page, while the 150 below is enough.
    EXPECT_EQ(restingOffset(), 0);
    pull({300, 200}, {150, 200});
    EXPECT_EQ(restingOffset(), 400);
    // 40 is less than the pull that fell back, so here it is the speed that turns the page.
    drag({300, 200}, {260, 200}, 2);
    EXPECT_EQ(restingOffset(), 800);
    // A page past the last means the last, 3, and the handler below is told 3 and not 99.
    static_cast<Widget&>(pages.item(2)).setTapHandler([&] { pages.scrollToPage(99); });
    tap({200, 200});
    EXPECT_EQ(restingOffset(), 1200);
    EXPECT_THAT(turns, ElementsAre(1, 2, 3));

    pages.setSize({300, 500});
    // The view stays on page 3, which now starts at 3 * 300.
    EXPECT_EQ(restingOffset(), 900);
    pages.removeAllItems();
    fill(pages, 2);
    EXPECT_EQ(restingOffset(), 0);
}

TEST_F(Scroll, APageLaidOutSmallerThanItsViewKeepsWhatItHoldsInItsMiddle) {
    auto& pages = scene().add<PageView>(Size{400, 500});
    auto& page = create<Panel>(Size{400, 300});
    auto& row = create<Panel>(Size{380, 40});
    row.setPosition({10, 250});
    page.addChild(row);
    pages.addItem(page);
    step();
    EXPECT_EQ(page.size().height, 500);
    // The page grows from 300 to 500, and half of the 200 gained goes beneath the row: 250 + 100.
    EXPECT_EQ(row.position(), (Vec2{10, 350}));

    // Laid out again at the same size, it stays; a view that shrinks takes it back down.
    step();
    EXPECT_EQ(row.position(), (Vec2{10, 350}));
    pages.setSize({400, 300});
    step();
    EXPECT_EQ(row.position(), (Vec2{10, 250}));
}

}  // namespace
}  // namespace tarn
