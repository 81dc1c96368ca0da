#include "guide/UIGuildTask.h"

#include <ranges>

#include "base/Clock.h"
#include "battle/line/UILine.h"
#include "data/Tunables.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/TextWidget.h"
#include "guide/Guide.h"
#include "guide/rules/MaskLayout.h"
#include "heroes/roster/UIMyHeroBag.h"
#include "home/city/CityPan.h"
#include "items/bag/UIBag.h"
#include "screens/DlgManager.h"
#include "screens/Navigation.h"
#include "screens/Screen.h"
#include "screens/WarmingAhead.h"
#include "screens/effects/GameEffect.h"
#include "screens/routes/framework.h"
#include "screens/routes/home.h"
#include "screens/routes/items.h"
#include "widgets/Doors.h"

namespace tarn {
namespace {
constexpr TextId kSkip{3302};
constexpr float kDrawDelaySeconds = 0.5f;
constexpr float kLookAgainSeconds = 0.25f;
constexpr double kSkipAfterSeconds = 10;
constexpr int kFingerEffect = 61;
constexpr int kTapEffect = 85;
constexpr int kAboveEverything = 1000;
constexpr float kViewMargin = 20;
constexpr int kDrawTag = 7001;
constexpr int kItemStep = 1015;
constexpr int kRosterStep = 1019;
constexpr std::string_view kBubblePanels[] = {"Panel_up", "Panel_down", "Panel_left", "Panel_right"};

/// What the step points at: a widget, the touch rectangle around it and the shift of both.
struct Aim {
    Handle<Widget> widget;
    float shift = 0;

    Rect area() const {
        Rect bounds = widget->worldBounds();
        bounds.x += shift;
        return bounds;
    }
};

/// The rows that the mask reads, whichever table they come from.
struct RowInForce {
    int stepId = 0;
    GuideOperation operate = GuideOperation::TapWidget;
    List<AnyCell> target;
    int fight = 0;
    int abscissa = 0;
    int mask = 0;
    BubbleSide bubble = BubbleSide::None;
    List<List<std::string_view>> dialogue;
    bool isLevelGuide = false;
};

std::optional<RowInForce> rowInForce(const std::optional<int>& levelStep) {
    if (levelStep) {
        const auto row = g_tab<TAB_GuideLevel>(*levelStep);
        if (!row) return std::nullopt;
        return RowInForce{row->id,   row->Operate,    row->u_ExecuteScript, -1,  row->Abscissa,
                          row->Mask, row->BubbleText, row->u_Dialogue,      true};
    }
    const TAB_Guide* row = Guide::step();
    if (!row) return std::nullopt;
    return RowInForce{row->id,   row->Operate,    row->u_ExecuteScript, row->Fight, row->Abscissa,
                      row->Mask, row->BubbleText, row->u_Dialogue,      false};
}

/// The first widget of that name, depth first, that shows; a list's template or a hidden button of a cell, which no
/// finger can reach, only when none shows.
Handle<Widget> shownNamed(Node& screen, std::string_view name) {
    Handle<Widget> hidden;
    std::function<Handle<Widget>(Node&)> walk = [&](Node& node) -> Handle<Widget> {
        for (Node* child : node.children()) {
            if (auto* widget = dynamic_cast<Widget*>(child); widget && widget->name() == name) {
                if (widget->isShown()) return *widget;
                if (!hidden) hidden = *widget;
            }
            if (const Handle<Widget> found = walk(*child)) return found;
        }
        return {};
    };
    const Handle<Widget> shown = walk(screen);
    return shown ? shown : hidden;
}

Handle<Widget> nthNamed(Node& screen, const List<AnyCell>& names, int from) {
    Handle<Widget> found;
    for (int index = from; index < names.count(); ++index) {
        if (const Handle<Widget> named = shownNamed(screen, names[index].text())) found = named;
    }
    return found;
}

/// Lets touches on what the step points at through to the screens below, and swallows all others.
class TouchFilter final : public Node {
public:
    std::function<std::optional<Rect>()> opening;
    std::function<void()> tapped;

