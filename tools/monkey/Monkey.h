// Plays at random on whatever is visible. Every move is a line of a drive script, so a run can be repeated.
#pragma once

#include <iosfwd>
#include <set>
#include <string>

#include "base/Random.h"
#include "tools/drive/Driver.h"

namespace tarn {

class Monkey {
public:
    struct Options {
        uint64_t seed = 1;
        /// After this many steps without the home bar or the login screen in reach, the player counts as trapped.
        int patience = 1000;
    };

    /// The client has been started. Each move is written to `script` before it is made.
    Monkey(Driver& driver, Options options, std::ostream& script);

    /// Makes a given move, such as "login".
    void perform(const std::string& line);
    /// Makes a random one. Fails when an error is reported, and when the player is trapped.
    void step();

    const std::set<std::string>& screensReached() const { return m_reached; }

private:
    std::string chooseMove();
    std::string tap();
    std::string swipe();
    std::string typing();
    std::string pause();
    Vec2 anyPoint();

    Driver& m_driver;
    Options m_options;
    std::ostream& m_script;
    RandomGenerator m_random;
    std::set<std::string> m_reached;
    int m_stepsAway = 0;
};

}  // namespace tarn
