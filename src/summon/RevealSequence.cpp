/*
 * Moves a reveal from phase to phase, each public step acting only in the phase it belongs to. The
 * phase is set before playIntro, turnCard, openShowcase or finish is called, so an end reported
 * from inside that call is already accepted.
 */
#include "summon/RevealSequence.h"

#include <fmt/format.h>

#include "base/Error.h"

namespace tarn {

RevealSequence::RevealSequence(int cards, bool skipIntro, RevealStage stage)
    : m_cards(cards), m_skipIntro(skipIntro), m_stage(std::move(stage)) {
    if (cards != 1 && cards != 10) fail("a reveal shows 1 card or 10, not {}", cards);
}

void RevealSequence::begin() {
    if (m_phase != Phase::Waiting) return;
    if (m_skipIntro) return startTitle();
    m_phase = Phase::Intro;
    m_stage.playIntro();
}

void RevealSequence::introEnded() {
    if (m_phase == Phase::Intro) m_phase = Phase::AfterIntro;
}

void RevealSequence::nextFrame() {
    if (m_phase == Phase::AfterIntro) startTitle();
}

void RevealSequence::startTitle() {
    m_stage.showTitle();
    turnNext();
}

void RevealSequence::turnNext() {
    // With one card, the first call finds 0 and turns card 1; the next finds 1 equal to m_cards
    // and finishes.
    if (m_card == m_cards) {
        m_phase = Phase::Done;
        m_stage.finish();
        return;
    }
    m_phase = Phase::Turning;
    m_stage.turnCard(++m_card);
}

void RevealSequence::cardTurned(int card) {
    if (m_phase != Phase::Turning || card != m_card) return;
    if (m_stage.needsShowcase(card)) {
        m_phase = Phase::Showcase;
        m_stage.openShowcase(card);
        return;
    }
    turnNext();
}

void RevealSequence::showcaseClosed() {
    if (m_phase == Phase::Showcase) turnNext();
}

}  // namespace tarn
