/*
 * Checks the layout language from end to end: tests write XML, pictures and libraries into the
 * in-memory assets, load them and ask the resulting nodes for bounds, text, styles and animation
 * state. Most go through `load`, which wraps a body in a root element, forgets earlier parses and
 * puts the new root in the scene. Time moves only when a test calls `step`, so the values of a
 * timeline at a given moment can be worked out beforehand. Expected rectangles are reckoned from
 * the bottom-left corner of a screen 720 by 1280, with y growing upward, unless a test sets
 * another viewport.
 */
#include "engine/layout/Layout.h"
#include "engine/scene/Particles.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/PageView.h"
#include "engine/widgets/ProgressBar.h"
#include "tests/engine/EngineFixture.h"

namespace tarn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LayoutTest : public test::EngineFixture {
protected:
    // Gives every test a picture of 80 by 40 and an empty common library, which hides whatever the
    // bundle holds under that name, so that no result depends on the game's own styles.
    LayoutTest() {
        addPicture("res/wide.png", 80, 40, kWhite);
        setCommon("");
    }

    void setCommon(std::string_view body) {
        assets.files[std::string(Layouts::kCommonLibrary)] = fmt::format("<Library>{}</Library>", body);
    }

    Layout& load(std::string_view body, const std::function<void(Node&)>& onCreated = {}) {
        assets.files["res/ccs/Test.xml"] = fmt::format("<Layout>{}</Layout>", body);
        // Every body is stored under the same file name, so without this the second load of a test
        // would get the first one's parse.
        engine.layouts.clear();
        Layout& root = engine.layouts.load("res/ccs/Test.xml", onCreated);
        // Roots loaded earlier stay in the scene beside the new one until they are removed or the
        // test ends.
        scene().addChild(root);
        return root;
    }

    /// "x y width height" in the world.
    static std::string boundsOf(Node& root, std::string_view name) {
        const Rect r = root.get(name).worldBounds();
        // Adding zero turns a negative zero into a plain one, which would otherwise be printed as
        // "-0".
        return fmt::format("{:g} {:g} {:g} {:g}", r.x + 0.f, r.y + 0.f, r.width, r.height);
    }
};

