// The conversion building: a host of three tabs, returning heroes, converting them and taking them back in time, each
// of which keeps its choice while another is shown.
#pragma once

#include <memory>

#include "screens/Screen.h"
#include "screens/routes/items.h"

namespace tarn {

class ReturnPage;
class ConversionPage;
class SpaceTimePage;

class UIBackOff final : public Screen<route::UIBackOff> {
public:
    UIBackOff();
    ~UIBackOff() override;

    // The tabs send and redraw as the screen.
    using UIBase::redrawOn;
    using UIBase::send;
    using UIBase::sendOnce;

private:
    void onInit() override;
    void onMessage(const Inbound& message) override;
    void showTab(int tab);

    std::unique_ptr<ReturnPage> m_return;
    std::unique_ptr<ConversionPage> m_conversion;
    std::unique_ptr<SpaceTimePage> m_spaceTime;
    int m_tab = 0;
};

}  // namespace tarn
