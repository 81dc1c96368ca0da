// The recharge centre: the diamond tiers, the VIP ladder with each level's gifts and privileges, the daily gifts and
// the privilege shop, on four tabs. It draws from the recharge list, the VIP gifts, the player record and the
// daily-gift activity, and redraws when one of them changes.
#include "activities/model/ActivityCache.h"
#include "activities/recharge/rules/RechargeRules.h"
#include "base/Clock.h"
#include "base/Strings.h"
#include "cache/ItemCache.h"
#include "cache/PlayerCache.h"
#include "cache/PlayerRecord.h"
#include "cache/PlayerVip.h"
#include "cache/RechargeCache.h"
#include "cache/vipCache.h"
#include "data/Texts.h"
#include "data/rules/Items.h"
#include "data/rules/Vip.h"
#include "data/tables/ItemTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Progress.h"
#include "proto/activity.pb.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/Wiring.h"
#include "screens/lists/ListCell.h"
#include "screens/routes/activities.h"
#include "screens/text/RichText.h"
#include "widgets/Payment.h"
#include "widgets/Rewards.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
// Runs four pages in one screen, one visible at a time. Every refresh goes through drawCurrent,
// which sets what is visible and then calls the one page function that m_page selects, reading the
// caches afresh. A cache change keeps the chosen VIP level while it is still listed; a change of
// tab, or a successful catalogue or purchase reply, clears it first. Payments in money hand an
// order to g_payFunc, while claims and purchases in game currency send a request from here. VIP
// level n is looked up as table row n + 1 throughout.
constexpr TextId kExpNeeded{3705};
constexpr TextId kTopLevel{3706};
constexpr TextId kPrivilegeHeading{3707};
constexpr TextId kLevelTip{3708};
constexpr TextId kClaim{126};
constexpr TextId kClaimed{3710};
constexpr TextId kGetCard{3711};
constexpr TextId kDiamonds{3712};
constexpr TextId kRegularPrice{3713};
constexpr TextId kBundlePrice{3715};
constexpr TextId kFreeClaim{3716};
constexpr TextId kBuy{3717};
constexpr TextId kBundle{3723};
constexpr TextId kPurchasesLeft{270};
constexpr TextId kTopReached{3725};

constexpr int kPages = 4;
// The tabs take consecutive texts from here: page 3 gets 3701 + 3 - 1 = 3703.
constexpr TextId kFirstTabText{3701};
constexpr size_t kProductsARow = 3;
constexpr uint32_t kDailyGiftActivity = 1026;
constexpr uint32_t kCardActivity = 1009;
// This and the next constant are the gift types sent in a VIP gift request; they tell the server
// which of a level's two gifts is meant.
constexpr uint32_t kLevelGift = 0;
constexpr uint32_t kWeeklyGift = 1;
constexpr int kAboveOtherViews = 9999;

// Counts from 1 because the values are also the numbers in the Panel_page_ and Button_tab_ widget
// names and in the route's selectPage argument.
enum Page { kRecharge = 1, kVip = 2, kDailyGift = 3, kPrivilegeShop = 4 };

// Thresholds in the order of the table, starting with level 0. vipPrivilege takes the size less
// one as the highest level, so 13 rows mean levels 0 to 12.
std::vector<int64_t> ladder() {
    std::vector<int64_t> exp;
    for (const TAB_VipPrivilege& row : g_tabSrc<TAB_VipPrivilege>()) exp.push_back(row.VipExp);
    return exp;
}

// The first gift with this level wins, and null means that the list has none. The result points
// into the list passed in, so callers use it at once and do not keep it. std::cmp_equal compares
// by value whatever the signs of the two types.
const recharge::VipGift* giftOfLevel(const google::protobuf::RepeatedPtrField<recharge::VipGift>& gifts, int level) {
    const auto found =
        std::ranges::find_if(gifts, [&](const recharge::VipGift& gift) { return std::cmp_equal(gift.vipid(), level); });
    return found == gifts.end() ? nullptr : &*found;
}