// An element with no place of its own is centred: a panel of 100 by 50 stands at (720-100)/2 = 310
// and (1280-50)/2 = 615. Margins are given vertical first and offsets horizontal first, so the
// third case is 720-100-20+1 = 601 and 1280-50-10+2 = 1222, and its anchor moves nothing. One
// given side of an image keeps the picture's proportions, unless it is sliced. Percentages and
// `fill` are taken inside the padding: of 200 less 20, `50%-10` is 80 and `fill-20` is 160.
TEST_F(LayoutTest, SizesAndPlaces) {
    // In a row, a hidden child keeps its room and one with `at` takes none: 4+20+10+30+2 = 66
    // wide, with padding in the order top, right, bottom, left. Room left over is shared by
    // `grow`: 300 in the ratio 1 to 2 gives the last child 200. Grid columns are all as wide as
    // the widest cell, so the 30 wide node is centred in a column running from 60 to 110 and
    // stands at 70. Scrolled content starts at the top, so the first of two 80 high nodes in a
    // view of 100 stands at 20.
    const std::pair<const char*, const char*> cases[] = {
        {"<Panel name='a'/>", "0 0 720 1280"},
        {"<Panel name='a' size='100 50'/>", "310 615 100 50"},
        {"<Panel name='a' size='100 50' at='top-right' margin='10 20' offset='1 2' anchor='top'/>", "601 1222 100 50"},
        {"<Image name='a' image='res/wide.png' pos='50% 100'/>", "320 80 80 40"},
        {"<Image name='a' image='res/wide.png' width='160' at='bottom-left'/>", "0 0 160 80"},
        {"<Image name='a' image='res/wide.png' width='160' slice='4' at='bottom-left'/>", "0 0 160 40"},
        {"<Image name='a' image='res/wide.png' scale='-2 2' anchor='0' at='bottom-left'/>", "0 0 160 80"},
        {"<Panel size='200' padding='10' at='bottom-left'><Panel name='a' size='50%-10 fill-20'/></Panel>",
         "60 20 80 160"},
        {"<Panel size='10'><Panel name='a' size='100vw 50vh-40'/></Panel>", "0 340 720 600"},
        {"<Panel name='a' at='bottom-left' padding='5'><Image image='res/wide.png' size='fill'/><Node size='30 "
         "20'/></Panel>",
         "0 0 40 30"},
        {"<Row name='a' at='bottom-left' gap='10' padding='1 2 3 4'><Node size='20'/><Node size='30' visible='false'/>"
         "<Node size='99' at='top'/></Row>",
         "0 0 66 34"},
        {"<Row at='bottom'><Node size='20'/><Space/><Node name='a' size='30'/></Row>", "690 0 30 30"},
        {"<Row size='400 50' at='bottom-left' align='stretch'><Node width='100'/><Node grow='1'/><Node name='a' "
         "grow='2'/></Row>",
         "200 0 200 50"},
        {"<Row size='400 50' at='bottom-left' justify='between' align='top'><Node size='20'/><Node name='a' size='20'/>"
         "<Node size='20'/></Row>",
         "190 30 20 20"},
        {"<Column gap='10'><Node size='100'/><Column><ListView name='a'/></Column><Node size='60'/></Column>",
         "0 70 720 1100"},
        {"<Column size='200' at='bottom-left' justify='end'><Node name='a' size='20' self='right'/><Node "
         "size='30'/></Column>",
         "180 30 20 20"},
        {"<Grid columns='2' gap='10 4' at='bottom-left'><Node size='50'/><Node size='20'/><Node size='50'/>"
         "<Node name='a' size='30'/></Grid>",
         "70 10 30 30"},
        {"<Grid columns='4' gap='40' at='top'><Repeat count='2'><Node name='{i==2 ? &apos;a&apos; : i}' size='fill "
         "10'/>"
         "</Repeat></Grid>",
         "190 1270 150 10"},
        {"<ScrollView size='100' at='bottom-left'><Column><Node name='a' size='80'/><Node "
         "size='80'/></Column></ScrollView>",
         "10 20 80 80"},
        {"<ListView size='100' gap='5' at='bottom-left'><Panel size='fill 30'/><Panel name='a' size='fill "
         "30'/></ListView>",
         "0 35 100 30"},
        {"<ListView size='100 50' direction='horizontal' padding='10' gap='5' at='bottom-left'><Panel size='20 30'/>"
         "<Panel name='a' size='20 30'/></ListView>",
         "35 10 20 30"},
        {"<ListView size='100' padding='4 6 8 10' align='right' at='bottom-left'><Panel name='a' size='20 30'/>"
         "</ListView>",
         "74 66 20 30"},
        {"<PageView size='100 50' at='bottom-left'><Panel/><Panel name='a'/></PageView>", "100 0 100 50"},
    };
    // The body is printed on failure, as the expected rectangle alone doesn't tell which case it
    // was.
    for (const auto& [body, expected] : cases) EXPECT_EQ(boundsOf(load(body), "a"), expected) << body;
}

// What stands on the bottom at one height and with the middle at another: the offset and the track take shares of
// the visible height, so the panel rests 810 up on every screen and the track brings it to the middle of each.
TEST_F(LayoutTest, OffsetsAndTracksTakeSharesOfTheVisibleSize) {
    // On 1280 the centred panel would rest at 590, and its offset adds -640+860 = 220; on 1560 it
    // is 730 and 80. Both make 810.
    for (const float height : {1280.f, 1560.f}) {
        engine.director.viewport() = Viewport({720, height}, {720, 1280});
        Layout& root = load(R"(<Panel name="a" size="100" offset="0 -50vh+860"/>
            <Timeline name="down"><Track target="a" offset="0: 0 0, 1: 10vw 50vh-860 sineInOut"/></Timeline>)");
        // The track adds to the resting place: 310 and a tenth of 720 make 382. Upward it adds
        // 640-860 = -220 on the lower screen and 780-860 = -80 on the higher.
        const std::string middle = fmt::format("382 {:g} 100 100", (height - 100) / 2);
        EXPECT_EQ(boundsOf(root, "a"), "310 810 100 100") << height;
        root.play("down");
        // `sineInOut` is symmetrical, so half the time is also half the way: 346 across, and 700
        // or 770 up.
        step(0.5f);
        EXPECT_EQ(boundsOf(root, "a"), fmt::format("346 {:g} 100 100", (810 + (height - 100) / 2) / 2)) << height;
        // This runs half a second past the last key, whose value must hold.
        step(1);
        EXPECT_EQ(boundsOf(root, "a"), middle) << height;
        root.removeFromParent();
    }
}

