/*
 * Builds the marker hidden, with a picture chosen by push type; refresh() then asks the predicate
 * through query() and shows or hides it, which needs a parent.
 */
#include "screens/reddots/RedDotMarker.h"

#include "engine/widgets/Label.h"
#include "screens/text/FontFiles.h"

namespace tarn {
namespace {
constexpr int kLargestCount = 99;
constexpr std::string_view kMany = "...";
}  // namespace

RedDotMarker::RedDotMarker(std::string_view root, RedDot dot) : m_root(root), m_dot(std::move(dot)) {
    setName("imagePush");
    setVisible(false);
    if (m_dot.pushType != PushType::Number) {
        setPicture("res/icon/UIMain/push_tips.png");
        return;
    }
    setPicture("res/icon/UIMain/push_image_num.png");
    m_count = add<Label>(kMany, TextStyle{.font = std::string(kTitleFont), .size = 16});
    m_count->setPosition(size().center());
}

Node* RedDotMarker::copy() const {
    auto* twin = new RedDotMarker(*this);
    twin->setVisible(false);
    return twin;
}

// The root and click argument are views into this marker's strings, so the query must not outlive
// it.
RedDotQuery RedDotMarker::query() const {
    return {m_dot.pushType, m_dot.arg, m_root, parent()->name(), m_dot.clickarg};
}

void RedDotMarker::refresh() {
    // While the slot is off the predicate is not called; otherwise an empty one would throw here.
    const RedDotState state = parent()->attachment<RedDotSlot>().off ? RedDotState() : m_dot.predicate(query());
    setVisible(state.shown);
    // A count of 99 is written out; 100 becomes the dots.
    if (state.shown && m_count)
        m_count->setText(state.count > kLargestCount ? std::string(kMany) : std::to_string(state.count));
}

}  // namespace tarn
