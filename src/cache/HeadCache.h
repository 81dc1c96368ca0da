// The heads, frames, figures and titles that the player owns.
#pragma once

#include <array>
#include <vector>

#include "cache/Cache.h"
#include "proto/player.pb.h"

namespace tarn {

enum class Appearance : uint32_t { Head, Frame, Body, Title };

class HeadCache final : public Cache<HeadCache> {
public:
    /// In the order they came: the list once, then each gain as it is pushed, also one already listed.
    static const std::vector<player::AppearanceData>& owned(Appearance kind);
    static bool owns(Appearance kind, int64_t configId);

    bool onMessage(const Inbound& message) override;

private:
    void put(const player::AppearanceData& appearance);

    std::array<std::vector<player::AppearanceData>, 4> m_owned;
};

}  // namespace tarn