    TouchFilter() { setTouchEnabled(true); }

    TouchClaim onTouchBegan(const Touch& touch) override {
        return wouldSwallow(touch.location) ? TouchClaim::Swallow : TouchClaim::Share;
    }
    void onTouchEnded(const Touch&) override {
        if (tapped) tapped();
    }
    bool wouldSwallow(Vec2 world) const override {
        const std::optional<Rect> open = opening ? opening() : std::nullopt;
        return !open || !open->contains(world);
    }
};

class UIGuildTask final : public Screen<route::UIGuildTask> {
public:
    void drawLearnUI() {
        clearTarget();
        m_skipDeadline = Clock::current().now() + kSkipAfterSeconds;
        widget("Button_jump").setVisible(false);
        stopAction(kDrawTag);
        after(
            kDrawDelaySeconds, [this] { aimAtStep(); }, kDrawTag);
    }

    Handle<Widget> target() const { return m_aim ? m_aim->widget : Handle<Widget>(); }

private:
    void onInit() override {
        needPlayUIAction = false;
        createNode();
        const Size visible = Director::current().visibleSize();
        // Under the layout, whose skip button and hint stand above the grey and take their own touches. The grey is a
        // picture with a round hole and four bands around it, so that moving the hole moves five nodes.
        m_grey = create<Node>();
        root().insertChild(*m_grey, 0);
        m_hole = m_grey->add<Image>("res/ui/guide_hole.png");
        m_hole->setAnchor({0.5f, 0.5f});
        for (Handle<Panel>& band : m_bands) {
            band = m_grey->add<Panel>();
            band->setBackgroundColor(kBlack);
            band->setAnchor({0, 0});
        }
        placeGrey(std::nullopt);
        dim(0);

        TouchFilter& filter = create<TouchFilter>();
        root().insertChild(filter, 1);
        filter.setSize(visible);
        filter.opening = [this]() -> std::optional<Rect> {
            if (!m_aim || !m_aim->widget) return std::nullopt;
            return m_aim->area();
        };
        filter.tapped = [this] { onTap(); };

        Widget& skip =
            addTouchEventListenerWithType("Button_jump", [this] { skipHint(); }, {.sound = false, .text = kSkip});
        skip.setLocalZ(50);
        skip.setVisible(false);
        m_bubble = root().get<Node>("BubbleText");
        m_bubble->setLocalZ(100);
        m_bubble->setVisible(false);
        setUpdateEnabled(true);

        const std::optional<RowInForce> row = args().magicGuide ? std::nullopt : rowInForce(args().levelStep);
        m_fixedMask = row ? row->mask : 0;
        args().magicGuide ? drawMagicGuide() : drawLearnUI();
    }

    /// The tutorial's skip moves it past the stage of its current step, which takes the mask away, whatever the mask
    /// shows: a step, a stage's guide or the artifacts' hint. A mask with no step in force has none to move past: it
    /// only goes, since nothing else would let the player through.
    void skipHint() {
        if (!args().levelStep && !Guide::step()) return close();
        Guide::current().skipStage();
    }

    void onReopen(const route::GuildTaskArgs&) override {
        if (!args().magicGuide) drawLearnUI();
    }

    void update(float) override {
        if (Clock::current().now() > m_skipDeadline) widget("Button_jump").setVisible(true);
        follow();
    }

    void clearTarget() {
        m_aim.reset();
        m_lastArea.reset();
        m_bubbleAt.reset();
        m_moving = false;
        placeGrey(std::nullopt);
        if (m_finger) m_finger->removeFromParent();
        if (m_tap) m_tap->removeFromParent();
        m_bubble->setVisible(false);
        dim(0);
    }

    void dim(int opacity) {
        const auto value = static_cast<uint8_t>(std::clamp(opacity, 0, 255));
        m_hole->setOpacity(value);
        for (const Handle<Panel>& band : m_bands) band->setOpacity(value);
    }

