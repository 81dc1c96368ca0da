// The marquee: the server's announcements cross a strip at the top of the screen, one after another, over whatever
// the player is doing. The chat's reaction to an announcement opens it, or queues the line when it is open.
#include <deque>
#include <string>

#include "engine/actions/Action.h"
#include "engine/widgets/Label.h"
#include "screens/Screen.h"
#include "screens/routes/framework.h"
#include "screens/text/PlayerText.h"
#include "screens/text/RichText.h"

namespace tarn {
namespace {
/// A line takes this long to cross a strip as wide as the strip, whatever its own width.
constexpr float kSecondsPerStripWidth = 4;
constexpr float kGapSeconds = 0.5f;
constexpr Color kOutline{19, 19, 19};
constexpr int kRunTag = 1;

class UIBulletin final : public Screen<route::UIBulletin> {
public:
    /// Queues a line of the server's markup; it runs at once when no line is on the strip.
    void playActions(std::string content) {
        m_queue.push_back(std::move(content));
        if (!m_scrolling) beginRun();
    }

private:
    void onInit() override {
        createNode();
        widget<Widget>("Panel_bulletin").setVisible(false);
        playActions(args().content);
    }

    void onReopen(const Args& args) override { playActions(args.content); }

    /// Only while a line runs or waits: an idle marquee does nothing each frame.
    void update(float /*dt*/) override { setVisible(!isScreenOpen(route::UILoading)); }

    void beginRun() {
        if (m_queue.empty()) return;
        widget<Widget>("Panel_bulletin").setVisible(true);
        m_scrolling = true;
        setUpdateEnabled(true);
        update(0);

        const float w = widget<Widget>("Panel_clip").width();
        // The server writes the line, with other players' names in it: only its colours and the game's own
        // pictures act; any other run shows as the text that was written.
        RichText& line = g_createRichLabelByCopy(widget<Label>("Text_content"), playerMarkup(m_queue.front(), kWhite),
                                                 {.outline = kOutline});
        line.setPositionX(w);
        m_line = line;
        const float distance = line.width() + w;
        const float speed = w / kSecondsPerStripWidth;
        line.runAction(act::sequence(act::moveBy(distance / speed, {-distance, 0}), act::call([this] { endRun(); })),
                       kRunTag);
    }

    void endRun() {
        m_line->setPositionX(widget<Widget>("Panel_clip").width());
        m_queue.pop_front();
        if (!m_queue.empty()) {
            after(kGapSeconds, [this] {
                m_scrolling = false;
                beginRun();
            });
            return;
        }
        m_scrolling = false;
        widget<Widget>("Panel_bulletin").setVisible(false);
        setUpdateEnabled(false);
    }

    /// Oldest first; the head is on the strip while a line runs.
    std::deque<std::string> m_queue;
    bool m_scrolling = false;
    Handle<RichText> m_line;
};

const RegisterScreen<UIBulletin> registration;
}  // namespace
}  // namespace tarn
