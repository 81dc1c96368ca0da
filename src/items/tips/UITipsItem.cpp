// The detail popup of an item that is not equipment: what it is for, what a box holds, where to get it; and in the
// bag, its use, sale and composition.
#include "base/Format.h"
#include "cache/ItemCache.h"
#include "cache/PlayerCache.h"
#include "data/Texts.h"
#include "data/rules/Items.h"
#include "data/tables/HeroTables.h"
#include "engine/widgets/Label.h"
#include "items/rules/Counts.h"
#include "items/rules/TipRules.h"
#include "items/tips/TipSections.h"
#include "net/NetWorkManager.h"
#include "proto/item.pb.h"
#include "screens/Navigation.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/activities.h"
#include "screens/routes/framework.h"
#include "screens/routes/heroes.h"
#include "screens/routes/home.h"
#include "screens/routes/idle.h"
#include "screens/routes/items.h"
#include "screens/routes/widgets.h"
#include "widgets/Jumps.h"
#include "widgets/Rewards.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
// Builds the item popup as one list. onInit fills the header and the source button, then
// drawSections appends only the blocks the item's row has something for, and last a panel chosen
// from the item and the screens that are open. Its buttons either hand over to another screen or
// send a request. While the popup is open, replies arrive through onMessage, which closes it and
// shows what a used or resolved item gave.
constexpr TextId kUseCaption{214};
constexpr TextId kSources{239};
constexpr TextId kSell{60};
constexpr TextId kResolve{95};
constexpr TextId kUse{5501};
constexpr TextId kCompose{5502};
constexpr TextId kGet{5518};
constexpr int kGiftColumns = 4;
constexpr int kGiftRowsShown = 4;
constexpr int kDropLinesShown = 5;
/// Until then the player has not met the places that sources lead to.
constexpr int64_t kSourcesFromStage = 3;

// Asks which screens are open at the moment of the call. drawPanel calls it once while the popup
// is built, so screens opened or closed later do not change the buttons.
ItemTipContext contextOf(const route::ItemTipArgs& args) {
    return {
        .bag = isScreenOpen(route::UIBag),
        .bagRecord = args.bagRecord != nullptr,
        .shop = isScreenOpen(route::UIShop) || isScreenOpen(route::UIShopCentre),
        .elsewhere = isScreenOpen(route::UIMyHero) || isScreenOpen(route::UIReward) ||
                     isScreenOpen(route::UIMyHeroBag) || isScreenOpen(route::UICity) || isScreenOpen(route::UIHook),
        .forge = isScreenOpen(route::UIRuneRecast) || isScreenOpen(route::UIEquip),
    };
}

// A fixed amount is written once and a range with a tilde: bounds 5 and 5 give Ore*5, bounds 2 and
// 6 give Ore*2~6. An id with no item row leaves the name empty and keeps the amount.
std::string dropLine(const TAB_Drop& drop) {
    const auto item = g_tab<TAB_Item>(drop.DropItemID);
    const std::string_view name = item ? item->s_Name : std::string_view{};
    if (drop.MinDropNum == drop.MaxDropNum) return fmt::format("{}*{}", name, drop.MinDropNum);
    return fmt::format("{}*{}~{}", name, drop.MinDropNum, drop.MaxDropNum);
}

