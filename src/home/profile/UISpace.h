// The profile: the player's own, or another player's from his card.
#pragma once

#include <string_view>

#include "screens/Screen.h"
#include "screens/routes/home.h"

namespace tarn {

class UISpace final : public Screen<route::UISpace> {
public:
    /// The rename screen's name, once the server has taken it.
    void changePlayerName(std::string_view name);

private:
    void onInit() override;
    void onMessage(const Inbound& message) override;

    bool isOwn() const { return args().data == nullptr; }
    void drawHead();
    void drawRegion();
    void drawHeroes();
    void toggleList(bool province);
    void drawLists();
    void hideLists();
    void chooseProvince(int province);
    void chooseCity(int city);
    void sendRegion();
    void privateChat();

    bool m_isFriend = false;
    int m_province = 0;
    int m_city = 0;
};

}  // namespace tarn
