// The mailbox: every mail, newest first, with its age and whether its attachments wait; it claims them all at once
// and deletes every read mail at once. What it lists is the mail cache's, and the city's mail door counts the unread.
#include <algorithm>

#include "base/Calendar.h"
#include "base/Format.h"
#include "cache/MailCache.h"
#include "cache/ServerClock.h"
#include "data/Texts.h"
#include "data/Tunables.h"
#include "data/tables/ItemTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "home/mail/rules/MailAge.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/lists/ListCell.h"
#include "screens/routes/heroes.h"
#include "screens/routes/home.h"
#include "screens/routes/widgets.h"
#include "widgets/Doors.h"
#include "widgets/Rewards.h"

namespace tarn {
namespace {
constexpr TextId kClaimAll{4107};
constexpr TextId kDeleteRead{4108};
constexpr TextId kToday{4100};
constexpr TextId kDaysLeft{4101};
constexpr TextId kExpiring{4102};
constexpr TextId kDaysAgo{4103};
constexpr TextId kOnlyReadDeleted{4105};
constexpr TextId kNothingToClaim{4106};

constexpr Color kReadTitle = Color::rgb(0xc2c2c2);
constexpr Color kReadDetail = Color::rgb(0x7b4b21);
constexpr Color kUnreadTitle = kWhite;
constexpr Color kUnreadDetail = Color::rgb(0xa2632c);
constexpr Color kWarning = Color::rgb(0xd84b83);
/// A hero of this quality or better that a mail brings is shown off.
constexpr int kShowcaseQuality = 4;
/// The timer that lays out the rows again.
constexpr int kListingTag = 4107;

std::string ageText(const MailAge& age) {
    switch (age.shown) {
        case MailAge::Shown::Today: return std::string(g_getStrById(kToday));
        case MailAge::Shown::DaysAgo: return fmt::format("{}{}", age.days, g_getStrById(kDaysAgo));
        case MailAge::Shown::Date: return formatTime(dateform::kPlainDay, age.created);
        case MailAge::Shown::DaysLeft: return fmt::format("{}{}", age.days, g_getStrById(kDaysLeft));
        case MailAge::Shown::Expiring: return std::string(g_getStrById(kExpiring));
    }
    return {};
}

class UIMail final : public Screen<route::UIMail> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_back", [this] { close(); });
        addTouchEventListenerWithType("Button_mail_draw", [] { MailCache::requestClaimAll(); }, {.text = kClaimAll});
        addTouchEventListenerWithType("Button_mail_del", [this] { mailDel(); }, {.text = kDeleteRead});
        redrawOn<MailCache>(&UIMail::drawList);
    }

    /// A claim or a new read state keeps the rows where they stand; only a mail that comes or goes orders them anew.
    void drawList() {
        const std::vector<mail::Mail>& mails = MailCache::allInfo();
        widget<Label>("Text_mail_num").setText(fmt::format("{}/{}", mails.size(), tunable(Tunable::MailboxCapacity)));
        widget("Panel_no_mail").setVisible(mails.empty());
        widget("Panel_have_mail").setVisible(!mails.empty());

        std::vector<uint64_t> ids;
        for (const mail::Mail& mail : mails) ids.push_back(mail.id());
        auto& list = widget<ListView>("ListView_mail");
        if (!std::ranges::is_permutation(ids, m_rows)) {
            m_rows = std::move(ids);
            // Many mails may come in one frame, a push each: the rows are laid out once, before the frame is drawn;
            // on opening, at once.
            m_laidOut ? after(
                            0, [this] { listRows(); }, kListingTag)
                      : listRows();
        } else if (!hasAction(kListingTag)) {
            refreshRows(list);
        }
        showReddot(0);
    }

    void listRows() {
        m_laidOut = true;
        m_listed = m_rows;
        fillLazily(widget<ListView>("ListView_mail"),
                   {.model = widget("Panel_mail_item"),
                    .count = m_listed.size(),
                    .fill = [this](Widget& row, size_t index) { updateItem(row, m_listed.at(index)); },
                    .tap = [this](size_t index) { openMail(m_listed.at(index)); }});
    }

    void updateItem(Widget& row, uint64_t id) {
        const mail::Mail* mail = MailCache::getInfo(id);
        row.setVisible(mail != nullptr);
        if (!mail) return;
        const bool read = mail->readed();
        row.get<Label>("Text_mail_title").setText(mail->title());
        row.get<Label>("Text_mail_title").setTextColor(read ? kReadTitle : kUnreadTitle);
        row.get<Label>("Text_mail_from").setText(mail->from());
        row.get<Label>("Text_mail_from").setTextColor(read ? kReadDetail : kUnreadDetail);
        row.get("Image_mail_read_icon").setVisible(read);
        row.get("Image_mail_have_item").setVisible(!read && !mail->attachment().empty());

        const MailAge age =
            mailAge(localTime(mail->create_time()), localTime(g_server_time()), tunable(Tunable::MailKeptDays));
        auto& time = row.get<Label>("Text_mail_time");
        time.setText(ageText(age));
        time.setTextColor(age.warning ? kWarning : read ? kReadDetail : kUnreadDetail);
        addReddot(row, {.predicate = [id] { return MailCache::reddotMailReward(id); },
                        .offset = {-43, -11},
                        .clickarg = std::to_string(id)});
    }

    void openMail(uint64_t id) { g_openDlgWithName(route::UIMailReward, {.id = id}); }

    void mailDel() {
        std::vector<uint64_t> read;
        for (const uint64_t id : m_rows) {
            const mail::Mail* mail = MailCache::getInfo(id);
            if (mail && mail->readed()) read.push_back(id);
        }
        g_showTipsById(kOnlyReadDeleted);
        if (!read.empty()) MailCache::requestDelete(std::move(read));
    }

    // The cache has marked the mails; what a claim brought shows here, whoever asked for it.
    void onMessage(const Inbound& message) override {
        if (const auto* all = message.success<mail::MSG_MAIL_ALL_READ_RESP>()) {
            if (all->award().empty()) return g_showTipsById(kNothingToClaim);
            g_award(all->award());
        } else if (const auto* one = message.success<mail::MSG_MAIL_READ_RESP>()) {
            if (one->award().empty()) return;
            g_openDlgWithName(route::UIReward, {toRewards(one->award())});
            for (const item::Award& award : one->award()) {
                const auto row = g_tab<TAB_Item>(static_cast<int>(award.configid()));
                if (row && row->ButtonType == ItemTab::Heroes && row->Quality >= kShowcaseQuality)
                    g_openDlgWithName(route::UICallNew, {.heroId = static_cast<int>(award.configid())});
            }
        }
    }

    /// The mail ids in the order of the rows.
    std::vector<uint64_t> m_rows;
    /// Those that the list's rows stand for, as it was last laid out.
    std::vector<uint64_t> m_listed;
    bool m_laidOut = false;
};

const RegisterScreen<UIMail> registration;
const RegisterDoor door{route::UIMail,
                        {.dot = RedDot{.predicate = MailCache::reddotNewMail, .pushType = PushType::Number}}};
}  // namespace
}  // namespace tarn