std::vector<IconSpec> iconsOf(const google::protobuf::RepeatedPtrField<recharge::GiftReward>& goods) {
    std::vector<IconSpec> icons;
    for (const recharge::GiftReward& good : goods) icons.push_back({static_cast<int>(good.objid()), good.num()});
    return icons;
}

std::vector<IconSpec> iconsOf(const google::protobuf::RepeatedPtrField<activity::ActivityReward>& goods) {
    std::vector<IconSpec> icons;
    for (const activity::ActivityReward& good : goods)
        icons.push_back({static_cast<int>(good.configid()), good.count()});
    return icons;
}

// The field holds the card's last valid second, with 0 for no card. The comparison includes that
// second: a card ending at 1000 still counts at 1000 and no longer at 1001.
bool holdsSmallCard() {
    return g_player.vipcardlow != 0 && Clock::current().nowSeconds() <= static_cast<int64_t>(g_player.vipcardlow);
}

// Both directions are needed, because the same button is drawn again and may still be gray from
// the drawing before.
void enable(Widget& button, bool enabled) {
    if (enabled)
        g_disGray(button);
    else
        g_gray(button);
}

/// The daily-gift activity, which no entry screen shows.
const ActivityRecord* dailyGiftRecord() {
    // The loop runs to the end, so the last matching record is the one returned; null means that
    // the activity is not there.
    const ActivityRecord* found = nullptr;
    for (const auto& [gmid, record] : ActivityCache::records()) {
        if (record.activityId() == kDailyGiftActivity) found = &record;
    }
    return found;
}

class UIRechargeTitle final : public Screen<route::UIRechargeTitle> {
public:
    int selectPage() const { return m_page; }

private:
    void onInit() override {
        markAsActivityView();
        createNode();
        addTouchEventListenerWithType("Button_back", [this] { close(); });
        for (int page = 1; page <= kPages; ++page) {
            // The page is captured by value, so each tab keeps its own number after the loop has
            // moved on.
            addTouchEventListenerWithType(fmt::format("Button_tab_{}", page), [this, page] { changeType(page); },
                                          {.text = TextId{static_cast<int>(kFirstTabText) + page - 1}});
        }
        // drawCurrent builds widget names from this number, so a route argument outside the range
        // is pulled in: 0 opens page 1 and 7 opens page 4.
        m_page = std::clamp(args().selectPage, 1, kPages);
        m_firstDraw = true;
        redrawOn<RechargeCache, vipCache, PlayerCache, ItemCache, ActivityCache>(&UIRechargeTitle::drawCurrent);
    }

    /// A new catalogue or a purchase draws the page again from its start, the ladder on its first level.
    void onMessage(const Inbound& message) override {
        if (!message.success<recharge::MSG_RECHARGE_GETRECHARGELIST_RESP>() &&
            !message.success<recharge::MSG_RECHARGE_BUY_RESP>())
            return;
        // Cleared before the drawing, since vipPrivilege falls back to the first listed level only
        // when there is no valid choice.
        m_chosen.reset();
        m_firstDraw = true;
        drawCurrent();
    }

    /// Entering the ladder starts on its first level; a redraw while it shows keeps the level chosen.
    void changeType(int page) {
        // Pressing the tab already shown does nothing, so the list and the chosen level stay as
        // they are. The flag lets the call through if the page has not been drawn yet.
        if (page == m_page && !m_firstDraw) return;
        if (page != m_page) m_chosen.reset();
        m_page = page;
        m_firstDraw = true;
        drawCurrent();
    }

