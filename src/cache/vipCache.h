// Each VIP level's gift and weekly gift, and whether they have been taken.
#pragma once

#include "cache/Cache.h"
#include "proto/recharge.pb.h"

namespace tarn {

class vipCache final : public Cache<vipCache> {
public:
    /// Empty until the server has sent it.
    static const recharge::MSG_RECHARGE_VIPGIFT_RESP& info() { return current().m_info; }

    bool onMessage(const Inbound& message) override;

private:
    recharge::MSG_RECHARGE_VIPGIFT_RESP m_info;
};

}  // namespace tarn
