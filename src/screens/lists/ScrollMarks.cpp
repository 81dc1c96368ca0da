/*
 * Shows or hides two marks by how far a view stands from its ends. showScrollMarks keeps the
 * handles and the subscription in a Marks attached to the view; drawMarks reads them there, once
 * at the start and after each Moved event.
 */
#include "screens/lists/ScrollMarks.h"

#include "engine/scene/Handle.h"

namespace tarn {
namespace {
/// Less than this is a rounding, not more to see.
constexpr float kSlack = 1;

struct Marks {
    Handle<Node> towardsStart;
    Handle<Node> towardsEnd;
    Subscription scrolling;
};

void drawMarks(ScrollView& view) {
    const Marks* marks = view.findAttachment<Marks>();
    if (!marks) return;
    const bool across = view.direction() == ScrollDirection::Horizontal;
    const float scrolled = across ? view.offset().x : view.offset().y;
    const float range = across ? view.scrollRange().x : view.scrollRange().y;
    if (marks->towardsStart) marks->towardsStart->setVisible(scrolled > kSlack);
    // With a range of 300 this mark goes at offset 299; with a range of 0 neither shows at offset
    // 0.
    if (marks->towardsEnd) marks->towardsEnd->setVisible(scrolled < range - kSlack);
}
}  // namespace

void showScrollMarks(ScrollView& view, Node& towardsStart, Node& towardsEnd) {
    Marks& marks = view.attachment<Marks>();
    marks.towardsStart = towardsStart;
    marks.towardsEnd = towardsEnd;
    marks.scrolling = view.scrolled.connect([&view](ScrollEvent event) {
        if (event == ScrollEvent::Moved) drawMarks(view);
    });
    drawMarks(view);
}

}  // namespace tarn