    void aimAtStep() {
        const std::optional<RowInForce> row = rowInForce(args().levelStep);
        if (!row) return;
        m_row = *row;
        const Handle<Widget> found = findTarget(*row);
        if (!found) return;
        // A list fills its cells a few at a time, and a screen shows some buttons only once its reply is in: a
        // target that does not show yet is looked for again.
        if (!found->isShown()) {
            after(
                kLookAgainSeconds, [this] { aimAtStep(); }, kDrawTag);
            return;
        }
        m_aim = Aim{found, static_cast<float>(row->abscissa)};
        bringIntoView(*found);
        drawFindEffect();
    }

    /// The city shows only its middle, and the mask keeps a finger from panning it: it glides to a building at its
    /// sides, and the hole follows.
    static void bringIntoView(const Widget& target) {
        const Handle<UIBase> city = findScreen(route::UICity);
        if (!city || !city->isAncestorOf(target)) return;
        const float width = Director::current().visibleSize().width;
        for (Node* child : city->children()) {
            if (auto* pan = dynamic_cast<CityPan*>(child))
                return pan->bringIntoView(target, kViewMargin, width - kViewMargin);
        }
    }

    Handle<Widget> findTarget(const RowInForce& row) {
        switch (row.operate) {
            case GuideOperation::TapWidget: {
                if (row.target.count() < 2) return {};
                const Handle<UIBase> screen = findScreenNamed(row.target[0].text());
                if (!screen) return {};
                const Handle<Widget> found = nthNamed(*screen, row.target, 1);
                if (!found) reportMissing(row, row.target[row.target.count() - 1].text(), row.target[0].text());
                return found;
            }
            case GuideOperation::TapBattleWidget: {
                const Handle<UILine> battle = UILine::of(static_cast<FightType>(row.fight));
                if (!battle || row.target.empty()) return {};
                const Handle<Widget> found = nthNamed(*battle, row.target, 0);
                if (!found) reportMissing(row, row.target[row.target.count() - 1].text(), route::UILine);
                return found;
            }
            case GuideOperation::TapHero:
                if (row.stepId == kItemStep) return bagCell();
                if (row.stepId == kRosterStep) return getRosterItemNode();
                if (const Handle<UILine> battle = UILine::of(static_cast<FightType>(row.fight)))
                    return battle->getHeroNode();
                return {};
            case GuideOperation::TapBagItem: return bagCell();
            case GuideOperation::ReadDialogue: return {};
        }
        return {};
    }

    static Handle<Widget> bagCell() {
        const Handle<UIBase> bag = findScreen(route::UIBag);
        return bag ? static_cast<const UIBag&>(*bag).getItemNode() : Handle<Widget>();
    }

    /// The screen is open and has no such widget: the row is wrong, not early.
    void reportMissing(const RowInForce& row, std::string_view name, std::string_view screen) {
        const std::string what = fmt::format("{} has no widget {}", screen, name);
        if (!row.isLevelGuide) return Guide::current().abandon(row.stepId, what);
        Guide::current().abandonStageGuide(row.stepId, what);
    }

    void drawMagicGuide() {
        clearTarget();
        m_skipDeadline = Clock::current().now() + kSkipAfterSeconds;
        m_row = RowInForce{};
        const Handle<UIBase> showcase = findScreen(route::UIMagicShow);
        if (!showcase) return;
        const Handle<Widget> found = showcase->find<Widget>("Panel_magic_effect_5");
        if (!found) return;
        m_aim = Aim{found, 0};
        drawFindEffect();
    }

    /// The finger and the hint at the target, then the hole.
    void drawFindEffect() {
        const Rect area = m_aim->area();
        m_finger = GameEffect::createEffect(EffectKind::uieffect, kFingerEffect,
                                            {.animation = "animation", .loop = Loop::Forever, .isRemove = false})
                       .addTo(root(), root().toLocal(area.center()));
        m_finger->setGlobalZ(kAboveEverything);
        const bool bubbles =
            !args().magicGuide && m_row.bubble != BubbleSide::None && m_row.bubble != BubbleSide::Hidden;
        if (bubbles && !m_row.dialogue.empty() && !m_row.dialogue[0].empty()) drawBubble(m_row.dialogue[0][0]);
        placeAround(area, true);
        drawStencilNode();
        m_lastArea = area;
    }

