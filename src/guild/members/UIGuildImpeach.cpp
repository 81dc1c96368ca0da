// Starts the impeachment of a chairman who has stayed away, for diamonds. The roster shows it once the guild's record
// tells when it began.
#include "cache/ItemCache.h"
#include "data/TextId.h"
#include "data/Tunables.h"
#include "data/rules/Items.h"
#include "engine/widgets/Label.h"
#include "net/NetWorkManager.h"
#include "screens/Screen.h"
#include "screens/routes/guild.h"

namespace tarn {
namespace {
constexpr TextId kImpeach{4856};

class UIGuildImpeach final : public Screen<route::UIGuildImpeach> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_impeach", [this] { impeach(); }, {.text = kImpeach});
        widget<Label>("Text_cost").setText(tunable(Tunable::ImpeachmentDiamonds));
    }

    /// Without more diamonds than the impeachment asks, the button does nothing.
    void impeach() {
        if (ItemCache::getItemCount(itemId::kDiamond) <= tunable(Tunable::ImpeachmentDiamonds)) return;
        NetWorkManager::sendMsg(msg::MSGID_FACTION_IMPEACH_REQ);
        close();
    }
};

const RegisterScreen<UIGuildImpeach> registration;
}  // namespace
}  // namespace tarn