    void drawCurrent() {
        m_firstDraw = false;
        for (int page = 1; page <= kPages; ++page) {
            widget(fmt::format("Panel_page_{}", page)).setVisible(page == m_page);
            drawTab(widget(fmt::format("Button_tab_{}", page)), page == m_page);
        }
        // The VIP block belongs to two pages and is therefore switched apart from the page panels.
        // Both of those pages call drawVipBlock to fill it.
        widget("Panel_vip").setVisible(m_page == kRecharge || m_page == kVip);
        switch (m_page) {
            case kRecharge: rechargePage(); break;
            case kVip: vipPrivilege(); break;
            case kDailyGift: weekGift(); break;
            // Stands for page 4 alone, since onInit clamps the page and the tabs pass only 1 to 4.
            default: privilegeGift(); break;
        }
    }

    void drawVipBlock() {
        const VipProgress progress = vipProgressOf(g_player.vipexp, ladder());
        widget<Label>("Text_vip_level").setText(fmt::format("Vip{}", progress.level));
        // Level 3 reads its title from row 4. A missing row clears the title, so no earlier one
        // stays on screen.
        const auto row = g_tab<TAB_VipPrivilege>(progress.level + 1);
        widget<Label>("Text_vip_title").setText(row ? row->s_title : std::string_view());
        // At the top there is nothing left to climb: the bar stays full and says so.
        widget<Label>("Text_exp_need")
            .setText(progress.isTop ? g_getStrById(kTopLevel)
                                    : formatText(g_getStrById(kExpNeeded), progress.needed()));
        widget<Label>("Text_next_vip").setText(progress.isTop ? std::string() : fmt::format("Vip{}", progress.next));
        widget<Progress>("LoadingBar_vip").setPercent(progress.isTop ? 100 : progress.percent());
        widget<Label>("Text_exp_num")
            .setText(progress.isTop ? g_getStrById(kTopReached) : fmt::format("{}/{}", progress.exp, progress.target));
    }

    // ---- Page 1 ----

    void rechargePage() {
        drawVipBlock();
        const size_t products = RechargeCache::rechargeProducts().size();
        // Rounds up so that a last, partly filled row is counted: 7 products give (7 + 2) / 3 = 3
        // rows, and none give 0.
        const size_t rows = (products + kProductsARow - 1) / kProductsARow;
        fillLazily(widget<ListView>("ListView_recharge"),
                   {.model = widget("Panel_recharge_row"), .count = rows, .fill = [this](Widget& row, size_t index) {
                        fillProductRow(row, index);
                    }});
    }

    void fillProductRow(Widget& row, size_t index) {
        const auto& products = RechargeCache::rechargeProducts();
        for (size_t column = 0; column < kProductsARow; ++column) {
            Widget& cell = row.get<Widget>(fmt::format("Panel_product_{}", column + 1));
            // Row 2, column 0 is product 6. With 7 products, the other two cells of that row are
            // hidden and skipped, which keeps the index below within the list.
            const size_t at = index * kProductsARow + column;
            cell.setVisible(at < products.size());
            if (at >= products.size()) continue;
            const recharge::RechargeData& product = products[at];
            cell.get<Image>("Image_icon")
                .setPicture(fmt::format("res/icon/UIRecharge/recharge_{}.png", product.icon()));
            cell.get<Label>("Text_price").setText(priceText(product));
            cell.get<Label>("Text_diamond").setText(fmt::format("{}{}", product.diamond(), g_getStrById(kDiamonds)));
            cell.get<Label>("Text_diamond_big").setText(product.diamond());
            // The footer shows only together with the bonus mark, and only if the product has a
            // text for it.
            const bool bonus = product.isdouble() == 1;
            cell.get("Image_double").setVisible(bonus);
            cell.get<Label>("Text_footer").setText(product.describe());
            cell.get("Text_footer").setVisible(bonus && !product.describe().empty());
            // The order is made now and kept by the handler, so a press does not read the product
            // list again.
            addTouchEventListenerWithType(cell, [order = orderOf(product)] { g_payFunc(order); });
        }
    }

    // ---- Page 2 ----

