// The card of an advanced achievement that someone shared in chat: who earned it, what it is, and when.
#include <charconv>

#include "base/Calendar.h"
#include "data/tables/MissionTables.h"
#include "engine/widgets/Label.h"
#include "proto/chat.pb.h"
#include "screens/Screen.h"
#include "screens/routes/home.h"

namespace tarn {
namespace {

/// The number after the share's "|", which the chat has checked against the table already.
int achievementOf(std::string_view written) {
    int id = 0;
    const auto [end, error] = std::from_chars(written.data(), written.data() + written.size(), id);
    if (error != std::errc{} || end != written.data() + written.size())
        fail("no achievement is called \"{}\"", written);
    return id;
}

class UITipsDaily final : public Screen<route::UITipsDaily> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        if (!args().data) fail("a shared achievement came without its message");
        const chat::ChatInfo& message = *args().data;
        const auto achievement = g_tab<TAB_AdvAchievement>(achievementOf(args().configid));
        widget<Label>("Text_player_name").setText(message.name());
        widget<Label>("Text_achieve_name").setText(achievement->s_Name);
        widget<Label>("Text_achieve_des").setText(achievement->s_Des);
        widget<Label>("Text_achieve_time").setText(formatTime(dateform::kRecord, message.create_time()));
    }
};

const RegisterScreen<UITipsDaily> registration;
}  // namespace
}  // namespace tarn
