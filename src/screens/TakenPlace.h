// A dialog opened from another that takes its place while it is open, so that one frame and one title show: the
// other is hidden for as long as this lives, and shows again once it goes.
#pragma once

#include "screens/DlgManager.h"
#include "screens/Navigation.h"

namespace tarn {

class TakenPlace {
public:
    explicit TakenPlace(const RouteName& route) : m_screen(findScreen(route)) {
        if (m_screen) m_screen->setVisible(false);
    }
    TakenPlace(const TakenPlace&) = delete;
    TakenPlace& operator=(const TakenPlace&) = delete;
    ~TakenPlace() {
        if (!m_screen) return;
        m_screen->setVisible(true);
        if (DlgManager::available()) DlgManager::current().screenShownAgain.emit(*m_screen);
    }

private:
    Handle<UIBase> m_screen;
};

}  // namespace tarn
