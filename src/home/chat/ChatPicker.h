// The panel that puts a sticker's or an item's code into the chat's input: stickers, the equipment and the items of
// the bag as it was when the chat opened.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/widgets/Widget.h"
#include "proto/item.pb.h"
#include "screens/lists/StagedCells.h"

namespace tarn {

class UIBase;

class ChatPicker {
public:
    enum class Page { Stickers = 1, Equipment = 2, Items = 3 };

    /// `choose` takes the code for the input.
    ChatPicker(UIBase& host, std::function<void(std::string code)> choose);

    /// Shows the panel on the sticker page, sliding it in if it was hidden.
    void open();
    /// Slides it out.
    void retract();
    void hide();
    void showPage(Page page);

private:
    Widget& panel() const;

    UIBase& m_host;
    std::function<void(std::string)> m_choose;
    std::vector<item::Item> m_bag;
    std::vector<item::Item> m_shown;
    Handle<StagedCells> m_cells;
};

}  // namespace tarn