    void vipPrivilege() {
        drawVipBlock();
        const int own = g_getPlayerVipLevel();
        m_levels = listedVipLevels(own, static_cast<int>(ladder().size()) - 1);
        // The chosen level survives a redraw as long as it is still listed; otherwise the first
        // listed level takes its place. With no levels there is no choice, and the gift details
        // below are not drawn.
        if (!m_chosen || std::ranges::find(m_levels, *m_chosen) == m_levels.end())
            m_chosen = m_levels.empty() ? std::nullopt : std::optional(m_levels.front());
        fillLazily(widget<ListView>("ListView_levels"),
                   {.model = widget("Panel_level_row"),
                    .count = m_levels.size(),
                    .fill = [this](Widget& row, size_t index) { fillLevelRow(row, m_levels[index]); }});
        if (m_chosen) vipGift(*m_chosen);
    }

    void fillLevelRow(Widget& row, int level) {
        const auto ladderRow = g_tab<TAB_VipPrivilege>(level + 1);
        row.setName(fmt::format("Level_{}", level));
        row.get<Label>("Text_level_name").setText(fmt::format("vip{}", level));
        row.get<Label>("Text_level_title").setText(ladderRow ? ladderRow->s_title : std::string_view());
        Widget& button = addTouchEventListenerWithType(row.get<Widget>("Button_level"), [this, level] {
            // Set before the rows are refreshed, because fillLevelRow compares each level with it
            // to mark the selected one. Only the rows and the details are drawn again, not the
            // whole page.
            m_chosen = level;
            refreshRows(widget<ListView>("ListView_levels"));
            vipGift(level);
        });
        drawTab(button, m_chosen == level);
        drawTabText(row.get<Label>("Text_level_name"), m_chosen == level);
        drawTabText(row.get<Label>("Text_level_title"), m_chosen == level);
    }

    // Fills the details beside the ladder for one level, which may lie above the player's own. It
    // is called by vipPrivilege at each drawing and by a press on a level row. A level without a
    // table row leaves the details as they were.
    void vipGift(int level) {
        const auto row = g_tab<TAB_VipPrivilege>(level + 1);
        if (!row) return;
        const int own = g_getPlayerVipLevel();
        const recharge::VipGift* gift = giftOfLevel(vipCache::info().vipgiftlist(), level);
        const recharge::VipGift* weekly = giftOfLevel(vipCache::info().weekgiftlist(), level);
        showIconRow(widget("ListView_level_gift"), gift ? iconsOf(gift->award()) : std::vector<IconSpec>{},
                    {.centered = false});
        showIconRow(widget("ListView_week_gift"), weekly ? iconsOf(weekly->award()) : std::vector<IconSpec>{},
                    {.centered = false});
        widget<Label>("Text_privilege_head")
            .setText(formatText(g_getStrById(kPrivilegeHeading), fmt::format("vip{}", level)));
        g_createRichLabelByCopy(widget<Label>("Text_vip_tip"),
                                formatText(g_getStrById(kLevelTip), row->VipExp, itemId::kDiamond), {.wrap = true});

        Widget& levelButton = addTouchEventListenerWithType("Button_level_gift", [this, level] { matchCard(level); });
        // The card comes before the gift's status: without a card the button stays lit whatever
        // the status, since matchCard then leads to where the card is found. With a card, only a
        // gift of status 0 can be claimed; any other status, or no gift at all, shows the claimed
        // caption in gray.
        if (holdsSmallCard()) {
            const bool open = gift && gift->status() == 0;
            setCaption(levelButton, open ? kClaim : kClaimed);
            enable(levelButton, open);
        } else {
            setCaption(levelButton, kGetCard);
            enable(levelButton, true);
        }

        const WeeklyGiftCost& cost = row->u_WeekGiftsCost;
        Widget& buy =
            addTouchEventListenerWithType("Button_week_buy", [this, level] { buyGift(level); }, {.text = kBuy});
        // Three cases follow. A level not yet reached shows the regular price and a gray button,
        // never the sold-out mark. A reached level with an open gift shows the VIP price and a
        // live button. A reached level without an open gift shows the mark in place of price and
        // button. At VIP 3, level 5 is the first case, and level 2 is the second or third.
        const bool reached = own >= level;
        const bool open = weekly && weekly->status() == 0;
        const bool soldOut = reached && !open;
        widget("Image_sold_out").setVisible(soldOut);
        widget("Panel_week_price").setVisible(!soldOut);
        buy.setVisible(!soldOut);
        widget<Label>("Text_week_price")
            .setText(fmt::format("{}{}", reached ? cost.price : cost.regularPrice, g_getStrById(kDiamonds)));
        widget<Label>("Text_week_regular").setText(formatText(g_getStrById(kRegularPrice), cost.regularPrice));
        enable(buy, reached && open);

        std::vector<std::string> lines;
        for (const auto& line : vipPrivilegeLines(level)) lines.emplace_back(line->s_Description);
        // The fill function owns a copy of the lines, because rows may be filled after vipGift has
        // returned and its local vector is gone.
        fillLazily(widget<ListView>("ListView_privileges"), {.model = widget("Panel_privilege_line"),
                                                             .count = lines.size(),
                                                             .fill = [lines](Widget& cell, size_t index) {
                                                                 g_createRichLabelByCopy(cell.get<Label>("Text_line"),
                                                                                         lines[index], {.wrap = true});
                                                             }});
    }

