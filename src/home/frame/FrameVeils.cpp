#include "home/frame/FrameVeils.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "screens/DlgManager.h"

namespace tarn {
namespace {
/// What the common veil (#0c0812 at 72 %) leaves of a colour beneath it, as a multiplier: the bar dims as much.
constexpr Color kUnderAVeil{73, 70, 77};
/// A dialog at least this share of the window's height stands between the bars rather than over them.
constexpr float kPageTall = 0.75f;
/// The timer that judges the bar again once a screen has closed.
constexpr int kRejudgeTag = 4102;

/// The height of the tallest dialog frame that the screen shows; 0 for a popup drawn without one.
float tallestFrame(const Node& node) {
    if (!node.isVisible()) return 0;
    // Its own size, not its bounds: a dialog opens growing from a smaller scale.
    if (node.name() == "Panel_frame") return node.size().height;
    float tallest = 0;
    for (const Node* child : node.children()) tallest = std::max(tallest, tallestFrame(*child));
    return tallest;
}

void judge(UIBase& bar, std::vector<UIBase*>& screens) {
    if (bar.isClosed() || !bar.hasParent()) return;
    const UIBase* dialog = veiledByDialog(bar, screens);
    const bool veiled = dialog && veilsTheFrame(*dialog, g_manager().layerIndex(*bar.parent()));
    bar.setColor(veiled ? kUnderAVeil : kWhite);
    bar.setPassesTouches(veiled);
}
}  // namespace

UIBase* veiledByDialog(const UIBase& except, std::vector<UIBase*>& screens) {
    g_manager().screens(screens);
    for (auto screen = screens.rbegin(); screen != screens.rend(); ++screen) {
        if (*screen != &except && (*screen)->isShown() && (*screen)->veils()) return *screen;
    }
    return nullptr;
}

bool veilsTheFrame(const UIBase& dialog, size_t barLayer) {
    if (!dialog.hasParent() || g_manager().layerIndex(*dialog.parent()) >= barLayer) return false;
    return tallestFrame(dialog) < kPageTall * Director::current().visibleSize().height;
}

void dimUnderLowerVeils(UIBase& bar) {
    auto screens = std::make_shared<std::vector<UIBase*>>();
    bar.keep(g_manager().screenOpened.connect([&bar, screens](UIBase& screen) {
        if (&screen != &bar) judge(bar, *screens);
    }));
    bar.keep(g_manager().screenShownAgain.connect([&bar, screens](UIBase&) { judge(bar, *screens); }));
    // On the frame after a screen closes, once the closing has settled.
    bar.keep(g_manager().screenClosed.connect([&bar, screens] {
        bar.after(
            0, [&bar, screens] { judge(bar, *screens); }, kRejudgeTag);
    }));
}

}  // namespace tarn
