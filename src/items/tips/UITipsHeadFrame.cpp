// An avatar frame: its picture, how it is got, and how long the player's lasts.
#include "base/Clock.h"
#include "base/Format.h"
#include "base/KeptText.h"
#include "data/Texts.h"
#include "data/tables/AvatarTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "screens/Screen.h"
#include "screens/routes/items.h"
#include "screens/text/Amounts.h"

namespace tarn {
namespace {
// Fills the avatar frame popup once when it opens, from the table row of the frame id in the
// arguments, and afterwards rewrites only the time line. An end time of zero selects the fixed
// duration text of the row; another value is a moment in seconds that is counted down on each
// update.
constexpr TextId kValidity{724};

class UITipsHeadFrame final : public Screen<route::UITipsHeadFrame> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        const TAB_RoleHeadFrame& frame = *g_tab<TAB_RoleHeadFrame>(args().frameId);
        widget<Label>("Text_name").setText(frame.s_Name);
        widget<Image>("Image_frame").setPicture(fmt::format("res/icon/HeadFrame/headframe_{}.png", frame.id));
        widget<Label>("Text_describe").setText(frame.s_Describe);
        drawValidity();
    }

    /// The time left is counted on the device's clock.
    void update(float) override {
        // Without an end time the text cannot change, so the line drawn in onInit stands.
        if (args().overtime != 0) drawValidity();
    }

    void drawValidity() {
        Label& line = widget<Label>("Text_time");
        if (args().overtime == 0) {
            return line.setText(
                fmt::format("{}{}", g_getStrById(kValidity), g_tab<TAB_RoleHeadFrame>(args().frameId)->Effective));
        }
        // Held at zero or above: an end time of 100 read at second 130 gives 0 left, not -30.
        const int64_t left = std::max<int64_t>(args().overtime - Clock::current().nowSeconds(), 0);
        line.setText(m_validity.format("%s%s", TextValue::borrowed(g_getStrById(kValidity)), g_getLeaveTimeH(left)));
    }

    KeptText m_validity;
};

const RegisterScreen<UITipsHeadFrame> registration;
}  // namespace
}  // namespace tarn