class UITipsItem final : public Screen<route::UITipsItem> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        const TAB_Item& item = *g_tab<TAB_Item>(args().configid);
        drawHeader(item);
        drawSources(item);
        drawSections(item);
    }

    void drawHeader(const TAB_Item& item) {
        // Only the fragment and hero tabs pass a star. Other items pass no value, which is not the
        // same as a star of zero.
        const bool starred = item.ButtonType == ItemTab::Fragments || item.ButtonType == ItemTab::Heroes;
        // The count is the cell's business, not the popup's.
        showIcon(widget("Panel_item"),
                 {.configid = item.id, .star = starred ? std::optional(item.Star) : std::nullopt});
        Label& name = widget<Label>("Text_name");
        name.setText(item.s_Name);
        name.setTextColor(g_getColor(itemColorId(item.Quality)));
        widget<Label>("Text_type").setText(item.s_TypeDesc);
        widget<Label>("Text_source").setText(g_getStrById(kSources));
    }

    // Each condition can only take the button away. nogetway is ignored for fragments, while an
    // open shop and the stage limit apply to them too: at stage 3 the panel is hidden, from 4 on
    // it can show.
    void drawSources(const TAB_Item& item) {
        const bool shop = isScreenOpen(route::UIShop) || isScreenOpen(route::UIShopCentre);
        bool shown = !shop && !item.u_SourceID.empty();
        if (item.ButtonType != ItemTab::Fragments && args().nogetway) shown = false;
        if (g_player.levelid <= kSourcesFromStage) shown = false;
        widget("Panel_source").setVisible(shown);
        addTouchEventListenerWithType("Button_source",
                                      [this, id = item.id] {
                                          g_openDlgWithName(route::UIGetAway, {.itemId = id}, Layer::_tips);
                                          close();
                                      },
                                      {.text = kGet});
    }

    // The order of the calls is the order of the blocks in the popup. The frame has to be fitted
    // last, because a block added later would not be counted in its size.
    void drawSections(const TAB_Item& item) {
        auto& list = widget<ListView>("ListView_info");
        if (!item.s_UseDesc.empty()) {
            Widget& use = addSection(list, widget("Panel_use"));
            use.get<Label>("Text_use_title").setText(g_getStrById(kUseCaption));
            use.get<Label>("Text_use").setText(item.s_UseDesc);
        }
        if (!item.s_Describe.empty()) drawDescription(list, item.s_Describe);
        if (!item.u_GiftItem.empty()) drawGift(list, item);
        if (item.DropID != 0 && item.ButtonType != ItemTab::Fragments && item.ItemType != itemType::kHero)
            drawDrops(list, item);
        drawPanel(list, item);
        fitFrameToList(widget("Panel_frame"), list);
    }

    void drawDescription(ListView& list, std::string_view text) {
        const auto& model = widget<Label>("Text_describe");
        Label& label = addParagraph(list, model, text);
        // Long lines get the room that their rough width asks for, so that the frame is sized before the text is.
        const int lines = describedLines(text, model.fontSize(), model.width());
        // Three estimated lines ask for a height of at least 66, and a label that is already
        // taller keeps its own. A single line needs no correction.
        if (lines != 1) label.setSize({label.width(), std::max(label.height(), 22.f * static_cast<float>(lines))});
    }

    void drawGift(ListView& list, const TAB_Item& item) {
        const std::vector<ItemCount> contents = giftContents(item, static_cast<int>(g_player.lv));
        Widget& section = addSection(list, widget("Panel_gift"));
        auto& grid = section.get<ListView>("ListView_gift");
        const Widget& model = widget("Panel_gift_item");
        // Rounds up to whole rows: 9 entries give (9 + 3) / 4 = 3 rows, 8 give 2. With cells 100
        // high, 3 rows make the grid 3 * 108 = 324 high, and from 4 rows on it stays at 432.
        const size_t rows = (contents.size() + kGiftColumns - 1) / kGiftColumns;
        const float height = static_cast<float>(std::min<size_t>(rows, kGiftRowsShown)) * (model.height() + 8);
        // Taken before the grid is resized, since it compares with the height the grid still has.
        // It is negative when the contents need less room, and the section then shrinks.
        const float grown = height - grid.height();
        grid.setSize({grid.width(), height});
        section.setSize({section.width(), section.height() + grown});
        for (Node* child : section.children())
            if (child != &grid) child->setPositionY(child->position().y + grown);
        grid.removeAllItems();
        // The fill holds its own copy of the contents, so it does not depend on the local vector
        // outliving this call.
        g_createListViewItem(grid, {.model = widget("Panel_gift_item"),
                                    .count = contents.size(),
                                    .fill = [contents](Widget& cell, size_t i) { drawGiftCell(cell, contents[i]); },
                                    .columns = kGiftColumns});
    }

    // An entry counts as a hero only if its item row is on the hero tab. Others, including ids
    // with no item row, end at showItem; a hero gets showIcon and a tap that opens the preview.
    static void drawGiftCell(Widget& cell, const ItemCount& entry) {
        const auto hero = g_tab<TAB_Hero>(entry.id);
        IconSpec spec{.configid = entry.id, .count = entry.count};
        if (hero) spec.star = hero->InitialStar;
        const auto row = g_tab<TAB_Item>(entry.id);
        if (!row || row->ButtonType != ItemTab::Heroes) return static_cast<void>(showItem(cell, spec));
        showIcon(cell, spec);
        // A hero is previewed at its fifth star, as the gift shows it at its best.
        constexpr int kPreviewStar = 5;
        // The method is static and has no screen object to call on, so the qualified name picks
        // the function of the namespace.
        tarn::addTouchEventListenerWithType(
            cell, [id = entry.id] { g_openDlgWithName(route::UIHeroMessage, {.heroId = id, .star = kPreviewStar}); });
    }

    void drawDrops(ListView& list, const TAB_Item& item) {
        const List<TAB_Drop> drops = boxContents(item);
        // Leaves before the section is added, so that a box without drops shows no empty block.
        if (drops.empty()) return;
        Widget& section = addSection(list, widget("Panel_drop"));
        auto& lines = section.get<ListView>("ListView_drop");
        const auto& model = widget<Label>("Text_drop");
        for (const TAB_Drop& drop : drops) addParagraph(lines, model, dropLine(drop));
        // Measured once the lines are in. With a model 24 high and a margin of 6 the limit is 5 *
        // (24 + 6) = 150; longer contents stay at 150 and shorter ones take the height they need.
        const float height = std::min(contentHeight(lines), kDropLinesShown * (model.height() + lines.itemMargin()));
        const float grown = height - lines.height();
        lines.setSize({lines.width(), height});
        section.setSize({section.width(), section.height() + grown});
        for (Node* child : section.children())
            if (child != &lines) child->setPositionY(child->position().y + grown);
    }

    void drawPanel(ListView& list, const TAB_Item& item) {
        switch (itemPanelOf(item, contextOf(args()))) {
            case ItemPanel::None: return;
            case ItemPanel::SellAndUse: {
                Widget& panel = addSection(list, widget("Panel_change_btn_1"));
                wireSell(panel.get<Widget>("Button_sell"), item);
                wireUse(panel.get<Widget>("Button_use"), item);
                return;
            }
            case ItemPanel::Use:
                return wireUse(addSection(list, widget("Panel_change_btn_use")).get<Widget>("Button_use"), item);
            case ItemPanel::Sell:
                return wireSell(addSection(list, widget("Panel_change_btn_0")).get<Widget>("Button_sell"), item);
            case ItemPanel::Compose: {
                Widget& button = addSection(list, widget("Panel_shards_btn_0")).get<Widget>("Button_compose");
                addTouchEventListenerWithType(button, [this] { compose(); }, {.text = kCompose});
                return;
            }
            case ItemPanel::FragmentNote: addSection(list, widget("Panel_shards_btn")); return;
        }
    }

    void wireSell(Widget& button, const TAB_Item& item) {
        // One flag decides both the caption and what UITipsSell is told, so the two cannot
        // disagree for a skill book.
        const bool resolve = item.ItemType == itemType::kSkillBook;
        addTouchEventListenerWithType(button, [this, resolve] { itemSell(resolve); },
                                      {.text = resolve ? kResolve : kSell});
    }
    void wireUse(Widget& button, const TAB_Item& item) {
        addTouchEventListenerWithType(button, [this, id = item.id] { itemUse(*g_tab<TAB_Item>(id)); }, {.text = kUse});
    }

    // The item type is checked before UseID, so a box that also has a UseID is still opened as a
    // box. UseID serves the remaining types, and at 0 the tap does nothing. A plain box does not
    // close the popup here; onMessage does that once the reply is in.
    void itemUse(const TAB_Item& item) {
        if (item.ItemType == itemType::kSkillBook) {
            close();
            g_closeDlgWithName(route::UIBag);
            g_openDlgWithName(route::UIMyHeroBag, {}, Layer::_view);
        } else if (item.ItemType == itemType::kFrameToken) {
            close();
            g_openDlgWithName(route::UISpaceFigure, {.selectPage = route::AppearancePage::Frame}, Layer::_view);
        } else if (item.ItemType == itemType::kBox) {
            openBox();
        } else if (item.ItemType == itemType::kChoiceBox) {
            // The whole arguments go along, because UITipsSelect needs the bag record in them and
            // fails without it.
            g_openDlgWithName(route::UITipsSelect, args(), Layer::_tips);
            close();
        } else if (item.UseID != 0) {
            g_openUIBySouceType(item.UseID);
        }
    }

    /// One box a request; the popup waits for what it gave, and shows it in `onMessage`. Closed meanwhile, the
    /// reply still shows what the box gave.
    void openBox() {
        item::MSG_ITEM_USE_REQ request;
        // The id of the stack in the bag, not the configid, so this path needs a bag record in the
        // arguments.
        request.set_item_id(args().bagRecord->id());
        request.set_num(1);
        sendOnce(request, [self = whileOpen(*this)](const item::MSG_ITEM_USE_RESP& reply) {
            if (!self && succeeded(reply)) g_award(reply.award());
        });
    }

    /// Any reply of these ids, whoever asked for it, ends the popup.
    void onMessage(const Inbound& message) override {
        // A message that fits no branch leaves the popup open. A composition only closes it,
        // without showing an award.
        if (const auto* used = message.success<item::MSG_ITEM_USE_RESP>()) {
            g_award(used->award());
            close();
        } else if (const auto* resolved = message.success<item::MSG_ITEM_RESOLVE_RESP>()) {
            g_award(resolved->award());
            close();
        } else if (message.success<item::MSG_ITEM_COMPOSE_RESP>()) {
            close();
        }
    }

    void itemSell(bool resolve) {
        g_openDlgWithName(route::UITipsSell, {.item = args(), .resolve = resolve}, Layer::_tips);
        close();
    }

    // The stock is counted at the tap. A result of 0 shows the shortage notice, 1 sends the
    // request with no further dialog, and 2 or more hands over to UITipsCompose and closes this
    // popup.
    void compose() {
        const TAB_Item& item = *g_tab<TAB_Item>(args().configid);
        if (!item.u_ComposeID) fail("item {} composes into nothing", item.id);
        const int64_t owned = ItemCache::getItemCount(item.id);
        const int64_t times = timesAffordable(owned, item.u_ComposeID->pieces);
        if (times < 1) return g_showItemNotEnough(item.id);
        if (times > 1) {
            g_openDlgWithName(route::UITipsCompose, {.configid = item.id}, Layer::_tips);
            return close();
        }
        item::MSG_ITEM_COMPOSE_REQ request;
        // Composing names the item by its table id, unlike openBox, which sends the id of a stack.
        request.set_item_id(item.id);
        request.set_num(1);
        // The callback has nothing to do, since onMessage closes the popup on this reply.
        sendOnce(request, [](const item::MSG_ITEM_COMPOSE_RESP&) {});
    }
};

const RegisterScreen<UITipsItem> registration;
}  // namespace
}  // namespace tarn