    void matchCard(int level) {
        // Tested again at the press, since the card may have run out after the button was drawn.
        // Without it this screen closes and the welfare page opens at the card's activity; no
        // request is sent.
        if (!holdsSmallCard()) {
            close();
            g_openDlgWithName(route::UIWelfareTitle, {.guide = true, .activityid = kCardActivity},
                              {Layer::_view, kAboveOtherViews});
            return;
        }
        recharge::MSG_RECHARGE_GETVIPGIFT_REQ request;
        request.set_gifttype(kLevelGift);
        request.set_vipid(static_cast<uint32_t>(level));
        // The reply only shows the reward. The button takes its new caption when a change in
        // vipCache draws the page again.
        sendOnce(request, [](const recharge::MSG_RECHARGE_GETVIPGIFT_RESP& reply) {
            if (succeeded(reply)) g_award(reply.award());
        });
    }

    // The conditions are checked again at the press, not taken from the button's look. A level not
    // reached, or one without a gift, ends silently, while too little of the cost item brings up
    // its notice. At a price of 300, holding 250 stops here and holding exactly 300 goes on to the
    // status check.
    void buyGift(int level) {
        const auto row = g_tab<TAB_VipPrivilege>(level + 1);
        const recharge::VipGift* weekly = giftOfLevel(vipCache::info().weekgiftlist(), level);
        if (!row || !weekly || level > g_getPlayerVipLevel()) return;
        const WeeklyGiftCost& cost = row->u_WeekGiftsCost;
        if (ItemCache::getItemCount(cost.id) < cost.price) return g_showItemNotEnough(cost.id);
        if (weekly->status() != 0) return;
        recharge::MSG_RECHARGE_GETVIPGIFT_REQ request;
        request.set_gifttype(kWeeklyGift);
        request.set_vipid(weekly->vipid());
        sendOnce(request, [](const recharge::MSG_RECHARGE_GETVIPGIFT_RESP& reply) {
            if (succeeded(reply)) g_award(reply.award());
        });
    }

    // ---- Page 3 ----

