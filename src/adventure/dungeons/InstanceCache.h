// The daily dungeons as the server reports them: each kind's highest cleared difficulty and its attempts of the day.
#pragma once

#include <optional>
#include <vector>

#include "cache/Cache.h"
#include "proto/instance.pb.h"

namespace tarn {

struct TAB_Instance;

class InstanceCache final : public Cache<InstanceCache> {
public:
    static const std::vector<instance::Instance>& info() { return current().m_info; }
    static const instance::Instance* getDataByType(int kind);

    /// The level at which a kind opens.
    static int gateLevel(int kind);
    /// Attempts that can still be bought today.
    static int purchasable(const instance::Instance& record);

    /// A difficulty within the player's power that is untouched, or cleared with a free attempt left.
    static bool reddotAdvDailyInsType(const TAB_Instance& level);
    /// Some difficulty of the kind says so.
    static bool reddotAdvDailyIns(int kind);
    /// Some kind open by level says so.
    static bool reddotAdvDaily();

    bool onMessage(const Inbound& message) override;

private:
    bool updateInfo(const instance::Instance& record);

    std::vector<instance::Instance> m_info;
};

}  // namespace tarn
