// The mailbox. A mail with attachments counts as read once they are claimed.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "cache/Asked.h"
#include "cache/Cache.h"
#include "proto/mail.pb.h"
#include "screens/reddots/RedDot.h"

namespace tarn {

class MailCache final : public Cache<MailCache> {
public:
    /// Newest first; within a second, read before unread, then by falling id.
    static const std::vector<mail::Mail>& allInfo() { return current().m_allInfo; }
    /// Null when there is none.
    static const mail::Mail* getInfo(uint64_t id);

    /// Claims the attachments of one mail, and marks it read.
    static void requestClaim(uint64_t id);
    /// Claims every attachment held now; a mail that comes before the reply stays unclaimed.
    static void requestClaimAll();
    /// The reply removes them whether or not the mailbox is still open.
    static void requestDelete(std::vector<uint64_t> ids);

    static void removeInfoByIds(std::span<const uint64_t> ids);
    static void updateReadByState(uint64_t id);
    /// Marks every mail with attachments, or only `ids` among them.
    static void updateReadState(std::optional<std::span<const uint64_t>> ids = std::nullopt);

    static RedDotState reddotNewMail();
    static bool reddotMailReward(uint64_t id);

    bool onMessage(const Inbound& message) override;

private:
    void sort();
    /// Puts the mail where the order wants it, in place of any of its id.
    void place(const mail::Mail& mail);

    std::vector<mail::Mail> m_allInfo;
    // What the requests in flight were about: bookkeeping of the requests, not what the cache shows.
    mutable Asked<std::vector<uint64_t>> m_claims;
    mutable Asked<std::vector<uint64_t>> m_deletions;
};

}  // namespace tarn
