// The mailbox. A mail with attachments counts as read once they are claimed.
#pragma once

#include <span>
#include <vector>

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

    static void removeInfoByIds(std::span<const uint64_t> ids);
    static void updateReadByState(uint64_t id);
    /// Marks every mail with attachments.
    static void updateReadState();

    static RedDotState reddotNewMail();
    static bool reddotMailReward(uint64_t id);

    bool onMessage(const Inbound& message) override;

private:
    void sort();

    std::vector<mail::Mail> m_allInfo;
};

}  // namespace tarn
