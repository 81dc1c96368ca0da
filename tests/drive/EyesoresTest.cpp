#include <gmock/gmock.h>

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Panel.h"
#include "screens/Navigation.h"
#include "screens/Toasts.h"
#include "screens/effects/GameEffect.h"
#include "screens/routes/heroes.h"
#include "screens/routes/widgets.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Eyesores.h"
#include "widgets/icons/IconSlots.h"
#include "widgets/ranking/RankingBoard.h"

namespace tarn {
namespace {
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;

auto eyesore(std::string rule, std::string widget) {
    return AllOf(Field(&Eyesore::rule, rule), Field(&Eyesore::widget, HasSubstr(widget)));
}

/// The rules' dialog with no server, which the checks find clean: a frame, a title, a list and a hint.
struct RuleDialog {
    RuleDialog() {
        g_openDlgWithName(route::UIRule, {.rule = RuleId{11}});
        driver.wait(1, 0.1);
    }
    Node& frame() { return *driver.find("UIRule/Panel_frame"); }
    Label& addLabel(Node& parent, std::string_view text, Vec2 at, Color color) {
        Label& label = parent.add<Label>(text, TextStyle{.size = 30, .color = color});
        label.setName(fmt::format("Text_planted_{}", ++planted));
        label.setPosition(at);
        return label;
    }
    Panel& addPanel(Node& parent, Rect area, Color color) {
        Panel& panel = parent.add<Panel>(area.size());
        panel.setName(fmt::format("Panel_planted_{}", ++planted));
        panel.setPosition(area.origin());
        panel.setBackgroundColor(color);
        return panel;
    }
    std::vector<Eyesore> find() {
        driver.step();
        return findEyesores(driver);
    }

