#include "home/profile/rules/AppearanceRules.h"

#include <algorithm>

#include "data/tables/AvatarTables.h"
#include "data/tables/HeroTables.h"

namespace tarn {
namespace {
constexpr int kLocked = 10000;
constexpr int kOwnedAfterUse = 1000;
constexpr int kFrameInUse = 100;
}  // namespace

int orderKey(KeyedPage page, Standing standing, int position, int sort) {
    if (standing.inUse && standing.owned) return page == KeyedPage::Heads ? 0 : kFrameInUse;
    if (standing.owned) return position + sort + (page == KeyedPage::Heads ? 0 : kOwnedAfterUse);
    if (page == KeyedPage::Frames && standing.itemInBag) return sort;
    return kLocked + sort;
}

std::vector<const TAB_RoleModel*> playerFigures() {
    std::vector<const TAB_RoleModel*> figures;
    const List<TAB_StarModel> looks = g_tabSrc<TAB_StarModel>();
    for (const TAB_RoleModel& row : g_tabSrc<TAB_RoleModel>()) {
        const bool heroShape =
            std::ranges::any_of(looks, [&](const TAB_StarModel& look) { return look.RoleShapesID == row.id; });
        if (!heroShape) figures.push_back(&row);
    }
    return figures;
}

}  // namespace tarn
