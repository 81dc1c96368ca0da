/*
 * Keeps the mailbox sorted and pairs the bulk replies with the ids that were asked for. Claim-all
 * and delete hand their ids to an `Asked` member along with the request, and `onMessage` takes
 * them back when the reply comes. Marking a mail read changes its sort key, so those changes end
 * in `place` or `sort`.
 */
#include "cache/MailCache.h"

#include "cache/Records.h"

namespace tarn {
namespace {
constexpr MessageId kReads[] = {
    msg::MSGID_MAIL_LOAD_RESP,   msg::MSGID_MAIL_READ_RESP, msg::MSGID_MAIL_ALL_READ_RESP,
    msg::MSGID_MAIL_DELETE_RESP, msg::MSGID_MAIL_NEW_RESP,
};
const RegisterCache<MailCache> registration{ReceiverRank::MailCache, kReads};
}  // namespace

const mail::Mail* MailCache::getInfo(uint64_t id) {
    return findRecord(allInfo(), &mail::Mail::id, id);
}

namespace {
// Always compared with `std::greater`, so each part falls: time 50 comes before 40, and at equal
// times true comes before false. `sort` and `place` must share this key, or the binary search in
// `place` would miss the right spot.
auto orderOf(const mail::Mail& mail) {
    return std::tuple(mail.create_time(), mail.readed(), mail.id());
}
}  // namespace

void MailCache::sort() {
    std::ranges::sort(m_allInfo, std::greater(), orderOf);
}

void MailCache::place(const mail::Mail& mail) {
    // The old copy goes first, since it may stand elsewhere under its old key. `mail` must not
    // refer into `m_allInfo`, because the removal would invalidate it.
    removeRecords(m_allInfo, &mail::Mail::id, mail.id());
    m_allInfo.insert(std::ranges::upper_bound(m_allInfo, orderOf(mail), std::greater(), orderOf), mail);
}

void MailCache::removeInfoByIds(std::span<const uint64_t> ids) {
    modify([ids](MailCache& self) {
        for (const uint64_t id : ids) removeRecords(self.m_allInfo, &mail::Mail::id, id);
    });
}

void MailCache::updateReadByState(uint64_t id) {
    modify([id](MailCache& self) {
        const mail::Mail* held = findRecord(self.m_allInfo, &mail::Mail::id, id);
        if (!held || held->readed()) return;
        // A copy, because `place` removes the held mail before it inserts the new one.
        mail::Mail read = *held;
        read.set_readed(true);
        self.place(read);
    });
}

void MailCache::requestClaim(uint64_t id) {
    // The reply names its mail, so nothing about this request has to be remembered, unlike the two
    // below.
    mail::MSG_MAIL_READ_REQ request;
    request.set_id(id);
    NetWorkManager::sendMsg(request);
}

void MailCache::requestClaimAll() {
    std::vector<uint64_t> waiting;
    for (const mail::Mail& mail : allInfo()) {
        // Mails that are read or have no attachment are left out, so `waiting` may be empty; it is
        // handed on all the same.
        if (!mail.readed() && !mail.attachment().empty()) waiting.push_back(mail.id());
    }
    current().m_claims.send(msg::MSGID_MAIL_ALL_READ_REQ, std::move(waiting));
}

void MailCache::requestDelete(std::vector<uint64_t> ids) {
    mail::MSG_MAIL_DELETE_REQ request;
    for (const uint64_t id : ids) request.add_mailid(id);
    current().m_deletions.send(request, std::move(ids));
}

void MailCache::updateReadState(std::optional<std::span<const uint64_t>> ids) {
    modify([ids](MailCache& self) {
        for (mail::Mail& mail : self.m_allInfo) {
            // Without `ids` every mail is wanted, while an empty span that is given matches none.
            const bool wanted = !ids || std::ranges::find(*ids, mail.id()) != ids->end();
            if (wanted && !mail.attachment().empty()) mail.set_readed(true);
        }
        // One sort after the loop, since any number of keys may have changed and sorting inside it
        // would move mails under the iteration.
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
    // Each reply answers the oldest request of its kind, refused or not.
    if (message.as<mail::MSG_MAIL_ALL_READ_RESP>()) {
        // Taken before the outcome is checked; otherwise the ids of a refused claim would be
        // paired with the next reply.
        const auto claimed = m_claims.answered();
        if (!message.success<mail::MSG_MAIL_ALL_READ_RESP>()) return false;
        claimed ? updateReadState(*claimed) : updateReadState();
    } else if (message.as<mail::MSG_MAIL_DELETE_RESP>()) {
        const auto asked = m_deletions.answered();
        const auto* deleted = message.success<mail::MSG_MAIL_DELETE_RESP>();
        if (!deleted) return false;
        const auto named = copyRecords(deleted->mailid());
        // The ids in the reply come first. The remembered ones serve only when it names none, and
        // with neither, nothing is removed.
        removeInfoByIds(!named.empty() || !asked ? named : *asked);
    } else if (const auto* all = message.success<mail::MSG_MAIL_LOAD_RESP>()) {
        m_allInfo = copyRecords(all->mail());
        sort();
    } else if (const auto* arrived = message.success<mail::MSG_MAIL_NEW_RESP>()) {
        // Each in its place: a push a mail, many in a frame, must not sort the whole mailbox each time.
        for (const mail::Mail& mail : arrived->mail()) place(mail);
    } else if (const auto* read = message.success<mail::MSG_MAIL_READ_RESP>()) {
        updateReadByState(read->id());
    } else {
        return false;
    }
    return true;
}

}  // namespace tarn