TEST_F(LayoutTest, TaggedLabelsAreFilledBeforeTheyAreMeasured) {
    Layout& root = load(R"(<Column name="column" width="200">
                             <Label name="long" tag="7" wrap="true"/>
                             <Row><Label name="left" tag="8"/><Label name="empty"/></Row>
                           </Column>)",
                        [](Node& node) {
                            // The callback sees each node before sizes are settled; a label
                            // without a tag is passed over, and so `empty` stays empty.
                            if (auto* label = dynamic_cast<Label*>(&node); label && node.tag() != 0) {
                                label->setText(node.tag() == 7 ? "一二三四五六七八九十一二三四五六七八九十" : "价格");
                            }
                        });
    auto &wrapped = root.get<Label>("long"), &left = root.get<Label>("left"), &empty = root.get<Label>("empty");
    EXPECT_EQ(wrapped.lineCount(), 3);
    EXPECT_FLOAT_EQ(root.get("column").height(), wrapped.height() + left.height());
    // An empty label is still one line high, so a row doesn't jump when its text arrives.
    EXPECT_EQ(empty.height(), left.height());

    // Text set after loading resizes the label alone. The long one shrinks to one line but keeps
    // its top edge and its width of 200, and the empty one grows to the right from where its
    // neighbour ends.
    const float top = wrapped.worldBounds().top();
    wrapped.setText("短");
    empty.setText("12345");
    EXPECT_FLOAT_EQ(wrapped.worldBounds().top(), top);
    EXPECT_EQ(wrapped.size(), (Size{200, left.height()}));
    EXPECT_GT(empty.width(), 0);
    EXPECT_FLOAT_EQ(empty.worldBounds().x, left.worldBounds().right());
}

TEST_F(LayoutTest, AttributesReachTheNodes) {
    addPicture("res/tall.png", 10, 90, kWhite);
    assets.files["res/a.skel"] = R"({"animations": {"first": {}, "second": {}}})";
    assets.files["res/a.particles"] = R"({"picture": "res/wide.png", "burst": 3})";
    Layout& root = load(R"(
        <Image name="sized" image="res/wide.png" size="80 40"/><Image name="natural" image="res/wide.png"/>
        <Button name="button" bright="false" opacity="9" z="3"><Label name="caption" text="a\nb" outline="#f00 2"/></Button>
        <CheckBox name="check" checked="true"/><LoadingBar name="bar" percent="40"/>
        <EditBox name="edit" text="abcdef" maxLength="4" password="true"/>
        <ScrollView name="scroll" size="100" inner="100 300"/>
        <Skeleton name="skeleton" file="res/a.skel" animation="second"/><Particles name="sparks" file="res/a.particles"/>)");

    // A size written in the layout outlives a change of picture; without one the node takes the
    // size of the new picture.
    for (const char* name : {"sized", "natural"}) root.get<Image>(name).setPicture("res/tall.png");
    EXPECT_EQ(root.get("sized").size(), (Size{80, 40}));
    EXPECT_EQ(root.get("natural").size(), (Size{10, 90}));
    EXPECT_FALSE(root.get<Button>("button").isBright());
    // Children are kept in the order of `z`, so the button, written third, comes last; its odd
    // opacity tells it from the others.
    EXPECT_EQ(root.children().back()->opacity(), 9);
    // The raw string holds a backslash and an n, which the layout itself must turn into a line
    // break.
    EXPECT_EQ(root.get<Label>("caption").lineCount(), 2);
    EXPECT_EQ(root.get<Label>("caption").style().outline, (TextOutline{Color::rgb(0xff0000), 2}));
    EXPECT_TRUE(root.get<CheckBox>("check").isChecked());
    EXPECT_EQ(root.get<ProgressBar>("bar").percent(), 40);
    // The limit cuts the initial text too, and a password is hidden on screen only: the code reads
    // the real characters.
    EXPECT_EQ(root.get<EditBox>("edit").text(), "abcd");
    EXPECT_EQ(root.get<ScrollView>("scroll").scrollRange(), (Vec2{0, 200}));
    EXPECT_EQ(root.get<Skeleton>("skeleton").animation(), "second");
    // The burst is there at once, without a step.
    EXPECT_EQ(root.get<Particles>("sparks").count(), 3u);
}

