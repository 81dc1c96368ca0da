#include "screens/overlays/UITipsList.h"

#include "engine/actions/Action.h"
#include "engine/widgets/Label.h"
#include "screens/text/RichText.h"

namespace tarn {
namespace {
const RegisterScreen<UITipsList> registration;

constexpr size_t WAIT_MAX = 3;
constexpr size_t SHOW_MAX = 3;
constexpr float kRiseSeconds = 0.3f;
constexpr float kStandSeconds = 1;
constexpr float kStandSecondsPerPlace = 0.4f;
constexpr float kFadeSeconds = 0.1f;
/// Above and below a line's text within its plate.
constexpr float kPlateMargin = 8;
}  // namespace

void UITipsList::onInit() {
    createNode();
    widget("panel_text").setVisible(false);
}

void UITipsList::addMsg(Toast toast) {
    m_hideBackground |= toast.hideBackground;
    if (m_waitlist.size() == WAIT_MAX) m_waitlist.pop_front();
    m_waitlist.push_back(std::move(toast));
    if (m_showlist.size() < SHOW_MAX) createMsg();
}

std::vector<std::string> UITipsList::shownTexts() const {
    std::vector<std::string> texts;
    for (const Line& line : m_showlist) texts.push_back(line.text);
    return texts;
}

/// Runs when a line has been added or has ended. The oldest line ends first, and when nothing waits then the list
/// closes at once, taking the younger lines with it: each burst of toasts runs in a screen of its own.
void UITipsList::createMsg() {
    if (m_waitlist.empty()) return close();
    m_showlist.push_back({buildLine(m_waitlist.front()), m_waitlist.front().text});
    m_waitlist.pop_front();
    // Each line stands on those newer than it, however tall each is.
    float rise = 0;
    for (size_t i = m_showlist.size(); i-- > 0;) {
        Node& line = *m_showlist[i].node;
        rise += line.height();
        addAction(line, rise, i + 1);
    }
}

Node& UITipsList::buildLine(const Toast& toast) {
    Node& line = clone(widget("panel_text"));
    line.setName("line");
    line.setVisible(true);
    line.get("Image_tips").setVisible(!m_hideBackground);
    auto& label = line.get<Label>("Text_des");
    if (toast.rich) {
        fitLine(line, g_createRichLabelByCopy(label, toast.text));
    } else {
        label.setText(toast.text);
        if (toast.color) label.setTextColor(*toast.color);
    }
    widget("Panel_tips").addChild(line);
    return line;
}

/// A rich line whose pictures stand taller than its plate grows, plate and all, around its middle.
void UITipsList::fitLine(Node& line, const Node& content) {
    Node& plate = line.get("Image_tips");
    const float grow = content.boundingBox().height + kPlateMargin - plate.height();
    if (grow <= 0) return;
    const Vec2 middle = plate.boundingBox().center();
    plate.setSize({plate.width(), plate.height() + grow});
    plate.setPosition(plate.position() + middle - plate.boundingBox().center());
    line.setSize({line.width(), line.height() + grow});
    for (Node* child : line.children()) child->setPosition(child->position() + Vec2{0, grow / 2});
}

/// `rise` is the height of this line and those below it; `place` counts from the oldest line, from 1.
void UITipsList::addAction(Node& line, float rise, size_t place) {
    const Vec2 rest{widget("Panel_tips").width() / 2, rise};
    line.stopAllActions();
    line.setOpacity(255);
    line.setPosition(rest - Vec2{0, line.height()});
    line.runAction(act::sequence(act::moveTo(kRiseSeconds, rest),
                                 act::delay(kStandSeconds + kStandSecondsPerPlace * static_cast<float>(place)),
                                 act::fadeOut(kFadeSeconds), act::call([this, &line] {
                                     std::erase_if(m_showlist, [&](const Line& shown) { return shown.node.is(line); });
                                     line.removeFromParent();
                                     createMsg();
                                 })));
}

}  // namespace tarn
