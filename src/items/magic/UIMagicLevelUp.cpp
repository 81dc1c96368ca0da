// An artifact went up a level: its attributes before and after, from the two level rows.
#include "data/LocalData.h"
#include "data/rules/Attributes.h"
#include "data/tables/ArtifactTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "screens/Screen.h"
#include "screens/effects/GameEffect.h"
#include "screens/routes/items.h"

namespace tarn {
namespace {
// Shows one artifact's rise from one level to another. onInit() reads the two level rows named by
// the arguments and lists their attributes side by side, startUp() plays the effect once, and a
// tap closes the popup and releases the effects.
constexpr int kCelebration = 9;

class UIMagicLevelUp final : public Screen<route::UIMagicLevelUp> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { closeUI(); });
        // The order matches what celebrate() passes: id, old level, new level. The levels need not
        // be neighbours; a rise from 3 to 5 compares rows 3 and 5 directly.
        const auto& [artifactId, before, after] = args();
        const auto artifact = g_tab<TAB_Artifact>(artifactId);
        const auto old = LocalData::getArtifactData(artifactId, before);
        const auto now = LocalData::getArtifactData(artifactId, after);
        if (!artifact || !old || !now) fail("artifact {} has no levels {} and {}", artifactId, before, after);
        widget<Label>("Text_name").setText(artifact->s_Name);
        widget<Image>("Image_icon").setPicture(fmt::format("res/icon/Magic/magic_{}.png", artifact->Icon));
        widget<Label>("Text_lv_now").setText(before);
        widget<Label>("Text_lv_next").setText(after);
        auto& list = widget<ListView>("ListView_att");
        // Entries are paired by position, not by id, so both rows must list their attributes in
        // the same order. If the old row has three entries and the new one two, the third line
        // shows 0 as its new value.
        for (size_t i = 0; i < old->u_Attribute.size(); ++i) {
            const AttributeValue& was = old->u_Attribute[i];
            Node& line = list.addClone(widget("Panel_att"));
            line.get<Image>("Image_att").setPicture(attributeIconPath(was.id));
            line.get<Label>("Text_att_name").setText(attributeName(was.id));
            line.get<Label>("Text_att_now").setText(was.value);
            line.get<Label>("Text_att_next").setText(i < now->u_Attribute.size() ? now->u_Attribute[i].value : 0);
        }
    }

    void startUp() override {
        g_playUIeffect(kCelebration, {.animation = "animation_1", .loop = Loop::Once, .isRemove = false})
            .centerIn(widget("Panel_effect"));
    }

    void closeUI() override {
        close();
        g_realease_heroup_uieffect();
    }
};

const RegisterScreen<UIMagicLevelUp> registration;
}  // namespace
}  // namespace tarn
