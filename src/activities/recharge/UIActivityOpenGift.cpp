// The popup of a kind of limited-time pack that the server has just opened: the first pack of that kind, its goods, its
// price, paid for with money, and the time that the offer has left. The server's delivery reports what was bought.
#include "activities/recharge/rules/RechargeRules.h"
#include "base/Format.h"
#include "base/KeptText.h"
#include "cache/RechargeCache.h"
#include "cache/ServerClock.h"
#include "data/Texts.h"
#include "data/rules/Items.h"
#include "data/tables/OfferTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "screens/Screen.h"
#include "screens/routes/activities.h"
#include "screens/text/Amounts.h"
#include "widgets/Payment.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
constexpr TextId kTimeLeft{1405};

const recharge::GiftPackageData* packOfKind(int rechargeType) {
    const auto& all = RechargeCache::openGiftList();
    const auto found = all.find(static_cast<uint32_t>(rechargeType));
    return found == all.end() || found->second.empty() ? nullptr : &found->second.front();
}

class UIActivityOpenGift final : public Screen<route::UIActivityOpenGift> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_close", [this] { close(); });
        redrawOn<RechargeCache>(&UIActivityOpenGift::drawPack);
    }

    /// A pack that has been withdrawn or bought up closes its popup.
    void drawPack() {
        const recharge::GiftPackageData* pack = packOfKind(args().rechargeType);
        if (!pack || (pack->buymax() > 0 && pack->buycount() >= pack->buymax())) return close();
        const auto popup = g_tab<TAB_GiftPop>(args().giftPopId);
        widget<Label>("Text_title").setText(popup ? std::string(popup->s_Title) : pack->title());
        widget<Label>("Text_des").setText(pack->describe());
        // A pack without a picture of its own shows the common box. The layout names none, since a picture that is
        // replaced before the frame ends would be decoded again at every opening.
        const std::string_view box = pack->icon().empty() ? std::string_view("1") : pack->icon();
        widget<Image>("Image_box").setPicture(fmt::format("res/icon/UIActivity/activity_box_{}.png", box));
        std::vector<IconSpec> goods;
        for (const recharge::GiftReward& good : pack->award())
            goods.push_back({static_cast<int>(good.objid()), good.num()});
        showIconRow(widget("ListView_goods"), goods);
        Widget& buy = addTouchEventListenerWithType("Button_buy", [order = orderOf(*pack)] { g_payFunc(order); });
        setCaption(buy, g_getCoinCharacterByCoin(pack->currency()) + pack->costnum());
        m_endTime = pack->surplustime();
        widget("Text_time").setVisible(m_endTime > 0);
        update(0);
    }

    /// An offer without an end shows none.
    void update(float) override {
        if (m_endTime == 0) return;
        const int64_t left = std::max<int64_t>(m_endTime - g_server_time(), 0);
        widget<Label>("Text_time").setText(m_timeLeft.format(g_getStrById(kTimeLeft), g_getLeaveTimeH(left)));
    }

    int64_t m_endTime = 0;
    KeptText m_timeLeft;
};

const RegisterScreen<UIActivityOpenGift> registration;

}  // namespace
}  // namespace tarn
