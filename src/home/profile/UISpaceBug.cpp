// Feedback: the player's report, its category and his particulars, sent to the operations service over HTTP.
#include "cache/PlayerRecord.h"
#include "data/Texts.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/Label.h"
#include "home/profile/rules/ProfileRules.h"
#include "net/HttpRequests.h"
#include "runtime/Config.h"
#include "runtime/Resources.h"
#include "screens/InputFields.h"
#include "screens/Screen.h"
#include "screens/Sdk.h"
#include "screens/Toasts.h"
#include "screens/Wiring.h"
#include "screens/routes/home.h"

namespace tarn {
namespace {
constexpr TextId kDescribeIt{4323};
constexpr TextId kTooShort{4324};
constexpr TextId kThanks{4325};
constexpr TextId kFailed{4327};
// The reply body must equal this text exactly. A body with anything more around it counts as a
// failure in submit().
constexpr std::string_view kSuccessBody = "成功";

// The place in this array is the category number less one, so CheckBox_other at index 2 is
// reported as 3. Reordering the names changes what is sent for a box.
constexpr const char* kCategories[] = {"CheckBox_bug", "CheckBox_fun", "CheckBox_other"};

// onInit() fills the labels and wires the boxes, choose() keeps m_type and the boxes in step, and
// submit() reads both back into one report.
class UISpaceBug final : public Screen<route::UISpaceBug> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_submit", [this] { submit(); }, {.text = TextId{4379}});
        g_replaceInputFiled(widget<EditBox>("TextField_opinions"),
                            {.fontColor = kFieldInk, .initText = std::string(g_getStrById(kDescribeIt))});
        widget<Label>("Text_server").setText(g_player.serverid);
        widget<Label>("Text_player_name").setText(g_player.name);
        widget<Label>("Text_install").setText(Sdk::current().g_sdk_phoneType);
        // The handlers ignore the box's new state and go by the number alone, so tapping the box
        // that is already checked leaves it checked instead of leaving no category.
        for (int type = 1; type <= 3; ++type) {
            widget<CheckBox>(kCategories[type - 1]).setToggleHandler([this, type](bool) { choose(type); });
        }
        choose(1);
    }

    // Sets all three boxes each time, so exactly one is checked and it matches m_type. With type
    // 2, only CheckBox_fun stays on.
    void choose(int type) {
        m_type = type;
        for (int each = 1; each <= 3; ++each) widget<CheckBox>(kCategories[each - 1]).setChecked(each == type);
    }

    /// Every press sends a report of its own.
    void submit() {
        const std::string& text = widget<EditBox>("TextField_opinions").text();
        // size() counts bytes, not characters, so a text in a multi-byte script reaches the limit
        // with fewer characters.
        if (text.size() < kShortestReport) return g_showTipsById(kTooShort);
        const Sdk& sdk = Sdk::current();
        // The phone type is read back from the label that onInit() filled, so the report carries
        // what the player saw on the screen.
        const FeedbackReport report{.name = g_player.name,
                                    .playerId = g_player.id,
                                    .serverId = g_player.serverid,
                                    .type = m_type,
                                    .context = text,
                                    .phoneId = sdk.g_sdk_phoneversion,
                                    .phoneType = widget<Label>("Text_install").text()};
        // A reply after the screen has closed only tells how it went.
        g_requestHttpServer(
            feedbackAddress(Config::current().CONNECT_HTTP_IP_ADDRESS, report),
            [self = whileOpen(*this)](const std::optional<std::string>& body) {
                // No body, or a body with other text, shows the failure tip and leaves the screen
                // open with the player's words. An empty body does the same unless
                // g_is_ios_check() holds; then nothing is shown at all.
                if (body && *body == kSuccessBody) {
                    g_showTipsById(kThanks);
                    if (self) self->close();
                } else if (!body || !body->empty() || !g_is_ios_check()) {
                    g_showTipsById(kFailed);
                }
            },
            ReplyText::Plain)
            .detach();
    }

    int m_type = 1;
};

const RegisterScreen<UISpaceBug> registration;
}  // namespace
}  // namespace tarn
