// The list of race auras, with those that a side has earned and their total bonus.
#include <algorithm>

#include "battle/lineup/LineupPictures.h"
#include "data/Texts.h"
#include "data/rules/Attributes.h"
#include "data/rules/Formations.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "screens/Screen.h"
#include "screens/routes/lineup.h"
#include "screens/text/RichText.h"

namespace tarn {
namespace {

// Text id of the caption that totalBonusText puts before the bonuses.
constexpr TextId kTotalBonus{230};

// Tiers are the table rows that share one GroupId, in table order. activeTier holds a row's id and
// not a position in tiers, so it can be compared with tier->id directly.
struct AuraGroup {
    int id = 0;
    std::vector<const TAB_ArrangmentAtt*> tiers;
    /// 0 when none is.
    int activeTier = 0;
};

/// The active ones first.
std::vector<AuraGroup> auraGroups(std::span<const int> races) {
    std::vector<AuraGroup> groups;
    // Finds the group with this GroupId or appends a new one. The reference points into the
    // vector, and the next append may move its elements, so use it at once and never keep it over
    // another call.
    const auto groupOf = [&](const TAB_ArrangmentAtt& tier) -> AuraGroup& {
        const auto found = std::ranges::find(groups, tier.GroupId, &AuraGroup::id);
        return found != groups.end() ? *found : groups.emplace_back(AuraGroup{.id = tier.GroupId});
    };
    // A group made here gets its first tier in the same step; addGroup relies on that when it
    // takes the card's name from the front tier.
    for (const TAB_ArrangmentAtt& tier : g_tabSrc<TAB_ArrangmentAtt>()) groupOf(tier).tiers.push_back(&tier);
    for (const auto& tier : activeBonds(races)) groupOf(*tier).activeTier = tier->id;
    // The stable form keeps the table order within both halves: groups 1, 2, 3, 4 with only 3
    // active become 3, 1, 2, 4.
    std::ranges::stable_partition(groups, [](const AuraGroup& group) { return group.activeTier != 0; });
    return groups;
}

std::string totalBonusText(std::span<const int> races) {
    // The entries run on with nothing between them; with no aura active the caption stands alone.
    std::string text(g_getStrById(kTotalBonus));
    for (const AttributeTotal& total : bondBonus(races)) text += attributeBonusText(total.id, total.value);
    return text;
}

class UIMyHeroRestraint final : public Screen<route::UIMyHeroRestraint> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_close", [this] { close(); });
        for (const AuraGroup& group : auraGroups(args().raceTypes)) addGroup(group);
        widget<Label>("Text_totalbonus").setText(totalBonusText(args().raceTypes));
    }

    void addGroup(const AuraGroup& group) {
        Node& models = widget("Panel_model");
        Node& item = widget<ListView>("ListView_activate_att").addClone(models.get("Panel_activate_att"));
        item.setName(fmt::format("Panel_activate_att_{}", group.id));
        auto& icon = item.get<Image>("Image_type_icon");
        icon.setPicture(auraEmblemPath(group.id));
        icon.setGrey(group.activeTier == 0);
        item.get<Label>("Text_activate_name").setText(group.tiers.front()->s_Name);
        item.get("Image_activate").setVisible(group.activeTier != 0);

        auto& lines = item.get<ListView>("ListView_type_att");
        for (const TAB_ArrangmentAtt* tier : group.tiers) {
            Node& line = lines.addClone(models.get("Panel_type_att"));
            // Only the tier that is active itself gets the unlocked text. The other tiers of an
            // active group, lower ones included, show the locked one.
            g_replaceRichText(line.get<Label>("Text_type_att"),
                              tier->id == group.activeTier ? tier->s_AttShow : tier->s_AttShowLock);
        }
        fitToLines(item, lines, models.get("Panel_type_att").height() * static_cast<float>(group.tiers.size()));
    }

    /// The card grows downwards with its lines; what stands above them keeps its distance from the top.
    static void fitToLines(Node& item, ListView& lines, float height) {
        // With a list 60 high and three lines of 30, height is 90 and growth 30: the card becomes
        // 30 taller and its head moves up by 30. With fewer lines than the layout allows for,
        // growth is negative and the card shrinks.
        const float growth = height - lines.height();
        lines.setSize({lines.width(), height});
        // The list is now as tall as its lines together, so it has nothing to scroll.
        lines.setTouchEnabled(false);
        item.setSize({item.width(), item.height() + growth});
        Node& head = item.get("Panel_head");
        head.setPositionY(head.position().y + growth);
    }
};

const RegisterScreen<UIMyHeroRestraint> registration;

}  // namespace
}  // namespace tarn
