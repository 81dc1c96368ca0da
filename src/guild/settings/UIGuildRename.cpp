// Renaming the guild for diamonds, under the founding form's rules for a name. It waits for the server's word.
#include "data/Texts.h"
#include "data/Tunables.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/Label.h"
#include "guild/rules/GuildJoining.h"
#include "net/NetWorkManager.h"
#include "screens/InputFields.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/routes/guild.h"
#include "screens/text/BlockedWords.h"

namespace tarn {
namespace {
constexpr TextId kNameWanted{428};
constexpr TextId kBlockedWord{494};
constexpr TextId kNameTooShort{976};
constexpr TextId kNameTooLong{975};
constexpr TextId kRenamed{1870};
constexpr TextId kConfirm{73};

class UIGuildRename final : public Screen<route::UIGuildRename> {
    void onInit() override {
        createNode();
        // The field starts out with this text as its content, and confirm() reads whatever the
        // field's text is when the button is touched.
        g_replaceInputFiled(widget<EditBox>("TextField_name"),
                            {.fontColor = kFieldInk, .initText = std::string(g_getStrById(kNameWanted))});
        widget<Label>("Text_money_num").setText(tunable(Tunable::GuildRenameDiamonds));
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_sure", [this] { confirm(); }, {.text = kConfirm});
    }

    void confirm() {
        const std::string name = widget<EditBox>("TextField_name").text();
        // An empty field ends the attempt without a tip; the popup stays open and nothing is sent.
        if (name.empty()) return;
        if (!g_checkDesIsOk(name)) return g_showTipsById(kBlockedWord);
        // Both limits are read from the tunables at each attempt. A name that breaks one gives its
        // own tip and leaves confirm() before the request is built, so the popup stays open for
        // another try.
        switch (checkGuildName(name, tunable(Tunable::GuildNameMinLength), tunable(Tunable::GuildNameMaxLength))) {
            case GuildNameFault::TooShort: return g_showTipsById(kNameTooShort);
            case GuildNameFault::TooLong: return g_showTipsById(kNameTooLong);
            case GuildNameFault::Empty:
            case GuildNameFault::None: break;
        }
        faction::MSG_FACTION_NAME_REQ request;
        request.set_name(name);
        // Diamonds: a second tap before the reply would pay twice.
        sendOnce(request, [self = whileOpen(*this)](const faction::MSG_FACTION_NAME_RESP& reply) {
            // A refused rename leaves the popup open with the name still in the field. The reply
            // may also arrive after the popup was closed by hand: the tip is still shown then, and
            // the check of self skips just the closing.
            if (!succeeded(reply)) return;
            g_showTipsById(kRenamed);
            if (self) self->close();
        });
    }
};

const RegisterScreen<UIGuildRename> registration;
}  // namespace
}  // namespace tarn
