// A phone's shell whose user agrees to everything: each login succeeds and each payment is paid.
#pragma once

#include <functional>
#include <vector>

#include "platform/NativeShell.h"

namespace tarn {

class SimulatedShell final : public NativeShell {
public:
    using NativeShell::NativeShell;

    void call(const ShellCall& call) override;

    /// The calls since the last time.
    std::vector<ShellCall> takeCalls() { return std::exchange(m_calls, {}); }

    /// Application, channel, user, token, nickname, two of an external account, adult flag, time, system, model,
    /// address.
    std::string loginResult = "app1,simulated,phone-user,token-1,Tester,,,1,0,14,Simulated Phone,127.0.0.1";
    std::string deviceModel = "iPhone 15";
    /// Stands for the publisher's servers, which tell the game's what has been bought.
    std::function<void(const std::string& rechargeId)> onPaid;

private:
    void pay(const ShellCall& call);

    std::vector<ShellCall> m_calls;
};

}  // namespace tarn
