/*
 * Compiles the included id list into a constant table and finds names by binary search, which
 * works only while the ids ascend.
 */
#include "proto/MessageId.h"

#include <algorithm>

namespace tarn {
namespace {

constexpr NamedMessageId kIds[] = {
#include "proto/msg.inc"
};

}  // namespace

std::span<const NamedMessageId> allMessageIds() {
    return kIds;
}

std::string_view messageIdName(MessageId id) {
    const auto* found = std::ranges::lower_bound(kIds, id, {}, &NamedMessageId::id);
    // The search stops at the first id not below the wanted one, so a gap needs the equality test.
    return found != std::end(kIds) && found->id == id ? found->name : std::string_view{};
}

}  // namespace tarn
