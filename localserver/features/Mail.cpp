// The mailbox: letters from the game and from the cast, with attachments that are claimed once, and that are kept for
// a number of days and no more. A hero among the attachments joins the role as any granted hero does.
#include "data/Tunables.h"
#include "data/rules/Items.h"
#include "localserver/core/World.h"
#include "localserver/role/Rewards.h"
#include "proto/mail.pb.h"

namespace tarn::server {
namespace {
using mail::Mail;

constexpr uint32_t kDay = 24 * 3600;

mail::MSG_MAIL_LOAD_RESP& mailboxOf(Role& role) {
    return role.store.record<mail::MSG_MAIL_LOAD_RESP>("mailbox");
}

/// Drops what has been kept too long, so that every answer sees only mail that still stands.
google::protobuf::RepeatedPtrField<Mail>& mailsOf(Role& role) {
    auto& mails = *mailboxOf(role).mutable_mail();
    const uint32_t oldest = World::now() - static_cast<uint32_t>(tunable(Tunable::MailKeptDays)) * kDay;
    for (int i = mails.size() - 1; i >= 0; --i) {
        if (mails[i].create_time() < oldest) mails.DeleteSubrange(i, 1);
    }
    return mails;
}

Mail* findMail(Role& role, uint64_t id) {
    for (Mail& mail : mailsOf(role)) {
        if (mail.id() == id) return &mail;
    }
    return nullptr;
}

struct Letter {
    std::string from;
    std::string title;
    std::string body;
    std::vector<ItemCount> attachments;
    /// How long ago it was sent.
    uint32_t age = 0;
};

/// Files a letter, and tells the client when it is in the game.
void post(Role& role, const Letter& letter, bool announce = true) {
    Mail mail;
    mail.set_id(static_cast<uint64_t>(++role.store.number("mail.sent")));
    mail.set_from(letter.from);
    mail.set_title(letter.title);
    mail.set_context(letter.body);
    mail.set_readed(false);
    mail.set_create_time(World::now() - letter.age);
    for (const auto& [itemId, count] : letter.attachments) {
        mail::Attachment& attachment = *mail.add_attachment();
        attachment.set_itemid(itemId);
        attachment.set_count(static_cast<uint32_t>(count));
    }
    *mailsOf(role).Add() = mail;
    if (!announce) return;
    mail::MSG_MAIL_NEW_RESP arrived;
    *arrived.add_mail() = mail;
    role.push(arrived);
}

const Letter kWelcome[] = {
    {"镜湖信使",
     "欢迎来到镜湖之畔",
     "初来乍到，请收下这份见面礼。\n祝旅途顺利！",
     {{itemId::kDiamond, 200}, {itemId::kGold, 5000}}},
    {"镜湖信使", "维护补偿", "感谢耐心等待，这是本次维护的补偿。", {{itemId::kDiamond, 50}}, 2 * kDay},
    {"北岭听雪", "来自旅伴的问候", "听说你也在镜湖附近冒险？有空一起组队吧！", {}, kDay},
    {"镜湖信使", "冒险小贴士", "挂机收益会随着关卡推进而提高，记得常回来领取。", {}, 3 * kDay},
};

/// Claims one letter; reading one without attachments marks it read.
mail::MSG_MAIL_READ_RESP readMail(Role& role, const mail::MSG_MAIL_READ_REQ& request) {
    Mail* mail = findMail(role, request.id());
    require(mail != nullptr, msg::ERR_MAIL_NOT_EXIST);
    mail::MSG_MAIL_READ_RESP reply;
    reply.set_id(mail->id());
    // Read already: there is nothing left to claim, with attachments or without.
    require(!mail->readed(), msg::ERR_MAIL_READED);
    for (const mail::Attachment& attachment : mail->attachment()) {
        grant(role, {static_cast<int>(attachment.itemid()), attachment.count()}, reply.mutable_award());
    }
    mail->set_readed(true);
    return reply;
}

/// Claims every attachment waiting; with none there is nothing to do.
mail::MSG_MAIL_ALL_READ_RESP readAll(Role& role) {
    mail::MSG_MAIL_ALL_READ_RESP reply;
    for (Mail& mail : mailsOf(role)) {
        if (mail.readed() || mail.attachment().empty()) continue;
        for (const mail::Attachment& attachment : mail.attachment()) {
            grant(role, {static_cast<int>(attachment.itemid()), attachment.count()}, reply.mutable_award());
        }
        mail.set_readed(true);
    }
    require(!reply.award().empty(), msg::ERR_MAIL_READED);
    return reply;
}

/// Deletes the read mails among those named; one that still holds attachments stays.
mail::MSG_MAIL_DELETE_RESP deleteMails(Role& role, const mail::MSG_MAIL_DELETE_REQ& request) {
    mail::MSG_MAIL_DELETE_RESP reply;
    auto& mails = mailsOf(role);
    for (int i = mails.size() - 1; i >= 0; --i) {
        const bool named = std::ranges::count(request.mailid(), mails[i].id()) > 0;
        if (named && mails[i].readed()) {
            reply.add_mailid(mails[i].id());
            mails.DeleteSubrange(i, 1);
        }
    }
    require(!reply.mailid().empty(), msg::ERR_MAIL_NOT_EXIST);
    return reply;
}

mail::MSG_MAIL_LOAD_RESP loadMails(Role& role) {
    mailsOf(role);
    return mailboxOf(role);
}

void sendTestMail(Role& role, const mail::MSG_MAIL_DEBUG_REQ& request) {
    post(role, kWelcome[request.configid() % std::size(kWelcome)]);
}

const Feature kMail([](Registry& on) {
    on.request(loadMails);
    on.request(readMail);
    on.request(readAll);
    on.request(deleteMails);
    on.request(sendTestMail);
    on.newRole([](Role& role) {
        for (const Letter& letter : kWelcome) post(role, letter, false);
    });
    on.command("mail GOLD TITLE", [](const Arguments& arguments) {
        const int64_t gold = arguments.number(0);
        Letter letter{"镜湖信使", arguments.rest(1), "请查收。", {}};
        if (gold > 0) letter.attachments.push_back({itemId::kGold, gold});
        post(World::current().currentRole(), letter);
        return "";
    });
    on.command("mail-hero HERO", [](const Arguments& arguments) {
        post(World::current().currentRole(), {"北岭听雪",
                                              "送你一位伙伴",
                                              "这位伙伴跟了我很久，希望它在你身边也能大显身手！",
                                              {{static_cast<int>(arguments.number(0)), 1}, {itemId::kGold, 2000}}});
        return "";
    });
    on.command("mail-aged DAYS", [](const Arguments& arguments) {
        post(World::current().currentRole(), {"镜湖信使",
                                              "旧信",
                                              "一封早已寄出的信。",
                                              {{itemId::kGold, 1}},
                                              static_cast<uint32_t>(arguments.number(0)) * kDay});
        return "";
    });
});

}  // namespace
}  // namespace tarn::server
