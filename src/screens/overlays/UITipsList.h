// The one screen that shows toasts: three at most stand, three more wait. It closes when a line ends with
// nothing waiting, the younger lines with it.
#pragma once

#include <deque>

#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/routes/framework.h"

namespace tarn {

class UITipsList final : public Screen<route::UITipsList> {
public:
    void addMsg(Toast toast);
    /// The texts on screen, oldest first.
    std::vector<std::string> shownTexts() const;

private:
    struct Line {
        Handle<Node> node;
        std::string text;
    };

    void onInit() override;
    void createMsg();
    Node& buildLine(const Toast& toast);
    void fitLine(Node& line, const Node& content);
    void addAction(Node& line, float rise, size_t place);

    std::deque<Toast> m_waitlist;
    std::vector<Line> m_showlist;
    bool m_hideBackground = false;
};

}  // namespace tarn
