// A client brought to where the tests of a fixture begin, such as logged in: reached once for the tests that run
// together (tests/support/Together.h), each test beginning on a copy of it, and by each test for itself when it runs
// alone.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/Error.h"
#include "tests/support/Together.h"
#include "tools/drive/Driver.h"

namespace tarn::test {

/// A test's client: the copy of the start's, or one that the test made for itself and that ends with it.
using StartedClient = std::unique_ptr<Driver, std::function<void(Driver*)>>;

/// What the steps to a start set up beside the client and must last as long as it, such as tables of the tests' own
/// (which take the place of the client's only once it stands); it ends after the client.
using KeptWithTheClient = std::shared_ptr<void>;

class ClientStart final : public Start {
public:
    /// `steps` bring a new client with `options` to the start, as a test alone takes them. They may return what they
    /// set up beside it (`KeptWithTheClient`).
    template <class Steps>
    ClientStart(std::string name, Driver::Options options, Steps steps)
        : Start(std::move(name)), m_options(std::move(options)) {
        if constexpr (std::is_void_v<std::invoke_result_t<Steps&, Driver&>>) {
            m_steps = [steps = std::move(steps)](Driver& driver) mutable {
                steps(driver);
                return KeptWithTheClient{};
            };
        } else {
            m_steps = std::move(steps);
        }
    }

    const std::string& profile() const { return m_options.profile; }

    StartedClient begin() const {
        if (isHeld()) return {m_held.client.get(), [](Driver*) {}};
        auto made = std::make_shared<Made>(make());
        return {made->client.get(), [made](Driver*) mutable { made.reset(); }};
    }

private:
    struct Made {
        KeptWithTheClient kept;
        std::unique_ptr<Driver> client;  // after what is kept, so that it ends first
    };

    Made make() const {
        Made made;
        made.client = std::make_unique<Driver>(m_options);
        made.kept = m_steps(*made.client);
        return made;
    }
    void reach() override { m_held = make(); }
    void leave() override {
        m_held.client.reset();
        m_held.kept.reset();
    }
    std::vector<std::string> inCopy(const std::function<void(const Report&)>& work) override {
        return m_held.client->inCopy([&](Driver&, const Report& report) { work(report); });
    }

    Driver::Options m_options;
    std::function<KeptWithTheClient(Driver&)> m_steps;
    Made m_held;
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
