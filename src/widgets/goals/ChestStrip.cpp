/*
 * Rebuilds a row of chests from scratch, cloning the model for each goal and placing the clone by
 * its share of the scale. The goal's state then decides between a closed picture, an open one and
 * a looping effect, and also what a tap does. Nothing is updated in place, so call it again when
 * the reached count or the claim word changes.
 */
#include "widgets/goals/ChestStrip.h"

#include <fmt/format.h>

#include "data/rules/Drops.h"
#include "data/rules/Goals.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "screens/Navigation.h"
#include "screens/Wiring.h"
#include "screens/effects/GameEffect.h"
#include "screens/routes/widgets.h"

namespace tarn {
namespace {
constexpr int kChestEffect = 94;
constexpr float kChestEffectScale = 0.75f;
/// The effect's chest stands on its origin; raised by this much it covers the picture it replaces.
constexpr float kChestEffectFoot = 22;
}  // namespace

void drawChests(const ChestStrip& strip, const std::vector<ChestGoal>& chests, int64_t reached, int64_t claimWord) {
    strip.holder.removeAllChildren();
    // Numbers start at 1 and follow the order of `chests`. The same number names the box, picks
    // its picture, finds its claim bit and goes to `claim`, so reordering the goals changes what
    // is claimed.
    for (int number = 1; const ChestGoal& chest : chests) {
        Widget& box = clone(strip.model);
        box.setName(fmt::format("Panel_box_{}", number));
        box.setVisible(true);
        // 50 needed on a scale of 200 gives 0.25. A scale of zero or less puts the chests at the
        // start, and a goal beyond the scale gets a share above 1.
        const float share = strip.scale > 0 ? static_cast<float>(static_cast<double>(chest.needed) / strip.scale) : 0;
        if (strip.place) {
            box.setAnchor({0, 0});
            // `place` answers in the bar's space, while the box is a child of the holder, so the
            // point goes through world space.
            box.setPosition(strip.holder.toLocal(strip.bar.toWorld(strip.place(strip.bar.size(), box.size(), share))));
        } else {
            // Just x comes from the bar: on one 400 wide, a share of 0.25 is x = 100 before
            // conversion. The height is the holder's middle.
            const Vec2 onBar = strip.bar.toWorld({strip.bar.width() * share, strip.bar.height() / 2});
            box.setAnchor({0.5f, 0});
            box.setPosition({strip.holder.toLocal(onBar).x, strip.holder.height() / 2});
        }
        strip.holder.addChild(box);
        box.get<Label>("Text_box_num").setText(std::to_string(chest.needed));

        const int picture = strip.pictureKind(number);
        const GoalState state = chestState(number, chest.needed, reached, claimWord);
        auto& image = box.get<Image>("Image_box");
        // The effect draws its own chest, so the still picture is hidden beneath it.
        image.setVisible(state != GoalState::Claimable);
        image.setPicture(state == GoalState::Claimed ? fmt::format("res/icon/Box/box_open_{}.png", picture)
                                                     : fmt::format("res/icon/Box/box_{}.png", picture));
        if (state == GoalState::Claimable) {
            Widget& area = box.get<Widget>("Panel_effect");
            GameEffect::createEffect(
                EffectKind::uieffect, kChestEffect,
                {.animation = fmt::format("box_{}", picture), .loop = Loop::Forever, .isRemove = false})
                .addTo(area, {area.width() / 2, kChestEffectFoot})
                .setScale(kChestEffectScale);
        }
        // The handler keeps copies, including the state at drawing time, and needs neither `strip`
        // nor `chests` afterwards.
        addTouchEventListenerWithType(box, [claim = strip.claim, number, state, drop = chest.drop] {
            if (state == GoalState::Claimable) return claim(number);
            g_openDlgWithName(route::UIRewardBox, {.rewards = g_getRewardByDropId(drop, DropAmount::Least)});
        });
        ++number;
    }
}

}  // namespace tarn
