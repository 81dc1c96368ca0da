// The hallows of the five races, as the server last reported them. Locked ones have no record.
#pragma once

#include <optional>
#include <vector>

#include "cache/Cache.h"
#include "data/rules/Hallows.h"
#include "proto/hallow.pb.h"

namespace tarn {

class SacristyCache final : public Cache<SacristyCache> {
public:
    /// One record a race, in the order in which they were unlocked.
    static const std::vector<hallow::Hallow>& info() { return current().m_info; }
    /// Null while the race's hallow is locked.
    static const hallow::Hallow* recordOf(int race);
    /// As the rules take it; nothing while locked.
    static std::optional<HallowStanding> standingOf(int race);

    /// After a level, advance or reset reply has replaced a record, with that record as it was; the sanctum page
    /// compares the two for its level-up and advance effects.
    mutable Signal<const hallow::Hallow& /*before*/, MessageId /*reply*/> stepped;

private:
    bool onMessage(const Inbound& message) override;
    bool replace(const hallow::Hallow& record, MessageId reply);

    std::vector<hallow::Hallow> m_info;
};

}  // namespace tarn
