// Sells every stack of equipment of the chosen stars and qualities at once.
#include "base/Format.h"
#include "cache/ItemCache.h"
#include "data/Texts.h"
#include "data/rules/Items.h"
#include "engine/widgets/CheckBox.h"
#include "items/rules/BagSale.h"
#include "proto/item.pb.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/routes/items.h"
#include "screens/routes/widgets.h"

namespace tarn {
namespace {
// Ids into the text table, used for the tip, the question and the two button captions.
constexpr TextId kNothingToSell{747};
constexpr TextId kSaleBrings{1627};
constexpr TextId kSell{60};
constexpr TextId kCancel{74};
constexpr int kStars = 6;
constexpr int kQualities = 6;  // from 0

// The two sets are the selection and the check boxes only mirror it: the handlers change the sets,
// and sell() reads the sets, not the boxes.
class UIBagSellEquip final : public Screen<route::UIBagSellEquip> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_cancel", [this] { close(); }, {.text = kCancel});
        addTouchEventListenerWithType("Button_sell", [this] { sell(); }, {.text = kSell});
        // Stars count from 1 and qualities from 0, so the boxes run from CheckBox_star_1 to
        // CheckBox_star_6 and from CheckBox_quality_0 to CheckBox_quality_5.
        for (int star = 1; star <= kStars; ++star) wireBox(fmt::format("CheckBox_star_{}", star), m_stars, star);
        for (int quality = 0; quality < kQualities; ++quality)
            wireBox(fmt::format("CheckBox_quality_{}", quality), m_qualities, quality);
        widget<CheckBox>("CheckBox_all").setToggleHandler([this](bool) { toggleAll(); });
        // The sets start out with star 1 and quality 0, so the boxes must be drawn once before any
        // tap.
        drawBoxes();
    }

    void wireBox(const std::string& name, std::set<int>& chosen, int value) {
        // The set is captured by reference and outlives this call, so it has to be a member and
        // not a local.
        widget<CheckBox>(name).setToggleHandler([&chosen, value](bool) {
            // A value that is there goes, one that is not is added: from {1}, a tap on 3 gives {1,
            // 3} and another on 1 gives {3}.
            if (!chosen.erase(value)) chosen.insert(value);
        });
    }

    /// The box of all turns every box on or off; single boxes leave it as it is.
    void toggleAll() {
        m_all = !m_all;
        m_stars.clear();
        m_qualities.clear();
        if (m_all) {
            for (int star = 1; star <= kStars; ++star) m_stars.insert(star);
            for (int quality = 0; quality < kQualities; ++quality) m_qualities.insert(quality);
        }
        drawBoxes();
    }

    void drawBoxes() {
        for (int star = 1; star <= kStars; ++star)
            widget<CheckBox>(fmt::format("CheckBox_star_{}", star)).setChecked(m_stars.contains(star));
        for (int quality = 0; quality < kQualities; ++quality)
            widget<CheckBox>(fmt::format("CheckBox_quality_{}", quality)).setChecked(m_qualities.contains(quality));
        widget<CheckBox>("CheckBox_all").setChecked(m_all);
    }

    void sell() {
        // Ids and gold come from one result, and the ids are copied into the callback, so a
        // confirmed request names the stacks that the quoted gold belongs to, even if the
        // selection has changed since.
        const EquipmentSale sale = equipmentForSale(ItemCache::getItemAllInfo(), m_stars, m_qualities);
        if (sale.ids.empty()) return g_showTipsById(kNothingToSell);
        const auto send = [self = whileOpen(*this), ids = sale.ids] {
            item::MSG_ITEM_SELL_REQ request;
            for (const uint64_t id : ids) request.add_item_id(id);
            // Whatever the answer, the screen has done its part; the bag shows the gold.
            sendOnce(request, [self](const item::MSG_ITEM_SELL_RESP&) {
                if (self) self->close();
            });
        };
        g_openDlgWithName(
            route::UISureAgain,
            {.text = formatText(g_getStrById(kSaleBrings), itemId::kGold, sale.gold), .rich = true, .onOk = send});
    }

    std::set<int> m_stars{1};
    std::set<int> m_qualities{0};
    bool m_all = false;
};

const RegisterScreen<UIBagSellEquip> registration;
}  // namespace
}  // namespace tarn
