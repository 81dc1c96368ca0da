/*
 * Shows the mailbox full and empty, and single mails with attachments, with many and with none.
 * Mails reach the client's MailCache by server command or by a push made up here, and the entries
 * pick from that cache the id that the reward dialog is to open. A mail must therefore be in the
 * cache before its dialog is asked for.
 */
#include "cache/MailCache.h"
#include "net/FanOut.h"
#include "screens/routes/home.h"
#include "tools/drive/LocalServerProcess.h"
#include "tools/gallery/Gallery.h"

namespace tarn {
namespace {

/// The newest mail with attachments.
uint64_t newestWithAttachments() {
    // The first match is returned, so it is the newest only as long as allInfo lists newer mails
    // first. With no match the id is 0.
    for (const mail::Mail& mail : MailCache::allInfo()) {
        if (!mail.attachment().empty()) return mail.id();
    }
    return 0;
}

void openMailbox(Driver& driver) {
    driver.server().command("mail-hero 21510");
    driver.server().command("mail-aged 13");
    // Gives both mails time to arrive; the unread entry looks for its id only after this.
    driver.wait(0.3);
    g_openDlgWithName(route::UIMail, {}, Layer::_view);
}

const GalleryEntry box{route::UIMail, Setting::Veteran, [](Driver& driver) { openMailbox(driver); }};
const GalleryEntry empty{"UIMail.empty", Setting::Veteran, [](Driver&) {
                             std::vector<uint64_t> ids;
                             for (const mail::Mail& mail : MailCache::allInfo()) ids.push_back(mail.id());
                             // The ids are gathered first, so nothing is removed during the walk
                             // over the cache. Only the client's cache is emptied, with no command
                             // to the server.
                             MailCache::removeInfoByIds(ids);
                             g_openDlgWithName(route::UIMail, {}, Layer::_view);
                         }};
const GalleryEntry unread{route::UIMailReward, Setting::Veteran, [](Driver& driver) {
                              openMailbox(driver);
                              g_openDlgWithName(route::UIMailReward, {.id = newestWithAttachments()});
                          }};
const GalleryEntry many{"UIMailReward.many", Setting::Veteran, [](Driver&) {
                            mail::MSG_MAIL_NEW_RESP push;
                            // The reference points into the push, so all that is set on it below
                            // travels with the message.
                            mail::Mail& mail = *push.add_mail();
                            mail.set_id(900001);
                            mail.set_from("镜湖信使");
                            mail.set_title("冬日庆典礼包");
                            mail.set_context("庆典期间每日登录都能收到一份礼物，别忘了查收哦。");
                            mail.set_create_time(static_cast<uint32_t>(Clock::current().nowSeconds()));
                            for (const uint32_t item : {1001u, 1003u, 1008u, 21510u, 8001u, 8002u}) {
                                mail::Attachment& attachment = *mail.add_attachment();
                                attachment.set_itemid(item);
                                // Item 21510 comes once and the other five ten times each.
                                attachment.set_count(item == 21510u ? 1 : 10);
                            }
                            g_sendOnMessage(Inbound::of(push));
                            g_openDlgWithName(route::UIMail, {}, Layer::_view);
                            // The id must equal the one set on the pushed mail above.
                            g_openDlgWithName(route::UIMailReward, {.id = 900001});
                        }};
const GalleryEntry read{"UIMailReward.read", Setting::Veteran, [](Driver&) {
                            uint64_t id = 0;
                            for (const mail::Mail& mail : MailCache::allInfo()) {
                                // There is no break, so the last match wins: of one mail with
                                // attachments and then two without, the third is opened.
                                if (mail.attachment().empty()) id = mail.id();
                            }
                            g_openDlgWithName(route::UIMail, {}, Layer::_view);
                            g_openDlgWithName(route::UIMailReward, {.id = id});
                        }};

}  // namespace
}  // namespace tarn
