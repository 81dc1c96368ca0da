// The lineup's artifact: one of the owned ones goes into the lineup being edited, or the one there comes out. The
// lineup editor keeps the choice and saves it with the rest.
#include <algorithm>

#include "base/Utf8.h"
#include "data/Texts.h"
#include "data/rules/Artifacts.h"
#include "data/tables/ArtifactTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "items/magic/ArtifactCache.h"
#include "screens/Screen.h"
#include "screens/effects/GameEffect.h"
#include "screens/routes/items.h"
#include "screens/routes/lineup.h"

namespace tarn {
namespace {
// Lists the owned artifacts so that one can be put into a lineup or taken out of it. onInit()
// copies the current choice into m_weaponid, drawList() builds a cell for each artifact from it,
// and the buttons report through choose() to the caller's callback. Nothing is sent to the server
// from here.
constexpr TextId kRefine{562};
constexpr TextId kLook{9690};
constexpr TextId kEquip{9691};
constexpr TextId kTakeOut{9692};
constexpr int kDescriptionWidth = 80;
constexpr int kIconGlow = 18;

/// "烈阳之剑+3【精炼+0】": the level from 2, the refine level always.
std::string artifactPickerName(const ArtifactRecord& artifact) {
    // Without a table row the name part is empty, but the levels are still added. At level 1 and
    // refine 0 only the bracket with \"+0\" follows the name.
    const auto row = g_tab<TAB_Artifact>(artifact.configid);
    std::string name(row ? row->s_Name : std::string_view{});
    if (artifact.lv > 1) name += fmt::format("+{}", artifact.lv);
    return name + fmt::format("【{}+{}】", g_getStrById(kRefine), artifact.refinelv);
}

class UIMagicChange final : public Screen<route::UIMagicChange> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { closeUI(); });
        m_weaponid = args().weaponid;
        drawList();
    }

    void closeUI() override {
        close();
        g_realease_heroup_uieffect();
    }

    void choose(int weaponid) {
        // The callback may be unset, and calling an empty std::function would throw.
        if (args().onChosen) args().onChosen(weaponid);
    }

    void drawList() {
        // Sorting works on this local vector, so the cells come in order of id whatever order the
        // cache returns.
        std::vector<ArtifactRecord> owned = ArtifactCache::getArtifact();
        std::ranges::sort(owned, {}, &ArtifactRecord::configid);
        auto& list = widget<ListView>("ListView_magic");
        list.removeAllItems();
        for (const ArtifactRecord& artifact : owned) {
            const auto row = g_tab<TAB_Artifact>(artifact.configid);
            // An owned artifact without a table row has no icon to show and gets no cell.
            if (!row) continue;
            Node& cell = list.addClone(widget("Panel_magic"));
            // The id in the name tells the clones apart.
            cell.setName(fmt::format("Panel_magic_{}", artifact.configid));
            cell.get<Label>("Text_name").setText(artifactPickerName(artifact));
            Node& icon = cell.get("Panel_icon");
            icon.get<Image>("Image_icon").setPicture(fmt::format("res/icon/Magic/magic_{}.png", row->Icon));
            g_playUIeffect(kIconGlow, {.animation = "animation_2", .loop = Loop::Forever}).centerIn(icon);
            cell.get<Label>("Text_des")
                .setText(g_stringSplitName(artifactSkillText(artifact.configid, artifact.skilllv), kDescriptionWidth));
            // Copied for the handlers: the loop's artifact reference points into a vector that is
            // gone once drawList() returns.
            const int id = artifact.configid;
            addTouchEventListenerWithType(cell.get<Widget>("Button_look"),
                                          [id] { g_openDlgWithName(route::UITipsMagic, {id}); }, {.text = kLook});
            // 0 means that the lineup has no artifact, so it must match no cell. With 3 in the
            // lineup, cell 3 offers taking out and the others offer equipping.
            const bool inLineup = m_weaponid != 0 && m_weaponid == id;
            auto& equip = cell.get<Widget>("Button_equip");
            auto& takeOut = cell.get<Widget>("Button_take_out");
            equip.setVisible(!inLineup);
            takeOut.setVisible(inLineup);
            // Equipping reports the id and ends the visit. Taking out reports 0 and keeps the
            // popup open, so another artifact can be picked straight away.
            addTouchEventListenerWithType(equip,
                                          [this, id] {
                                              choose(id);
                                              closeUI();
                                          },
                                          {.text = kEquip});
            addTouchEventListenerWithType(takeOut,
                                          [this] {
                                              choose(0);
                                              m_weaponid = 0;
                                              drawList();
                                          },
                                          {.text = kTakeOut});
        }
    }

    // Starts as the caller's choice and is then kept here, because the arguments still hold the
    // old id after a take-out.
    int m_weaponid = 0;
};

const RegisterScreen<UIMagicChange> registration;
}  // namespace
}  // namespace tarn
