#include "battle/playback/BattleRecord.h"
#include "data/tables/SkillTables.h"
#include "screens/routes/battle.h"
#include "screens/routes/battlescreen.h"
#include "simulator/SampleBattles.h"
#include "tools/gallery/Gallery.h"

namespace tarn {
namespace {

/// The first attacker carries several statuses in round 1, and the first defender has fallen.
BattleRecordPtr recordWithStatuses() {
    auto record = std::make_shared<BattleRecord>(*getBattleData(sim::sampleBattle({.seed = 2})));
    std::vector<BattleBuff> listed;
    for (const TAB_Buffer& status : g_tabSrc<TAB_Buffer>()) {
        if (status.Flagshow != 0 && status.BuffIcon != 0) listed.push_back({.configid = status.id, .layers = 1});
    }
    size_t next = 0;
    for (Warrior& warrior : record->round.front().warrior) {
        const size_t count = next == 0 ? 8 : static_cast<size_t>(warrior.position) % 4;
        for (size_t i = 0; i < count; ++i) warrior.buffer.push_back(listed[next++ * 5 % listed.size()]);
        if (warrior.id == record->def.warrior.front().id) warrior.curr_hp = 0;
    }
    return record;
}

/// The statuses from the button of the replay that shows the battle, as it opens.
void openStatuses(Driver& driver, const BattleRecordPtr& record) {
    g_openDlgWithName(route::UIFight, {record}, Layer::_view);
    driver.until("UIFight/Button_buff");
    driver.tap("UIFight/Button_buff");
    driver.until("UIBuff");
}

const GalleryEntry statuses{route::UIBuff, Setting::InGame,
                            [](Driver& driver) { openStatuses(driver, recordWithStatuses()); }};

/// The first attacker's, whose row of the statuses explains them.
const GalleryEntry explained{
    std::string(route::UIBuffShow.className()),
    Setting::InGame,
    [](Driver& driver) {
        const BattleRecordPtr record = recordWithStatuses();
        openStatuses(driver, record);
        g_openDlgWithName(route::UIBuffShow, {record->atk.warrior.front().id, record}, Layer::_border);
    },
    {{"stacked", "UIBuff/Panel_root/Panel_frame",
      "it opens over the statuses, whose ribbon shows above its own as in play"}}};

}  // namespace
}  // namespace tarn
