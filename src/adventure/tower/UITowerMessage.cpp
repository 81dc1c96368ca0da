// A floor of the tower: its rewards (the first clear's too, for the current floor), the power it asks for, the way to
// fight or sweep it, and the names of its two notable clears, whose records open from here.
#include "adventure/tower/TowerMode.h"
#include "adventure/tower/TowerRules.h"
#include "adventure/tower/TowerSweep.h"
#include "base/Format.h"
#include "cache/PlayerCache.h"
#include "data/Texts.h"
#include "data/rules/Drops.h"
#include "data/tables/TrialTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "proto/tower.pb.h"
#include "screens/Navigation.h"
#include "screens/Screen.h"
#include "screens/Wiring.h"
#include "screens/routes/adventure.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
constexpr TextId kNoRecord{517};
constexpr TextId kChallengeCaption{4766};
constexpr TextId kSweepCaption{4767};
constexpr TextId kFreeSweepCaption{4768};
constexpr TextId kRecordsCaption{4769};
constexpr const char* kFirstClearBadge = "res/icon/UITower/tower_first.png";
// Positions in the server's loglist: the clear with the lowest power comes first, the latest
// second. UITowerVideo reads the same list by the same positions, so both must change together.
constexpr size_t kLatest = 1;
constexpr size_t kLowestPower = 0;

// Draws in two passes: the floor's name, power and rewards come from the local table at once,
// while the two names wait for the server's reply. The buttons follow PlayerCache on their own.
class UITowerMessage final : public Screen<route::UITowerMessage> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_close", [this] { close(); });
        // m_records is read at the tap, not when the button is wired. A tap before the reply hands
        // on an empty list, for which UITowerVideo shows its empty panel.
        addTouchEventListenerWithType("Button_video",
                                      [this] { g_openDlgWithName(route::UITowerVideo, {.loglist = m_records}); },
                                      {.text = kRecordsCaption});
        addTouchEventListenerWithType("Button_challenge", [this] { challenge(); }, {.text = kChallengeCaption});
        // Both sweep buttons make the same call and differ only in caption; drawButtons() decides
        // which of them can be seen.
        addTouchEventListenerWithType("Button_sweep_free",
                                      [this] { sweepTowerFloor(floor(), SweepPlace::FloorPopup, sweepBy()); },
                                      {.text = kFreeSweepCaption});
        addTouchEventListenerWithType("Button_sweep_pay",
                                      [this] { sweepTowerFloor(floor(), SweepPlace::FloorPopup, sweepBy()); },
                                      {.text = kSweepCaption});
        // m_records is still empty here, so both labels start with the no-record text instead of
        // whatever the layout holds.
        drawNames();

        const auto stage = g_tab<TAB_ClimbTower>(floor());
        // The lines below dereference stage, so a floor without a table row must not get past this
        // point.
        if (!stage) fail("the tower has no floor {}", floor());
        widget<Label>("Text_floor_name").setText(towerFloorName(stage->s_Name));
        widget<Label>("Text_power").setText(formatNumber(static_cast<double>(stage->FightValueRecommend)));
        drawRewards(*stage);
        // The buttons depend on the player's progress and remaining free sweeps, which a sweep can
        // change while the popup stays open.
        redrawOn<PlayerCache>(&UITowerMessage::drawButtons);

        tower::MSG_TOWER_INFO_REQ request;
        request.set_layer(static_cast<uint32_t>(floor()));
        // The popup may be closed before the reply comes, so self is tested before anything is
        // touched. A failed reply leaves the no-record names standing.
        send(request, [self = whileOpen(*this)](const tower::MSG_TOWER_INFO_RESP& reply) {
            if (!self || !succeeded(reply)) return;
            self->m_records.assign(reply.loglist().begin(), reply.loglist().end());
            self->drawNames();
        });
    }

    int floor() const { return args().layer; }

    void drawRewards(const TAB_ClimbTower& stage) {
        const bool current = towerFloorState(floor(), g_player.tower_process) == FloorState::Current;
        std::vector<ItemCount> rewards;
        const std::vector<ItemCount> first = current ? g_getRewardByDropId(stage.FirstDrop) : std::vector<ItemCount>();
        // The first-clear items go in front, so that index i means the same item in first and in
        // icons. With 2 first-clear items and 3 regular ones, icons 0 and 1 get the badge and
        // icons 2 to 4 stay plain.
        rewards = first;
        for (const ItemCount& each : g_getRewardByDropId(stage.ResDrop)) rewards.push_back(each);
        const auto icons = showItemRow(widget("ListView_reward"), rewards, {.centered = false});
        // Bounded by both sizes, so a row that returns fewer icons than it was given items is not
        // read past its end.
        for (size_t i = 0; i < first.size() && i < icons.size(); ++i) {
            Image& badge = icons[i]->add<Image>(kFirstClearBadge);
            badge.setPosition(icons[i]->size().at({0.5f, 0.9f}));
        }
    }

    // At most one of the three buttons shows: challenge on the current floor, and on a cleared one
    // the free sweep while tower_curr_count is above 0, else the paid one. A floor in any other
    // state shows none.
    void drawButtons() {
        const FloorState state = towerFloorState(floor(), g_player.tower_process);
        const bool free = g_player.tower_curr_count > 0;
        widget("Button_challenge").setVisible(state == FloorState::Current);
        widget("Button_sweep_free").setVisible(state == FloorState::Cleared && free);
        widget("Button_sweep_pay").setVisible(state == FloorState::Cleared && !free);
        widget<Label>("Text_cost").setText(std::to_string(towerSweepPrice()));
    }

    void drawNames() {
        // A list that is too short and a record without a name both fall back to the no-record
        // text.
        const auto nameAt = [this](size_t index) {
            return index < m_records.size() && m_records[index].has_name() ? m_records[index].name()
                                                                           : std::string(g_getStrById(kNoRecord));
        };
        widget<Label>("Text_latest_name").setText(nameAt(kLatest));
        widget<Label>("Text_lowest_name").setText(nameAt(kLowestPower));
    }

    /// Paid sweeps cost diamonds: a second tap before the reply sends nothing.
    static std::function<void(const tower::MSG_TOWER_FASTCHALLENGE_REQ&)> sweepBy() {
        return [](const tower::MSG_TOWER_FASTCHALLENGE_REQ& request) {
            sendOnce(request, [](const tower::MSG_TOWER_FASTCHALLENGE_RESP& reply) { showSweepRewards(reply); });
        };
    }

    void challenge() {
        openTowerBattle(/*backToTower=*/false);
        close();
    }

    // Filled by the reply to MSG_TOWER_INFO_REQ and empty until then.
    std::vector<tower::FightRecord> m_records;
};

const RegisterScreen<UITowerMessage> registration;

}  // namespace
}  // namespace tarn
