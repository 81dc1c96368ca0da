// The ranking tab of the cup's screen, with the player's own place and praise of the ranked, and the comments that
// scroll over every tab: each cycle shows one comment every four seconds, round the list, until the screen closes,
// whether the comments are switched on or off.
#pragma once

#include <vector>

#include "arena/cup/CupView.h"
#include "screens/ScreenPart.h"

namespace tarn {

class CupRankPanel final : public ScreenPart {
public:
    CupRankPanel(UIBase& host, CupView& view);

    void drawMyUI();
    void drawRankList();

private:
    void updateItem(Widget& row, size_t index);
    void rankPraise(uint32_t rank, Widget& button);

    CupView& m_view;
};

class CupBullets final : public ScreenPart {
public:
    CupBullets(UIBase& host, CupView& view);

    /// Starts a cycle of its own at the entry (from 0) of a cup's comments; nothing while there are none. Returns
    /// whether it started one.
    bool bulletAction(bool crossServer, size_t index);
    void showBarrage();
    bool isShown() const { return m_shown; }

private:
    void showOne(const Bullet& bullet);

    CupView& m_view;
    bool m_shown = true;
};

/// On the cup's screen, when one is open, a cycle of the local cup's comments from an entry (from 0): the writing
/// dialog starts one from the first entry once its comment is taken.
void startLocalCommentCycle(size_t index);

}  // namespace tarn
