/*
 * Builds the forge screen and switches it between the equipment page and the rune page, which are
 * made once and afterwards only shown or hidden. The buttons open other screens or call showPage,
 * which marks the tab, flips the two panels and lets the chosen page draw itself. Server messages
 * come in through onMessage, which hands compose previews and results to the equipment page and
 * refreshes the red dots. Both pages must exist before showPage runs, since it calls into them.
 */
#include "items/forge/UIEquip.h"

#include "items/forge/EquipPage.h"
#include "items/forge/ForgeRedDots.h"
#include "items/forge/RunePage.h"
#include "items/rules/Forge.h"
#include "proto/item.pb.h"
#include "screens/routes/widgets.h"

namespace tarn {
namespace {
constexpr RuleId kForgeRules{7};
constexpr int kEquipmentPage = 1;
constexpr int kRunePage = 2;
}  // namespace

UIEquip::UIEquip() = default;
// Defined here, where both page types are complete: the header only declares them, and a
// unique_ptr cannot destroy an incomplete type.
UIEquip::~UIEquip() = default;

void UIEquip::onInit() {
    createNode();
    addTouchEventListenerWithType("Button_back", [this] { close(); });
    addTouchEventListenerWithType("Button_account", [] { g_openDlgWithName(route::UIRule, {.rule = kForgeRules}); });
    addTouchEventListenerWithType("Button_records", [] { g_openDlgWithName(route::UIEquipRecord); });
    addTouchEventListenerWithType("Button_skill_show", [] { g_openDlgWithName(route::UIMyHeroSkill); });
    Widget& melting =
        addTouchEventListenerWithType("Button_melting", [] { g_openDlgWithName(route::UIEquipSmelReward); });
    Widget& equip = addTouchEventListenerWithType("Button_equip", [this] { showPage(kEquipmentPage); });
    Widget& runes = addTouchEventListenerWithType("Button_runes", [this] { showPage(kRunePage); });
    // A tab shows its caption; the layout's is the designer's preview.
    setCaption(equip, TextId{6102});
    setCaption(runes, TextId{6103});
    addReddot(runes, {.predicate = reddotEquipMelting});
    addReddot(melting, {.predicate = reddotEquipMelting});

    m_equip = std::make_unique<EquipPage>(*this, widget("Panel_equip"));
    m_runes = std::make_unique<RunePage>(*this, widget("Panel_runes"));
    // A page argument other than 2 opens the equipment page. m_page is still 0, which is neither
    // page, so this call gets past showPage's early return and draws.
    showPage(args().page == kRunePage ? kRunePage : kEquipmentPage);
    showReddot();
}

void UIEquip::showPage(int page) {
    if (page == m_page) return;
    m_page = page;
    drawTab(widget("Button_equip"), page == kEquipmentPage);
    drawTab(widget("Button_runes"), page == kRunePage);
    widget("Panel_equip").setVisible(page == kEquipmentPage);
    widget("Panel_runes").setVisible(page == kRunePage);
    if (page == kEquipmentPage) {
        m_equip->show();
    } else {
        m_runes->show();
    }
}

void UIEquip::onMessage(const Inbound& message) {
    // Whoever asked: the preview popup's one-key compose and the smelting popup's claim change what the forge offers,
    // and every preview, the popup's own too, comes to the equipment page.
    if (const auto* preview = message.success<item::MSG_ITEM_AUTO_COMPOSE_PRE_RESP>())
        m_equip->previewCame(previewOf(*preview));
    if (message.success<item::MSG_ITEM_AUTO_COMPOSE_RESP>()) m_equip->rebuild();
    if (message.is(msg::MSGID_ITEM_AUTO_COMPOSE_RESP, msg::MSGID_ITEM_SMELT_RESP)) showReddot();
}

namespace {
const RegisterScreen<UIEquip> registration;
}  // namespace

}  // namespace tarn