    void weekGift() {
        const ActivityRecord* record = dailyGiftRecord();
        // The activity's id is kept and not the pointer, so that rows and claims look the record
        // up again when they need it. 0 stands for no activity.
        m_weekGiftGmid = record ? record->gmid() : 0;
        // Stands in when there is no record, so the page is still drawn through, with empty rules,
        // and does not keep what it showed before.
        static const ActivityRules kNoRules;
        const ActivityRules& rules = record ? record->rules() : kNoRules;
        const DailyGifts gifts = dailyGiftsOf(rules, RechargeCache::rechargelist());
        fillLazily(widget<ListView>("ListView_daily"),
                   {.model = widget("Panel_daily_row"),
                    .count = gifts.singles.size(),
                    .fill = [this, gifts](Widget& row, size_t index) { fillDailyRow(row, gifts.singles[index]); }});

        // Null when there is no bundle, or when its product is not on sale. The price is then
        // hidden, the button is gray and a press on it does nothing.
        const auto* bundle = gifts.bundle && gifts.bundle->product ? gifts.bundle->product : nullptr;
        // The regular price is the figure for the single gifts, shown for comparison with the
        // bundle's own price below. It takes the bundle's currency sign, or that of "cny" without
        // a bundle.
        widget<Label>("Text_bundle_regular")
            .setText(formatText(g_getStrById(kRegularPrice),
                                fmt::format("{}{}", g_getCoinCharacterByCoin(bundle ? bundle->currency() : "cny"),
                                            gifts.singlesPrice())));
        widget<Label>("Text_bundle_price")
            .setText(formatText(g_getStrById(kBundlePrice), bundle ? priceText(*bundle) : std::string("-")));
        widget("Text_bundle_price").setVisible(bundle != nullptr);
        // The handler keeps a copy of the product, since the pointer leads into data that may be
        // replaced before the press.
        Widget& bundleButton = addTouchEventListenerWithType("Button_bundle",
                                                             [bundle = bundle ? std::optional(*bundle) : std::nullopt] {
                                                                 if (bundle) g_payFunc(orderOf(*bundle));
                                                             },
                                                             {.text = kBundle});
        // Buying the bundle is open only while no single gift is sold out and the bundle itself is
        // not.
        enable(bundleButton, bundle && !gifts.anySoldOut() && !(gifts.bundle && gifts.bundle->isSoldOut()));

        // freeClaim is a position in the rules, while the request needs the rule's own index.
        // Without a free claim the handler gets index 0, which getDayilAwary drops.
        const activity::ActivityRule* claim = gifts.freeClaim ? &rules[static_cast<int>(*gifts.freeClaim)] : nullptr;
        Widget& claimButton = addTouchEventListenerWithType(
            "Button_free_claim", [this, index = claim ? claim->index() : 0] { getDayilAwary(index); },
            {.text = kFreeClaim});
        enable(claimButton, claim && claim->rewardstatus() == 0);
    }

    // Finds the rule again through the stored activity id and the gift's position. If either no
    // longer leads to a rule, the row is left unfilled.
    void fillDailyRow(Widget& row, const DailyGifts::Gift& gift) {
        const ActivityRecord* record = ActivityCache::record(m_weekGiftGmid);
        const activity::ActivityRule* rule = record ? record->rule(gift.position) : nullptr;
        if (!rule) return;
        row.setName(fmt::format("Gift_{}", rule->index()));
        row.get<Label>("Text_gift_name").setText(rule->describe());
        g_createRichLabelByCopy(row.get<Label>("Text_gift_des"),
                                gift.product ? gift.product->describe() : std::string());
        showIconRow(row.get("ListView_gift_items"), iconsOf(rule->award()), {.centered = false});
        Widget& price = addTouchEventListenerWithType(
            row.get<Widget>("Button_gift_price"),
            [product = gift.product ? std::optional(*gift.product) : std::nullopt, open = !gift.isSoldOut()] {
                if (product && open) g_payFunc(orderOf(*product));
            });
        // A gift whose product is not on sale has no price and cannot be bought.
        setCaption(price, gift.product ? priceText(*gift.product) : std::string("-"));
        enable(price, gift.product && !gift.isSoldOut());
        // A limit of 0 shows neither the number left nor the limit mark.
        const bool limited = gift.limit > 0;
        row.get<Label>("Text_gift_left").setText(formatText(g_getStrById(kPurchasesLeft), gift.left()));
        row.get("Text_gift_left").setVisible(limited);
        row.get("Image_limit").setVisible(limited);
    }

