// The forge: a host of two pages, composing equipment and composing runes, with the smelting gauge beside the runes.
#pragma once

#include <memory>

#include "screens/Screen.h"
#include "screens/routes/items.h"

namespace tarn {

class EquipPage;
class RunePage;

class UIEquip final : public Screen<route::UIEquip> {
public:
    UIEquip();
    ~UIEquip() override;

    // The pages send and redraw as the screen.
    using UIBase::redrawOn;
    using UIBase::send;
    using UIBase::sendOnce;

    RunePage& runePage() { return *m_runes; }
    EquipPage& equipPage() { return *m_equip; }

private:
    void onInit() override;
    void onMessage(const Inbound& message) override;
    /// Choosing the page shown does nothing, but for the first call.
    void showPage(int page);

    std::unique_ptr<EquipPage> m_equip;
    std::unique_ptr<RunePage> m_runes;
    int m_page = 0;
};

}  // namespace tarn
