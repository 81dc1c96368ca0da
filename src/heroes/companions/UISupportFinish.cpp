// Plays one story of the companions, a line or a choice at a time, by taps or by itself; its end is remembered on
// this device and leads back to the chapters, or for the story of her joining, to her joining.
#include "base/Clock.h"
#include "cache/HeartenCache.h"
#include "cache/PlayerRecord.h"
#include "data/Texts.h"
#include "data/tables/CompanionTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "screens/Screen.h"
#include "screens/routes/heroes.h"

namespace tarn {
namespace {
// Collects the lines of one story group at the start and steps through them with m_next. A tap, an
// answer or the timer in update all lead to playStory, which shows one line and sets m_due for the
// next. The call after the last line goes to finish, which records the end, opens the following
// screen and closes this one.
constexpr TextId kChoose{1385};
constexpr TextId kAutoPlaying{1519};
constexpr int kMale = 1;

// Everything but the companion and the side character gets the player's picture, None included, so
// drawPortraits has to return before asking for None. A gender other than kMale gets the girl's
// picture.
std::string portraitOf(StoryPortrait portrait) {
    if (portrait == StoryPortrait::Companion) return "res/icon/Support/support_daily_1.png";
    if (portrait == StoryPortrait::SideCharacter) return "res/icon/Support/support_npc_1.png";
    return g_player.gender == kMale ? "res/icon/Support/support_boy.png" : "res/icon/Support/support_girl.png";
}

class UISupportFinish final : public Screen<route::UISupportFinish> {
    void onInit() override {
        createNode();
        widget("Panel_send").setVisible(false);
        widget("Button_review").setVisible(false);
        addTouchEventListenerWithType("Button_back", [this] { close(); });
        // The lines play in the table's order, without sorting. The pointers lead into the table's
        // rows, which must stay in place while the screen is open.
        for (const TAB_HeartenStory& row : g_tabSrc<TAB_HeartenStory>()) {
            if (row.StoryGroup == args().StoryGroup) m_lines.push_back(&row);
        }
        addTouchEventListenerWithType("Panel_touch", [this] { playStory(); }, {.pressScale = 1, .sound = false});
        addTouchEventListenerWithType("Button_auto", [this] { autoPlay(); }, {.text = TextId{2696}});
        // Both answers simply go on to the next line; the choice is neither stored nor sent, and
        // the story does not branch.
        for (const char* answer : {"Button_select_1", "Button_select_2"})
            addTouchEventListenerWithType(answer, [this] { playStory(); });
        // Cleared before the first line is played, because a story that starts with a choice
        // writes its prompt into this label.
        widget<Label>("Text_next").setText("");
        // Needs m_lines filled. A group without lines ends here at once, through finish.
        playStory();
        setUpdateEnabled(true);
    }

    void playStory() {
        // The screen closes with a delay after the end, and a tap in between must not run finish a
        // second time.
        if (m_finished) return;
        if (m_next >= m_lines.size()) return finish();
        m_shown = m_lines[m_next++];
        const TAB_HeartenStory& line = *m_shown;
        widget<Image>("Image_7").setPicture(
            fmt::format("res/images/UISupportFinish/supportfinish_bg_{}.png", line.Background));
        const bool choice = line.Type == StoryLineType::Choice;
        widget("Panel_select").setVisible(choice);
        widget("Panel_plot").setVisible(!choice);
        // While a choice is up the full panel takes no touch, so a tap beside the answers does not
        // skip it.
        widget("Panel_touch").setTouchEnabled(!choice);
        if (choice) {
            // Otherwise update would pass over the choice once its time was up.
            m_autoPlay = false;
            widget<Label>("Text_next").setText(g_getStrById(kChoose));
            widget("Button_select_1").get<Label>("Text_select").setText(line.s_Des1);
            widget("Button_select_2").get<Label>("Text_select").setText(line.s_Des2);
        } else {
            widget<Label>("Text_guide_name").setText(line.speaker());
            widget<Label>("Text_guide_des").setText(line.s_Des1);
            drawPortraits(line.RoleDrawing);
        }
        // Set for every line, though update heeds it in automatic mode alone. A line shown at 10
        // with an AutoTime of 2 is due at 12.
        m_due = Clock::current().now() + line.AutoTime;
    }

    void drawPortraits(StoryPortrait portrait) {
        // Player and any value outside the named ones count as the player's own side, so at most
        // one of the two pictures is visible.
        const bool mine = portrait == StoryPortrait::Player ||
                          (portrait != StoryPortrait::None && portrait != StoryPortrait::Companion &&
                           portrait != StoryPortrait::SideCharacter);
        Image& other = widget<Image>("Image_pic");
        Image& own = widget<Image>("Image_pic_my");
        other.setVisible(portrait != StoryPortrait::None && !mine);
        own.setVisible(mine);
        if (portrait == StoryPortrait::None) return;
        (mine ? own : other).setPicture(portraitOf(portrait));
    }

    /// Once on, it stays on until a choice or the end; a second press only starts the wait again.
    void autoPlay() {
        m_autoPlay = true;
        widget<Label>("Text_next").setText(g_getStrById(kAutoPlaying));
        // The wait runs from the press: a line shown at 10 and switched to automatic at 15 with an
        // AutoTime of 2 moves on at 17, not at once.
        m_due = Clock::current().now() + (m_shown ? m_shown->AutoTime : 0);
    }

    void update(float) override {
        if (m_autoPlay && Clock::current().now() >= m_due) playStory();
    }

    void finish() {
        m_autoPlay = false;
        m_finished = true;
        // Marked before the next screen opens, so the chapters can already find this one played.
        HeartenCache::markChapterPlayed(args().StoryGroup);
        if (args().StoryGroup == 0) {
            g_openDlgWithName(route::UISupportOpen, {});
        } else {
            g_openDlgWithName(route::UISupportPlotMain, {args().heartennum}, Layer::_view);
        }
        // finish can run inside this screen's own touch handler, its update or even onInit, so the
        // closing is put off.
        delayFunc([this] { close(); });
    }

    std::vector<const TAB_HeartenStory*> m_lines;
    // Index of the line to play next, one past the line in m_shown.
    size_t m_next = 0;
    const TAB_HeartenStory* m_shown = nullptr;
    bool m_autoPlay = false;
    bool m_finished = false;
    double m_due = 0;
};

const RegisterScreen<UISupportFinish> registration;

}  // namespace
}  // namespace tarn
