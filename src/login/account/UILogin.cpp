// The desktop's account dialog: register, or log in with account and password.
#include "base/Utf8.h"
#include "engine/widgets/EditBox.h"
#include "login/account/LoginRequests.h"
#include "login/account/UILoginMain.h"
#include "proto/login.pb.h"
#include "runtime/AudioUtils.h"
#include "screens/InputFields.h"
#include "screens/Toasts.h"
#include "screens/routes/login.h"

namespace tarn {
namespace {
constexpr TextId kFieldsEmpty{606};
constexpr TextId kSpecialCharacters{610};
constexpr TextId kLogIn{3010};
constexpr TextId kRegister{3017};

// Only collects the credentials. The login itself is left to `UILoginMain`, which remembers them
// and closes this dialog once the login has succeeded.
class UILogin final : public Screen<route::UILogin> {
    void onInit() override {
        createNode();
        // Both fields are filled from the last login, so a returning player can log in without
        // typing; with nothing saved they start empty.
        const Credentials saved = loadSavedLogin();
        g_replaceInputFiled(widget<EditBox>("TextField_1"), {.fontColor = kFieldInk}).setText(saved.account);
        g_replaceInputFiled(widget<EditBox>("TextField_2"), {.fontColor = kFieldInk}).setText(saved.passwd);
        addTouchEventListenerWithType("Panel_action", [this] { close(); });
        addTouchEventListenerWithType("Button_close", [this] { close(); });
        addTouchEventListenerWithType("Button_regist", [this] { userRegist(); }, {.text = kRegister});
        addTouchEventListenerWithType("Button_login", [this] { userLogin(); }, {.text = kLogIn});
        AudioUtils::playMusic("login");
    }

    /// Nothing, and a toast, while a field is empty.
    std::optional<Credentials> filledIn() const {
        // Reads the fields anew at each call, so the result is what they hold at that moment and
        // not what was saved.
        Credentials typed{widget<EditBox>("TextField_1").text(), widget<EditBox>("TextField_2").text()};
        if (!typed.account.empty() && !typed.passwd.empty()) return typed;
        g_showTipsById(kFieldsEmpty);
        return std::nullopt;
    }

    void userRegist() {
        // Looks at the password field alone and comes before the test for empty fields; the
        // account name is not examined here.
        if (g_isHaveSpecialCharacters(widget<EditBox>("TextField_2").text())) return g_showTipsById(kSpecialCharacters);
        const auto typed = filledIn();
        if (!typed) return;
        send(createAccountRequest(*typed),
             [self = whileOpen(*this)](const login::MSG_LOGIN_CREATE_ACCOUNT_RESP& reply) {
                 // Registering does not log the player in, so the login follows as a second step.
                 // It reads the fields again, which is why the dialog must still be open when the
                 // reply arrives.
                 if (self && succeeded(reply)) self->userLogin();
             });
    }

    void userLogin() {
        // `UILoginMain` has to be open beneath this dialog, since the result of the search is used
        // without a test.
        if (const auto typed = filledIn()) findScreen<UILoginMain>()->userLogin(*typed);
    }
};

const RegisterScreen<UILogin> registration;
}  // namespace
}  // namespace tarn
