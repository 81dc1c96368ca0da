// The tutorial's dialogue: the lines of a talk step or of a stage guide, one a second with the earlier ones above,
// or one of the two fixed hints. A tap anywhere closes it, and closing it ends the talk.
#include "cache/PlayerCache.h"
#include "data/Texts.h"
#include "engine/actions/Action.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "guide/Guide.h"
#include "guide/PlayerPortrait.h"
#include "guide/UIGuildTask.h"
#include "screens/Navigation.h"
#include "screens/Screen.h"
#include "screens/WarmingAhead.h"
#include "screens/routes/framework.h"
#include "screens/routes/guide.h"

namespace tarn {
namespace {
constexpr TextId kArtifactHint{1767};
constexpr TextId kMapHint{1883};
constexpr TextId kHintSpeaker{1884};
constexpr float kSecondsALine = 1.0f;
constexpr int kLineTimer = 7101;
constexpr std::string_view kNpc = "npc";

struct Line {
    std::string name;
    std::string text;
    bool byPlayer = false;  ///< the player answers, and his portrait stands by the box in the guide's place
};

Line lineOf(const List<std::string_view>& entry) {
    const std::string_view kind = entry.count() > 0 ? entry[0] : std::string_view();
    const bool npc = kind == kNpc && entry.count() > 1;
    return {npc ? std::string(entry[1]) : g_player.name, entry.count() > 2 ? std::string(entry[2]) : std::string(),
            !npc};
}

class UIGuide final : public Screen<route::UIGuide> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch_2", [this] { closeUI(); });
        widget<ListView>("ListView_history").removeAllItems();
        if (args().magicGuide || args().mapGuide) {
            return show({std::string(g_getStrById(kHintSpeaker)),
                         std::string(g_getStrById(args().magicGuide ? kArtifactHint : kMapHint))});
        }
        for (const List<std::string_view>& entry : dialogue()) m_lines.push_back(lineOf(entry));
        if (m_lines.empty()) return show({});
        show(m_lines.front());
        if (m_lines.size() > 1)
            every(
                kSecondsALine, [this] { showNext(); }, kLineTimer);
    }

    List<List<std::string_view>> dialogue() const {
        if (args().levelStep) {
            const auto row = g_tab<TAB_GuideLevel>(*args().levelStep);
            return row ? row->u_Dialogue : List<List<std::string_view>>();
        }
        const TAB_Guide* step = Guide::step();
        return step ? step->u_Dialogue : List<List<std::string_view>>();
    }

    void show(const Line& line) {
        widget<Label>("Text_guide_name").setText(line.name);
        widget<Label>("Text_guide_des").setText(line.text);
        auto& portrait = widget<Image>("Image_1");
        if (m_guidePortrait.empty()) m_guidePortrait = portrait.pictureName();
        portrait.setPicture(line.byPlayer ? playerPortrait() : m_guidePortrait);
    }

    /// The earlier lines stand above the new one, the latest first, each once.
    void showNext() {
        if (m_shown + 1 >= m_lines.size()) return stopAction(kLineTimer);
        ++m_shown;
        show(m_lines[m_shown]);
        ListView& history = widget<ListView>("ListView_history");
        history.removeAllItems();
        for (size_t index = m_shown; index-- > 0;) {
            Node& entry = widget("Panel_main_history").cloneTree();
            entry.setVisible(true);
            history.addItem(entry);
            entry.get<Label>("Text_guide_name").setText(m_lines[index].name);
            entry.get<Label>("Text_guide_des").setText(m_lines[index].text);
            entry.setOpacity(100);
            entry.runAction(act::fadeTo(0.2f, 255));
        }
    }

    void closeUI() override {
        stopAction(kLineTimer);
        if (args().magicGuide) {
            g_openDlgWithName(route::UIGuildTask, {.magicGuide = true}, Layer::_touchLayer);
            return close();
        }
        if (args().mapGuide) return close();
        if (args().levelStep) {
            const auto row = g_tab<TAB_GuideLevel>(*args().levelStep);
            close();
            if (!row) return;
            Guide::current().g_level_id = row->JumpId;
            return Guide::current().g_overLevelLearn();
        }
        // A talk step ends once, however often the panel is tapped.
        if (m_closing) return;
        m_closing = true;
        close();
        if (Guide::running()) Guide::current().closeTalk();
    }

    std::vector<Line> m_lines;
    std::string m_guidePortrait;  ///< as laid out
    size_t m_shown = 0;
    bool m_closing = false;
};

/// The panel of a step that a battle starts: the step's first line beside the mask, which points at what to touch.
/// It takes no touch, so that the target under it can be reached, and the tutorial closes it with the screens that
/// the next step does not keep.
class UIGuideDialogue final : public Screen<route::UIGuideDialogue> {
    void onInit() override {
        createNode("ccs/UIGuide.xml");
        widget("Panel_touch_2").setTouchEnabled(false);
        widget("ListView_history").setVisible(false);
        widget("Text_next").setVisible(false);
        const TAB_Guide* step = Guide::step();
        const Line line = step && !step->u_Dialogue.empty() ? lineOf(step->u_Dialogue[0]) : Line{};
        widget<Label>("Text_guide_name").setText(line.name);
        widget<Label>("Text_guide_des").setText(line.text);
        if (line.byPlayer) widget<Image>("Image_1").setPicture(playerPortrait());
        m_low = widget("Panel_main").position();
        setUpdateEnabled(true);
    }

    /// The panel stands at the foot of the screen unless the target lies there: then it stands as far from the top,
    /// so that it never hides what the hole shows.
    void update(float) override {
        const Handle<Widget> target = guideOverlayTarget();
        if (!target || target->worldBounds() == m_avoided) return;
        m_avoided = target->worldBounds();
        Widget& panel = widget("Panel_main");
        panel.setPosition(m_low);
        const Rect low = panel.worldBounds();
        if (!low.intersects(m_avoided)) return;
        const float height = Director::current().visibleSize().height;
        panel.setPosition(m_low + Vec2{0, height - low.top() - low.y});
    }

    Vec2 m_low;
    Rect m_avoided;
};

const RegisterScreen<UIGuide> guide;
const RegisterScreen<UIGuideDialogue> dialogue;
/// Where the steps go once the talk is read.
const LeadsTo leads{route::UIGuide, &Guide::screensAhead};

}  // namespace
}  // namespace tarn
