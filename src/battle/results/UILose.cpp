// The end of a lost battle, with shortcuts to the places where the player can grow stronger.
#include "battle/results/ResultScreen.h"
#include "engine/widgets/Label.h"
#include "screens/DlgManager.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/routes/heroes.h"
#include "screens/routes/home.h"
#include "screens/routes/items.h"
#include "screens/routes/summon.h"
#include "widgets/HomeSignals.h"

namespace tarn {
namespace {

constexpr TextId kNotOpenYet{161};
constexpr TextId kConfirm{73};
constexpr TextId kAdvice{3262};

/// Of the screens that are registered by name.
void closeAllButTheHomeFrame() {
    // These stay behind whatever opens next; a screen whose class name is not listed here is
    // closed with the rest.
    const std::string_view kept[] = {route::UIMainHomeTitle, route::UIMainHome, route::UIMainHomeChat};
    for (const UIBase* screen : g_manager().screens()) {
        if (std::ranges::count(kept, screen->className()) == 0) g_manager().closeWindowNamed(screen->className());
    }
}

class UILose final : public Screen<route::UILose, ResultScreen> {
public:
    // Emits resultClosed after close(), so that listeners run once the closing has been asked for.
    // "Panel_touch" and the shortcuts come this way.
    void closeUI() override {
        close();
        HomeSignals::current().resultClosed.emit();
    }

private:
    void onInit() override {
        createNode();
        startCountdown([this] { close(); });
        addTouchEventListenerWithType("Panel_touch", [this] { closeUI(); });
        addTouchEventListenerWithType("Button_sure", [this] { close(); }, {.text = kConfirm});
        // The button only shows a hint and leaves this screen open.
        addTouchEventListenerWithType("Button_back", [] { g_showTipsById(kNotOpenYet); }, {.text = kAdvice});
        wireStatistics(statisticsOf(args()));
        wireShortcut("Button_fun_1", route::UICall);
        wireShortcut("Button_fun_2", route::UIMyHeroBag);
        wireShortcut("Button_fun_3", route::UIMyHeroBag);
        wireShortcut("Button_fun_4", route::UIMagic);

        widget<Label>("Text_fight_fun").setText(args().fight_des);
        announce(Outcome::Defeat);
    }

    // `target` is kept as a view and not as a copy, so the name passed in must live as long as the
    // button does, as a constant's text will.
    void wireShortcut(std::string_view button, std::string_view target) {
        addTouchEventListenerWithType(button, [this, target] {
            closeUI();
            closeAllButTheHomeFrame();
            // Opening comes last: any earlier, and the sweep would close the new screen too, since
            // none of the targets is among the names that it keeps.
            openScreenNamed(target, Layer::_view);
        });
    }
};

const RegisterScreen<UILose> registration;

}  // namespace
}  // namespace tarn
