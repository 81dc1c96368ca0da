// The story panel: the lines of a story, with the speaker's portrait, inside the first stage's battle and the prologue.
// A tap shows the next line; the last one hands control back to the battle that opened the story.
#include "cache/PlayerCache.h"
#include "data/Texts.h"
#include "data/tables/StoryTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "guide/PlayerPortrait.h"
#include "screens/Navigation.h"
#include "screens/Screen.h"
#include "screens/routes/guide.h"
#include "screens/routes/login.h"

namespace tarn {
namespace {
constexpr TextId kPlaceholder{1767};
constexpr float kShoutedFontSize = 36;
/// How far above the foot of the screen the layout puts the box, to clear the home bar, less a margin.
constexpr float kHomeBarRoom = 126;

struct StoryLine {
    std::string_view text;
    std::string_view speaker;
    int portrait = 0;
    PortraitSide side = PortraitSide::Left;
    bool shouted = false;
};

std::vector<StoryLine> linesOf(route::StoryType type, int group) {
    std::vector<StoryLine> lines;
    if (type == route::StoryType::Chapter) {
        for (const TAB_MainStory& row : g_tabSrc<TAB_MainStory>()) {
            if (row.StoryGroup == group) lines.push_back({row.s_Des, row.s_RoleName, row.RoleDrawing, row.DrawingDir});
        }
    } else {
        for (const TAB_FirstFightDialogue& row : g_tabSrc<TAB_FirstFightDialogue>()) {
            if (row.StoryGroup == group)
                lines.push_back({row.s_Des, row.s_RoleName, row.RoleDrawing, row.DrawingDir, row.Isbig});
        }
    }
    return lines;
}

class UIGuideFirst final : public Screen<route::UIGuideFirst> {
    void onInit() override {
        createNode();
        widget<Label>("Text_guide_des").setText(g_getStrById(kPlaceholder));
        widget<Label>("Text_guide_name").setText(g_player.name);
        m_fontSize = widget<Label>("Text_guide_des").fontSize();
        if (args().blackBackground) widget("Panel_touch").setOpacity(255);
        // The prologue is told before the home frame exists: with no bar beneath, the box and its speakers stand
        // lower, at the foot of the battle.
        if (args().type == route::StoryType::Prologue) {
            for (const std::string_view name : {"Panel_main", "Image_left", "Image_right"}) {
                Widget& part = widget(name);
                part.setPosition(part.position() - Vec2{0, kHomeBarRoom});
            }
        }
        m_lines = linesOf(args().type, args().group);
        if (m_lines.empty()) {
            // Nothing to tell: the battle goes on at once rather than wait for a tap that has nothing to show.
            after(0, [this] { finish(); });
            return;
        }
        show(0);
        addTouchEventListenerWithType("Panel_touch_2", [this] { next(); });
    }

    void show(size_t index) {
        m_shown = index;
        const StoryLine& line = m_lines[index];
        const bool left = line.side == PortraitSide::Left;
        Image& portrait = widget<Image>(left ? "Image_left" : "Image_right");
        widget(left ? "Image_right" : "Image_left").setVisible(false);
        portrait.setVisible(true);
        portrait.setPicture(line.portrait == kPlayerPortrait
                                ? playerPortrait()
                                : fmt::format("res/icon/HeroMvp/heromvp_{}.png", line.portrait));
        widget<Label>("Text_guide_name").setText(line.speaker);
        Label& text = widget<Label>("Text_guide_des");
        text.setFontSize(line.shouted ? kShoutedFontSize : m_fontSize);
        text.setText(line.text);
    }

    void next() {
        if (m_shown + 1 < m_lines.size()) return show(m_shown + 1);
        finish();
    }

    void finish() {
        const std::function<void()> onEnd = args().onEnd;
        const bool prologue = args().type == route::StoryType::Prologue;
        close();
        if (prologue && !isScreenOpen(route::UITheFirst)) {
            g_openDlgWithName(route::UIRole);
        } else if (onEnd) {
            onEnd();
        }
    }

    std::vector<StoryLine> m_lines;
    size_t m_shown = 0;
    float m_fontSize = 0;
};

const RegisterScreen<UIGuideFirst> registration;

}  // namespace
}  // namespace tarn
