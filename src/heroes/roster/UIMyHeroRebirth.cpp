// Rebirth: a hero back at level 1 at its present star, and what its levels cost given back, for a price by level.
#include "cache/HeroCache.h"
#include "cache/ItemCache.h"
#include "data/Texts.h"
#include "data/rules/HeroGrowth.h"
#include "data/tables/ItemTables.h"
#include "data/tables/TextTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "heroes/HeroId.h"
#include "proto/hero.pb.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/routes/heroes.h"
#include "screens/routes/widgets.h"
#include "screens/text/RichText.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
// Shows what the rebirth of one hero would give back and carries it out on request. Opening sends
// a preview request for args().heroId; its reply fills the list, the price and the remaining
// tries, and sets m_drawn last. Until that has happened rebirth() does nothing, so the player
// cannot pay for something not yet shown. A successful rebirth opens the reward popup and then
// closes this one.
constexpr TextId kDescription{1614};
constexpr TextId kRemaining{1616};
constexpr TextId kReturned{1623};
constexpr TextId kNoneLeft{1624};
constexpr TextId kRebirth{2726};

class UIMyHeroRebirth final : public Screen<route::UIMyHeroRebirth> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_rebirth", [this] { rebirth(); }, {.text = kRebirth});
        hero::MSG_HERO_RESET_PREVIEW_REQ request;
        request.set_heroid(args().heroId);
        // The reply may arrive after the player has closed the popup; self is then empty and
        // nothing is drawn.
        send(request, [self = whileOpen(*this)](const hero::MSG_HERO_RESET_PREVIEW_RESP& reply) {
            if (self && succeeded(reply)) self->drawPreview(reply);
        });
    }

    void drawPreview(const hero::MSG_HERO_RESET_PREVIEW_RESP& reply) {
        const hero::Hero& hero = heroOf(HeroId{args().heroId});
        // Items and counts come as parallel lists paired by index, so unequal lengths must stop
        // the drawing before itemnum(i) is read past its end.
        if (reply.itemid_size() != reply.itemnum_size())
            fail("a rebirth preview lists {} items and {} counts", reply.itemid_size(), reply.itemnum_size());
        auto& list = widget<ListView>("ListView_hero");
        list.removeAllItems();
        const auto add = [&](const IconSpec& icon) {
            Widget& cell = list.addClone(widget<Widget>("Panel_shards"));
            showItem(cell.get<Widget>("Panel_icon"), icon);
        };
        // The hero itself leads the list, at level 1 with its present star; the returned items
        // follow in the reply's order.
        add({.configid = static_cast<int>(hero.configid()), .star = static_cast<int>(hero.star()), .lv = 1});
        for (int i = 0; i < reply.itemid_size(); ++i) {
            add({.configid = static_cast<int>(reply.itemid(i)), .count = reply.itemnum(i)});
        }
        // The hero's kind also keys its row in TAB_Item, which supplies the name and quality. A
        // quality without a colour row falls back to a fixed colour.
        const auto card = g_tab<TAB_Item>(hero.configid());
        const auto colour = g_tab<TAB_Color>(card->Quality);
        g_createRichLabelByCopy(widget<Label>("Text_des"),
                                formatText(g_getStrById(kDescription), colour ? colour->s_Color : "6B3A1E",
                                           card->s_Name, g_getStrById(kReturned)),
                                {.wrap = true});
        // A level for which rebirthCost has no value hides the price and also blocks rebirth(),
        // which needs m_cost.
        m_cost = rebirthCost(static_cast<int>(hero.lv()));
        widget("Panel_cost").setVisible(m_cost.has_value());
        if (m_cost) {
            widget<Image>("Image_cost_icon").setPicture(fmt::format("res/icon/Item/item_{}.png", m_cost->id));
            widget<Label>("Text_frequency").setText(m_cost->count);
        }
        auto& remain = widget<Label>("Text_remain");
        const uint32_t most = reply.maxcount();
        remain.setVisible(most > 0);
        if (most == 0) {
            remain.setText("0");
        } else {
            // With most at 3, one used try shows 2/3 and three or more show 0/3. The test comes
            // first because the counts are unsigned: 3 - 4 would wrap to a huge number.
            const bool spent = reply.count() >= most;
            const std::string left = fmt::format("{}/{}", spent ? 0 : most - reply.count(), most);
            g_createRichLabelByCopy(remain, formatText(g_getStrById(spent ? kNoneLeft : kRemaining), left));
            if (spent) g_gray(widget("Button_rebirth"));
        }
        m_drawn = true;
    }

    void rebirth() {
        if (!m_drawn || !m_cost) return;
        if (ItemCache::getItemCount(m_cost->id) < m_cost->count) return g_showItemNotEnough(m_cost->id);
        hero::MSG_HERO_RESET_REQ request;
        request.set_heroid(args().heroId);
        sendOnce(request, [self = whileOpen(*this)](const hero::MSG_HERO_RESET_RESP& reply) {
            if (!succeeded(reply)) return;
            std::vector<Reward> rewards;
            // The hero is looked up by the id in the reply, as the cache holds it at that moment;
            // if it is not there, the popup lists the awards alone.
            if (const hero::Hero* hero = HeroCache::getHeroInfo(reply.heroid())) {
                rewards.push_back({.configid = static_cast<int>(hero->configid()),
                                   .count = 1,
                                   .star = static_cast<int>(hero->star()),
                                   .lv = static_cast<int>(hero->lv())});
            }
            for (const item::Award& award : reply.award()) {
                rewards.push_back({.configid = static_cast<int>(award.configid()), .count = award.count()});
            }
            // The rewards show even if this popup has been closed meanwhile; self matters just for
            // closing it. A failed reply returned above and leaves the popup open.
            g_openDlgWithName(route::UIReward, {rewards});
            if (self) self->close();
        });
    }

    std::optional<ItemCount> m_cost;
    bool m_drawn = false;
};

const RegisterScreen<UIMyHeroRebirth> registration;
}  // namespace
}  // namespace tarn
