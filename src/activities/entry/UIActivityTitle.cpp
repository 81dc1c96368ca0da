// The entry screens: the activity centre (slot 2) and the welfare hall (slots 1 and 3 to 10), one class that differs
// only in its layout. A tab of the extreme trial leads back into its battle while one still runs in the background.
#include "activities/entry/ActivityEntry.h"
#include "battle/Battles.h"
#include "screens/DlgManager.h"
#include "screens/routes/battlescreen.h"

namespace tarn {
namespace {
constexpr uint32_t kTrial = 6001;

template <const route::ActivityEntryRoute& kRoute>
class ActivityTitle : public ActivityEntry<kRoute> {
    /// The trial's battle screen opens in the entry screens' place: the one already open, or its battle resumed.
    bool openOtherView(const AViewBase::Tab& tab) override {
        constexpr FightType kTrialBattle = FightType::AwakeningTrial;
        if (tab.activityId != kTrial || !isBattleRunning(kTrialBattle)) return false;
        if (!DlgManager::current().findMore(route::UILine, static_cast<int>(kTrialBattle))) resumeBattle(kTrialBattle);
        return true;
    }
};

/// Each loads the layout of its name.
class UIActivityTitle final : public ActivityTitle<route::UIActivityTitle> {
    void uiInit() override { createNode(); }
};
class UIWelfareTitle final : public ActivityTitle<route::UIWelfareTitle> {
    void uiInit() override { createNode(); }
};

const RegisterScreen<UIActivityTitle> centre;
const RegisterScreen<UIWelfareTitle> welfare;

}  // namespace
}  // namespace tarn
