// Many tests in one process, each in a process of its own copied from it: a test program started with
// `--together=NAME:NAME…` runs the tests named, one after another, each in a fork of a process that has run none, so
// that none pays for starting the program, and those whose fixture begins from a `Start` (a client logged in) each on a
// copy of one process that reached that start once. A test that begins from a start gets it as it would alone: the
// start is reached by the same steps, and nothing that an earlier test did reaches it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tarn::test {

/// A state that tests begin from and that is costly to reach, such as a client logged in; a static object, known by its
/// name. Run alone, a test reaches it for itself; run together, the group's process reaches it once, and each test that
/// begins from it begins on a copy of that process.
class Start {
public:
    explicit Start(std::string name);
    virtual ~Start();
    Start(const Start&) = delete;
    Start& operator=(const Start&) = delete;

    const std::string& name() const { return m_name; }
    static Start* find(std::string_view name);

    using Report = std::function<void(std::string)>;

protected:
    /// For a test that begins from this start: true when the process is a copy of one that holds it already, made
    /// with `reach`. Otherwise the test reaches it for itself. In a group where this start is not the one held, this
    /// does not return: the group's process reaches this start and runs the test again on a copy.
    bool isHeld() const;

private:
    friend class Group;

    /// Reaches the start in this process, for the copies to come.
    virtual void reach() = 0;
    virtual void leave() = 0;
    /// Runs `work` in a copy of this process, which holds the start; returns what went wrong there, as
    /// `Driver::inCopy`.
    virtual std::vector<std::string> inCopy(const std::function<void(const Report&)>& work) = 0;

    std::string m_name;
};

/// Runs the tests named, each in a process of its own as above, printing what each says once it has ended; returns
/// the program's exit status. A test run on a copy of a start that it did not begin from runs again from a process
/// that holds none.
int runTogether(const std::vector<std::string>& names);

}  // namespace tarn::test
