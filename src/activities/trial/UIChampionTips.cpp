// Lists the awards of a reply under one of three headings, one coloured line each.
#include "data/Texts.h"
#include "data/tables/ItemTables.h"
#include "data/tables/TextTables.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "screens/Screen.h"
#include "screens/routes/activities.h"
#include "screens/text/RichText.h"

namespace tarn {
namespace {

std::optional<TextId> headingOf(int kind) {
    switch (kind) {
        case 1: return TextId{3947};
        case 2: return TextId{3948};
        case 3: return TextId{3949};
        // An unknown kind has no heading, and the title then keeps the text it has from the
        // layout.
        default: return std::nullopt;
    }
}

// Builds the whole list once on opening; Text_line is the model that createParagraph is given for
// each line.
class UIChampionTips final : public Screen<route::UIChampionTips> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        if (const auto heading = headingOf(args().kind)) widget<Label>("Text_title").setText(g_getStrById(*heading));
        auto& list = widget<ListView>("ListView_awards");
        const Label& model = widget<Label>("Text_line");
        for (const ItemCount& award : args().award) {
            const auto item = g_tab<TAB_Item>(award.id);
            // An award whose item is not in the table is left out.
            if (!item) continue;
            // Quality 0 is not looked up; it and a quality without a colour row both fall back to
            // white.
            const auto color = item->Quality ? g_tab<TAB_Color>(item->Quality) : RowRef<TAB_Color>();
            // The name takes the quality's colour and the count is set back to white. A colour of
            // 3BA7FF, the name Gem and a count of 5 give "#C(#3BA7FF)Gem#C(#FFFFFF)x5".
            list.addItem(createParagraph(
                model, fmt::format("#C(#{}){}#C(#FFFFFF)x{}", color ? color->s_Color : std::string_view("FFFFFF"),
                                   item->s_Name, award.count)));
        }
    }
};

const RegisterScreen<UIChampionTips> registration;
}  // namespace
}  // namespace tarn
