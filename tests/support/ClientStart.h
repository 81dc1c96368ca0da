// A client brought to where the tests of a fixture begin, such as logged in: reached once for the tests that run
// together (tests/support/Together.h), each test beginning on a copy of it, and by each test for itself when it runs
// alone.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Error.h"
#include "tests/support/Together.h"
#include "tools/drive/Driver.h"

namespace tarn::test {

/// A test's client: the copy of the start's, or one that the test made for itself and that ends with it.
using StartedClient = std::unique_ptr<Driver, void (*)(Driver*)>;

class ClientStart final : public Start {
public:
    /// `steps` bring a new client with `options` to the start, as a test alone takes them.
    ClientStart(std::string name, Driver::Options options, std::function<void(Driver&)> steps)
        : Start(std::move(name)), m_options(std::move(options)), m_steps(std::move(steps)) {}

    const std::string& profile() const { return m_options.profile; }

    StartedClient begin() const {
        if (isHeld()) return {m_held.get(), [](Driver*) {}};
        return {make().release(), [](Driver* client) { delete client; }};
    }

private:
    std::unique_ptr<Driver> make() const {
        auto client = std::make_unique<Driver>(m_options);
        m_steps(*client);
        return client;
    }
    void reach() override { m_held = make(); }
    void leave() override { m_held.reset(); }
    std::vector<std::string> inCopy(const std::function<void(const Report&)>& work) override {
        return m_held->inCopy([&](Driver&, const Report& report) { work(report); });
    }

    Driver::Options m_options;
    std::function<void(Driver&)> m_steps;
    std::unique_ptr<Driver> m_held;
};

/// The starts of most tests: a player of each of the server's profiles, just logged in.
inline void logIn(Driver& driver) {
    driver.login();
}
inline ClientStart beginnerLoggedIn{"a beginner, logged in", {}, logIn};
/// The server's beginner asked for by name.
inline ClientStart namedBeginnerLoggedIn{"the profile 'beginner', logged in", {.profile = "beginner"}, logIn};
inline ClientStart veteranLoggedIn{"a veteran, logged in", {.profile = "veteran"}, logIn};
inline ClientStart newcomerLoggedIn{"a newcomer, logged in", {.profile = "newcomer"}, logIn};
inline ClientStart lonerLoggedIn{"a loner, logged in", {.profile = "loner"}, logIn};

/// One of those, by the profile's name.
inline const ClientStart& loggedInAs(std::string_view profile) {
    for (const ClientStart* start :
         {&beginnerLoggedIn, &namedBeginnerLoggedIn, &veteranLoggedIn, &newcomerLoggedIn, &lonerLoggedIn}) {
        if (start->profile() == profile) return *start;
    }
    fail("no start logs in as '{}'", profile);
}

}  // namespace tarn::test