    Driver driver{{.withServer = false}};
    int planted = 0;
};

TEST(Eyesores, AClean) {
    RuleDialog dialog;
    EXPECT_THAT(dialog.find(), IsEmpty());
}

TEST(Eyesores, AFaintTextUnlessItsOutlineStandsOut) {
    RuleDialog dialog;
    Panel& ground = dialog.addPanel(dialog.frame(), {40, 200, 400, 60}, Color::rgb(0x8a6a4a));
    Label& brown = dialog.addLabel(ground, "深色的说明文字", {200, 30}, Color::rgb(0x6e5238));
    EXPECT_THAT(dialog.find(), ElementsAre(eyesore("faint", "Text_planted_2")));
    brown.setOutline(Color::rgb(0xfff0c0), 2);
    EXPECT_THAT(dialog.find(), IsEmpty());
    brown.clearEffects();
    brown.setTextColor(Color::rgb(0xfff0c0));
    EXPECT_THAT(dialog.find(), IsEmpty());
}

TEST(Eyesores, AFaintTextStaysFaintUntilItIsMostlyFadedOut) {
    RuleDialog dialog;
    Panel& ground = dialog.addPanel(dialog.frame(), {40, 200, 400, 60}, Color::rgb(0x8a6a4a));
    Panel& holder = dialog.addPanel(ground, {0, 0, 400, 60}, kTransparent);
    dialog.addLabel(holder, "深色的说明文字", {200, 30}, Color::rgb(0x6e5238));
    holder.setOpacity(200);
    EXPECT_THAT(dialog.find(), ElementsAre(eyesore("faint", "Text_planted_3")));
    holder.setOpacity(90);  // a word that floats away, or a banner as it leaves
    EXPECT_THAT(dialog.find(), IsEmpty());
}

TEST(Eyesores, TextsOverEachOther) {
    RuleDialog dialog;
    dialog.driver.find("UIRule/ListView_explain")->setVisible(false);
    dialog.addLabel(dialog.frame(), "第一行文字", {300, 300}, kBlack);
    dialog.addLabel(dialog.frame(), "第二行文字", {300, 310}, kBlack);
    EXPECT_THAT(dialog.find(), ElementsAre(eyesore("overlap", "Text_planted_1")));
}

TEST(Eyesores, ABadgeOverATextsLastDigits) {
    RuleDialog dialog;
    Label& level = dialog.addLabel(dialog.frame(), "等级 250", {300, 300}, kBlack);
    const Rect box = level.boundingBox();
    dialog.addPanel(dialog.frame(), {box.right() - 30, box.y, 34, 34}, Color::rgb(0xe03020));
    EXPECT_THAT(dialog.find(), ElementsAre(eyesore("covered", "Text_planted_1")));
}

// The tutorial's mask is a picture with a round hole over its target: a caption inside the hole shows whole, even where
// it is drawn on a panel that hides another text beneath; one under the picture's dark corner is hidden.
TEST(Eyesores, ACaptionInAMasksHoleShowsAndOneUnderItsEdgeIsCovered) {
    RuleDialog dialog;
    dialog.driver.find("UIRule/ListView_explain")->setVisible(false);
    dialog.addLabel(dialog.frame(), "下面的一行字", {300, 300}, kBlack);
    Panel& page = dialog.addPanel(dialog.frame(), {100, 220, 400, 160}, Color::rgb(0xf0e0c0));
    Label& caption = dialog.addLabel(page, "开战", {200, 80}, kBlack);
    Image& hole = dialog.frame().add<Image>("res/ui/guide_hole.png");
    hole.setName("Image_hole");
    hole.setAnchor({0.5f, 0.5f});
    hole.setSize({120, 120});
    const Rect box = caption.worldBounds();
    hole.setPosition(dialog.frame().toLocal(box.center()));
    EXPECT_THAT(dialog.find(), IsEmpty());
    // The caption's corner under the picture's dark corner.
    hole.setPosition(dialog.frame().toLocal(box.center() + Vec2{-46, 50}));
    EXPECT_THAT(dialog.find(), ElementsAre(eyesore("covered", "Text_planted_3")));
}

// A list that drops down over a text hides it on purpose, and so do its cells, however small, that lie over the text.
TEST(Eyesores, NoTextUnderAListThatDropsDownOverIt) {
    RuleDialog dialog;
    dialog.driver.find("UIRule/ListView_explain")->setVisible(false);
    Label& level = dialog.addLabel(dialog.frame(), "等级 250", {300, 300}, kBlack);
    const Rect box = level.boundingBox();
    Panel& list = dialog.addPanel(dialog.frame(), {box.x - 60, box.y - 120, box.width + 120, box.height + 240},
                                  Color::rgb(0xf0e0c0));
    dialog.addPanel(list, {50, 110, box.width + 20, box.height + 20}, Color::rgb(0xe03020));
    EXPECT_THAT(dialog.find(), IsEmpty());
}

TEST(Eyesores, AWidgetOutOfItsDialogsFrame) {
    RuleDialog dialog;
    const Size frame = dialog.frame().size();
    dialog.addPanel(dialog.frame(), {frame.width - 60, 100, 120, 80}, Color::rgb(0x3060c0));
    EXPECT_THAT(dialog.find(), ElementsAre(eyesore("outside", "Panel_planted_1")));
}

TEST(Eyesores, ACellCutWhereItsListCannotScroll) {
    RuleDialog dialog;
    ListView& list = *dialog.driver.find("UIRule/ListView_explain").as<ListView>();
    Panel& wide = create<Panel>(Size{list.width() + 80, 60});
    wide.setName("Panel_planted_1");
    wide.setBackgroundColor(Color::rgb(0x3060c0));
    list.insertItem(0, wide);
    EXPECT_THAT(dialog.find(), Contains(eyesore("cut", "Panel_planted_1")));
}

// A row that fits holds a card that does not.
TEST(Eyesores, ACardCutAtTheSideOfAListThatScrollsDown) {
    RuleDialog dialog;
    ListView& list = *dialog.driver.find("UIRule/ListView_explain").as<ListView>();
    Panel& row = create<Panel>(Size{list.width(), 80});
    row.setName("Panel_planted_1");
    Panel& card = row.add<Panel>(Size{list.width() / 2, 70});
    card.setName("Panel_planted_2");
    card.setPosition({list.width() / 2 + 40, 5});
    card.setBackgroundColor(Color::rgb(0x3060c0));
    list.insertItem(0, row);
    EXPECT_THAT(dialog.find(), ElementsAre(eyesore("cut", "Panel_planted_1/Panel_planted_2")));
    card.setPosition({list.width() / 2 - 10, 5});
    EXPECT_THAT(dialog.find(), IsEmpty());
}

// A row of icons with room for four and a half scrolls by a sliver, which no player would try: its last is cut. One
// that holds twice as many is plainly a row to scroll.
TEST(Eyesores, ACellCutWhereItsListScrollsByASliver) {
    RuleDialog dialog;
    dialog.driver.find("UIRule/ListView_explain")->setVisible(false);
    ListView& row = dialog.frame().add<ListView>(Size{340, 72}, ScrollDirection::Horizontal);
    row.setName("ListView_planted");
    row.setPosition({60, 300});
    const auto addIcons = [&](int count) {
        for (int i = 0; i < count; ++i) {
            Panel& icon = create<Panel>(Size{72, 72});
            icon.setName(fmt::format("Panel_icon_{}", row.itemCount() + 1));
            icon.setBackgroundColor(Color::rgb(0x3060c0));
            row.addItem(icon);
        }
    };
    addIcons(5);
    EXPECT_THAT(dialog.find(), ElementsAre(eyesore("cut", "ListView_planted/Panel_icon_5")));
    addIcons(5);
    EXPECT_THAT(dialog.find(), IsEmpty());
}

TEST(Eyesores, ATextThatRunsPastItsPlate) {
    RuleDialog dialog;
    dialog.driver.find("UIRule/ListView_explain")->setVisible(false);
    Panel& plate = dialog.addPanel(dialog.frame(), {100, 300, 160, 44}, Color::rgb(0xd8b070));
    Label& text = dialog.addLabel(plate, "一段比底板长得多的说明", {80, 22}, kBlack);
    EXPECT_THAT(dialog.find(), ElementsAre(eyesore("overrun", "Panel_planted_1/Text_planted_2")));
    text.setText("说明");
    EXPECT_THAT(dialog.find(), IsEmpty());
}

// A box laid over a button hides its face; a red dot on its corner is meant to lie there.
TEST(Eyesores, ABoxOverAButtonButNotADotOnItsCorner) {
    RuleDialog dialog;
    dialog.driver.find("UIRule/ListView_explain")->setVisible(false);
    Button& button = dialog.frame().add<Button>("res/ui/button_gold.png");
    button.setName("Button_planted");
    button.setAnchor({0, 0});
    button.setSize({200, 80});
    button.setPosition({200, 300});
    Panel& box = dialog.addPanel(dialog.frame(), {330, 290, 120, 100}, Color::rgb(0x3060c0));
    EXPECT_THAT(dialog.find(), ElementsAre(eyesore("covered", "Button_planted")));
    box.setPosition({385, 365});
    box.setSize({26, 26});
    EXPECT_THAT(dialog.find(), IsEmpty());
}

// A mark set on a head is drawn after it; one drawn before lies under it.
TEST(Eyesores, ABadgeUnderThePictureThatItStandsOn) {
    RuleDialog dialog;
    dialog.driver.find("UIRule/ListView_explain")->setVisible(false);
    Panel& icon = dialog.addPanel(dialog.frame(), {200, 300, 140, 140}, kTransparent);
    Image& badge = icon.add<Image>("res/ui/check_mark.png");
    badge.setName("Image_badge");
    badge.setAnchor({0, 0});
    badge.setSize({48, 48});
    badge.setPosition({90, 90});
    Image& head = icon.add<Image>("res/ui/card.png");
    head.setName("Image_head");
    head.setAnchor({0, 0});
    head.setSize({130, 130});
    EXPECT_THAT(dialog.find(), ElementsAre(eyesore("covered", "Panel_planted_1/Image_badge")));
    badge.setLocalZ(1);
    EXPECT_THAT(dialog.find(), IsEmpty());
}

TEST(Eyesores, TwoDialogsThatBothShowTheirTitlesOrHints) {
    RuleDialog dialog;
    g_openDlgWithName(route::UISureAgain, {.text = "是否花费50钻石购买1次挑战次数？"});
    dialog.driver.wait(1, 0.1);
    // The upper one's veil dims the lower one's title and hint, but they still show.
    EXPECT_THAT(dialog.find(), ElementsAre(eyesore("stacked", "UIRule/")));
    g_closeDlgWithName(route::UISureAgain);
    dialog.driver.wait(1, 0.1);
    EXPECT_THAT(dialog.find(), IsEmpty());
}

/// The first label under a node whose text `wanted` accepts.
Handle<Label> labelUnder(Node& node, const std::function<bool(std::string_view)>& wanted) {
    if (auto* label = dynamic_cast<Label*>(&node); label && wanted(label->text())) return Handle<Label>(*label);
    for (Node* child : node.children()) {
        if (const Handle<Label> found = labelUnder(*child, wanted)) return found;
    }
    return {};
}

// The upper dialog's title, in exactly the place of the lower one's, hides it: its letters are not the lower's.
TEST(Eyesores, NoStackWhereTheUpperTitleHidesTheLowerOne) {
    RuleDialog dialog;
    g_openDlgWithName(route::UISureAgain, {.text = "是否花费50钻石购买1次挑战次数？"});
    dialog.driver.wait(1, 0.1);
    const Handle<Label> upper =
        labelUnder(*dialog.driver.find("UISureAgain/Panel_frame"), [](std::string_view text) { return !text.empty(); });
    ASSERT_TRUE(upper);
    Label& lower = *dialog.driver.find("UIRule/Text_title").as<Label>();
    lower.setText(upper->text());
    const Handle<Label> hint =
        labelUnder(*dialog.driver.find("UIRule"), [](std::string_view text) { return text.starts_with("点击"); });
    ASSERT_TRUE(hint);
    hint->setVisible(false);
    Node& rule = *dialog.driver.find("UIRule");
    rule.setPosition(rule.position() + (upper->worldBounds().center() - lower.worldBounds().center()));
    EXPECT_THAT(dialog.find(), IsEmpty());
    // A little aside, the lower one's letters show beside the upper's.
    rule.setPosition(rule.position() + Vec2{0, 60});
    EXPECT_THAT(dialog.find(), Contains(eyesore("stacked", "UIRule/")));
}

TEST(Eyesores, ABuildingOverAnothersPlate) {
    Driver driver({.profile = "veteran"});
    driver.login();
    driver.wait(1, 0.1);
    EXPECT_THAT(findEyesores(driver), testing::Not(Contains(Field(&Eyesore::rule, "crowded"))));
    // The summon hall, moved onto the arena's plate; it is drawn after it.
    const Handle<Node> hall = driver.find("UICity/Button_call");
    const Handle<Node> plate = driver.find("UICity/Image_arena");
    hall->setPosition(hall->parent()->toLocal(plate->toWorld({plate->width() / 2, 0})));
    driver.step();
    EXPECT_THAT(findEyesores(driver), Contains(eyesore("crowded", "Button_arena/Image_arena")));
}

// A popup that takes every touch over the window and darkens nothing beneath it; its veil makes it one.
TEST(Eyesores, APopupWithoutItsVeil) {
    RuleDialog dialog;
    auto& veil = static_cast<Panel&>(*dialog.driver.find("UIRule/Panel_touch"));
    veil.setBackgroundColor(kTransparent);
    EXPECT_THAT(dialog.find(), ElementsAre(eyesore("bare", "UIRule/Panel_root/Panel_touch")));
    veil.setBackgroundColor(Color{12, 8, 18, 184});
    EXPECT_THAT(dialog.find(), IsEmpty());
}

// The chosen tab of a row that scrolls sideways shows whole; the others may run out of view.
TEST(Eyesores, AChosenTabOutOfViewOfItsRow) {
    RuleDialog dialog;
    dialog.driver.find("UIRule/ListView_explain")->setVisible(false);
    ListView& row = dialog.frame().add<ListView>(Size{400, 64});
    row.setName("ListView_tabs");
    row.setDirection(ScrollDirection::Horizontal);
    row.setPosition({100, 300});
    for (int i = 0; i < 4; ++i) {
        Button& tab = create<Button>("res/ui/button_gold.png");
        tab.setName(fmt::format("Button_tab_{}", i + 1));
        tab.setSize({150, 60});
        tab.setBright(i != 3);
        row.addItem(tab);
    }
    dialog.driver.step();
    EXPECT_THAT(dialog.find(), ElementsAre(eyesore("tab", "Button_tab_4")));
    row.scrollToItem(3, ListAlign::End);
    EXPECT_THAT(dialog.find(), IsEmpty());
}

// Round buttons of one size: one that carries a caption beneath it, and two that show their icon alone.
TEST(Eyesores, RoundButtonsWithoutTheCaptionsOfTheirNeighbours) {
    RuleDialog dialog;
    dialog.driver.find("UIRule/ListView_explain")->setVisible(false);
    std::vector<Button*> buttons;
    for (const char* name : {"Button_shop", "Button_rank", "Button_buff"}) {
        const auto i = static_cast<float>(buttons.size());
        Button& button = dialog.frame().add<Button>("res/ui/round.png");
        button.setName(name);
        button.setSize({76, 76});
        button.setPosition({100 + 120 * i, 300});
        buttons.push_back(&button);
    }
    const auto caption = [&](Button& button) {
        const Rect box = button.boundingBox();
        Label& label = dialog.addLabel(dialog.frame(), "商店", {box.center().x, box.y - 14}, kBlack);
        label.setAnchor({0.5f, 0.5f});
    };
    caption(*buttons[0]);
    EXPECT_THAT(dialog.find(), ElementsAre(eyesore("unnamed", "Button_rank"), eyesore("unnamed", "Button_buff")));
    caption(*buttons[1]);
    caption(*buttons[2]);
    EXPECT_THAT(dialog.find(), IsEmpty());
}

TEST(Eyesores, ATextTooSmallToRead) {
    RuleDialog dialog;
    Label& tiny = dialog.frame().add<Label>("12", TextStyle{.size = 16, .color = kBlack});
    tiny.setName("Text_tiny");
    tiny.setPosition({300, 300});
    tiny.setScale(0.5f);
    EXPECT_THAT(dialog.find(), ElementsAre(eyesore("small", "Text_tiny")));
    tiny.setScale(1);
    EXPECT_THAT(dialog.find(), IsEmpty());
}

// A red dot asks for a tap, which a lock in the same cell refuses; and a row that says the player has no place on the
// board reads "0" for the value that he has none of, though the words stand in a column of their own, or keeps the
// mark of a value that it hides.
TEST(Eyesores, ADotOnALockedCellAndAMarkBesideNoValue) {
    RuleDialog dialog;
    dialog.driver.find("UIRule/ListView_explain")->setVisible(false);
    Panel& cell = dialog.addPanel(dialog.frame(), {60, 340, 500, 100}, Color::rgb(0xf0e0c0));
    cell.setName("Panel_cell");
    Image& lock = cell.add<Image>("res/ui/check_mark.png");
    lock.setName("Image_lock");
    lock.setPosition({400, 50});
    Image& dot = cell.add<Image>("res/ui/check_mark.png");
    dot.setName("Image_red");
    dot.setPosition({480, 80});
    Panel& own = dialog.addPanel(dialog.frame(), {60, 200, 500, 100}, Color::rgb(0xf0e0c0));
    own.setName("Panel_own");
    Panel& column = own.add<Panel>(Size{160, 100});
    dialog.addLabel(column, "未上榜", {80, 50}, kBlack);
    // The boards write 0 for the value that he has none of.
    dialog.addLabel(own, "0", {400, 50}, kBlack);
    EXPECT_THAT(dialog.find(), ElementsAre(eyesore("dot", "Panel_cell/Image_red")));
    lock.setVisible(false);
    EXPECT_THAT(dialog.find(), IsEmpty());

    // The stars that he has none of are hidden, and their mark stays alone.
    Panel& stars = own.add<Panel>(Size{100, 40});
    stars.setPosition({260, 30});
    Image& star = stars.add<Image>("res/ui/check_mark.png");
    star.setName("Image_star");
    Label& count = dialog.addLabel(stars, "3", {60, 20}, kBlack);
    count.setVisible(false);
    EXPECT_THAT(dialog.find(), ElementsAre(eyesore("zero", "Image_star")));
    stars.setVisible(false);
    EXPECT_THAT(dialog.find(), IsEmpty());
}

// Two places of a podium, named apart, stand one figure.
TEST(Eyesores, TwoPlacesOfAPodiumNamedApartWithOneFigure) {
    RuleDialog dialog;
    dialog.driver.find("UIRule/ListView_explain")->setVisible(false);
    Panel& podium = dialog.addPanel(dialog.frame(), {40, 120, 560, 300}, kTransparent);
    std::vector<Panel*> models;
    for (const std::string_view name : {"镜湖钓客", "北岭听雪"}) {
        Panel& place =
            dialog.addPanel(podium, {static_cast<float>(models.size()) * 200, 0, 170, 260}, Color::rgb(0xf0e0c0));
        place.setName(fmt::format("Panel_hero_{}", models.size() + 1));
        Panel& model = place.add<Panel>(Size{158, 150});
        model.setName("Panel_model");
        model.setPosition({6, 70});
        standFigure(model, 214071, 0.45f);
        Label& label = dialog.addLabel(place, name, {85, 30}, kBlack);
        label.setName("Text_name");
        label.setAnchor({0.5f, 0.5f});
        models.push_back(&model);
    }
    dialog.driver.step();
    EXPECT_THAT(dialog.find(), ElementsAre(eyesore("same", "Panel_hero_2")));
    models[1]->removeAllChildren();
    standFigure(*models[1], 115131, 0.45f);
    dialog.driver.step();
    EXPECT_THAT(dialog.find(), IsEmpty());
}

// Two cards of one list, named apart, show the same item; a third of the first one's name may.
TEST(Eyesores, TwoThingsNamedApartWithOnePicture) {
    RuleDialog dialog;
    dialog.driver.find("UIRule/ListView_explain")->setVisible(false);
    Panel& list = dialog.addPanel(dialog.frame(), {40, 120, 560, 300}, kTransparent);
    std::vector<Image*> pictures;
    for (const auto& [name, item] : {std::pair{"蝴蝶标本", 10000}, {"蓝蝶标本", 10000}, {"蝴蝶标本", 10000}}) {
        Panel& card =
            dialog.addPanel(list, {static_cast<float>(pictures.size()) * 180, 0, 170, 260}, Color::rgb(0xf0e0c0));
        card.setName(fmt::format("Panel_card_{}", pictures.size() + 1));
        Image& picture = card.add<Image>(fmt::format("res/icon/Item/item_{}.png", item));
        picture.setName("Image_relic");
        picture.setSize({120, 120});
        picture.setPosition({25, 120});
        Label& label = dialog.addLabel(card, name, {85, 40}, kBlack);
        label.setName("Text_name");
        label.setAnchor({0.5f, 0.5f});
        pictures.push_back(&picture);
    }
    EXPECT_THAT(dialog.find(), ElementsAre(eyesore("same", "Panel_card_2/Image_relic")));
    pictures[1]->setPicture("res/icon/Item/item_10001.png");
    EXPECT_THAT(dialog.find(), IsEmpty());
}

// A row of items' icons with no captions: a tap names each, so two items of their own that share one picture look
// alike though they are not; two of one item may.
TEST(Eyesores, TwoItemsOfARowThatShareAPicture) {
    RuleDialog dialog;
    dialog.driver.find("UIRule/ListView_explain")->setVisible(false);
    Panel& row = dialog.addPanel(dialog.frame(), {40, 200, 560, 120}, kTransparent);
    const auto show = [&](std::vector<int> items) {
        std::vector<IconSpec> specs;
        for (const int item : items) specs.push_back({.configid = item});
        showIconRow(row, specs);
        return dialog.find();
    };
    // The adventurer's supply box and the crystal crate, each of its own picture, and then drawn as one.
    EXPECT_THAT(show({3003, 3034}), IsEmpty());
    const auto pictureOf = [&](int nth) -> Image& {
        return static_cast<Image&>(*row.find(fmt::format("Panel_item_{}", nth))->find("Image_icon"));
    };
    pictureOf(2).setPicture(pictureOf(1).pictureName());
    EXPECT_THAT(dialog.find(), ElementsAre(eyesore("same", "Panel_item_2")));
    EXPECT_THAT(show({3003, 3001, 3003}), IsEmpty());
}

TEST(Eyesores, ANoticeUntilItHasPassed) {
    RuleDialog dialog;
    g_openTips("背包已满");
    g_openDlgWithName(route::UIFightUp, {1686, 5029}, Layer::_tips);
    dialog.driver.wait(0.3);  // the rise fades in
    EXPECT_THAT(dialog.find(),
                testing::UnorderedElementsAre(eyesore("notice", "UITipsList/"), eyesore("notice", "UIFightUp/")));
    dialog.driver.settle();
    EXPECT_THAT(dialog.find(), IsEmpty());
}

// The lettering of a level up is a picture of the effect: an emblem set over it hides the title as a badge hides a
// text; above it, it hides nothing.
TEST(Eyesores, AnEmblemOverAnEffectsWords) {
    RuleDialog dialog;
    dialog.driver.find("UIRule/ListView_explain")->setVisible(false);
    Panel& holder = dialog.addPanel(dialog.frame(), {60, 200, 500, 200}, kTransparent);
    GameEffect::createEffect(EffectKind::uieffect, 9, {.animation = "animation_1", .isRemove = false}).centerIn(holder);
    dialog.driver.wait(1, 0.1);
    Image& emblem = dialog.frame().add<Image>("res/ui/card.png");
    emblem.setName("Image_emblem");
    emblem.setSize({120, 120});
    emblem.setPosition(dialog.frame().toLocal(holder.worldBounds().center()));
    EXPECT_THAT(dialog.find(), ElementsAre(eyesore("covered", "Panel_planted_1/(GameEffect)")));
    emblem.setPosition(emblem.position() + Vec2{0, 160});
    EXPECT_THAT(dialog.find(), IsEmpty());
}

// A picture run that a text shows as written is a forged sample, not what a server sends on a normal day.
TEST(Eyesores, APictureRunShownAsWritten) {
    RuleDialog dialog;
    dialog.driver.find("UIRule/ListView_explain")->setVisible(false);
    Label& name = dialog.addLabel(dialog.frame(), "钻石大亨", {300, 300}, kBlack);
    EXPECT_THAT(dialog.find(), IsEmpty());
    name.setText("#I(T0)a.png钻石");
    EXPECT_THAT(dialog.find(), ElementsAre(eyesore("markup", "Text_planted_1")));
}

/// A list of plain cards, each a button's height, in the rules' dialog in place of its own list.
struct CardList {
    explicit CardList(RuleDialog& dialog, int cards) : list(dialog.frame().add<ListView>(Size{400, 250})) {
        dialog.driver.find("UIRule/ListView_explain")->setVisible(false);
        list.setName("ListView_planted");
        list.setPosition({100, 200});
        for (int i = 1; i <= cards; ++i) {
            Panel& card = create<Panel>(Size{400, 100});
            card.setName(fmt::format("Panel_card_{}", i));
            card.setBackgroundColor(Color::rgb(0xf0e0c0));
            Button& button = card.add<Button>("res/ui/button_gold.png");
            button.setName("Button_go");
            button.setAnchor({0, 0});
            button.setSize({120, 60});
            button.setPosition({260, 20});
            list.addItem(card);
        }
    }
    ListView& list;
};

// A mark laid over the list from outside it lies on a card; beneath the list, in a strip of its own, it lies on none.
TEST(Eyesores, AMarkLaidOverTheCardsOfAList) {
    RuleDialog dialog;
    CardList cards(dialog, 5);
    Panel& arrow = dialog.addPanel(dialog.frame(), {105, 205, 40, 40}, Color::rgb(0xc03020));
    EXPECT_THAT(dialog.find(), ElementsAre(eyesore("overlaid", "ListView_planted/Panel_card_3")));
    arrow.setPosition({105, 160});
    EXPECT_THAT(dialog.find(), IsEmpty());
}

// Scrolled to its end, the list rests with its top card cut through its button; at its start the cut card is the
// last, which says that more lies below.
TEST(Eyesores, AListThatRestsWithItsTopRowCut) {
    RuleDialog dialog;
    CardList cards(dialog, 5);
    cards.list.scrollToEnd();
    EXPECT_THAT(dialog.find(), ElementsAre(eyesore("rest", "Panel_card_3/Button_go")));
    cards.list.scrollToStart();
    EXPECT_THAT(dialog.find(), IsEmpty());
}

// A list with room for one card and a half: its foot cuts the second through its words, an eyesore, or below them,
// none. In a list with room for two and a half, the cut third card only says that more lies below.
TEST(Eyesores, AListThatRestsWithItsSecondRowCutThroughItsWords) {
    RuleDialog dialog;
    CardList cards(dialog, 5);
    cards.list.setSize({400, 150});
    Label& words = dialog.addLabel(*cards.list.items()[1], "第二张卡的说明", {130, 50}, Color::rgb(0x3a2214));
    EXPECT_THAT(dialog.find(), ElementsAre(eyesore("rest", "Panel_card_2/Text_planted_1")));
    words.setPosition({130, 75});
    EXPECT_THAT(dialog.find(), IsEmpty());
    cards.list.setSize({400, 250});
    dialog.addLabel(*cards.list.items()[2], "第三张卡的说明", {130, 50}, Color::rgb(0x3a2214));
    EXPECT_THAT(dialog.find(), IsEmpty());
}

/// The rules' dialog over the veteran's city, with the home frame around it.
struct VeteranUnderTheRules {
    VeteranUnderTheRules() {
        driver.login();
        driver.wait(1, 0.1);
        g_openDlgWithName(route::UIRule, {.rule = RuleId{11}});
        driver.wait(1, 0.1);
    }
    Driver driver{{.profile = "veteran"}};
};

// A dialog stands between the bars: raised over the top bar, its ribbon and frame hide what the bar shows.
TEST(Eyesores, ADialogOverTheTopBar) {
    VeteranUnderTheRules rules;
    Driver& driver = rules.driver;
    const auto astride = Contains(Field(&Eyesore::rule, "astride"));
    EXPECT_THAT(findEyesores(driver), testing::Not(astride));
    Node& frame = *driver.find("UIRule/Panel_frame");
    const Rect bar = driver.find("UIMainHomeTitle")->worldBounds();
    frame.setPosition(frame.position() + Vec2{0, bar.top() - frame.worldBounds().top()});
    driver.step();
    EXPECT_THAT(findEyesores(driver), Contains(eyesore("astride", "UIRule/Panel_root/Panel_frame")));
}

// The chat button, where every player first sees it, hides a button or a caption beneath it; once the player has
// dragged it, where it stands is his own choice.
TEST(Eyesores, AButtonOrACaptionUnderTheChatButtonWhereItStarts) {
    VeteranUnderTheRules rules;
    Driver& driver = rules.driver;
    const auto beneath = Contains(Field(&Eyesore::rule, "beneath"));
    EXPECT_THAT(findEyesores(driver), testing::Not(beneath));

    constexpr const char* kChat = "UIMainHomeChat/Button_chat";
    Node& root = *driver.find("UIRule/Panel_root");
    const auto underTheChat = [&](Node& planted, Vec2 offset = {}) {
        planted.setPosition(root.toLocal(driver.find(kChat)->worldBounds().center()) + offset);
        driver.step();
        return findEyesores(driver);
    };
    Button& button = root.add<Button>("res/ui/button_gold.png");
    button.setName("Button_planted");
    button.setAnchor(kAnchorCenter);
    button.setSize({120, 60});
    EXPECT_THAT(underTheChat(button), Contains(eyesore("beneath", "UIRule/Panel_root/Button_planted")));
    EXPECT_THAT(underTheChat(button, {0, -70}), testing::Not(beneath));

    Label& caption = root.add<Label>("伤害排行", TextStyle{.size = 24, .color = kWhite});
    caption.setName("Text_planted");
    EXPECT_THAT(underTheChat(caption, {10, 0}), Contains(eyesore("beneath", "UIRule/Panel_root/Text_planted")));

    driver.drag(kChat, {0, -200});
    EXPECT_THAT(underTheChat(button), testing::Not(beneath));
    EXPECT_THAT(underTheChat(caption), testing::Not(beneath));
}

// Where it starts, the chat button also hides a picture that the player taps: an avatar in its cell, or the edge of
// a large button, by a thumb's width though by a small share of it. A cell of a list is the player's to scroll clear,
// however few the list holds; what a scroll view holds is only once it holds more than it shows. A picture that takes
// no tap is no matter.
TEST(Eyesores, APictureThatTakesATapUnderTheChatButtonWhereItStarts) {
    VeteranUnderTheRules rules;
    Driver& driver = rules.driver;
    const auto beneath = Contains(Field(&Eyesore::rule, "beneath"));
    driver.find("UIRule/ListView_explain")->setVisible(false);
    const Vec2 chat = driver.find("UIMainHomeChat/Button_chat")->worldBounds().center();
    Node& root = *driver.find("UIRule/Panel_root");
    const auto onTheChat = [&](Node& moved, const Node& mark, Vec2 offset = {}) {
        driver.step();  // a list lays its items out as it is drawn
        moved.setPosition(moved.position() + chat + offset - mark.worldBounds().center());
        driver.step();
        return findEyesores(driver);
    };
    int cells = 0;
    const auto newCell = [&]() -> Panel& {
        Panel& cell = create<Panel>(Size{160, 100});
        cell.setName(fmt::format("Panel_cell_{}", ++cells));
        cell.setTouchEnabled(true);
        Image& head = cell.add<Image>("res/ui/card.png");
        head.setName("Image_head");
        head.setSize({80, 80});
        head.setPosition({50, 50});
        return cell;
    };
    const auto headOf = [](Node& cell) -> Node& { return *cell.find("Image_head"); };

    Panel& loose = root.add<Panel>(Size{160, 100});
    Panel& cell = newCell();
    loose.addChild(cell);
    EXPECT_THAT(onTheChat(loose, headOf(cell)), Contains(eyesore("beneath", "Panel_cell_1/Image_head")));
    EXPECT_THAT(onTheChat(loose, headOf(cell), {0, 90}), testing::Not(beneath));
    cell.setTouchEnabled(false);
    EXPECT_THAT(onTheChat(loose, headOf(cell)), testing::Not(beneath));
    loose.setVisible(false);

    Button& wide = root.add<Button>("res/ui/button_gold.png");
    wide.setName("Button_wide");
    wide.setSize({300, 300});
    EXPECT_THAT(onTheChat(wide, wide, {130, 0}), Contains(eyesore("beneath", "UIRule/Panel_root/Button_wide")));
    EXPECT_THAT(onTheChat(wide, wide, {175, 0}), testing::Not(beneath));
    wide.setVisible(false);

    ListView& list = root.add<ListView>(Size{160, 220});
    list.setName("ListView_planted");
    list.addItem(newCell());
    EXPECT_THAT(onTheChat(list, headOf(list.item(0))), testing::Not(beneath));
    list.setVisible(false);

    ScrollView& view = root.add<ScrollView>(Size{160, 220});
    view.setName("ScrollView_planted");
    Panel& held = newCell();
    view.content().addChild(held);
    held.setPosition({0, 120});
    EXPECT_THAT(onTheChat(view, headOf(held)),
                Contains(eyesore("beneath", "ScrollView_planted/Panel_cell_3/Image_head")));
    view.setContentSize({160, 600});
    EXPECT_THAT(onTheChat(view, headOf(held)), testing::Not(beneath));
}

}  // namespace
}  // namespace tarn
