/*
 * Draws the artifact and the companion of a lineup into their two slots. The artifact's figure is
 * rebuilt only when its id changes, while the companion's picture is set on each call.
 */
#include "battle/lineup/BackingSlots.h"

#include "battle/stage/Figure.h"
#include "data/tables/ArtifactTables.h"
#include "data/tables/CompanionTables.h"
#include "engine/widgets/Image.h"
#include "screens/routes/lineup.h"

namespace tarn {
namespace {

constexpr float kArtifactScale = 0.5f;

}  // namespace

void BackingSlots::show(const Lineup& lineup) {
    showArtifact(lineup.weaponid);
    showCompanion(lineup.heartenid);
}

void BackingSlots::showArtifact(int weaponid) {
    Node& slot = m_layout->get("Panel_artifact_my");
    slot.setVisible(kOwnsArtifact().shown);
    // Visibility is set above this return, so it follows ownership even when the id stays the
    // same. m_weaponid starts at 0: showing 0, 5, 5 builds a figure once, at the first 5.
    if (std::exchange(m_weaponid, weaponid) == weaponid) return;

    const auto artifact = g_tab<TAB_Artifact>(weaponid);
    slot.get("Image_add_artfact").setVisible(!artifact);
    Node& holder = slot.get("Panel_artifact_effect");
    holder.removeAllChildren();
    if (artifact)
        holder.add<Figure>(artifact->RoleShapesID, Facing::Right, kArtifactScale).setPosition(holder.size().center());
}

void BackingSlots::showCompanion(int heartenid) {
    Node& slot = m_layout->get("Panel_support");
    slot.setVisible(kOwnsCompanion().shown);
    // The table row decides, not the id, so an id without a row shows the button for choosing one.
    const bool chosen = static_cast<bool>(g_tab<TAB_Hearten>(heartenid));
    slot.get<Image>("Image_support_head")
        .setPicture(chosen ? fmt::format("res/icon/Support/support_head_{}.png", heartenid) : "");
    slot.get("Image_support_head").setVisible(chosen);
    slot.get("Button_support_change").setVisible(!chosen);
    slot.get("Text_support").setVisible(!chosen);
}

}  // namespace tarn
