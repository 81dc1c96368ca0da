// A floor's two notable clears: the latest with its date and the one with the lowest power, each with the player's
// head, which opens the player's card, and a replay of the battle.
#include "base/Calendar.h"
#include "base/Format.h"
#include "data/Texts.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "proto/tower.pb.h"
#include "screens/Screen.h"
#include "screens/Wiring.h"
#include "screens/routes/adventure.h"
#include "widgets/PlayerRequests.h"
#include "widgets/icons/PlayerIcon.h"

namespace tarn {
namespace {
constexpr TextId kLowestPower{366};
constexpr TextId kLatest{367};
constexpr TextId kWatch{4770};

std::string clearedAt(int64_t seconds) {
    return formatTime(dateform::kTowerClear, seconds);
}

// Asks the server for nothing: it draws once from the loglist that its opener passes in, and a
// reply that reaches the opener later does not change it.
class UITowerVideo final : public Screen<route::UITowerVideo> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_close", [this] { close(); });
        const auto& records = args().loglist;
        widget("Panel_empty").setVisible(records.empty());
        // Position 0 is the lowest-power clear and position 1 the latest. With a single record
        // only Panel_lowest shows; with none, both are hidden and Panel_empty stands in. The
        // pointers are used only during the call.
        drawRecord(widget("Panel_latest"), records.size() > 1 ? &records[1] : nullptr,
                   [](const tower::FightRecord& record) {
                       return fmt::format("{}{}", g_getStrById(kLatest), clearedAt(record.create_time()));
                   });
        drawRecord(widget("Panel_lowest"), !records.empty() ? &records[0] : nullptr,
                   [](const tower::FightRecord& record) {
                       return fmt::format("{}{}", g_getStrById(kLowestPower),
                                          formatNumber(static_cast<double>(record.fightpower())));
                   });
    }

    // Fills either panel; the two differ only in the line that describe builds. It is called after
    // the null check, so the lambdas may take a real record for granted.
    template <class Describe>
    void drawRecord(Widget& panel, const tower::FightRecord* record, Describe describe) {
        panel.setVisible(record != nullptr);
        // The panel is already hidden by now, so its labels and buttons can stay unfilled.
        if (!record) return;
        panel.get<Label>("Text_describe").setText(describe(*record));
        panel.get<Label>("Text_name").setText(record->name());
        panel.get<Label>("Text_lv").setText(fmt::format("Lv {}", record->lv()));
        Image& head = panel.get<Image>("Image_head");
        g_setPlayerIcon(head, record->headid(), record->headframe());
        // The ids are copied out because the listeners run long after this call, and capturing the
        // record pointer would tie them to the list's lifetime.
        const uint32_t player = record->playerid();
        addTouchEventListenerWithType(head, [player] { g_look_other_player(player); });
        const uint64_t battle = record->battleid();
        addTouchEventListenerWithType(panel.get<Widget>("Button_watch"), [battle] { g_fightVideo(battle); },
                                      {.text = kWatch});
    }
};

const RegisterScreen<UITowerVideo> registration;

}  // namespace
}  // namespace tarn
