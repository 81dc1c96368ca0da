// Gives a profession's skills of one kind back to level 0 for diamonds, with what the reset refunds. The confirm
// button waits three seconds after opening.
#include <cmath>

#include "cache/ItemCache.h"
#include "data/Texts.h"
#include "data/rules/Items.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "guild/skills/SkillRecords.h"
#include "net/NetWorkManager.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/routes/guild.h"
#include "screens/text/RichText.h"
#include "widgets/Rewards.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
constexpr TextId kConfirm{514};
constexpr TextId kQuestion{515};
constexpr TextId kFirstProfession{502};
constexpr float kLockSeconds = 3;

class UIGuildSkillReset final : public Screen<route::UIGuildSkillReset> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_close", [this] { close(); });
        addTouchEventListenerWithType("Button_confirm", [this] { confirm(); });
        const auto page = static_cast<uint32_t>(args().page);
        const auto kind = SkillKind{args().kind};
        // What is given up and refunded is told from the stat skills, whichever kind is reset; the server's reply
        // tells what was granted.
        const SkillRefund refund = statRefund(page, skillRecords(page, SkillKind::Stat));
        // The row id is looked up in the table of the kind being reset, as the two tables are
        // separate. The sequence stays 0 if the id has no row there.
        uint32_t sequence = 0;
        if (kind == SkillKind::Stat) {
            if (const auto row = g_tab<TAB_GuildSkill>(args().row)) sequence = static_cast<uint32_t>(row->Sequence);
        } else if (const auto row = g_tab<TAB_GuildPvpSkill>(args().row)) {
            sequence = static_cast<uint32_t>(row->Sequence);
        }
        // A skill without a matching record counts as never reset. These records are of the kind
        // being reset, unlike those behind the refund.
        uint32_t resets = 0;
        for (const player::TRICKINFO& record : skillRecords(page, kind)) {
            if (record.pos() == sequence) resets = record.resetcount();
        }
        // The price joins both sources: the resets of this kind and the level sum of the stat
        // skills. It is kept so that confirm() checks the very amount that the question names.
        m_price = resetPrice(resets, refund.levelSum, kind);
        auto& label = widget<Label>("Text_card_des");
        // Pages count from 1 and the profession names have consecutive text ids: page 1 takes 502,
        // page 3 takes 504.
        g_createRichLabelByCopy(
            label,
            formatText(g_getStrById(kQuestion), itemId::kDiamond, m_price,
                       g_getStrById(TextId{static_cast<int>(kFirstProfession) + args().page - 1}), "%", "%"),
            {.wrap = true});
        showItemRow(widget("ListView_goods"), refund.items);
        // Drawn here as well, so that the button is locked before the first update.
        drawLock();
    }

    void update(float dt) override {
        // The step that brings the time to 0 or below still draws, and that draw unlocks the
        // button. Later frames return here, so nothing is redrawn once it is open.
        if (m_lockLeft <= 0) return;
        m_lockLeft -= dt;
        drawLock();
    }

    void drawLock() {
        const bool locked = m_lockLeft > 0;
        auto& button = widget<Widget>("Button_confirm");
        // The seconds are rounded down: the caption starts at 3s, turns to 2s just after, and
        // reads 0s through the last second, while the button is still locked.
        widget<Label>("Text_confirm")
            .setText(locked ? fmt::format("{}s", static_cast<int>(std::floor(m_lockLeft)))
                            : std::string(g_getStrById(kConfirm)));
        if (locked) {
            g_gray(button);
        } else {
            g_disGray(button);
        }
        button.setTouchEnabled(!locked);
    }

    void confirm() {
        // Only the held diamonds are compared here. The request carries the kind and the
        // profession but no price.
        if (ItemCache::getItemCount(itemId::kDiamond) < m_price) return g_showItemNotEnough(itemId::kDiamond);
        player::MSG_PLAYER_TRICKRESET_REQ request;
        request.set_skilltype(args().kind);
        request.set_profession(static_cast<uint32_t>(args().page));
        // Diamonds: a second press before the reply would pay for a second reset.
        sendOnce(request, [self = whileOpen(*this)](const player::MSG_PLAYER_TRICKRESET_RESP& reply) {
            // A failed reply leaves the popup open and grants nothing. After a success the award
            // is handed out even if the popup has been closed meanwhile; only the closing needs
            // the screen.
            if (!succeeded(reply)) return;
            g_award(reply.award());
            if (self) self->close();
        });
    }

    int64_t m_price = 0;
    // May end slightly below 0, so it is compared with > and <=, not tested for equality.
    float m_lockLeft = kLockSeconds;
};

const RegisterScreen<UIGuildSkillReset> registration;
}  // namespace
}  // namespace tarn