TEST_F(LayoutTest, StylesComponentsAndRepeats) {
    // The import names only "more.xml": a path is looked up from the folder of the file that
    // imports it.
    assets.files["res/ccs/shared/more.xml"] = R"(<Library><Color name="gold" value="#fc0"/></Library>)";
    setCommon(R"(<Import file="more.xml"/>
        <Style name="Label" fontSize="20"/><Style name="big" fontSize="40" size="300 50"/>
        <Style name="price" style="big" color="gold"/>
        <Component name="Card" title="" side="100">
          <Panel size="{side} {side/2}">
            <Label if="{title}" name="{title}"/><Slot/><Row name="foot"><Slot name="foot"><Node name="none"/></Slot></Row>
          </Panel>
        </Component>
        <Component name="WideCard" title=""><Card side="200" title="{title}"/></Component>)");
    Layout& root = load(R"(
        <Label name="price" style="price" width="120"/>
        <Card name="plain" at="bottom-left"/>
        <WideCard name="wide" title="heading" at="bottom-left">
          <Repeat each="7, 9" from="0"><Node name="item_{i}" tag="{it*2}" slot="foot"/></Repeat>
        </WideCard>)");

    const auto& price = root.get<Label>("price");
    // The nearest setting wins: the element's own width of 120 beats the 300 from `big`, while the
    // height of 50 and the font size of 40 come through `price` from `big`, ahead of the 20 that
    // every Label gets.
    EXPECT_EQ(price.size(), (Size{120, 50}));
    EXPECT_EQ(price.fontSize(), 40);
    EXPECT_EQ(price.textColor(), Color::rgb(0xffcc00));
    EXPECT_EQ(boundsOf(root, "plain"), "0 0 100 50");
    // Only the row is left: an empty title drops the label, and a slot makes no node of its own.
    EXPECT_EQ(root.get("plain").children().size(), 1u);
    EXPECT_TRUE(root.get("plain").find("none"));

    Node& wide = root.get("wide");
    EXPECT_EQ(boundsOf(root, "wide"), "0 0 200 100");
    EXPECT_EQ(wide.get<Label>("heading").fontSize(), 20);
    // Content handed to a slot replaces its fallback, which `plain` above still has.
    EXPECT_FALSE(wide.find("none"));
    // `from` sets where the index starts, not the values: item_1 is the second value, 9, and its
    // tag 18.
    EXPECT_EQ(wide.get("foot").get("item_1").tag(), 18);
}

TEST_F(LayoutTest, TheCodeHandsValuesToTheParametersThatTheRootNames) {
    assets.files["res/ccs/Bar.xml"] = R"(<Layout given="tabs">
        <Row name="bar" size="300 50" at="bottom-left"><Repeat each="{tabs}"><Node name="tab{it}" size="fill"/></Repeat>
        </Row></Layout>)";
    // The cache isn't cleared between calls, so one parsed file must serve different values. The
    // row of 300 is shared equally: three tabs are 100 wide each, two are 150.
    const auto tabsOf = [&](const Layouts::Values& values) {
        std::vector<std::string> found;
        for (const Node* tab : engine.layouts.load("res/ccs/Bar.xml", {}, values).get("bar").children())
            found.push_back(fmt::format("{} {:g}", tab->name(), tab->worldBounds().x + 0.f));
        return found;
    };
    EXPECT_THAT(tabsOf({{"tabs", "6, 7, 8"}}), ElementsAre("tab6 0", "tab7 100", "tab8 200"));
    EXPECT_THAT(tabsOf({{"tabs", "6, 8"}}), ElementsAre("tab6 0", "tab8 150"));
    EXPECT_THAT(tabsOf({}), ElementsAre());  // a value not given is empty
    EXPECT_THAT(test::failureOf([&] {
                    // A misspelt name must fail loudly, or the bar would just come out empty.
                    tabsOf({{"tab", "6"}});
                }),
                HasSubstr("res/ccs/Bar.xml:1: <Layout> takes no value 'tab': name it in 'given'"));
}

