// Refining a companion: a level at a time for ribbons and letters, each level adding one attribute, up to what her
// level allows.
#include "base/Format.h"
#include "cache/HeartenCache.h"
#include "cache/ItemCache.h"
#include "data/Texts.h"
#include "data/rules/Companions.h"
#include "data/rules/Items.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "heroes/companions/CompanionCells.h"
#include "proto/hearten.pb.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/routes/heroes.h"
#include "widgets/ItemTips.h"

namespace tarn {
namespace {
// Shows what the current refine level and the next one give, and sends the request that buys the
// step between them. drawPage is registered on HeartenCache and ItemCache, so the page follows the
// caches and the reply handler only shows a toast. Both drawPrice and refine look up the step by
// the current level, so the price shown and the price checked come from the same row. m_top has to
// be filled before atTop is first asked, because atTop measures against it.
constexpr TextId kRefineLevel{1450};
constexpr TextId kRefined{1727};
constexpr TextId kCapped{1734};

AttributeTotals refinedUpTo(int companionId, int refineLevel) {
    AttributeTotals totals;
    addRefineGains(totals, companionId, refineLevel);
    return totals;
}

class UISupportGood final : public Screen<route::UISupportGood> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_onekey", [this] { refine(); }, {.text = TextId{2682}});
        // Must come before the atTop() test below; a default m_top would give that test the wrong
        // ceiling.
        m_top = fullyRaisedCompanion(args().heartenid);
        if (!atTop()) {
            // Material and consumed items are each optional in a step, so each icon gets its tip
            // only if the step names an item for it.
            if (const auto step = companionRefineRow(args().heartenid, shownStanding(args()).refinelv)) {
                if (step->u_Material) g_showItemTips(widget("Image_flower"), {.configid = step->u_Material->id});
                if (!step->u_Consume.empty())
                    g_showItemTips(widget("Image_coin"), {.configid = step->u_Consume.front().id});
            }
        }
        redrawOn<HeartenCache, ItemCache>(&UISupportGood::drawPage);
    }

    // Opening the page with look set counts as being at the top whatever her level, which hides
    // the price and the button panel.
    bool atTop() const { return args().look || shownStanding(args()).refinelv >= m_top.refinelv; }

    void drawPage() {
        const CompanionStanding shown = shownStanding(args());
        const std::string level = formatText(g_getStrById(kRefineLevel), shown.refinelv);
        widget<Label>("Text_lv").setText(level);
        widget<Label>("Text_lv_max").setText(level);
        const bool top = atTop();
        widget("Panel_go").setVisible(!top);
        widget("Panel_lvup").setVisible(!top);
        widget("Text_max").setVisible(top);
        widget("Panel_lvup_max").setVisible(top);
        const auto levelRow = companionLevelRow(shown.configid, shown.lv);
        // Two ceilings meet here. With MaxRefineLv 10, refinelv 10 and m_top.refinelv 30 she is
        // not at the top, so the price still shows, but this note appears because her own level
        // stops her.
        widget("Text_des").setVisible(!top && levelRow && shown.refinelv >= levelRow->MaxRefineLv);
        Widget& model = widget("Panel_model").get<Widget>("Panel_attribute");
        // Returns before the price and the next-level list, so no level past the top is looked up.
        if (top) {
            return fillAttributeCells(widget<ListView>("ListView_att_max"), model,
                                      refinedUpTo(shown.configid, m_top.refinelv), 3);
        }
        widget<Label>("Text_lv_next").setText(formatText(g_getStrById(kRefineLevel), shown.refinelv + 1));
        drawPrice(shown);
        fillAttributeCells(widget<ListView>("ListView_att"), model, refinedUpTo(shown.configid, shown.refinelv), 3);
        fillAttributeCells(widget<ListView>("ListView_att_next"), model,
                           refinedUpTo(shown.configid, shown.refinelv + 1), 3);
    }

    void drawPrice(const CompanionStanding& shown) {
        // The row of the current level holds the price of leaving it: at level 4 this is the cost
        // of reaching 5.
        const auto step = companionRefineRow(shown.configid, shown.refinelv);
        if (!step) return;
        const auto drawCost = [this](const char* icon, const char* holder, ItemCount cost) {
            widget<Image>(icon).setPicture(itemIconPath(*g_tab<TAB_Item>(cost.id)));
            drawHeldAgainstNeeded(widget(holder).get<Label>("Text_num"), ItemCache::getItemCount(cost.id), cost.count);
        };
        if (step->u_Material) drawCost("Image_flower", "Image_flower_bg", *step->u_Material);
        if (!step->u_Consume.empty()) drawCost("Image_coin", "Image_coin_bg", step->u_Consume.front());
    }

    // Checks run from cap to step to costs; the first that fails shows its tip and nothing is
    // sent.
    void refine() {
        const CompanionStanding shown = shownStanding(args());
        const auto levelRow = companionLevelRow(shown.configid, shown.lv);
        if (!levelRow || shown.refinelv >= levelRow->MaxRefineLv) return g_showTipsById(kCapped);
        const auto step = companionRefineRow(shown.configid, shown.refinelv);
        if (!step || !step->u_Material) return g_showTipsById(kCapped);
        // The material is tested first, then the first consumed item if there is one; an empty
        // optional is skipped. Holding 20 of 20 passes, while 19 of 20 stops with the tip for that
        // item.
        for (const std::optional<ItemCount> cost :
             {std::optional(*step->u_Material),
              step->u_Consume.empty() ? std::optional<ItemCount>() : std::optional(step->u_Consume.front())}) {
            if (cost && ItemCache::getItemCount(cost->id) < cost->count) return g_showItemNotEnough(cost->id);
        }
        hearten::MSG_HEARTEN_REFINE_REQ request;
        request.set_configid(static_cast<uint32_t>(shown.configid));
        request.set_heroid(0);
        // The handler captures nothing from the screen, so it does not depend on the page still
        // being open.
        sendOnce(request, [](const hearten::MSG_HEARTEN_REFINE_RESP& reply) {
            if (succeeded(reply)) g_showTipsById(kRefined);
        });
    }

    CompanionStanding m_top;
};

const RegisterScreen<UISupportGood> registration;

}  // namespace
}  // namespace tarn