    void drawBubble(std::string_view text) {
        for (const std::string_view name : kBubblePanels)
            m_bubble->get<Node>(name).get<Label>("Text_Event").setText(text);
        m_bubble->setPosition({0, 0});
        m_bubble->setVisible(true);
    }

    /// The finger at the target, turned away from the edges, and the hint beside both. Chosen afresh, the hint takes
    /// the side where it covers the least text; while the target moves it keeps its side and moves along.
    void placeAround(const Rect& area, bool afresh) {
        const Size visible = Director::current().visibleSize();
        const Vec2 spot = area.center();
        const FingerPlace finger = placeFinger(spot, visible);
        if (m_finger) {
            m_finger->setPosition(root().toLocal(spot));
            m_finger->setScale({finger.fromLeft ? -1.0f : 1.0f, finger.fromAbove ? -1.0f : 1.0f});
        }
        if (!m_bubble->isVisible()) return;
        Rect hint;
        if (afresh || !m_bubbleAt) {
            const Rect hand{spot.x + finger.reach.x, spot.y + finger.reach.y, finger.reach.width, finger.reach.height};
            BubbleSizes sizes;
            for (size_t side = 0; side < sizes.size(); ++side)
                sizes[side] = m_bubble->get<Node>(kBubblePanels[side]).size();
            const BubblePlace place = placeBubble(area, hand, m_row.bubble, sizes, visible, textsInSight());
            m_bubbleSide = place.side;
            hint = place.area;
        } else {
            hint = keepOnScreen({spot.x + m_bubbleAt->x, spot.y + m_bubbleAt->y, m_bubbleAt->width, m_bubbleAt->height},
                                visible);
        }
        m_bubbleAt = Rect{hint.x - spot.x, hint.y - spot.y, hint.width, hint.height};
        for (size_t side = 0; side < std::size(kBubblePanels); ++side) {
            Node& panel = m_bubble->get<Node>(kBubblePanels[side]);
            panel.setVisible(side + 1 == static_cast<size_t>(m_bubbleSide));
            if (!panel.isVisible()) continue;
            const Vec2 low = m_bubble->toLocal(hint.origin());
            panel.setPosition({low.x + panel.anchor().x * panel.width(), low.y + panel.anchor().y * panel.height()});
        }
    }

    /// The areas of the texts that the player sees under the mask: those of the screens from the top down to the
    /// first that takes every touch over the whole window, as a page or a dialog's backdrop does; and the skip
    /// button's, which shows later where it stands.
    std::vector<Rect> textsInSight() {
        std::vector<Rect> texts{widget("Button_jump").worldBounds()};
        const Rect window = Director::current().scene().worldBounds();
        const auto coversWindow = [&](const Widget& widget) {
            const Rect box = widget.worldBounds();
            return widget.isTouchEnabled() && widget.swallowsTouches() && box.contains(window.origin()) &&
                   box.contains({window.right(), window.top()});
        };
        for (const UIBase* screen : g_manager().screens() | std::views::reverse) {
            if (screen == this || !screen->isShown()) continue;
            bool takesAll = false;
            std::function<void(const Node&)> walk = [&](const Node& node) {
                if (!node.isVisible()) return;
                if (const auto* text = dynamic_cast<const TextWidget*>(&node); text && text->lineCount() > 0)
                    texts.push_back(text->worldBounds());
                if (const auto* widget = dynamic_cast<const Widget*>(&node); widget && coversWindow(*widget))
                    takesAll = true;
                for (const Node* child : node.children()) walk(*child);
            };
            walk(*screen);
            if (takesAll) break;
        }
        return texts;
    }

    /// A circle cut out of the grey layer over the target, as large as the target's own scale makes it.
    void drawStencilNode() {
        const float radius = static_cast<float>(tunable(Tunable::GuideHoleRadius)) * m_aim->widget->scale().x;
        placeGrey(Circle{root().toLocal(m_aim->area().center()), radius});
    }

