/*
 * Checks the order in which a reveal plays its intro, title, cards, showcases and end. A
 * RevealSequence calls the callbacks of a RevealStage to start each effect and is told when it
 * ends through introEnded, nextFrame, cardTurned and showcaseClosed. Here the stage is a Recorder,
 * whose log shows what was started and when. The tests also report ends too early, too late or
 * twice, which must change nothing.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "summon/RevealSequence.h"
#include "tests/support/Errors.h"

namespace tarn {
namespace {
using testing::ElementsAre;
using testing::HasSubstr;
using Phase = RevealSequence::Phase;

/// A stage that records what it is asked to play. With `instant`, every effect ends as soon as it starts, as when
/// nothing is drawn; otherwise the test ends them.
struct Recorder {
    explicit Recorder(std::vector<int> showcases = {}, bool instant = false)
        : showcases(std::move(showcases)), instant(instant) {}

    // The callbacks keep a pointer to this Recorder, so it must not move and must outlive the
    // sequence; the tests declare it first.
    RevealStage stage() {
        return {
            .playIntro = [this] { log.push_back("intro"); },
            .turnCard =
                [this](int card) {
                    log.push_back(fmt::format("turn {}", card));
                    // Reports the end from inside the sequence's own call, so the sequence has to
                    // be ready for the answer before it starts the effect.
                    if (instant) sequence->cardTurned(card);
                },
            .needsShowcase = [this](int card) { return std::ranges::count(showcases, card) > 0; },
            .openShowcase =
                [this](int card) {
                    log.push_back(fmt::format("showcase {}", card));
                    if (instant) sequence->showcaseClosed();
                },
            .showTitle = [this] { log.push_back("title"); },
            .finish = [this] { log.push_back("done"); },
        };
    }

    std::vector<int> showcases;
    bool instant;
    // Set after construction, since the sequence needs stage() to be built. It is read only with
    // `instant`, which therefore needs it before begin().
    RevealSequence* sequence = nullptr;
    std::vector<std::string> log;
};

TEST(RevealSequence, TheIntroThenEachCardInTurnThenTheControls) {
    Recorder stage;
    RevealSequence reveal{1, false, stage.stage()};
    reveal.begin();
    EXPECT_EQ(reveal.phase(), Phase::Intro);
    reveal.introEnded();
    EXPECT_THAT(stage.log, ElementsAre("intro"));  // the title waits for the next frame
    reveal.nextFrame();
    EXPECT_EQ(reveal.phase(), Phase::Turning);
    reveal.cardTurned(1);
    EXPECT_EQ(reveal.phase(), Phase::Done);
    EXPECT_THAT(stage.log, ElementsAre("intro", "title", "turn 1", "done"));
}

TEST(RevealSequence, TopHeroesStopItUntilTheirShowcaseCloses) {
    Recorder stage{{3, 7}};
    // The arguments are the number of cards and whether the intro is skipped.
    RevealSequence reveal{10, true, stage.stage()};
    stage.sequence = &reveal;
    reveal.begin();
    EXPECT_THAT(stage.log, ElementsAre("title", "turn 1"));  // skipped: no intro
    // The end of card 3 opens its showcase instead of turning card 4.
    for (int card = 1; card <= 3; ++card) reveal.cardTurned(card);
    EXPECT_EQ(reveal.phase(), Phase::Showcase);
    reveal.cardTurned(3);  // a late end of the same card
    reveal.cardTurned(4);  // and one of a card that has not turned
    EXPECT_EQ(reveal.card(), 3);
    reveal.showcaseClosed();
    for (int card = 4; card <= 7; ++card) reveal.cardTurned(card);
    reveal.showcaseClosed();
    reveal.showcaseClosed();  // twice changes nothing
    for (int card = 8; card <= 10; ++card) reveal.cardTurned(card);
    EXPECT_EQ(reveal.phase(), Phase::Done);
    EXPECT_EQ(std::ranges::count(stage.log, std::string{"done"}), 1);
    EXPECT_EQ(std::ranges::count(stage.log, std::string{"turn 8"}), 1);
    // The log starts with title, turn 1, turn 2 and turn 3, so index 4 is the showcase. Nothing
    // may stand between it and turn 4, which the early end of card 4 could otherwise have upset.
    EXPECT_THAT(std::vector(stage.log.begin() + 4, stage.log.begin() + 7),
                ElementsAre("showcase 3", "turn 4", "turn 5"));
}

TEST(RevealSequence, RunsToItsEndWhenEveryEffectEndsAtOnce) {
    Recorder stage{{1, 10}, true};
    RevealSequence reveal{10, true, stage.stage()};
    stage.sequence = &reveal;
    // The whole reveal runs inside this call, each effect ending within the callback that starts
    // it.
    reveal.begin();
    EXPECT_EQ(reveal.phase(), Phase::Done);
    // One title, ten turns, two showcases for cards 1 and 10, and one end: 14 entries, with no
    // intro as it is skipped.
    EXPECT_EQ(stage.log.size(), 1 + 10 + 2 + 1);
    EXPECT_EQ(stage.log.back(), "done");
}

TEST(RevealSequence, TheTitleWaitsForTheIntrosEndAndStartsOnce) {
    Recorder stage;
    RevealSequence reveal{1, false, stage.stage()};
    reveal.begin();
    reveal.nextFrame();  // a frame before the intro has ended
    // No card has been turned yet, so this end must not count for card 1 later.
    reveal.cardTurned(1);
    EXPECT_EQ(reveal.phase(), Phase::Intro);
    reveal.introEnded();
    // From here each step comes twice, and begin() even once more in the middle of the reveal; the
    // log must still hold each effect once.
    reveal.introEnded();
    reveal.nextFrame();
    reveal.nextFrame();
    reveal.begin();
    EXPECT_THAT(stage.log, ElementsAre("intro", "title", "turn 1"));
    reveal.cardTurned(1);
    EXPECT_EQ(reveal.phase(), Phase::Done);
}

TEST(RevealSequence, OnlyOneCardOrTenCanBeRevealed) {
    // The values next to 1 and 10, and a negative one. The constructor itself must fail and name
    // the count it was given.
    for (const int cards : {0, 2, 9, 11, -1}) {
        Recorder stage;
        EXPECT_THAT(test::failureOf([&] { RevealSequence(cards, false, stage.stage()); }),
                    HasSubstr(fmt::format("not {}", cards)));
    }
}

}  // namespace
}  // namespace tarn
