/*
 * Fills one panel of the host with a grid of stickers or bag items and passes the code of a tapped
 * cell to the callback given at construction. The bag is copied once in the constructor, and
 * showPage filters that copy into m_shown, which the cells of the item pages then read by index.
 * open and retract slide the panel by its own height and share one action tag; both take the
 * panel's resting position as home, so it must stand there whenever it is hidden.
 */
#include "home/chat/ChatPicker.h"

#include "base/Format.h"
#include "cache/ItemCache.h"
#include "data/tables/ItemTables.h"
#include "engine/actions/Action.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ListView.h"
#include "screens/Navigation.h"
#include "screens/UIBase.h"
#include "screens/routes/items.h"
#include "screens/text/ChatFormat.h"
#include "widgets/icons/IconSlots.h"
#include "widgets/icons/IconSpec.h"

namespace tarn {
namespace {
constexpr int kStickers = 21;
constexpr size_t kColumns = 5;
constexpr float kSlideSeconds = 0.2f;
constexpr int kSlideTag = 7301;
struct PageButton {
    ChatPicker::Page page;
    const char* button;
    TextId caption;
};
constexpr PageButton kPages[] = {
    {ChatPicker::Page::Stickers, "Button_face", TextId{4027}},
    {ChatPicker::Page::Equipment, "Button_equip", TextId{4028}},
    {ChatPicker::Page::Items, "Button_item", TextId{4029}},
};

// Pads to at least two digits: 7 becomes "#07#", while 1234 stays whole as "#1234#".
std::string codeOf(int64_t number) {
    return fmt::format("#{:02}#", number);
}
}  // namespace

ChatPicker::ChatPicker(UIBase& host, std::function<void(std::string code)> choose)
    : m_host(host), m_choose(std::move(choose)), m_bag(ItemCache::getItemAllInfo()) {
    for (const PageButton& each : kPages) {
        m_host.addTouchEventListenerWithType(each.button, [this, page = each.page] { showPage(page); },
                                             {.text = each.caption});
    }
    m_host.addTouchEventListenerWithType("Button_retracted", [this] { retract(); });
    panel().setVisible(false);
}

Widget& ChatPicker::panel() const {
    return m_host.widget("Panel_images");
}

void ChatPicker::open() {
    Widget& shown = panel();
    if (!shown.isVisible()) {
        const Vec2 home = shown.position();
        shown.setVisible(true);
        // Starts one panel height below home and moves up to it: with home at y 0 and a height of
        // 300, it slides from -300 to 0.
        shown.setPosition(home - Vec2{0, shown.height()});
        shown.runAction(act::moveTo(kSlideSeconds, home), kSlideTag);
    }
    // Runs for a visible panel too, so opening it again returns to the stickers.
    showPage(Page::Stickers);
}

void ChatPicker::retract() {
    Widget& shown = panel();
    if (!shown.isVisible()) return;
    const Vec2 home = shown.position();
    // The position is put back only after hiding, so the jump is not seen and the next open reads
    // the right home.
    shown.runAction(act::sequence(act::moveBy(kSlideSeconds, {0, -shown.height()}), act::hide(),
                                  act::call([this, home] { panel().setPosition(home); })),
                    kSlideTag);
}

void ChatPicker::hide() {
    panel().setVisible(false);
}

void ChatPicker::showPage(Page page) {
    for (const PageButton& each : kPages) drawTab(m_host.widget(each.button), each.page == page);
    // Emptied for the sticker page too, which needs only a count. Bag items without a table row or
    // with another ButtonType are left out.
    m_shown.clear();
    if (page != Page::Stickers) {
        const ItemTab wanted = page == Page::Equipment ? ItemTab::Equipment : ItemTab::Props;
        for (const item::Item& held : m_bag) {
            const auto row = g_tab<TAB_Item>(held.configid());
            if (row && row->ButtonType == wanted) m_shown.push_back(held);
        }
    }
    const size_t count = page == Page::Stickers ? kStickers : m_shown.size();
    m_host.widget<ListView>("ListView_images").removeAllItems();
    StagedCells& cells = g_createListViewItem(
        m_host.widget<ListView>("ListView_images"),
        {.model = m_host.widget("Panel_image_cell"),
         .count = count,
         .fill =
             [this, page](Widget& cell, size_t index) {
                 auto& sticker = cell.get<Image>("Image_sticker");
                 sticker.setVisible(page == Page::Stickers);
                 if (page == Page::Stickers) {
                     // Sticker codes start at 1 and cells at 0, so the 21 cells give codes 1 to
                     // 21.
                     const int code = static_cast<int>(index) + 1;
                     sticker.setPicture(stickerPicture(code));
                     m_host.addTouchEventListenerWithType(cell, [this, code] { m_choose(codeOf(code)); });
                     return;
                 }
                 // A copy, because the tap handler outlives this call and the next showPage
                 // empties m_shown.
                 const item::Item held = m_shown[index];
                 IconSpec spec = iconOf(held);
                 spec.count.reset();
                 showIcon(cell.get("Panel_item"), spec);
                 m_host.addTouchEventListenerWithType(cell, [this, held] {
                     m_choose(codeOf(held.configid()));
                     // An item's tap also opens its tips, which carry their own copy of the bag
                     // record; a sticker's tap only gives its code.
                     g_openDlgWithName(route::UITipsItem,
                                       {.configid = static_cast<int>(held.configid()),
                                        .bagRecord = std::make_shared<const item::Item>(held),
                                        .nogetway = true},
                                       Layer::_tips);
                 });
             },
         .columns = kColumns});
    m_cells = Handle<StagedCells>(cells);
}

}  // namespace tarn
