// The scrolling of the marquees: lines cross a clipped strip from right to left, one after another, all at the speed
// that takes a strip's width in four seconds. A marquee's layout has the strip "Panel_bulletin", its window
// "Panel_clip" and the template line "Text_content" inside it.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"
#include "screens/Screen.h"
#include "screens/UIBase.h"

namespace tarn {

class RichText;

class Marquee : public UIBase {
public:
    /// Queues a line; it runs at once when no line is on the strip. Lines that come meanwhile wait their turn.
    void playActions(std::string content);

protected:
    /// Hides the strip of the loaded layout, and queues the first line.
    void openStrip(std::string content);
    /// The markup drawn for a queued line.
    virtual std::string markupOf(std::string_view line) const = 0;

private:
    /// Only while a line runs or waits: an idle marquee does nothing each frame.
    void update(float dt) override;
    void beginRun();
    void endRun();

    /// Oldest first; the head is on the strip while a line runs.
    std::deque<std::string> m_queue;
    bool m_scrolling = false;
    Handle<RichText> m_line;
};

/// A marquee opened by a route whose arguments carry its `content`: each further opening queues one more line. Its
/// `onInit` loads its layout and calls `openStrip`.
template <const auto& kRoute>
class MarqueeScreen : public Screen<kRoute, Marquee> {
    using Strip = Screen<kRoute, Marquee>;
    void onReopen(const typename Strip::Args& args) override { this->playActions(args.content); }
};

/// Where the server's announcements strip stands, in world space, while it is shown with a line on it; empty
/// otherwise. The title bar makes room for it.
std::optional<Rect> shownAnnouncementStrip();

}  // namespace tarn
