// The phone's side of the app, which hosts the publisher's SDK: calls go out by name and answers come back by name.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

#include "base/Service.h"
#include "base/Signal.h"

namespace tarn {

enum class Platform { Desktop, Android, Ios };

struct ShellCall {
    using NamedArguments = std::map<std::string, std::string>;

    std::string method;
    /// Nothing, one text (Android) or named arguments (iOS).
    std::variant<std::monostate, std::string, NamedArguments> argument;

    bool operator==(const ShellCall&) const = default;
};

struct ShellCallback {
    std::string name;
    std::string argument;
};

/// This base serves no call, as on the desktop. A phone's shell, or a stand-in for one, overrides call().
class NativeShell : public Service<NativeShell> {
public:
    explicit NativeShell(Platform platform = Platform::Desktop) : m_platform(platform) {}
    virtual ~NativeShell() = default;

    Platform platform() const { return m_platform; }

    /// A call that the shell cannot serve is ignored.
    virtual void call(const ShellCall&) {}

    /// How the shell answers, from any thread.
    void post(ShellCallback callback);
    /// Once a frame: emits what was posted before it, in order.
    void poll();

    /// Ends the program, in good order, once the current frame is over.
    void requestExit() { m_exitRequested = true; }
    bool exitRequested() const { return m_exitRequested; }

    Signal<const ShellCallback&> callbacks;

private:
    Platform m_platform;
    bool m_exitRequested = false;
    std::mutex m_mutex;
    std::vector<ShellCallback> m_posted;
};

inline Platform currentPlatform() {
    return NativeShell::current().platform();
}

}  // namespace tarn
