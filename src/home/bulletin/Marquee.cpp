/*
 * Runs queued lines across the strip one at a time. A new line starts a run only when none is
 * under way; the end of a run drops the front line, then either begins the next after a pause or
 * hides the strip and stops the per-frame update.
 */
#include "home/bulletin/Marquee.h"

#include "engine/actions/Action.h"
#include "engine/widgets/Label.h"
#include "screens/Navigation.h"
#include "screens/routes/framework.h"
#include "screens/text/RichText.h"

namespace tarn {
namespace {
/// A line takes this long to cross a strip as wide as the strip, whatever its own width.
constexpr float kSecondsPerStripWidth = 4;
constexpr float kGapSeconds = 0.5f;
constexpr Color kOutline{19, 19, 19};
constexpr int kRunTag = 1;
}  // namespace

void Marquee::playActions(std::string content) {
    m_queue.push_back(std::move(content));
    if (!m_scrolling) beginRun();
}

void Marquee::openStrip(std::string content) {
    widget<Widget>("Panel_bulletin").setVisible(false);
    playActions(std::move(content));
}

void Marquee::update(float /*dt*/) {
    setVisible(!isScreenOpen(route::UILoading));
}

void Marquee::beginRun() {
    if (m_queue.empty()) return;
    widget<Widget>("Panel_bulletin").setVisible(true);
    m_scrolling = true;
    setUpdateEnabled(true);
    update(0);

    const float w = widget<Widget>("Panel_clip").width();
    RichText& line =
        g_createRichLabelByCopy(widget<Label>("Text_content"), markupOf(m_queue.front()), {.outline = kOutline});
    line.setPositionX(w);
    m_line = line;
    // The line goes from the right edge until its own tail has left: a strip of 400 and a line of
    // 200 make 600 at 100 a second, so 6 seconds.
    const float distance = line.width() + w;
    const float speed = w / kSecondsPerStripWidth;
    line.runAction(act::sequence(act::moveBy(distance / speed, {-distance, 0}), act::call([this] { endRun(); })),
                   kRunTag);
}

void Marquee::endRun() {
    m_line->setPositionX(widget<Widget>("Panel_clip").width());
    m_queue.pop_front();
    if (!m_queue.empty()) {
        // m_scrolling stays true through the pause, so a line that arrives then only queues and
        // cannot start a second run.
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

}  // namespace tarn
