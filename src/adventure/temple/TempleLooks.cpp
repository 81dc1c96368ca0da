#include "adventure/temple/TempleLooks.h"

#include "base/Format.h"
#include "data/tables/AttributeTable.h"
#include "data/tables/AvatarTables.h"
#include "engine/widgets/Image.h"
#include "platform/FileSystem.h"
#include "screens/effects/GameEffect.h"

namespace tarn {
namespace {
constexpr double kPerCent = 100;
}  // namespace

void standFigure(Node& holder, int64_t modelId, float scale) {
    holder.removeAllChildren();
    if (!FileSystem::current().exists(fmt::format("res/sanim/sanim_{}.skel", modelId))) return;
    GameEffect& figure = GameEffect::createEffect(EffectKind::sanim, modelId,
                                                  {.animation = "holdon", .loop = Loop::Forever, .isRemove = false});
    figure.setScale(scale);
    holder.addChild(figure);
    figure.setPosition({holder.size().width / 2, 0});
}

void showTitlePicture(Image& picture, int titleId) {
    const auto title = g_tab<TAB_RoleTitle>(titleId);
    picture.setVisible(title && title->TitlesIcon != 0);
    if (title && title->TitlesIcon != 0)
        picture.setPicture(fmt::format("res/icon/Honor/honor_{}.png", title->TitlesIcon));
}

std::string titleBonusText(const AttributeValue& bonus) {
    const auto attribute = g_tab<TAB_Attribute>(bonus.id);
    return fmt::format("{}+{}%", attribute ? attribute->s_Describe : std::string_view(),
                       formatNumber(static_cast<double>(bonus.value) / kPerCent));
}

std::string attributePicture(int attributeId) {
    return fmt::format("res/icon/UIAttribute/attribute_{}.png", attributeId);
}

}  // namespace tarn
