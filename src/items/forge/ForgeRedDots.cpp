// The forge's red dots, and its door in the city, which shows the smelting one.
#include "items/forge/ForgeRedDots.h"

#include <algorithm>

#include "cache/ItemCache.h"
#include "cache/PlayerCache.h"
#include "data/Tunables.h"
#include "data/tables/ForgeTables.h"
#include "data/tables/ItemTables.h"
#include "proto/player.pb.h"
#include "screens/routes/items.h"
#include "widgets/Doors.h"

namespace tarn {

// Reaching the threshold exactly is enough to light the dot.
bool reddotEquipMelting() {
    return g_player.smelt >= tunable(Tunable::SmeltRewardPoints);
}

// Looks only at the lower items in the bag. The price is left out, so a dot can show on a piece
// the player cannot pay for yet.
bool reddotEquipCompose(int64_t resultId) {
    const auto recipe = g_tab<TAB_EquipComp>(resultId);
    return recipe && recipe->makeable(ItemCache::getItemCount(recipe->NeeditemId)) > 0;
}

// Stops at the first match. The type is tested before the bag is counted, so recipes of other
// types cost only a table lookup.
bool reddotEquipTabs(int itemType) {
    return std::ranges::any_of(g_tabSrc<TAB_EquipComp>(), [itemType](const TAB_EquipComp& recipe) {
        const auto result = g_tab<TAB_Item>(recipe.id);
        return result && result->ButtonType == ItemTab::Equipment && result->ItemType == itemType &&
               reddotEquipCompose(recipe.id);
    });
}

namespace {
const AnswerRedDot smelting{kForgeRedDot, reddotEquipMelting};
const RegisterDoor forge{route::UIEquip, {.dot = RedDot{[] { return kForgeRedDot(); }}}};
}  // namespace

}  // namespace tarn
