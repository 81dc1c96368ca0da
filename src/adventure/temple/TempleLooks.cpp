/*
 * Turns the temple's table rows into what its screens show: figures, title pictures, bonus texts
 * and picture paths. The functions keep no state, so screens may call them again on each redraw.
 */
#include "adventure/temple/TempleLooks.h"

#include "base/Format.h"
#include "data/tables/AttributeTable.h"
#include "data/tables/AvatarTables.h"
#include "engine/widgets/Image.h"
#include "widgets/ranking/RankingBoard.h"

namespace tarn {
namespace {
// Bonus values are stored in hundredths of a percent: 250 is shown as 2.5%.
constexpr double kPerCent = 100;
}  // namespace

void replaceFigure(Node& holder, int64_t modelId, float scale) {
    // Without this, each redraw would stand another figure on top of the last.
    holder.removeAllChildren();
    standFigure(holder, modelId, scale);
}

void showTitlePicture(Image& picture, int titleId) {
    const auto title = g_tab<TAB_RoleTitle>(titleId);
    // A title without an icon number is hidden too, so a reused widget never shows an earlier
    // title's picture.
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
