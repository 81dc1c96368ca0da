// The wins of other players against one boss of the trial's chapter, each with its replay.
#include "activities/pages/ActivityPage.h"
#include "activities/trial/TrainingCache.h"
#include "base/Format.h"
#include "data/Texts.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "screens/Screen.h"
#include "screens/Wiring.h"
#include "widgets/PlayerRequests.h"
#include "widgets/icons/PlayerIcon.h"

namespace tarn {
namespace {
constexpr TextId kPower{3939};
constexpr TextId kWatch{3940};

// Filled once, on opening, from the wins the cache holds at that moment.
class UIActivityVideo final : public Screen<route::UIActivityVideo, ActBase> {
    void onInit() override { setUp({.gmid = args().gmid}); }

    void uiInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        // getReport returns a copy, so the loop's references stay good whatever happens to the
        // cache. The result is empty when there is no chapter, no entry for the boss or no wins,
        // and the empty panel stands for all three.
        const auto logs = TrainingCache::getReport(args().boss);
        widget("Panel_empty").setVisible(logs.empty());
        auto& list = widget<ListView>("ListView_videos");
        for (const activity::ChapterChallengeLog& log : logs) {
            // Panel_row is the template; its clones are filled, not the panel itself.
            Widget& row = list.addClone(widget("Panel_row"));
            g_setPlayerIcon(row.get<Image>("Image_head"), log.headid(), log.headframe());
            row.get<Label>("Text_name").setText(log.name());
            row.get<Label>("Text_power").setText(formatText(g_getStrById(kPower), log.fightpower()));
            // The id is copied out because the button's handler runs after the local logs are
            // gone.
            const uint64_t battle = log.battleid();
            addTouchEventListenerWithType(row.get<Widget>("Button_watch"), [battle] { g_fightVideo(battle); },
                                          {.text = kWatch});
        }
    }
};

const RegisterScreen<UIActivityVideo> registration;
}  // namespace
}  // namespace tarn
