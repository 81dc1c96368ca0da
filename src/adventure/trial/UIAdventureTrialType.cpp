// The endless trial's race line that comes next, with the time until it opens.
#include "adventure/AdventureCache.h"
#include "base/KeptText.h"
#include "cache/ServerClock.h"
#include "data/Texts.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "screens/Screen.h"
#include "screens/Wiring.h"
#include "screens/routes/adventure.h"

namespace tarn {
namespace {
constexpr TextId kOpensIn{850};
constexpr TextId kConfirm{73};

class UIAdventureTrialType final : public Screen<route::UIAdventureTrialType> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_sure", [this] { close(); }, {.text = kConfirm});
        // The picture is set once, from the line that was next as the screen opened; only the time
        // is read again later.
        widget<Image>("Image_type")
            .setPicture(
                fmt::format("res/icon/UIAdventureTrial/adventuretrial_{}.png", AdventureCache::openData().nexttype));
        setUpdateEnabled(true);
        // Fills in the time at once, so that the label does not show the layout's own text until
        // the first update.
        update(0);
    }

    void update(float) override {
        // The time is appended to the string, so without this each update would add another time
        // behind the last. Clearing the member rather than making a new string lets its storage be
        // used again.
        m_timeLeft.clear();
        appendTimeLoadString(m_timeLeft, AdventureCache::openData().nexttypetime);
        widget<Label>("Text_time").setText(m_opensIn.format(g_getStrById(kOpensIn), TextValue::borrowed(m_timeLeft)));
    }

    std::string m_timeLeft;
    KeptText m_opensIn;
};

const RegisterScreen<UIAdventureTrialType> registration;

}  // namespace
}  // namespace tarn
