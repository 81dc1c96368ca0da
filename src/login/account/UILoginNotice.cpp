// The notice board of the login screen; its notices come from the operations service.
#include <nlohmann/json.hpp>

#include "base/Strings.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "net/GameHttp.h"
#include "net/HttpRequests.h"
#include "runtime/Config.h"
#include "runtime/Resources.h"
#include "screens/Screen.h"
#include "screens/routes/login.h"
#include "screens/text/RichText.h"

namespace tarn {
namespace {

struct Notice {
    std::string title;
    std::string content;
    // True only when the entry's flag is the text "1".
    bool isNew = false;
};

// Bad input ends in an empty list, not an exception. With false as its third argument, parse
// returns a discarded value for malformed or empty text, and contains then answers false.
std::vector<Notice> parseNotices(const std::string& text) {
    const auto reply = nlohmann::json::parse(text, nullptr, false);
    std::vector<Notice> notices;
    if (!reply.contains("notics") || !reply["notics"].is_array()) return notices;
    for (const auto& entry : reply["notics"]) {
        // A missing key or a value that is not a string reads as empty text, so a numeric flag 1
        // does not mark a notice as new.
        const auto textOf = [&](const char* key) {
            return entry.contains(key) && entry[key].is_string() ? entry[key].get<std::string>() : std::string();
        };
        notices.push_back({textOf("title"), textOf("content"), textOf("flag") == "1"});
    }
    return notices;
}

class UILoginNotice final : public Screen<route::UILoginNotice> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_close", [this] { close(); });
        if (g_is_ios_check()) return;
        const std::string address = withQuery(Config::current().console_ip_notice_address + "/master/GM/api/writNoinfo",
                                              {{"language", 1}, {"channel", ""}});
        // A request without a reply is treated as empty text, which parses to no notices.
        keep(g_requstReponse(address, [this](const auto& text) { showNotices(parseNotices(text.value_or(""))); }));
    }

    void showNotices(std::vector<Notice> notices) {
        m_notices = std::move(notices);
        for (size_t i = 0; i < m_notices.size(); ++i) {
            Widget& tab = widget<ListView>("ListView_btn").addClone(widget("Button_btn"));
            // Names count from 1 and indexes from 0: notice 0 gets Button_notice_1. select builds
            // the same name to find the tab again, so the two formats must agree.
            tab.setName(fmt::format("Button_notice_{}", i + 1));
            tab.get("Image_new").setVisible(m_notices[i].isNew);
            addTouchEventListenerWithType(tab, [this, i] { select(i); }, {.pressScale = 1});
            setCaption(tab, m_notices[i].title);
        }
        // select reads m_notices at the given index, so it must not run on an empty list.
        if (!m_notices.empty()) select(0);
    }

    void select(size_t selected) {
        for (size_t i = 0; i < m_notices.size(); ++i) {
            drawTab(widget(fmt::format("Button_notice_{}", i + 1)), i == selected);
        }
        auto& lines = widget<ListView>("ListView_explain");
        lines.removeAllItems();
        // Each line becomes a list item of its own, so the colour prefix is repeated for each one.
        for (const std::string_view line : msplit(m_notices[selected].content, "\n")) {
            lines.addItem(createParagraph(widget<Label>("Text_explain"), "#C(#4C4B56)" + std::string(line)));
        }
        lines.scrollToStart();
    }

    std::vector<Notice> m_notices;
};

const RegisterScreen<UILoginNotice> registration;
}  // namespace
}  // namespace tarn