TEST_F(LayoutTest, FaultsNameFileAndLine) {
    setCommon(
        "\n\n\n<Style name='bad' fontsize='3'/><Style name='loop' style='loop'/>"
        "<Component name='Self'><Self/></Component><Component name='Plain'><Panel/></Component>");
    assets.files["res/ccs/circle.xml"] = "<Library><Import file='circle.xml'/></Library>";
    // Each text is only a part of the message, but most hold the line, which the leading line
    // breaks move away from 1. Faults that could run on forever are here too: a style or import
    // that leads back to itself, a component inside itself and a huge repeat must end in a
    // message. An offset takes no percentage, and no `vh` across.
    const std::pair<const char*, const char*> cases[] = {
        {"\n<Lable/>", "res/ccs/Test.xml:2: unknown element <Lable>"},
        {"\n\n<Label colour='#fff'/>", "res/ccs/Test.xml:3: <Label> has no attribute 'colour'"},
        {"\n<Panel>\n</Row>", "res/ccs/Test.xml:3: "},
        {"\n<Label>text</Label>", "Test.xml:2: stray text"},
        {"<Label style='bad'/>",
         "common.xml:4: <Label> has no attribute 'fontsize' (for the element at res/ccs/Test.xml:1)"},
        {"<Label style='nope'/>", "Test.xml:1: unknown style 'nope'"},
        {"<Label style='loop'/>", "inherits from itself"},
        {"<Self/>", "common.xml:4: <Self> is nested too deeply"},
        {"<Plain><Node slot='x'/></Plain>", "Test.xml:1: there is no slot 'x'"},
        {"<Panel size='3px'/>", "Test.xml:1: size: '3px' is not a number"},
        {"<Panel background='#12'/>", "Test.xml:1: background: '#12' is not a colour"},
        {"<Panel at='middle'/>", "'middle' is none of center, top"},
        {"<Grid columns='0'/>", "at least one column"},
        {"<Node name='{j}'/>", "Test.xml:1: unknown parameter 'j'"},
        {"<Node tag='{1/0}'/>", "no finite value"},
        {"<Repeat count='999999999'/>", "too many elements"},
        {"<Import file='gone.xml'/>", "Test.xml:1: res/ccs/gone.xml: no such file"},
        {"<Import file='circle.xml'/>", "circle.xml:1: the imports go round in a circle"},
        {"<Style name='a'/>\n<Style name='a'/>", "Test.xml:2: <Style> 'a' is already defined at res/ccs/Test.xml:1"},
        {"<Timeline name='t'>\n<Track target='x'/></Timeline>", "Test.xml:2: target: no element is named 'x'"},
        {"<Timeline name='t'><Track scale='1: 1, 0: 2'/></Timeline>", "Test.xml:1: scale: the key at 0 s"},
        {"<Node offset='10vh 0'/>", "Test.xml:1: offset: '10vh 0' is not an offset"},
        {"<Timeline name='t'>\n<Track offset='0: 0 0, 1: 0 50%'/></Timeline>", "Test.xml:2: offset: '0 50%' is not"},
        {"\n<Skeleton file='res/gone.skel'/>", "Test.xml:2: res/gone.skel: no such file"},
    };
    for (const auto& fault : cases) EXPECT_THAT(test::failureOf([&] { load(fault.first); }), HasSubstr(fault.second));
}

