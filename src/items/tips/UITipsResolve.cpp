// What resolving gives, before it is done: fragments of the bag, or a hero that the conversion building returns.
#include <algorithm>

#include "base/Format.h"
#include "data/Texts.h"
#include "data/tables/ItemTables.h"
#include "engine/widgets/Label.h"
#include "proto/hero.pb.h"
#include "proto/item.pb.h"
#include "screens/Screen.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/items.h"
#include "screens/routes/widgets.h"
#include "screens/text/Amounts.h"
#include "screens/text/RichText.h"
#include "widgets/Rewards.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
// Shows what a resolve gives and sends it only after a confirmation, in two modes chosen by
// whether the arguments carry a hero return. Without one, drawFragments multiplies the yield of
// one piece by the count, and confirm sends the request at once. With one, drawReturn shows the
// list the caller has prepared, and confirm first asks a second question that names the price. In
// both modes a successful reply closes the popup if it is still open.
constexpr TextId kFragmentsGive{1654};
constexpr TextId kSpaceTimeReturnGives{1668};
constexpr TextId kHeroReturnGives{5517};  // 1750 is the payment entry's "server closed"
constexpr TextId kPayForReturn{1669};
constexpr TextId kConfirm{73};
constexpr TextId kCancel{74};
constexpr int kSpaceTimeReturn = 1;
constexpr size_t kReturnColumns = 5;
/// More products than this fill a row that scrolls.
constexpr size_t kMostCentred = 3;

// An id with no item row counts as quality 0, so in drawReturn it sorts behind better entries
// instead of stopping the popup.
int qualityOf(int configid) {
    const auto row = g_tab<TAB_Item>(configid);
    return row ? row->Quality : 0;
}

class UITipsResolve final : public Screen<route::UITipsResolve> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_close", [this] { close(); }, {.text = kCancel});
        addTouchEventListenerWithType("Button_sure", [this] { confirm(); }, {.text = kConfirm});
        if (args().heroReturn) return drawReturn(*args().heroReturn);
        drawFragments();
    }

    void drawFragments() {
        const auto& record = args().item.bagRecord;
        // confirm later reads the id of this record without a check of its own, so a missing one
        // has to fail here.
        if (!record) fail("resolving item {} names no stack of the bag", args().item.configid);
        if (args().count < 1) fail("resolving {} of stack {}", args().count, record->id());
        const TAB_Item& item = *g_tab<TAB_Item>(args().item.configid);
        g_createRichLabelByCopy(widget<Label>("Text_tips"),
                                formatText(g_getStrById(kFragmentsGive), args().count, item.s_Name));
        std::vector<IconSpec> products;
        // The table holds the yield of a single piece: 5 of a product each, for a count of 3, is
        // shown as 15.
        for (const ItemCount& product : item.u_Decompose)
            products.push_back({.configid = product.id, .count = product.count * args().count});
        auto& row = widget<ListView>("ListView_row");
        if (products.size() <= kMostCentred) {
            showIconRow(row, products);
            return;
        }
        row.removeAllItems();
        // A long row scrolls sideways and its icons come one after the other.
        g_createListViewItemWidth(row, {.model = widget("Panel_return"),
                                        .count = products.size(),
                                        .fill = [products](Widget& cell, size_t i) { showItem(cell, products[i]); }});
    }

    void drawReturn(const route::HeroReturnPreview& preview) {
        widget<Label>("Text_tips")
            .setText(g_getStrById(preview.kind == kSpaceTimeReturn ? kSpaceTimeReturnGives : kHeroReturnGives));
        auto returns = preview.returns;
        // Best quality first, and entries of equal quality keep the order they came in: qualities
        // 2, 4, 2 become 4, 2, 2 with the two 2s not swapped. A plain sort would not promise that.
        std::ranges::stable_sort(returns, std::greater{},
                                 [](const Reward& entry) { return qualityOf(entry.configid); });
        widget("ListView_row").setVisible(false);
        widget<ListView>("ListView_grid").removeAllItems();
        g_createListViewItem(
            widget<ListView>("ListView_grid"),
            {.model = widget("Panel_return"),
             .count = returns.size(),
             .fill =
                 [returns](Widget& cell, size_t i) {
                     const Reward& entry = returns[i];
                     ItemIcon& icon = showItem(
                         cell, {.configid = entry.configid, .count = entry.count, .star = entry.star, .lv = entry.lv});
                     // Copies of a hero come back as one entry; its icon has no count of its own.
                     if (entry.count > 1) icon.countLabel().setText(g_getBigNumString(entry.count));
                 },
             .columns = kReturnColumns});
    }

    void confirm() {
        if (args().heroReturn) return confirmReturn(*args().heroReturn);
        item::MSG_ITEM_RESOLVE_REQ request;
        request.set_itemid(args().item.bagRecord->id());
        // drawFragments has refused counts below 1, so the cast to unsigned cannot turn a negative
        // count into a huge one.
        request.set_count(static_cast<uint32_t>(args().count));
        // The award is shown even if the popup was closed while the request was under way. The
        // handle only decides whether there is still a popup to close.
        sendOnce(request, [self = whileOpen(*this)](const item::MSG_ITEM_RESOLVE_RESP& reply) {
            if (!succeeded(reply)) return;
            g_award(reply.award());
            if (self) self->close();
        });
    }

    void confirmReturn(const route::HeroReturnPreview& preview) {
        const auto cost = g_tab<TAB_Item>(preview.costItem);
        const std::string question =
            formatText(g_getStrById(kPayForReturn), cost ? cost->s_Name : std::string_view{}, preview.costCount);
        // Runs from the question's dialog, when this popup may already be gone. It therefore holds
        // a copy of the hero's id and a handle that can be tested, and does not touch the preview
        // again.
        const auto send = [self = whileOpen(*this), heroId = preview.heroId] {
            hero::MSG_HERO_BEREBORN_REQ request;
            request.set_heroid(heroId);
            sendOnce(request, [self](const hero::MSG_HERO_BEREBORN_RESP& reply) {
                if (self && succeeded(reply)) self->close();
            });
        };
        // Nothing is sent until onOk runs. The popup stays open under the question, so a player
        // who declines is back at the list of returns.
        g_openDlgWithName(route::UISureAgain, {.text = question, .onOk = send});
    }
};

const RegisterScreen<UITipsResolve> registration;
}  // namespace
}  // namespace tarn
