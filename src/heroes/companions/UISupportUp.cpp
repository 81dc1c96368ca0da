// A companion's level rose: her figure, the two levels, and one of her lines.
#include "base/Format.h"
#include "base/Random.h"
#include "base/Strings.h"
#include "data/Texts.h"
#include "data/tables/CompanionTables.h"
#include "engine/widgets/Label.h"
#include "heroes/companions/CompanionCells.h"
#include "screens/Screen.h"
#include "screens/routes/heroes.h"

namespace tarn {
namespace {
// Fills the page once from its arguments and then waits for a tap to close it. Both levels are
// handed in by the caller, so no cache is read and nothing is redrawn.
constexpr TextId kLevel{361};

class UISupportUp final : public Screen<route::UISupportUp> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        const TAB_Hearten& row = *g_tab<TAB_Hearten>(args().heartenid);
        // The figure has a handler of its own, which closes the page just as the panel's does.
        playCompanionFigure(addTouchEventListenerWithType("Panel_beauty", [this] { close(); }));
        widget<Label>("Text_name").setText(row.s_Name);
        widget<Label>("Text_now_lv").setText(formatText(g_getStrById(kLevel), args().curlv));
        widget<Label>("Text_next_lv").setText(formatText(g_getStrById(kLevel), args().nxtlv));
        const auto lines = msplit(row.s_TypeDes, "|");
        // The list is tested first, so a line is picked only when there is one; otherwise the text
        // is left blank.
        widget<Label>("Text_chat").setText(lines.empty() ? std::string_view() : Random::current().pick(lines));
    }
};

const RegisterScreen<UISupportUp> registration;

}  // namespace
}  // namespace tarn
