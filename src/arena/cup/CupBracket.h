// The bracket tab of the cup's screen: a page for each group of the elimination, or the finals, each match a pair of
// name plates that shows its winner once the cup has got that far, and opens in the match panel.
#pragma once

#include <functional>
#include <optional>

#include "arena/cup/CupView.h"
#include "screens/ScreenPart.h"

namespace tarn {

class CupBracket final : public ScreenPart {
public:
    /// `open` shows a match in the match panel, and whether the bracket showed it decided.
    CupBracket(UIBase& host, CupView& view, std::function<void(const Pairing&, bool decided)> open);

    void drawRace();
    void drawMatchTop();
    /// 32 the groups, 4 the finals.
    void matchShow(int view);

private:
    size_t lastPage() const;
    void change(int step);
    void drawGroupLabel();
    /// A match in the slot of a page: its plates, and its result when `decided`.
    void place(Widget& page, const std::string& prefix, int slot, const Pairing& match, bool decided);
    void reset(Widget& page, const std::string& prefix, int slots);

    CupView& m_view;
    std::function<void(const Pairing&, bool)> m_open;
    int m_page = 0;
};

}  // namespace tarn
