// The challenges of a temple seat, the latest as the server lists them, each with the challenger's lineup and a replay.
#include "base/Calendar.h"
#include "base/Format.h"
#include "battle/playback/BattleRecord.h"
#include "data/Texts.h"
#include "data/tables/BattleTables.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "net/NetWorkManager.h"
#include "proto/temple.pb.h"
#include "screens/Navigation.h"
#include "screens/Screen.h"
#include "screens/Wiring.h"
#include "screens/routes/adventure.h"
#include "screens/routes/battle.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
constexpr TextId kChallenger{714};
constexpr TextId kPower{715};
constexpr TextId kLost{716};
constexpr TextId kWon{717};
constexpr TextId kReplay{5063};
// Any `result` other than this value draws as a loss, since `drawRow` tests for equality only.
constexpr uint32_t kChallengerWon = 1;
/// The "good" and "bad" text colours of the layouts, on the card's parchment.
constexpr Color kWonColour{0x25, 0x80, 0x2a};
constexpr Color kLostColour{0xc8, 0x35, 0x2a};

// The rows are built once, in `onInit`, from the list the route was opened with, and nothing
// redraws them later. Replays take a separate path: a row's button sends a request, and the answer
// comes back through `onMessage`.
class UITempleRecords final : public Screen<route::UITempleRecords> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        widget("Image_empty").setVisible(args().loglist.empty());
        auto& list = widget<ListView>("ListView_record");
        list.removeAllItems();
        const Widget& rowModel = widget("Panel_record");
        for (const temple::ChallengeLog& log : args().loglist) {
            Widget& row = list.addClone(rowModel);
            // Set on the clone itself, so a row shows even when the layout keeps its model hidden.
            row.setVisible(true);
            drawRow(row, log);
        }
    }

    void drawRow(Widget& row, const temple::ChallengeLog& log) {
        row.get<Label>("Text_name").setText(std::string(g_getStrById(kChallenger)) + log.name());
        row.get<Label>("Text_power").setText(std::string(g_getStrById(kPower)) + std::to_string(log.powerval()));
        row.get<Label>("Text_time").setText(formatTime(dateform::kRecord, log.fighttime()));
        const bool won = log.result() == kChallengerWon;
        auto& result = row.get<Label>("Text_result");
        // Both texts are given the evolution count as their format argument, whichever way the
        // fight went.
        result.setText(formatText(g_getStrById(won ? kWon : kLost), log.evolutioncount()));
        result.setTextColor(won ? kWonColour : kLostColour);
        // A line type below 1 is read as formation 1, so 0 gives row 1 while 3 gives row 3. If the
        // table has no such row, the label is emptied below.
        const auto formation = g_tab<TAB_Arrangment>(log.linetype() < 1 ? 1 : static_cast<int>(log.linetype()));
        row.get<Label>("Text_formation").setText(formation ? formation->s_Name : std::string_view());
        std::vector<IconSpec> heroes;
        for (const temple::FightLine& hero : log.linelist()) {
            // An entry without a hero id or without a level is left out, not drawn as a blank:
            // five entries of which two have `configid` 0 give three icons.
            if (hero.configid() > 0 && hero.lv() > 0)
                heroes.push_back({.configid = static_cast<int>(hero.configid()),
                                  .star = static_cast<int>(hero.starlv()),
                                  .lv = static_cast<int>(hero.lv())});
        }
        // A whole party of five fits the row without scrolling.
        showIconRow(row.get("ListView_hero"), heroes, {.side = 72, .gap = 6, .centered = false});
        // The callback keeps its own copy of the battle id, so it depends neither on `log` nor on
        // the row when it is tapped.
        addTouchEventListenerWithType(row.get<Widget>("Button_replay"),
                                      [id = log.battleid()] {
                                          // The message is sent without a reply handler, and
                                          // nothing here holds back a second tap; each successful
                                          // answer reaches `onMessage` on its own.
                                          temple::MSG_TEMPLE_PLAY_BACK_REQ request;
                                          request.set_battleid(id);
                                          NetWorkManager::sendMsg(request);
                                      },
                                      {.text = kReplay});
    }

    /// Every replay that comes while the records are open plays in a viewer of its own.
    void onMessage(const Inbound& message) override {
        // A message for which `success` yields null is ignored. The reply is not matched against a
        // row or the id last asked for.
        if (const auto* replay = message.success<temple::MSG_TEMPLE_PLAY_BACK_RESP>())
            g_openDlgWithNameMore(route::UIFight, {.battleData = getBattleData(replay->data())}, Layer::_view);
    }
};

// Constructing this object at namespace scope is what registers the screen; no other code here
// refers to it, yet it must stay.
const RegisterScreen<UITempleRecords> registration;

}  // namespace
}  // namespace tarn
