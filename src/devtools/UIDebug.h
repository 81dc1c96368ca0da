// The developer's item panel: a button for each pack of TAB_Gm, which asks the server to grant every item of it.
#pragma once

#include "screens/Screen.h"
#include "screens/routes/devtools.h"

namespace tarn {

class UIDebug final : public Screen<route::UIDebug> {
public:
    /// A press of the key that asks the server to read its data again, counted while the panel is open: true on every
    /// tenth.
    bool countPress();

private:
    void onInit() override;
    void onMessage(const Inbound& message) override;
    void grant(int pack);

    int m_presses = 0;
};

}  // namespace tarn
