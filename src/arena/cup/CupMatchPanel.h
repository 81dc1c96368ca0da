// The match panel of the cup's screen: the two sides face to face with their heroes, VS before the fight and the
// winner after it with the replay; on the guessing tab the odds, the support and the vote buttons below it.
#pragma once

#include "arena/cup/CupView.h"
#include "screens/ScreenPart.h"

namespace tarn {

class CupMatchPanel final : public ScreenPart {
public:
    CupMatchPanel(UIBase& host, CupView& view);

    /// Hides the panel for no match. `decidedInBracket`: the bracket showed the match's result. `resultNamed`: its
    /// record names the winner; until then it shows none.
    void drawCompete(const Pairing* match, bool decidedInBracket = false, bool resultNamed = true);
    void drawInfo(const CurrentGuess& guess);

private:
    void drawSide(Widget& block, const Contestant& side, int firstSlot);
    void lookAt(const Contestant& side) const;
    void openHero(const Contestant& side, uint32_t heroId) const;
    void vote(int side) const;
    void fightVideo() const;
    /// The replay and record buttons stand side by side in the middle of their row, or one alone in it.
    void centreButtons();

    CupView& m_view;
    /// Where the layout puts the two buttons when both show, and the match when the betting shows below it.
    float m_replayX = 0;
    float m_notesX = 0;
    float m_competeY = 0;
    /// The sides and the battle of the match drawn, kept for the taps on it.
    Pairing m_match;
};

}  // namespace tarn
