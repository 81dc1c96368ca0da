// The order of a summon's reveal: the intro, the title, then each card in turn, a top hero stopping it for its
// showcase. It moves only on the ends of what it asked the stage to play, so it reaches its end at any speed and with
// nothing drawn, and an end that comes late or twice changes nothing.
#pragma once

#include <functional>
#include <vector>

namespace tarn {

/// What the reveal screen plays; each of the first three reports its end back to the sequence.
struct RevealStage {
    std::function<void()> playIntro;              ///< ends with introEnded()
    std::function<void(int card)> turnCard;       ///< ends with cardTurned(card); numbered from 1
    std::function<bool(int card)> needsShowcase;  ///< asked when the card has turned
    std::function<void(int card)> openShowcase;   ///< ends with showcaseClosed()
    std::function<void()> showTitle;
    std::function<void()> finish;  ///< every card shows: the closing controls appear
};

class RevealSequence {
public:
    enum class Phase { Waiting, Intro, AfterIntro, Turning, Showcase, Done };

    /// Fails unless there is one card or ten.
    RevealSequence(int cards, bool skipIntro, RevealStage stage);

    void begin();
    void introEnded();
    /// The frame after the intro's end, which starts the title.
    void nextFrame();
    void cardTurned(int card);
    void showcaseClosed();

    Phase phase() const { return m_phase; }
    /// The card that is turning or showing its showcase, from 1; 0 before the first.
    int card() const { return m_card; }
    int cards() const { return m_cards; }

private:
    void startTitle();
    void turnNext();

    int m_cards;
    bool m_skipIntro;
    RevealStage m_stage;
    Phase m_phase = Phase::Waiting;
    int m_card = 0;
};

}  // namespace tarn
