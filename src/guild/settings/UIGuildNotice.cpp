// The officers' editor of the guild's notice. It sends the new notice and closes; the hall shows it once the server
// sends the guild's new record.
#include "cache/GuildCache.h"
#include "data/Texts.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/Label.h"
#include "net/NetWorkManager.h"
#include "screens/InputFields.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/routes/guild.h"
#include "screens/text/BlockedWords.h"

namespace tarn {
namespace {
constexpr TextId kFirstNotice{884};
constexpr TextId kBlockedWord{494};
constexpr TextId kConfirm{73};

class UIGuildNotice final : public Screen<route::UIGuildNotice> {
    void onInit() override {
        createNode();
        const MyGuild* guild = GuildCache::myGuild();
        const std::string notice = guild ? guild->base.notice() : std::string();
        m_text = notice.empty() ? std::string(g_getStrById(kFirstNotice)) : notice;
        auto& field = g_replaceInputFiled(widget<EditBox>("TextField_notice_des"), {.fontColor = kFieldInk});
        widget<Label>("Text_notice_des").setText(m_text);
        // The field edits the text, and a label in its place shows it meanwhile.
        field.setEditHandler([this](EditEvent event) {
            auto& box = widget<EditBox>("TextField_notice_des");
            auto& shown = widget<Label>("Text_notice_des");
            if (event == EditEvent::Began) {
                box.setText(m_text);
                shown.setText("");
            } else if (event == EditEvent::Ended) {
                m_text = box.text();
                shown.setText(m_text);
                box.setText("");
            }
        });
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_sure", [this] { confirm(); }, {.text = kConfirm});
    }

    void confirm() {
        if (!g_checkDesIsOk(m_text)) return g_showTipsById(kBlockedWord);
        faction::MSG_FACTION_NOTICE_REQ request;
        request.set_notice(m_text);
        NetWorkManager::sendMsg(request);
        close();
    }

    std::string m_text;
};

const RegisterScreen<UIGuildNotice> registration;
}  // namespace
}  // namespace tarn