    struct Circle {
        Vec2 center;
        float radius;
    };
    /// The bands fill the screen around the hole's square; without a hole, the first fills it all.
    void placeGrey(std::optional<Circle> hole) {
        const Size visible = Director::current().visibleSize();
        m_hole->setVisible(hole.has_value());
        if (!hole) {
            m_bands[0]->setPosition({0, 0});
            m_bands[0]->setSize(visible);
            for (size_t band = 1; band < m_bands.size(); ++band) m_bands[band]->setSize({0, 0});
            return;
        }
        const auto [center, radius] = *hole;
        m_hole->setPosition(center);
        m_hole->setSize({2 * radius, 2 * radius});
        const float left = center.x - radius;
        const float right = center.x + radius;
        const float low = center.y - radius;
        const float high = center.y + radius;
        const auto place = [](Panel& band, Rect area) {
            band.setPosition(area.origin());
            band.setSize({std::max(area.width, 0.0f), std::max(area.height, 0.0f)});
        };
        place(*m_bands[0], {0, 0, left, visible.height});
        place(*m_bands[1], {right, 0, visible.width - right, visible.height});
        place(*m_bands[2], {left, 0, right - left, low});
        place(*m_bands[3], {left, high, right - left, visible.height - high});
    }

    /// Keeps the hole, the finger and the hint over a target that moves, without redrawing anything else; once it
    /// has come to rest, the hint's side is chosen again for where it stands.
    void follow() {
        if (!m_aim) return;
        if (!m_aim->widget) return targetGone();
        const Rect area = m_aim->area();
        if (m_lastArea && *m_lastArea == area) {
            if (std::exchange(m_moving, false)) placeAround(area, true);
            return;
        }
        m_moving = true;
        m_lastArea = area;
        placeAround(area, false);
        drawStencilNode();
    }

    /// The target has left with its screen, as the back button of a step that waits for its screen to close takes
    /// it along. Nothing else would test the step until another screen opens, and meanwhile every touch would be
    /// blocked: the step is tested now, and when it stays, it is looked for again.
    void targetGone() {
        clearTarget();
        if (args().magicGuide) return;
        if (!args().levelStep && Guide::running() && Guide::current().g_checkLearnTaskEnd()) return;
        if (isRunning()) drawLearnUI();
    }

    void onTap() {
        if (m_aim && m_aim->widget && !m_tap) {
            m_tap = GameEffect::createEffect(EffectKind::uieffect, kTapEffect, {.animation = "animation"})
                        .addTo(root(), root().toLocal(m_aim->area().center()));
            m_tap->setGlobalZ(kAboveEverything);
        }
        dim(m_fixedMask);
    }

    Handle<Node> m_grey;
    Handle<Image> m_hole;
    std::array<Handle<Panel>, 4> m_bands;
    Handle<Node> m_bubble;
    Handle<Node> m_finger;
    Handle<Node> m_tap;
    std::optional<Aim> m_aim;
    std::optional<Rect> m_lastArea;
    bool m_moving = false;
    /// The hint's area from the target's centre, and its side.
    std::optional<Rect> m_bubbleAt;
    BubbleSide m_bubbleSide = BubbleSide::Above;
    RowInForce m_row;
    double m_skipDeadline = 0;
    int m_fixedMask = 0;
};

const RegisterScreen<UIGuildTask> registration;
/// Where the steps go next: the likeliest screens of all while the mask holds every other touch.
const LeadsTo leads{route::UIGuildTask, &Guide::screensAhead};
const StaysOnEveryTab staysOnEveryTab{route::UIGuildTask};

}  // namespace

bool redrawGuideOverlay() {
    const Handle<UIBase> overlay = findScreen(route::UIGuildTask);
    if (!overlay) return false;
    static_cast<UIGuildTask&>(*overlay).drawLearnUI();
    return true;
}

Handle<Widget> guideOverlayTarget() {
    const Handle<UIBase> overlay = findScreen(route::UIGuildTask);
    return overlay ? static_cast<const UIGuildTask&>(*overlay).target() : Handle<Widget>();
}

}  // namespace tarn
