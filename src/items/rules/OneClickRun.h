// The artifact's one-click level-up: a step is an effect and then a request, and while the run goes on, each
// successful reply that raised no level leads to the next step half a second later. What ends a run: the stop
// button, a single step, a level gained, a shortage, a refusal. A stop while a step's effect plays lets that step's
// request go, as a single step's would, and nothing follows it.
#pragma once

namespace tarn {

class OneClickRun {
public:
    /// What the screen does next.
    enum class Next { Nothing, PlayEffect, Send, Wait };

    /// The stop button shows in place of the one-click button.
    bool running() const { return m_running; }

    /// A shortage ends the run, and the screen shows what is short.
    Next pressOneClick(bool affordable) { return begin(affordable, true); }
    Next pressSingle(bool affordable) { return begin(affordable, false); }
    void stop();

    Next effectEnded();
    Next replied(bool succeeded, bool levelRose);
    /// The half second after a reply has passed.
    Next waited(bool affordable);

private:
    enum class Phase { Idle, Effect, Request, Delay };
    Next begin(bool affordable, bool oneClick);

    Phase m_phase = Phase::Idle;
    bool m_running = false;
    /// The step under way continues the run when its request goes out.
    bool m_stepContinues = false;
};

}  // namespace tarn
