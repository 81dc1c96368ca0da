// A won guild war battle: what it brought; it closes itself after a while.
#include "base/Format.h"
#include "battle/results/ResultScreen.h"
#include "data/Texts.h"
#include "engine/widgets/Label.h"
#include "screens/Screen.h"
#include "screens/routes/guildbattles.h"

namespace tarn {
namespace {
constexpr TextId kConfirm{73};
constexpr TextId kChallenge{179};
constexpr size_t kRewardColumns = 5;

// Sends no request: the battle's text and its award come with the route's arguments, so whoever
// opens the screen has to fill in fight_des and award.
class UIGuildWarWin final : public Screen<route::UIGuildWarWin, ResultScreen> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_sure", [this] { close(); }, {.text = kConfirm});
        // The countdown ends in the same close() as the button and the touch panel, so the screen
        // goes away without a tap.
        startCountdown([this] { close(); });
        announce(Outcome::Victory);
        widget<Label>("Text_fight_fun").setText(formatText(g_getStrById(kChallenge), args().fight_des));
        drawRewards(args().award, kRewardColumns);
    }
};

const RegisterScreen<UIGuildWarWin> registration;
}  // namespace
}  // namespace tarn
