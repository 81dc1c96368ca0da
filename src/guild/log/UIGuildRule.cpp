// The rules of a guild activity: its paragraphs, one under another, in the guild's dark ink.
#include "base/Log.h"
#include "data/Texts.h"
#include "data/tables/TextTables.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "screens/Screen.h"
#include "screens/routes/guild.h"
#include "screens/text/RichText.h"

namespace tarn {
namespace {
class UIGuildRule final : public Screen<route::UIGuildRule> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        auto& list = widget<ListView>("ListView_publicword");
        list.removeAllItems();
        const auto rule = g_tab<TAB_Rule>(static_cast<int>(args().rule));
        if (!rule) return logWarning("the guild's rule {} has no row", static_cast<int>(args().rule));
        // An entry of two ids, a title and its paragraph, shows both, one after the other.
        for (const List<TextId>& entry : rule->u_describeid) {
            for (const TextId text : entry) {
                RichText& paragraph =
                    createParagraph(widget<Label>("Text_publicword"), fmt::format("#C(#323B46){}", g_getStrById(text)));
                list.addItem(paragraph);
            }
        }
    }
};

const RegisterScreen<UIGuildRule> registration;
}  // namespace
}  // namespace tarn
