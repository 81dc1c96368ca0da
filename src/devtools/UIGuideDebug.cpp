// The tutorial's debug panel: the step of the older beginner's guide with the one after it, the furthest stage
// cleared, each stage of that guide done or not, and shortcuts to seven activity screens. The developer keys lay it
// over everything and take it away again.
#include <array>

#include "cache/ChapterCache.h"
#include "devtools/RookieGuide.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "screens/Screen.h"
#include "screens/Wiring.h"
#include "screens/routes/devtools.h"

namespace tarn {
namespace {
constexpr Color kDone = Color::rgb(0x15ea15);
constexpr Color kNotDone = Color::rgb(0xff0000);

struct Shortcut {
    std::string_view screen;
    TextId caption;
    Layer layer = Layer::_window;
};
constexpr std::array<Shortcut, 7> kShortcuts{{
    {"UIActivityAdd", TextId{7907}},
    {"UIActivityCarnival", TextId{7908}},
    {"UIActivityFirst", TextId{7909}, Layer::_border},
    {"UIActivityFlash", TextId{7910}},
    {"UIActivityRewards", TextId{7911}},
    {"UIActivitySeven", TextId{7912}},
    {"UIActivityWelfare", TextId{7913}},
}};
constexpr TextId kJump{7914};

std::string shown(std::optional<int> value) {
    return value ? std::to_string(*value) : std::string();
}

class UIGuideDebug final : public Screen<route::UIGuideDebug> {
    void onInit() override {
        createNode();
        widget<Label>("Text_curId").setText(shown(args().beginnerGuideId));
        const auto step =
            args().beginnerGuideId ? g_tab<TAB_RookieGuide>(*args().beginnerGuideId) : RowRef<TAB_RookieGuide>();
        widget<Label>("Text_nextId").setText(step ? std::to_string(step->NextID) : std::string());
        widget<Label>("Text_curMaxLevel").setText(shown(ChapterCache::MaxLevel()));
        drawStages();
        for (size_t each = 0; each < kShortcuts.size(); ++each) {
            addTouchEventListenerWithType(fmt::format("Button_activity{}", each + 1),
                                          [this, each] { openShortcut(kShortcuts[each]); },
                                          {.text = kShortcuts[each].caption});
        }
        // The jump has no action yet; the field and its button only stand ready.
        setCaption(widget("Button_jump"), kJump);
    }

    void drawStages() {
        auto& list = widget<ListView>("ListView_1");
        list.removeAllItems();
        const Widget& model = widget("Panel_mark");
        for (const RookieStage& stage : rookieStages(args().stageMarks)) {
            Widget& row = list.addClone(model);
            row.get<Label>("Text_guideName").setText(stage.name);
            auto& mark = row.get<Label>("mark");
            mark.setText(stage.done ? "完成" : "未完成");
            mark.setTextColor(stage.done ? kDone : kNotDone);
            row.get<Label>("lv").setText(stage.trigger);
            row.get<Label>("num").setText(std::to_string(stage.value));
        }
    }

    /// A screen that is not built opens nothing; the panel goes all the same.
    void openShortcut(const Shortcut& shortcut) {
        openScreenNamed(shortcut.screen, shortcut.layer);
        close();
    }
};

const RegisterScreen<UIGuideDebug> registration;
}  // namespace
}  // namespace tarn
