// An artifact has just become the player's: its figure, its name and what it brings at level 1. After the last one, a
// tap shows all five, with the tutorial pointing at it.
#include <fmt/format.h>

#include "battle/stage/Figure.h"
#include "data/LocalData.h"
#include "data/rules/Attributes.h"
#include "data/tables/ArtifactTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "items/magic/ArtifactCache.h"
#include "screens/Screen.h"
#include "screens/effects/GameEffect.h"
#include "screens/routes/items.h"
#include "screens/routes/widgets.h"

namespace tarn {
namespace {
// Presents one newly gained artifact and leaves on a tap. onInit() fills the figure, name and
// attribute list from the tables by the id in the arguments, startUp() plays the celebration once,
// and closeUI() decides whether the showcase follows. The onChosen callback is not used here, only
// handed on to that showcase.
constexpr int kCelebration = 99;
constexpr float kFigureScale = 0.9f;

class UIMagicActivate final : public Screen<route::UIMagicActivate> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { closeUI(); });
        const int id = args().artifactId;
        const auto artifact = g_tab<TAB_Artifact>(id);
        const auto level = LocalData::getArtifactData(id, 1);
        // Both rows are needed below: one for figure and name, the other for the attribute lines.
        if (!artifact || !level) fail("artifact {} has no row or no level 1", id);
        Node& stand = widget("Panel_figure");
        stand.add<Figure>(artifact->RoleShapesID, Facing::Right, kFigureScale).setPosition(stand.size().center());
        widget<Label>("Text_name").setText(artifact->s_Name);
        auto& list = widget<ListView>("ListView_att");
        for (const AttributeValue& entry : level->u_Attribute) {
            Node& line = list.addClone(widget("Panel_att"));
            line.get<Image>("Image_att").setPicture(attributeIconPath(entry.id));
            // The value as the table has it.
            line.get<Label>("Text_att").setText(fmt::format("{}:{}", attributeName(entry.id), entry.value));
        }
    }

    void startUp() override {
        g_playUIeffect(kCelebration, {.animation = "animation_1", .loop = Loop::Once, .isRemove = false})
            .centerIn(widget("Panel_effect"));
    }

    void closeUI() override {
        // The id test and the callback are taken out of the arguments before close(), so nothing
        // after it relies on this screen still being there.
        const bool last = args().artifactId == kArtifactCount;
        const auto onChosen = args().onChosen;
        close();
        // Artifacts before the last one end here, and their callback is dropped unused.
        if (!last) return;
        // An open reward popup is closed first, so that it does not stay up together with the
        // showcase and its guide.
        if (isScreenOpen(route::UIReward)) g_closeDlgWithName(route::UIReward);
        g_openDlgWithName(route::UIMagicShow, {.showguide = true, .onChosen = onChosen}, Layer::_view);
    }
};

const RegisterScreen<UIMagicActivate> registration;
}  // namespace
}  // namespace tarn
