/*
 * Redraws the panel for the next extra reward, found from the stage of the last one recorded for
 * the player. The last row of that stage's drop decides the gift, and without a gift, or before
 * stage 1 is passed, the panel is hidden. Otherwise progress, words and gift are drawn, and then
 * either the claim button or a short-lived hint with a tap handler.
 */
#include "idle/hud/ExtraRewardPanel.h"

#include "base/Format.h"
#include "battle/stage/Figure.h"
#include "cache/PlayerRecord.h"
#include "data/Texts.h"
#include "data/rules/Campaign.h"
#include "data/rules/Drops.h"
#include "data/rules/Items.h"
#include "data/tables/StoryTables.h"
#include "data/tables/TextTables.h"
#include "data/tables/UnlockTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "screens/Navigation.h"
#include "screens/Tutorial.h"
#include "screens/Wiring.h"
#include "screens/effects/GameEffect.h"
#include "screens/routes/heroes.h"
#include "screens/text/Amounts.h"
#include "screens/text/RichText.h"
#include "widgets/ItemTips.h"

namespace tarn {
namespace {
constexpr TextId kProgress{1264};
constexpr int kItemGlowEffect = 63;
constexpr float kBubbleSeconds = 1.5f;
constexpr int kBubbleTimer = 1;

void drawWords(Node& panel, int stage, const TAB_Item& gift) {
    std::string title;
    std::string hint;
    for (const TAB_LevelPrice& words : g_tabSrc<TAB_LevelPrice>()) {
        if (words.StoryGroup != stage) continue;
        panel.get<Image>("Image_show_word").setPicture(fmt::format("ui_hookfunction_{}.png", words.Picture1));
        // The colour row is numbered one above the quality: quality 4 takes row 5. If several rows
        // name this stage, the last one sets the words; if none does, both texts stay empty.
        title = formatText(words.s_Des1, g_tab<TAB_Color>(gift.Quality + 1)->s_Color);
        // A player past the stage has 0 left to clear, never fewer.
        hint = formatText(words.s_Des2, std::max<int64_t>(int64_t{stage} - g_player.levelid, 0), gift.s_Name);
    }
    g_createRichLabelByCopy(panel.get<Label>("Text_reward_des"), title);
    g_createRichLabelByCopy(panel.get<Label>("Text_bubble"), hint, {.wrap = true});
}

void drawGift(Node& panel, const TAB_Item& gift) {
    Node& stand = panel.get("Panel_hero_effect");
    Node& glow = panel.get("Panel_item_effect");
    auto& picture = panel.get<Image>("Image_item_show");
    // Both stands are cleared first, since a redraw may change from a hero to an item or back, and
    // the old figure or glow would otherwise remain.
    stand.removeAllChildren();
    glow.removeAllChildren();
    picture.setVisible(!isHero(gift));
    if (isHero(gift)) return stand.add<Figure>(shapeOf({gift.HeroID, gift.Star})).setPositionX(stand.width() / 2);
    picture.setPicture(itemIconPath(gift));
    g_showItemTips(picture, {gift.id});
    g_playUIeffect(kItemGlowEffect, {.animation = "animation", .loop = Loop::Forever})
        .addTo(glow, {glow.width() / 2, 0});
}

void showMessage(const TAB_Item& gift) {
    Tutorial& tutorial = Tutorial::current();
    // While the tutorial's stage steps are unfinished, a tap moves them on and opens nothing here,
    // even for a hero. After that a hero opens its handbook page, and an item does nothing, having
    // tips on its own picture.
    if (tutorial.g_level_id && tutorial.g_level_id != Tutorial::kStageStepsFinished) {
        ++*tutorial.g_level_id;
        tutorial.g_overLevelLearn();
    } else if (isHero(gift)) {
        g_openDlgWithName(route::UIHandbook, {gift.HeroID, gift.Star}, Layer::_view);
    }
}
}  // namespace

void drawExtraReward(Widget& panel) {
    const auto stage = nextExtraReward(static_cast<int>(g_player.exta_award_levelid));
    const List<TAB_Drop> drop = dropRows(stage ? stage->ExtraDropid : 0);
    const auto gift = g_tab<TAB_Item>(drop.empty() ? 0 : drop.back().DropItemID);
    panel.setVisible(gift && g_player.levelid >= 1);
    // `stage` is dereferenced from here on, which relies on drop id 0, used when there is no
    // stage, leading to no gift.
    if (!panel.isVisible()) return;

    panel.get<Label>("Text_reward_num").setText(formatText(g_getStrById(kProgress), g_player.levelid, stage->id));
    panel.get<ProgressBar>("LoadingBar_reward").setPercent(percentOf(g_player.levelid, stage->id));
    drawWords(panel, stage->id, *gift);
    drawGift(panel, *gift);

    // Reaching the stage itself is enough: at 30 of 30 the gift can be claimed.
    const bool claimable = g_player.levelid >= stage->id;
    Node& bubble = panel.get("Panel_bubble");
    panel.get("Button_pro_get").setVisible(claimable);
    panel.get("Panel_pro_reward").setVisible(!claimable);
    bubble.setVisible(!claimable);
    // The hint's timer and the tap handler are set up only while the gift is still out of reach.
    if (claimable) return;
    bubble.after(
        kBubbleSeconds, [&bubble] { bubble.setVisible(false); }, kBubbleTimer);
    addTouchEventListenerWithType(panel, [gift] { showMessage(*gift); });
}

}  // namespace tarn
