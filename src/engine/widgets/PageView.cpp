#include "engine/widgets/PageView.h"

namespace tarn {
namespace {

/// A flick at this speed turns the page however short it is.
constexpr float kFlickSpeed = 300;
/// A slower drag must cover this share of a page.
constexpr float kTurnShare = 0.3f;

}  // namespace

float PageView::pageStride() const {
    return std::max(1.f, (isHorizontal() ? width() : height()) + itemMargin());
}

int PageView::clampedPage(int page) const {
    return std::clamp(page, 0, std::max(0, static_cast<int>(itemCount()) - 1));
}

int PageView::currentPage() const {
    return clampedPage(m_page);
}

void PageView::scrollToPage(int page, float seconds) {
    const int before = currentPage();
    m_page = clampedPage(page);
    scrollToItem(m_page, ListAlign::Start, seconds);
    if (m_page != before) m_pageHandler(m_page);
}

Size PageView::arrangeContent() {
    for (Node* page : items()) {
        // A page laid out smaller than the view keeps what it holds in its middle as it takes the view's size.
        const Size before = page->size();
        if (before.width == width() && before.height == height()) continue;
        const Vec2 shift{(width() - before.width) / 2, (height() - before.height) / 2};
        for (Node* child : page->children()) child->setPosition(child->position() + shift);
        page->setSize(size());
    }
    const Size needed = ListView::arrangeContent();
    m_page = currentPage();
    if (!mainAxis().held() && !mainAxis().moving()) {
        mainAxis().setRange(isHorizontal() ? needed.width - width() : needed.height - height());
        mainAxis().jumpTo(m_page * pageStride());
    }
    return needed;
}

void PageView::onReleased(bool dragged) {
    if (!dragged) return scrollToPage(currentPage());
    const float place = mainAxis().offset() / pageStride();
    const float speed = mainAxis().velocity();
    const bool flicked = std::abs(speed) > kFlickSpeed;
    const bool forwards = flicked ? speed > 0 : place > currentPage();
    const float needed = flicked ? 0.001f : kTurnShare;
    scrollToPage(static_cast<int>(forwards ? std::ceil(place - needed) : std::floor(place + needed)));
}

void PageView::scrollByWheel(Vec2 distance) {
    if (!isScrolling()) scrollToPage(currentPage() + (distance.x + distance.y > 0 ? 1 : -1));
}

}  // namespace tarn
