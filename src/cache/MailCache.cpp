#include "cache/MailCache.h"

#include "cache/Records.h"
#include "screens/reddots/PushManager.h"

namespace tarn {
namespace {
const RegisterCache<MailCache> registration{ReceiverRank::MailCache};
}

const mail::Mail* MailCache::getInfo(uint64_t id) {
    return findRecord(allInfo(), &mail::Mail::id, id);
}

void MailCache::sort() {
    std::ranges::sort(m_allInfo, std::greater(),
                      [](const mail::Mail& m) { return std::tuple(m.create_time(), m.readed(), m.id()); });
}

void MailCache::removeInfoByIds(std::span<const uint64_t> ids) {
    modify([ids](MailCache& self) {
        for (const uint64_t id : ids) removeRecords(self.m_allInfo, &mail::Mail::id, id);
    });
}

void MailCache::updateReadByState(uint64_t id) {
    modify([id](MailCache& self) {
        if (mail::Mail* mail = findRecord(self.m_allInfo, &mail::Mail::id, id)) mail->set_readed(true);
        self.sort();
    });
}

void MailCache::updateReadState() {
    modify([](MailCache& self) {
        for (mail::Mail& mail : self.m_allInfo) {
            if (!mail.attachment().empty()) mail.set_readed(true);
        }
        self.sort();
    });
}

RedDotState MailCache::reddotNewMail() {
    return RedDotState::counting(static_cast<int>(std::ranges::count(allInfo(), false, &mail::Mail::readed)));
}

bool MailCache::reddotMailReward(uint64_t id) {
    const mail::Mail* mail = getInfo(id);
    return mail && !mail->readed() && !mail->attachment().empty();
}

bool MailCache::onMessage(const Inbound& message) {
    if (const auto* all = message.success<mail::MSG_MAIL_LOAD_RESP>()) {
        m_allInfo = copyRecords(all->mail());
    } else if (const auto* arrived = message.success<mail::MSG_MAIL_NEW_RESP>()) {
        for (const mail::Mail& mail : arrived->mail()) putRecord(m_allInfo, &mail::Mail::id, mail);
    } else if (message.success<mail::MSG_MAIL_ALL_READ_RESP>()) {
        updateReadState();
    } else if (const auto* read = message.success<mail::MSG_MAIL_READ_RESP>()) {
        updateReadByState(read->id());
    } else if (const auto* deleted = message.success<mail::MSG_MAIL_DELETE_RESP>()) {
        removeInfoByIds(copyRecords(deleted->mailid()));
    } else {
        return false;
    }
    sort();
    PushManager::push();
    return true;
}

}  // namespace tarn
