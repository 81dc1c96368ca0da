// The card of one mode of the missions screen's weekly calendar: when it opens, what it is, what it gives, and a way
// there.
#include "data/Texts.h"
#include "data/rules/Items.h"
#include "data/tables/ActivityTables.h"
#include "data/tables/ItemTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "screens/Navigation.h"
#include "screens/Screen.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/home.h"
#include "widgets/Jumps.h"
#include "widgets/icons/IconSlots.h"
#include "widgets/rewards/CenteredRow.h"

namespace tarn {
namespace {
constexpr TextId kGo{150};
constexpr TextId kOpeningTimes{4153};
constexpr TextId kDescription{4154};
/// Fewer rewards than this are one centred row; more fill a grid of as many columns.
constexpr size_t kColumns = 5;
constexpr float kExtraGapInRow = 20;

/// Heroes and the kinds of item that have grades show their stars.
IconSpec rewardIcon(int itemId) {
    IconSpec spec{.configid = itemId};
    const auto item = g_tab<TAB_Item>(itemId);
    if (!item) return spec;
    const bool graded = item->ButtonType == ItemTab::Equipment || item->ButtonType == ItemTab::Fragments ||
                        item->ItemType == itemType::kStarUpCard || item->ItemType == itemType::kHero;
    if (graded) spec.star = item->Star;
    return spec;
}

class UIDailyDetails final : public Screen<route::UIDailyDetails> {
    void onInit() override {
        createNode();
        const auto entry = g_tab<TAB_ActivityCalendar>(args().type);
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        widget<Label>("Text_base").setText(entry->s_AcName);
        widget<Label>("Text_time").setText(fmt::format("{}{}", g_getStrById(kOpeningTimes), entry->s_AcTime));
        widget<Label>("Text_describe").setText(fmt::format("{}{}", g_getStrById(kDescription), entry->s_AcDes));
        widget<Image>("Image_detailsbg").setPicture(fmt::format("res/icon/Daily/daily_{}.png", entry->Background));
        drawRewards(entry->u_Reward);
        addTouchEventListenerWithType("Button_go", [jump = entry->Jumpid] { g_openUIBySouceType(jump); },
                                      {.text = kGo});
    }

    void drawRewards(const List<int>& rewards) {
        auto& list = widget<ListView>("ListView_reward");
        Widget& model = widget("Panel_item");
        std::vector<int> items(rewards.begin(), rewards.end());
        const auto fill = [items](Widget& cell, size_t index) { showItem(cell, rewardIcon(items[index])); };
        if (items.size() < kColumns) {
            addCenteredRow(list, model, items.size(), list.itemMargin() + kExtraGapInRow, fill);
        } else {
            list.removeAllItems();
            g_createListViewItem(list, {.model = model, .count = items.size(), .fill = fill, .columns = kColumns});
        }
    }
};

const RegisterScreen<UIDailyDetails> registration;
}  // namespace
}  // namespace tarn
