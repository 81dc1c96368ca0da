// The reader of the privacy policy and the user agreement.
#include "data/tables/TextTables.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "login/account/LocalTexts.h"
#include "screens/Screen.h"
#include "screens/routes/login.h"
#include "screens/text/RichText.h"

namespace tarn {
namespace {

class UILoginAgree final : public Screen<route::UILoginAgree> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_close", [this] { close(); });
        // Whatever is not `Privacy` shows the user agreement. The same choice picks the title and
        // the table, so the two always belong together.
        const bool privacy = args().sender == route::LegalText::Privacy;
        widget<Label>("Text_Title").setText(localText(privacy ? kPrivacyTitle : kAgreementTitle));
        if (privacy) {
            // The two tables differ only in the name of their text column; each row becomes one
            // entry, in the order of the table.
            for (const TAB_Privacy& row : g_tabSrc<TAB_Privacy>()) addLine(row.Type, row.s_Privacy);
        } else {
            for (const TAB_UserAgree& row : g_tabSrc<TAB_UserAgree>()) addLine(row.Type, row.s_UserAgree);
        }
    }

    // Rows of any other kind than heading or paragraph add nothing to the list.
    void addLine(LegalLine kind, std::string_view text) {
        auto& list = widget<ListView>("ListView_publicword");
        // The prefix sets the text colour for headings and paragraphs alike.
        const std::string markup = "#C(#333E5F)" + std::string(text);
        if (kind == LegalLine::Heading) {
            // Each heading is a clone of the panel in the layout, and its rich text is made after
            // the label inside that clone, so the pattern itself stays unchanged for the next one.
            Widget& heading = list.addClone(widget("Panel_title"));
            heading.setName("Heading");
            g_createRichLabelByCopy(heading.get<Label>("Text_title"), markup, {.wrap = true});
        } else if (kind == LegalLine::Paragraph) {
            list.addItem(createParagraph(widget<Label>("Text_publicword"), markup));
        }
    }
};

const RegisterScreen<UILoginAgree> registration;
}  // namespace
}  // namespace tarn