TEST_F(LayoutTest, FilesAreParsedOnceUntilTheCacheIsCleared) {
    load("<Node name='old'/>");
    // This changes the file behind the cache's back: the next load must still find the old node.
    assets.files["res/ccs/Test.xml"] = "<Layout><Node name='new'/></Layout>";
    EXPECT_TRUE(engine.layouts.load("res/ccs/Test.xml").find("old"));
    engine.layouts.clear();
    EXPECT_TRUE(engine.layouts.load("res/ccs/Test.xml").find("new"));
}

TEST_F(LayoutTest, TimelinesOfOneNamePlayAsOneAndSkipNoEvent) {
    setCommon(
        R"(<Component name="Pop"><Node scale="2"><Timeline name="open"><Track scale="0: 0, 1: 1"/></Timeline></Node>
                 </Component>)");
    Layout& root = load(R"(<Pop name="pop"/><Node name="slider" pos="10 10"/>
        <Timeline name="open">
          <Track target="slider" offset="0: 0 0, 2: 200 0"/><Event time="2" name="end"/><Event time="1" name="half"/>
        </Timeline>)");
    Node& slider = root.get("slider");
    std::vector<std::string> heard;
    root.setFrameEventHandler(
        [&](std::string_view name) { heard.push_back(fmt::format("{} {}", name, slider.position().x)); });
    // Code moves the slider before playing; the track must start from here and not from the 10 in
    // the layout.
    slider.setPositionX(50);

    EXPECT_FALSE(root.play("missing"));
    // One call starts both timelines named "open", the root's and the one inside the component.
    EXPECT_TRUE(root.play("open"));
    // The first key applies at once, before any step, so nothing shows its resting state for a
    // frame.
    EXPECT_EQ(root.get("pop").scale().x, 0);
    step(0.5f);
    // A scale track multiplies the node's own scale: halfway it is 0.5 times 2.
    EXPECT_EQ(root.get("pop").scale().x, 1);
    // One huge frame passes both events. Each is still sent, in order of time and not of writing,
    // with the nodes placed as at that time: 50+100 = 150 at 1 s and 250 at 2 s.
    step(30);
    EXPECT_THAT(heard, ElementsAre("half 150", "end 250"));
    EXPECT_FALSE(root.isPlaying("open"));

    root.play("open");
    // Playing again starts from 50, not from the 250 where the last run ended, so repeats don't
    // drift.
    EXPECT_EQ(slider.position().x, 50);
    // The handler takes the layout out of the scene in the middle of a step; "end", due in the
    // same step, must not follow.
    root.setFrameEventHandler([&](std::string_view name) { heard.emplace_back(name), root.removeFromParent(); });
    step(30);
    EXPECT_EQ(heard.back(), "half");
}

TEST_F(LayoutTest, ATimelineEndsOnlyThoseThatItCompetesWith) {
    Layout& root = load(R"(<Node name="a">
        <Timeline name="in"><Track opacity="0: 0, 1: 255" scale="0: 0, 1: 1"/><Event time="1" name="in_over"/></Timeline>
        <Timeline name="pulse"><Track scale="0: 1, 1: 3"/></Timeline>
        <Timeline name="spin"><Track rotation="0: 0, 1: 5"/><Event time="0" name="replaced"/></Timeline>
        <Timeline name="spin" autoplay="true" replace="true"><Track rotation="0: 0, 1: 360"/></Timeline></Node>)");
    // No event may be heard: "in" is cut off before its own is due, and the first "spin" gives way
    // to the one marked `replace`.
    root.setFrameEventHandler([](std::string_view name) { ADD_FAILURE() << name; });
    root.play("in");
    step(0.25f);
    // Both "in" and "pulse" drive the scale, so "in" ends here, a quarter of the way through.
    root.play("pulse");
    step(1);
    const Node& node = root.get("a");
    // The opacity must not be left at the quarter it had reached: the node ends up fully visible.
    EXPECT_EQ(node.opacity(), 255);
    EXPECT_EQ(node.scale().x, 3);
    // "spin" shares no property with the others and runs on: after 1.25 s it is a quarter into its
    // second turn.
    EXPECT_NEAR(node.rotation(), 90, 0.01);
}

}  // namespace
}  // namespace tarn
