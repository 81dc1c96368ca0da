// Plays at random on whatever is visible. Every move is a line of a drive script, so a run can be repeated.
#pragma once

#include <iosfwd>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/Random.h"
#include "tools/drive/Driver.h"

namespace tarn {

class Monkey {
public:
    struct Options {
        uint64_t seed = 1;
        /// After this many steps without the home bar or the login screen in reach, the player counts as trapped.
        int patience = 1000;
        /// The login screens are a way on only if they lead in: after this many steps without the home bar in reach,
        /// the player counts as shut out.
        int wayInPatience = 4000;
    };

    /// The client has been started. Each move is written to `script` before it is made.
    Monkey(Driver& driver, Options options, std::ostream& script);

    /// Makes a given move, such as "login".
    void perform(const std::string& line);
    /// Makes a random one. Fails when an error is reported, and when the player is trapped.
    void step();

    const std::set<std::string>& screensReached() const { return m_reached; }
    /// For each start at the splash screen, the steps that it took to reach the home bar.
    const std::vector<int>& waysIn() const { return m_waysIn; }

private:
    std::string chooseMove();
    const Node* anyTarget();
    std::string tap();
    std::string swipe();
    std::string typing(bool typedBefore);
    std::string pause();
    Vec2 anyPoint();

    Driver& m_driver;
    Options m_options;
    std::ostream& m_script;
    RandomGenerator m_random;
    std::set<std::string> m_reached;
    /// How often each widget, by path, has been aimed at.
    std::map<std::string, int, std::less<>> m_taps;
    int m_stepsAway = 0;
    int m_stepsOutside = 0;
    bool m_typed = false;
    /// Counts from a start at the splash screen until the home bar is reached.
    std::optional<int> m_stepsSinceLaunch;
    std::vector<int> m_waysIn;
};

}  // namespace tarn
