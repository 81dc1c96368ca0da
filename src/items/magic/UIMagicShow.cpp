// The five artifacts side by side, those owned lit; a choice moves the artifact screen to one that is owned or next.
#include <algorithm>

#include <fmt/format.h>

#include "battle/stage/Figure.h"
#include "data/Texts.h"
#include "data/tables/ArtifactTables.h"
#include "engine/widgets/Label.h"
#include "items/magic/ArtifactCache.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/routes/framework.h"
#include "screens/routes/guide.h"
#include "screens/routes/items.h"

namespace tarn {
namespace {
constexpr TextId kUnlockEarlierFirst{1525};
constexpr float kFigureScale = 0.8f;

class UIMagicShow final : public Screen<route::UIMagicShow> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Button_back", [this] { close(); });
        for (int id = 1; id <= kArtifactCount; ++id) {
            const auto row = g_tab<TAB_Artifact>(id);
            if (!row) fail("no artifact {}", id);
            Widget& panel = widget(fmt::format("Panel_magic_effect_{}", id));
            Node& stand = panel.get("Panel_figure");
            auto& figure = stand.add<Figure>(row->RoleShapesID, Facing::Right, kFigureScale);
            figure.setPosition(stand.size().center());
            // The dark figure of one not yet owned.
            if (!ArtifactCache::find(id) && figure.skeleton().hasAnimation("black"))
                figure.skeleton().play("black", Loop::Forever);
            panel.get<Label>("Text_name").setText(row->s_Name);
            addTouchEventListenerWithType(panel, [this, id] { choose(id); });
        }
        if (args().showguide) g_openDlgWithName(route::UIGuide, {.magicGuide = true}, Layer::_tips);
    }

    /// One owned, or the next after the highest owned.
    void choose(int id) {
        int highest = 0;
        for (const ArtifactRecord& owned : ArtifactCache::getArtifact()) highest = std::max(highest, owned.configid);
        if (highest == 0 || id > highest + 1) return g_showTipsById(kUnlockEarlierFirst);
        const auto onChosen = args().onChosen;
        if (isScreenOpen(route::UIGuildTask)) g_closeDlgWithName(route::UIGuildTask);
        close();
        if (onChosen) onChosen(id);
    }
};

const RegisterScreen<UIMagicShow> registration;
}  // namespace
}  // namespace tarn
