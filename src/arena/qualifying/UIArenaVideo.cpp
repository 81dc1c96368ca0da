// The player's fights in the qualifying arena, as the log reply lists them: both heads, when, whether the player won,
// the points moved, and a replay of each. Reading it puts out the arena's dot of fights against the player.
#include "arena/model/ArenaCache.h"
#include "arena/rules/QualifyingRules.h"
#include "base/Calendar.h"
#include "cache/PlayerRecord.h"
#include "data/Texts.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "net/Inbound.h"
#include "net/NetWorkManager.h"
#include "proto/arena.pb.h"
#include "screens/Screen.h"
#include "screens/Wiring.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/arena.h"
#include "widgets/PlayerRequests.h"
#include "widgets/icons/PlayerIcon.h"

namespace tarn {
namespace {
constexpr TextId kWatch{4727};
constexpr int kMarkersOnTop = 3;

// Control runs from the request in onInit to onMessage, which draws from ArenaCache and not from
// the message. The cache must therefore have taken in the reply before this screen hears of it.
class UIArenaVideo final : public Screen<route::UIArenaVideo> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { closeUI(); });
        // Hidden until the reply is in, so that waiting does not look like an empty record.
        widget("Image_no_list").setVisible(false);
        NetWorkManager::sendMsg(msg::MSGID_ARENA_RANK_LOG_REQ);
    }

    void onMessage(const Inbound& message) override {
        // Anything but a successful log reply ends here, so fights the player could not see are
        // not noted as read.
        if (!message.success<arena::MSG_ARENA_RANK_LOG_RESP>()) return;
        const std::vector<arena::RankLog>& log = ArenaCache::current().ArenaLog;
        ArenaCache::noteFightRecordRead(ArenaCache::fightRecordSetting(g_player.id), g_player.id);
        widget("Image_no_list").setVisible(log.empty());
        // The fill handler takes an index and not the local log reference; updateItem fetches the
        // log afresh for each cell.
        g_createListViewItem(widget<ListView>("ListView_1"),
                             {.model = widget("Panel_video_near"),
                              .count = log.size(),
                              .fill = [this](Widget& cell, size_t index) { updateItem(cell, index); }});
    }

    void closeUI() override {
        widget<ListView>("ListView_1").removeAllItems();
        close();
    }

    void updateItem(Widget& cell, size_t index) {
        const std::vector<arena::RankLog>& log = ArenaCache::current().ArenaLog;
        // The count was fixed when the list was created, but the log is read anew here. Should it
        // have become shorter, the cell is left undrawn instead of reading past the end.
        if (index >= log.size()) return;
        const arena::RankLog& fight = log[index];
        g_setPlayerIcon(cell.get<Image>("Image_head_my"), g_player.configid, g_player.head_frame);
        cell.get<Label>("Text_name_my").setText(g_player.name);
        g_setPlayerIcon(cell.get<Image>("Image_head_other"), fight.rival_configid(), fight.rival_headframe());
        cell.get<Label>("Text_name_other").setText(fight.rival_name());
        // "2026-03-07 21:05 09": the seconds after a blank.
        cell.get<Label>("Text_result_time").setText(formatTime(dateform::kRecord, fight.create_time()));
        // Turns the stored challenger and win flags into this player's view. Markers, arrow,
        // result text and sign all come from this one value, so they cannot contradict each other.
        const LoggedFight shown = loggedFight(fight.challenger(), fight.win());
        auto& myWin = cell.get<Image>("Image_win_my");
        auto& otherWin = cell.get<Image>("Image_win_other");
        // Raised above the cell's other parts, so that neither head covers the win marker.
        myWin.setLocalZ(kMarkersOnTop);
        otherWin.setLocalZ(kMarkersOnTop);
        // Exactly one of the two markers shows; there is no third outcome.
        myWin.setVisible(shown.myWin);
        otherWin.setVisible(!shown.myWin);
        auto& arrow = cell.get<Image>("Image_result_arrow");
        // An empty picture path means no arrow: the image is hidden and its picture left alone.
        arrow.setVisible(!shown.arrow.empty());
        if (!shown.arrow.empty()) arrow.setPicture(shown.arrow);
        cell.get<Label>("Text_result").setText(g_getStrById(shown.result));
        // With a sign of "+" and 12 points this reads "+12".
        cell.get<Label>("Text_devotion_num").setText(fmt::format("{}{}", shown.sign, fight.off_score()));
        // The battle id is copied into the handler. A reference to the fight would point into the
        // cache's log, which a later reply may replace while the cell is still there.
        addTouchEventListenerWithType(cell.get<Widget>("Button_look"),
                                      [battle = fight.battleid()] { g_fightVideo(battle); }, {.text = kWatch});
    }
};

const RegisterScreen<UIArenaVideo> registration;

}  // namespace
}  // namespace tarn
