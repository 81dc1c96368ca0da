// A list of pages, each as large as the view, that always comes to rest on one of them.
#pragma once

#include "engine/widgets/ListView.h"

namespace tarn {

/// The pages are its items, so `addItem`, `addClone` and `removeAllItems` fill and empty it. Pages count from 0.
class PageView : public ListView {
public:
    static constexpr float kTurnSeconds = 0.3f;

    explicit PageView(Size size = {}) : ListView(size, ScrollDirection::Horizontal) {}

    /// The page that shows, or that the view is turning to; 0 when there is none.
    int currentPage() const;
    /// A page out of range means the nearest one.
    void scrollToPage(int page, float seconds = kTurnSeconds);

    /// Hears of each turn to another page, by the player or by code, as it starts.
    void setPageHandler(std::function<void(int page)> handler) { m_pageHandler.set(std::move(handler)); }

protected:
    Node* copy() const override { return new PageView(*this); }
    Size arrangeContent() override;
    void onReleased(bool dragged) override;
    void onEmptied() override { m_page = 0; }
    void scrollByWheel(Vec2 distance) override;

private:
    float pageStride() const;
    int clampedPage(int page) const;

    Handler<int> m_pageHandler;
    int m_page = 0;
};

}  // namespace tarn
