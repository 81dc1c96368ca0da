// One mail: its title, sender, words and attachments, and its one action. An unread mail with attachments is claimed;
// a read one is deleted. Opening one without attachments reads it. It follows the mail cache, so a claim or a delete
// that lands while it is open shows at once.
#include "base/Format.h"
#include "cache/MailCache.h"
#include "data/Texts.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "screens/Screen.h"
#include "screens/TakenPlace.h"
#include "screens/Toasts.h"
#include "screens/lists/ScrollMarks.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/home.h"
#include "screens/text/PlayerText.h"
#include "screens/text/RichText.h"
#include "widgets/ItemTips.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
constexpr TextId kClaim{126};
constexpr TextId kClaimed{846};
constexpr TextId kDelete{4109};
constexpr TextId kClaimFirst{849};

constexpr Color kBodyColor = Color::rgb(0x5f4a2f);
/// Up to this many attachments stand in one centred row; more scroll.
constexpr size_t kMostInRow = 4;
/// Added to the step between the attachments of a row.
constexpr float kRowSpread = 20;

IconSpec iconOf(const mail::Attachment& attachment) {
    return {.configid = static_cast<int>(attachment.itemid()), .count = attachment.count()};
}

class UIMailReward final : public Screen<route::UIMailReward> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_sure_get", [this] { getReward(); });
        addTouchEventListenerWithType("Button_back", [this] { deleteItem(); }, {.text = kDelete});
        m_mailbox.emplace(route::UIMail);

        const mail::Mail* mail = MailCache::getInfo(args().id);
        if (!mail) return close();
        widget<Label>("Text_title_des").setText(mail->title());
        widget<Label>("Text_sent_name").setText(mail->from());
        // Mail from another player says what he wrote, and only that.
        g_createRichLabelByCopy(widget<Label>("Text_content"), playerMarkup(mail->context(), kBodyColor),
                                {.wrap = true});
        drawAttachments(*mail);
        if (mail->attachment().empty() && !mail->readed()) {
            MailCache::requestClaim(mail->id());
            MailCache::updateReadByState(mail->id());
        }
        redrawOn<MailCache>(&UIMailReward::drawState);
    }

    void drawAttachments(const mail::Mail& mail) {
        const size_t count = static_cast<size_t>(mail.attachment().size());
        widget("Text_reward_des").setVisible(count > 0);
        auto& row = widget("Panel_reward_row");
        auto& list = widget<ListView>("ListView_reward");
        row.setVisible(count > 0 && count <= kMostInRow);
        list.setVisible(count > kMostInRow);
        const auto fill = [this](Widget& cell, size_t index) { drawCell(cell, index); };
        if (count > kMostInRow) {
            m_staged = g_createListViewItemWidth(list, {.model = widget("Panel_goods"), .count = count, .fill = fill});
            showScrollMarks(list, widget("Image_more_left"), widget("Image_more_right"));
            return;
        }
        row.removeAllChildren();
        const Widget& model = widget("Panel_goods");
        const float width = model.width();
        const float margin = list.itemMargin();
        const auto n = static_cast<float>(count);
        const float border = (row.width() - (n - 1) * margin - n * width) / 2;
        for (size_t i = 0; i < count; ++i) {
            Widget& cell = clone(model);
            cell.setVisible(true);
            cell.setAnchor({0, 0.5f});
            cell.setPosition({static_cast<float>(i) * (width + margin + kRowSpread) + border, row.height() / 2});
            row.addChild(cell);
            fill(cell, i);
            m_cells.emplace_back(cell);
        }
    }

    void drawCell(Widget& cell, size_t index) {
        const mail::Mail* mail = MailCache::getInfo(args().id);
        if (!mail || index >= static_cast<size_t>(mail->attachment().size())) return;
        const mail::Attachment& attachment = mail->attachment(static_cast<int>(index));
        showIcon(cell.get("Panel_item"), iconOf(attachment));
        cell.get("Image_get").setVisible(mail->readed());
        g_showItemTips(cell, {.configid = static_cast<int>(attachment.itemid())});
    }

    void drawState() {
        const mail::Mail* mail = MailCache::getInfo(args().id);
        // Deleted while it was open.
        if (!mail) return close();
        const bool read = mail->readed();
        widget("Image_is_read").setVisible(read);
        auto& claim = widget("Button_sure_get");
        claim.setGrey(read);
        claim.setEnabled(!read);
        claim.setVisible(!read);
        widget("Button_back").setVisible(read);
        if (!mail->attachment().empty()) widget("Text_reward_des").setVisible(!read);
        widget<Label>("Text_sure_get").setText(g_getStrById(read ? kClaimed : kClaim));
        for (const Handle<Widget>& cell : m_cells) {
            if (cell) cell->get("Image_get").setVisible(read);
        }
        if (m_staged) m_staged->refresh();
    }

    void getReward() {
        MailCache::requestClaim(args().id);
        close();
    }

    void deleteItem() {
        const mail::Mail* mail = MailCache::getInfo(args().id);
        if (!mail) return close();
        if (!mail->readed() && !mail->attachment().empty()) return g_showTipsById(kClaimFirst);
        MailCache::requestDelete({mail->id()});
        close();
    }

    /// The attachments of a short row, or the scrolling list of a long one.
    std::vector<Handle<Widget>> m_cells;
    Handle<StagedCells> m_staged;
    /// Until it closes.
    std::optional<TakenPlace> m_mailbox;
};

const RegisterScreen<UIMailReward> registration;
}  // namespace
}  // namespace tarn
