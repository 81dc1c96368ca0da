// Dates that a companion's level grows on: each pays flowers and gold for experience; the automatic mode dates once a
// second until something runs short or her level changes.
#include "base/Clock.h"
#include "base/Format.h"
#include "cache/HeartenCache.h"
#include "cache/ItemCache.h"
#include "cache/PlayerCache.h"
#include "data/Texts.h"
#include "data/rules/Companions.h"
#include "data/rules/Items.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "heroes/companions/CompanionCells.h"
#include "proto/hearten.pb.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/routes/heroes.h"
#include "widgets/ItemTips.h"

namespace tarn {
namespace {
constexpr TextId kStopDating{896};
constexpr TextId kHeldOfNeeded{1264};
constexpr TextId kAutoDating{1435};
constexpr TextId kFull{1454};
constexpr double kAutoEvery = 1;

/// The level's experience with what this much of it has earned so far, in the level's order.
AttributeTotals attributesAt(const TAB_HeartenLevel& level, int64_t exp) {
    AttributeTotals totals;
    addAttributes(totals, level.u_Attribute);
    if (level.u_Material) {
        for (AttributeTotal& total : totals) {
            const auto growth = std::ranges::find(level.u_GrowUpAttribute, total.id, &AttributeValue::id);
            if (growth != level.u_GrowUpAttribute.end() && level.Exp > 0)
                total.value += std::floor(static_cast<double>(exp) / level.Exp * growth->value);
        }
    }
    return totals;
}

class UISupportDate final : public Screen<route::UISupportDate> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_date", [this] { dateOnce(); }, {.text = TextId{2678}});
        addTouchEventListenerWithType("Button_onekey", [this] { toggleAuto(); });
        wirePrices();
        keep(HeartenCache::current().companionUpdated.connect(
            [this](const hearten::Hearten* before, const hearten::Hearten& now) { took(before, now); }));
        redrawOn<HeartenCache, ItemCache, PlayerCache>(&UISupportDate::drawPage);
        setUpdateEnabled(true);
    }

    CompanionStanding shown() const { return shownStanding(args()); }
    bool atTop() const { return args().look || shown().lv >= fullyRaisedCompanion(args().heartenid).lv; }

    /// At the top her row has no price, so its icons tell of the level below's.
    void wirePrices() {
        const CompanionStanding standing = shown();
        const auto priced = companionLevelRow(args().heartenid, atTop() ? standing.lv - 1 : standing.lv);
        if (!priced) return;
        if (priced->u_Material) g_showItemTips(widget("Image_flower"), {.configid = priced->u_Material->id});
        if (!priced->u_Consume.empty())
            g_showItemTips(widget("Image_coin"), {.configid = priced->u_Consume.front().id});
    }

    void drawPage() {
        const CompanionStanding standing = shown();
        const auto level = companionLevelRow(args().heartenid, standing.lv);
        if (!level) fail("companion {} has no row at level {}", args().heartenid, standing.lv);
        widget<Label>("Text_lv").setText(standing.lv);
        const bool top = atTop();
        widget("Panel_go").setVisible(!top);
        widget("Text_max").setVisible(top);
        Widget& model = widget("Panel_model").get<Widget>("Panel_attribute");
        if (top) {
            widget<Label>("Text_exp").setText(g_getStrById(kFull));
            widget<ProgressBar>("LoadingBar_lv").setPercent(100);
            AttributeTotals totals;
            addAttributes(totals, level->u_Attribute);
            return fillAttributeCells(widget<ListView>("ListView_att"), model, std::move(totals), 2);
        }
        widget<Label>("Text_exp").setText(formatText(g_getStrById(kHeldOfNeeded), standing.exp, level->Exp));
        widget<ProgressBar>("LoadingBar_lv")
            .setProgress(static_cast<double>(standing.exp), static_cast<double>(level->Exp));
        drawPrice(*level);
        fillAttributeCells(widget<ListView>("ListView_att"), model, attributesAt(*level, standing.exp), 2);
    }

    void drawPrice(const TAB_HeartenLevel& level) {
        if (level.u_Material) {
            const ItemCount flowers = *level.u_Material;
            widget<Image>("Image_flower").setPicture(itemIconPath(*g_tab<TAB_Item>(flowers.id)));
            drawHeldAgainstNeeded(widget("Image_flower_bg").get<Label>("Text_num"), ItemCache::getItemCount(flowers.id),
                                  flowers.count);
        }
        if (!level.u_Consume.empty()) {
            const ItemCount gold = level.u_Consume.front();
            widget<Image>("Image_coin").setPicture(itemIconPath(*g_tab<TAB_Item>(gold.id)));
            drawHeldAgainstNeeded(widget("Image_coin_bg").get<Label>("Text_num"), g_player.gold, gold.count);
        }
    }

    /// Nothing when the price is held; else the item that is short, whose sources have opened.
    bool priceHeld() {
        const auto level = companionLevelRow(args().heartenid, shown().lv);
        if (!level || !level->u_Material) return false;
        if (ItemCache::getItemCount(level->u_Material->id) < level->u_Material->count) {
            g_showItemNotEnough(level->u_Material->id);
            return false;
        }
        if (!level->u_Consume.empty() && g_player.gold < level->u_Consume.front().count) {
            g_showItemNotEnough(level->u_Consume.front().id);
            return false;
        }
        return true;
    }

    void dateOnce() {
        if (atTop() || !priceHeld()) return;
        request();
    }

    void request() {
        const CompanionStanding standing = shown();
        m_sentAt = std::pair(standing.lv, standing.exp);
        hearten::MSG_HEARTEN_UPLV_REQ date;
        date.set_configid(static_cast<uint32_t>(args().heartenid));
        // Each date pays on its own; the automatic mode does not wait for the last reply.
        send(date, [](const hearten::MSG_HEARTEN_UPLV_RESP&) {});
    }

    void toggleAuto() {
        if (m_autoSince) return stopAuto();
        tryAutoDate();
    }

    void tryAutoDate() {
        if (atTop() || !priceHeld()) return stopAuto();
        m_autoSince = Clock::current().now();
        widget("Button_onekey").get<Label>("Text_onekey").setText(g_getStrById(kStopDating));
        request();
    }

    void stopAuto() {
        m_autoSince.reset();
        widget("Button_onekey").get<Label>("Text_onekey").setText(g_getStrById(kAutoDating));
    }

    void update(float) override {
        if (m_autoSince && Clock::current().now() - *m_autoSince >= kAutoEvery) tryAutoDate();
    }

    /// A date within the level tells what its experience earned; a new level has its own popup on the list.
    void took(const hearten::Hearten* before, const hearten::Hearten& now) {
        if (static_cast<int>(now.configid()) != args().heartenid || args().look) return;
        const auto sent = std::exchange(m_sentAt, std::nullopt);
        const auto level = companionLevelRow(args().heartenid, static_cast<int>(now.lv()));
        if (sent && level && sent->first == static_cast<int>(now.lv()) && sent->second != now.exp()) {
            AttributeTotals gains;
            addDateGains(gains, *level, static_cast<int64_t>(now.exp()) - sent->second);
            g_openTips(gainsText(gains));
        }
        // A new level stops the automatic mode, whichever date it came from.
        if ((before && before->lv() != now.lv()) || (sent && sent->first != static_cast<int>(now.lv()))) stopAuto();
        showReddot();
    }

    std::optional<double> m_autoSince;
    /// The level and experience when the last date was asked for.
    std::optional<std::pair<int, int64_t>> m_sentAt;
};

const RegisterScreen<UISupportDate> registration;

}  // namespace
}  // namespace tarn
