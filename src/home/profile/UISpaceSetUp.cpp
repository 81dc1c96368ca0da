// The settings: music, effects and the sound switch, the server the player is on, the redeem code and the feedback,
// switching the account and quitting.
#include "cache/PlayerRecord.h"
#include "data/Texts.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/Label.h"
#include "platform/NativeShell.h"
#include "runtime/AudioUtils.h"
#include "runtime/GameUserDefault.h"
#include "screens/DlgManager.h"
#include "screens/Screen.h"
#include "screens/Sdk.h"
#include "screens/Toasts.h"
#include "screens/Wiring.h"
#include "screens/routes/home.h"
#include "screens/routes/widgets.h"

namespace tarn {
namespace {
constexpr TextId kNotOpenYet{161};
constexpr TextId kSureToSwitch{4321};
constexpr TextId kSureToQuit{4322};

// Ties a box to its stored setting. flip takes no value, so the result can only be learned by
// reading key afterwards; key must name the very setting that flip changes.
struct Switch {
    const char* box;
    std::string_view key;
    void (*flip)();
};
constexpr std::string_view kSoundKey = "sound";
// onInit() wires every row in the same way, so another switch needs only a row here and its box in
// the layout.
const Switch kSwitches[] = {
    {"CheckBox_music", AudioUtils::kMusicKey, &GameUserDefault::setMusicSetting},
    {"CheckBox_soundeffect", AudioUtils::kEffectKey, &GameUserDefault::setEffectSetting},
    {"CheckBox_sound", kSoundKey, &GameUserDefault::setSoundSetting},
};

// Each control is wired once in onInit(). The buttons' handlers capture nothing from the screen,
// so the account and quit questions still work if the settings close behind them.
class UISpaceSetUp final : public Screen<route::UISpaceSetUp> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        for (const Switch& each : kSwitches) {
            auto& box = widget<CheckBox>(each.box);
            box.setChecked(GameUserDefault::getSwitch(each.key));
            // The handler owns copies of the box's handle and of the row. The tap's own value is
            // ignored in favour of the stored one, so box and setting cannot drift apart.
            box.setToggleHandler([handle = Handle<CheckBox>(box), each](bool) {
                each.flip();
                // The box shows what is stored, whatever the tap made of it.
                handle->setChecked(GameUserDefault::getSwitch(each.key));
            });
        }
        widget<Label>("Text_server").setText(g_player.serverid);
        // This button only shows a tip; the redeem screen opens from Button_gift below.
        addTouchEventListenerWithType("Button_code", [] { g_showTipsById(kNotOpenYet); }, {.text = TextId{4365}});
        addTouchEventListenerWithType("Button_gift", [] { g_openDlgWithName(route::UISpaceCode, {}, Layer::_tips); },
                                      {.text = TextId{4366}});
        addTouchEventListenerWithType("Button_bug", [] { g_openDlgWithName(route::UISpaceBug, {}, Layer::_tips); },
                                      {.text = TextId{4367}});
        addTouchEventListenerWithType("Button_switching", [] { switchAccount(); }, {.text = TextId{4368}});
        addTouchEventListenerWithType("Button_quit", [] { quit(); }, {.text = TextId{4369}});
        // An app on iOS is never ended by itself.
        widget("Button_quit").setVisible(currentPlatform() != Platform::Ios);
    }

    // On a phone the platform's SDK handles the logout and no question is asked here. On the
    // desktop the player confirms first, and only then does the game go back to the login.
    static void switchAccount() {
        if (currentPlatform() != Platform::Desktop) return Sdk::current().sdk_UserLoginOut();
        g_openDlgWithName(route::UISureAgain,
                          {.text = std::string(g_getStrById(kSureToSwitch)), .onOk = [] { g_manager().backLogin(); }},
                          Layer::_tips);
    }

    // Android leaves the exit to the SDK. Elsewhere the game asks first and then requests the exit
    // from the native shell; since iOS hides the button, that path serves the desktop.
    static void quit() {
        if (currentPlatform() == Platform::Android) return Sdk::current().sdk_UserExit();
        g_openDlgWithName(
            route::UISureAgain,
            {.text = std::string(g_getStrById(kSureToQuit)), .onOk = [] { NativeShell::current().requestExit(); }},
            Layer::_tips);
    }
};

const RegisterScreen<UISpaceSetUp> registration;
}  // namespace
}  // namespace tarn
