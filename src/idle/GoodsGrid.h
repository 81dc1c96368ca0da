// The item icons of the idle dialogs.
#pragma once

#include <vector>

#include "data/List.h"
#include "engine/widgets/ListView.h"
#include "screens/routes/widgets.h"
#include "widgets/icons/IconSpec.h"

namespace tarn {

std::vector<IconSpec> iconsOf(const std::vector<Reward>& rewards);
/// Items that may drop have no count.
std::vector<IconSpec> iconsOf(List<int> itemIds);

/// Five to a row; a tap opens the item's popup.
void fillGoodsGrid(ListView& list, Widget& model, std::vector<IconSpec> goods);

}  // namespace tarn
