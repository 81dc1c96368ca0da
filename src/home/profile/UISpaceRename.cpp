// Renaming: the first change is free and later ones cost diamonds, which the server takes. A name passes the word
// filter and the width limits before the server is asked.
#include "base/Format.h"
#include "cache/PlayerRecord.h"
#include "data/Texts.h"
#include "data/Tunables.h"
#include "data/rules/Items.h"
#include "data/tables/ItemTables.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/Label.h"
#include "home/profile/UISpace.h"
#include "home/profile/rules/ProfileRules.h"
#include "proto/player.pb.h"
#include "screens/InputFields.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/Wiring.h"
#include "screens/routes/home.h"
#include "screens/routes/widgets.h"
#include "screens/text/BlockedWords.h"
#include "screens/text/RichText.h"

namespace tarn {
namespace {
constexpr TextId kTypeAName{4315};
constexpr TextId kBlockedWord{494};
constexpr TextId kTooWide{4316};
constexpr TextId kTooNarrow{4317};
constexpr TextId kSureToRename{4318};
constexpr TextId kFreeRename{4319};
constexpr TextId kRenameCost{4320};
// Used only in the wording of the question. The request carries no price, so changing this number
// does not change what the server takes.
constexpr int64_t kRenameDiamonds = 200;

// Serves both the label on the screen and the confirmation, so the two name the same price. If the
// item table has no diamond row, the item's name is left blank.
std::string costText() {
    const auto diamond = g_tab<TAB_Item>(itemId::kDiamond);
    return formatText(g_getStrById(kRenameCost), diamond ? std::string(diamond->s_Name) : std::string(),
                      kRenameDiamonds);
}

// submit() checks the name and asks the player to confirm, rename() sends it, and the reply
// updates the profile and closes this screen. A refusal at any step leaves the screen open with
// the name still in the field.
class UISpaceRename final : public Screen<route::UISpaceRename> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_close", [this] { close(); });
        addTouchEventListenerWithType("Button_sure", [this] { submit(); }, {.text = TextId{4357}});
        g_replaceInputFiled(widget<EditBox>("TextField_name"),
                            {.fontColor = kFieldInk, .initText = std::string(g_getStrById(kTypeAName))});
        // changenamenum at 0 means that no change has been made yet. Just one of the two texts is
        // shown, and the rich text is built only when there is a price to show.
        const bool free = g_player.changenamenum == 0;
        widget("Text_name_free").setVisible(free);
        auto& cost = widget<Label>("Text_name_cost");
        cost.setVisible(!free);
        if (!free) g_createRichLabelByCopy(cost, costText());
    }

    void submit() {
        // A copy, because the confirmation outlives this call. What is sent is the name that
        // passed the checks, even if the field changes meanwhile.
        const std::string name = widget<EditBox>("TextField_name").text();
        const NameWidths widths{static_cast<int>(tunable(Tunable::PlayerNameMinLength)),
                                static_cast<int>(tunable(Tunable::PlayerNameMaxLength))};
        // The word filter's verdict is worked out first and passed in, and nameRefusal() picks the
        // one reason to show. No value means that the name may go on to the confirmation.
        if (const auto refusal = nameRefusal(name, g_checkDesIsOk(name), widths)) {
            switch (*refusal) {
                case NameRefusal::Empty: return g_showTipsById(kTypeAName);
                case NameRefusal::BlockedWord: return g_showTipsById(kBlockedWord);
                case NameRefusal::TooWide: return g_showTipsById(kTooWide);
                case NameRefusal::TooNarrow: return g_showTipsById(kTooNarrow);
            }
        }
        // Read again at the press, so the question follows the player's present count and not the
        // one from when the screen opened.
        const bool free = g_player.changenamenum == 0;
        // Confirming after the rename screen has closed sends nothing.
        const auto confirm = [self = whileOpen(*this), name] {
            if (self) self->rename(name);
        };
        route::SureAgainArgs question{.onOk = confirm};
        if (free) {
            question.text = fmt::format("{}{}", g_getStrById(kSureToRename), g_getStrById(kFreeRename));
        } else {
            question.text = costText();
            // The price wording is shown as rich text here, as it is in the label; the free
            // wording is plain.
            question.rich = true;
        }
        g_openDlgWithName(route::UISureAgain, std::move(question), Layer::_tips);
    }

    /// Diamonds after the first: a second confirmation before the reply sends nothing.
    void rename(const std::string& name) {
        player::MSG_PLAYER_CHANGENAME_REQ request;
        request.set_name(name);
        sendOnce(request, [self = whileOpen(*this), name](const player::MSG_PLAYER_CHANGENAME_RESP& reply) {
            if (!succeeded(reply)) return;
            // The profile may not be open, so it is looked up when the reply comes. It gets the
            // new name even if this screen has closed by then, which is why self is tested only
            // for the closing.
            if (const Handle<UISpace> profile = findScreen<UISpace>()) profile->changePlayerName(name);
            if (self) self->close();
        });
    }
};

const RegisterScreen<UISpaceRename> registration;
}  // namespace
}  // namespace tarn