    void getDayilAwary(uint32_t index) {
        // Zero means none for both numbers: no daily-gift activity, or no free claim among its
        // rules. Nothing is sent then.
        if (m_weekGiftGmid == 0 || index == 0) return;
        activity::MSG_ACTIVITY_ONREWARD_REQ request;
        request.set_gmid(m_weekGiftGmid);
        request.set_index(index);
        request.set_count(1);
        // Nothing is done with the reply here; the page is drawn again when ActivityCache changes.
        sendOnce(request, [](const activity::MSG_ACTIVITY_ONREWARD_RESP&) {});
    }

    // ---- Page 4 ----

    void privilegeGift() {
        fillLazily(widget<ListView>("ListView_packs"),
                   {.model = widget("Panel_pack_row"),
                    .count = RechargeCache::giftlist().size(),
                    .fill = [this](Widget& row, size_t index) { fillPackRow(row, RechargeCache::giftlist()[index]); }});
    }

    void fillPackRow(Widget& row, const recharge::GiftPackageData& pack) {
        row.setName(fmt::format("Pack_{}", pack.giftid()));
        row.get<Label>("Text_pack_title").setText(pack.title());
        row.get<Label>("Text_pack_des").setText(pack.describe());
        row.get<Image>("Image_tag").setPicture(fmt::format("res/icon/UIActivity/activity_title_{}.png", pack.icon()));
        row.get<Image>("Image_box").setPicture(fmt::format("res/icon/UIActivity/activity_box_{}.png", pack.icon()));
        showIconRow(row.get("ListView_pack_items"), iconsOf(pack.award()), {.centered = false});
        // The handler holds its own copy of the pack, so a press buys what the row showed even
        // after the list has been replaced.
        Widget& buy = addTouchEventListenerWithType(row.get<Widget>("Button_pack_buy"), [pack] { goBuyGift(pack); });
        setCaption(buy, packPrice(pack));
        // A pack with 3 of 5 bought stays open and one with 5 of 5 turns gray. Its VIP level is a
        // minimum: a pack of level 3 opens at VIP 3 and stays open above it.
        enable(buy, pack.buycount() < pack.buymax() && std::cmp_less_equal(pack.viplv(), g_getPlayerVipLevel()));
    }

    // costnum is text, so the price is joined and not calculated. Money puts the currency sign in
    // front; diamonds and gold put the unit behind. Every cost type other than the first two
    // counts as gold, and without the gold item's row the bare number shows.
    static std::string packPrice(const recharge::GiftPackageData& pack) {
        switch (pack.costtype()) {
            case recharge::GC_Rmb: return g_getCoinCharacterByCoin(pack.currency()) + pack.costnum();
            case recharge::GC_Diamond: return pack.costnum() + std::string(g_getStrById(kDiamonds));
            default: {
                const auto gold = g_tab<TAB_Item>(itemId::kGold);
                return pack.costnum() + std::string(gold ? gold->s_Name : std::string_view());
            }
        }
    }

    /// The server checks the diamonds or gold, and refuses with its toast.
    static void goBuyGift(const recharge::GiftPackageData& pack) {
        if (pack.costtype() == recharge::GC_Rmb) return g_payFunc(orderOf(pack));
        recharge::MSG_RECHARGE_BUY_REQ request;
        request.set_giftid(pack.giftid());
        // The handler is empty because a successful reply also reaches onMessage, which draws the
        // page again from its start.
        sendOnce(request, [](const recharge::MSG_RECHARGE_BUY_RESP&) {});
    }

    int m_page = kRecharge;
    // True from the moment a page is to start afresh until drawCurrent runs, which clears it
    // first. Only changeType reads it.
    bool m_firstDraw = true;
    std::vector<int> m_levels;
    // Empty until vipPrivilege picks a level, and again after each reset.
    std::optional<int> m_chosen;
    // Set by weekGift before its rows and buttons are made, as both depend on it.
    uint32_t m_weekGiftGmid = 0;
};

const RegisterScreen<UIRechargeTitle> registration;

}  // namespace
}  // namespace tarn
