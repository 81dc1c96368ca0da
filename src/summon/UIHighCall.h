// The dimension summon: a host of two pages, the crystal summon and the hero exchange, with the currencies, the tabs
// and the doors to its card popup and its two shops around them.
#pragma once

#include <memory>

#include "screens/Screen.h"
#include "screens/routes/summon.h"

namespace tarn {

class CrystalPage;
class ExchangePage;

class UIHighCall final : public Screen<route::UIHighCall> {
public:
    UIHighCall();
    ~UIHighCall() override;

    /// The pages send their requests as the screen's own, and reach themselves again through `whileOpen(host)`.
    using UIBase::send;
    using UIBase::sendOnce;

    CrystalPage& crystalPage() { return *m_crystals; }
    ExchangePage& exchangePage() { return *m_exchange; }

private:
    enum class Page { Crystals = 1, Exchange = 2 };

    void onInit() override;
    void drawMoney();
    void changeType(Page page);

    Page m_page{};  ///< none before the first drawing, which always runs
    std::unique_ptr<CrystalPage> m_crystals;
    std::unique_ptr<ExchangePage> m_exchange;
};

}  // namespace tarn
