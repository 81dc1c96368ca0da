/*
 * Drives the widgets of a unit's title plate, which it finds in the layout once and then holds by
 * handle. Hit points go to two bars: the front one is set at once, while the trailing one is
 * tweened to the same value. The buff row is rebuilt from the full list at each call, grouped by
 * type and spaced by a pitch that follows the plate's width. A faded plate gets its opacity back
 * when it is next shown.
 */
#include "battle/stage/TitlePanel.h"

#include "data/tables/HeroTables.h"
#include "data/tables/SkillTables.h"
#include "engine/actions/Action.h"
#include "engine/render/Textures.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"

namespace tarn {
namespace {

constexpr size_t kMostIcons = 5;
/// What an icon keeps from the next, where the row is too narrow for their own size.
constexpr float kIconGap = 1;
constexpr float kBarStart = 23;  // the bars begin after the race and end a point short of the well's end
constexpr float kWellEnd = 11;   // the round ends of the well, and of the bars, keep their shape
constexpr float kBarEnd = 6;
constexpr float kOverHead = 2;
constexpr float kFallSeconds = 0.3f;
constexpr int kFirstRaceFrame = 33;
constexpr float kTrailSeconds = 0.2f;

struct BuffGroup {
    int type = 0;
    int icon = 0;
    int count = 0;
};

/// In the order of their first buffs.
std::vector<BuffGroup> groupByType(std::span<const BattleBuff> buffs) {
    // Buffs without a table row are left out. A group takes the first non-zero icon among its
    // buffs, so a type whose first buff has none can still be drawn, and that buff still counts.
    std::vector<BuffGroup> groups;
    for (const BattleBuff& buff : buffs) {
        const auto row = g_tab<TAB_Buffer>(buff.configid);
        if (!row) continue;
        auto group = std::ranges::find(groups, row->Type, &BuffGroup::type);
        if (group == groups.end()) group = groups.insert(group, {.type = row->Type});
        if (group->icon == 0) group->icon = row->BuffIcon;
        ++group->count;
    }
    return groups;
}

}  // namespace

TitlePanel::TitlePanel(Node& layout)
    : m_panel(layout.get("Panel_title")),
      m_bar(layout.get<ProgressBar>("LoadingBar_hp")),
      m_trailingBar(layout.get<ProgressBar>("LoadingBar_hp_action")),
      m_icons(layout.get("ListView_buff")),
      m_iconTemplate(layout.get("Panel_buff")),
      m_iconPitch(m_icons->width() / kMostIcons) {
    setVisible(false);
    m_bar->setPercent(0);
    m_trailingBar->setPercent(0);
}

void TitlePanel::setVisible(bool visible) {
    // After `fall` the plate is transparent or still fading. The fade is stopped first, as it
    // would otherwise go on lowering the restored opacity.
    if (visible && m_panel->opacity() != 255) {
        m_panel->stopAllActions();
        m_panel->setOpacity(255);
    }
    m_panel->setVisible(visible);
}

void TitlePanel::fall() {
    m_panel->stopAllActions();
    m_panel->runAction(act::fadeOut(kFallSeconds));
}

// Stretches the well and both bars to the new width. Icons already in the row keep their places;
// the new pitch takes effect at the next `setBuffs`.
void TitlePanel::setWidth(float width) {
    Node& panel = *m_panel;
    if (panel.width() == width) return;
    panel.setSize({width, panel.height()});
    auto& well = panel.get<Image>("Image_hp_well");
    well.setSlice({kWellEnd, 0, kWellEnd, 0});
    well.setSize({width, well.height()});
    well.setPositionX(width / 2);
    // At width 100 the bars are 76 long and centred on 61, so they run from 23 to 99.
    const float bar = width - kBarStart - 1;
    for (ProgressBar* each : {&*m_bar, &*m_trailingBar}) {
        each->setSlice({kBarEnd, 0, kBarEnd, 0});
        each->setSize({bar, each->height()});
        each->setPositionX(kBarStart + bar / 2);
    }
    m_icons->setSize({width, m_icons->height()});
    m_iconPitch = width / kMostIcons;
}

void TitlePanel::standOver(float headHeight) {
    m_panel->setPositionY(headHeight + kOverHead);
}

float TitlePanel::bottom() const {
    return m_panel->position().y;
}

float TitlePanel::top() const {
    // The height is scaled but the position is not: at position 40, height 30 and scale 0.5 the
    // plate ends at 55.
    return m_panel->position().y + m_panel->height() * m_panel->scale().y;
}

void TitlePanel::setLevel(int level) {
    m_panel->get<Label>("Text_hero_lv").setText(level);
}

void TitlePanel::setRace(int race) {
    const bool known = race >= 1 && race <= kRaceCount;
    // Frames follow the race number, so race 1 takes `common_33.png` and race 3 `common_35.png`.
    m_panel->get<Image>("Image_type").setPicture(known ? fmt::format("common_{}.png", kFirstRaceFrame + race - 1) : "");
}

void TitlePanel::setHp(int64_t current, int64_t maximum) {
    // Dividing as doubles keeps the fraction, so 30 of 120 gives 25 percent. A maximum of zero or
    // less counts as empty, and the clamp holds values outside the range to 0 or 100.
    const double share = maximum > 0 ? static_cast<double>(current) / static_cast<double>(maximum) : 0;
    const auto percent = static_cast<float>(std::clamp(share, 0.0, 1.0) * 100);
    m_bar->setPercent(percent);
    playPercent(percent);
}

void TitlePanel::playPercent(float percent) {
    ProgressBar& bar = *m_trailingBar;
    // A running tween is stopped so that two do not pull at the bar. The new one starts from
    // wherever the bar stands: from 80 to 50 it passes 65 halfway.
    bar.stopAllActions();
    bar.runAction(act::tween(kTrailSeconds, [&bar, from = static_cast<float>(bar.percent()), percent](float progress) {
        bar.setPercent(std::lerp(from, percent, progress));
    }));
}

void TitlePanel::setBuffs(std::span<const BattleBuff> buffs) {
    m_icons->removeAllChildren();
    // Icons shrink to fit the pitch but never grow: with a pitch of 20 and a template 38 wide the
    // scale is (20 - 1) / 38 = 0.5.
    const float iconScale = std::min(1.f, (m_iconPitch - kIconGap) / m_iconTemplate->width());
    for (const BuffGroup& group : groupByType(buffs)) {
        // Counts icons actually added, so a type skipped for want of a picture leaves no gap and
        // uses up none of the five places.
        const size_t shown = m_icons->children().size();
        if (shown == kMostIcons) break;
        const std::string frame = fmt::format("buff_{}.png", group.icon);
        if (group.icon == 0 || !Textures::current().hasPicture(frame)) continue;
        Node& icon = clone(*m_iconTemplate);
        icon.setVisible(true);
        icon.setScale(iconScale);
        icon.setPosition({static_cast<float>(shown) * m_iconPitch, 0});
        icon.get<Image>("Image_buff_icon").setPicture(frame);
        // Five pictures share the plate's width, so they shrink; their counts keep the size that a player reads.
        for (const char* count : {"Text_lv", "Text_lay"}) icon.get<Label>(count).setScale(1 / iconScale);
        icon.get<Label>("Text_lv").setText(group.count);
        icon.get<Label>("Text_lay").setText("");
        m_icons->addChild(icon);
    }
}

}  // namespace tarn
