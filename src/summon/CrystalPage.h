// The crystal page of the dimension summon: four crystals of a race, one chosen, summoned with item 1008.
#pragma once

#include <optional>

namespace tarn {

class UIHighCall;

class CrystalPage {
public:
    explicit CrystalPage(UIHighCall& host);

    /// The host shows the page.
    void show();

private:
    void drawCallUI();
    void selectCard(int crystal);
    void callHero();
    void sendCrystal(int crystal);

    UIHighCall& m_host;
    std::optional<int> m_crystal;
    bool m_calling = false;
};

}  // namespace tarn
