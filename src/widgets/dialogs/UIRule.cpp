// The help page of a feature: a list of paragraphs, some under a title.
#include "data/Texts.h"
#include "data/tables/TextTables.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "screens/Screen.h"
#include "screens/routes/widgets.h"
#include "screens/text/RichText.h"

namespace tarn {
namespace {
constexpr float kLineSpacing = 8;

// Puts the colour marker in front, so the text "Hello" becomes "#C(#333E5F)Hello" and has to be
// shown by a rich text.
std::string inRuleColor(TextId text) {
    return fmt::format("#C(#333E5F){}", g_getStrById(text));
}

// Walks the rule's paragraphs once and appends title bars and bodies to the same list, so each
// title lands directly above its own body.
class UIRule final : public Screen<route::UIRule> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        const Widget& titleModel = widget("Panel_title");
        for (const List<TextId>& paragraph : g_tab<TAB_Rule>(static_cast<int>(args().rule))->u_describeid) {
            // Two ids are a title and then its body, so {12, 13} shows 12 as the title and 13
            // below it. A single id is a body without a title.
            const bool hasTitle = paragraph.size() == 2;
            if (hasTitle) addTitle(titleModel, paragraph[0]);
            addBody(paragraph[hasTitle ? 1 : 0]);
        }
    }

    void addTitle(const Widget& model, TextId title) {
        Widget& bar = list().addClone(model);
        g_createRichLabelByCopy(bar.get<Label>("Text_title"), inRuleColor(title), {.wrap = true});
    }

    void addBody(TextId body) {
        // The Text_explain label is the model for each body; the new paragraph, not the label,
        // goes into the list.
        RichText& text = createParagraph(widget<Label>("Text_explain"), inRuleColor(body));
        text.setLineSpacing(kLineSpacing);
        list().addItem(text);
    }

    ListView& list() const { return widget<ListView>("ListView_explain"); }
};

const RegisterScreen<UIRule> registration;
}  // namespace
}  // namespace tarn
