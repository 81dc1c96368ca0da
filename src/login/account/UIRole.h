// Role creation: a gender and a name. The login screen stays open beneath and finishes the entry.
#pragma once

#include "data/rules/RandomName.h"
#include "screens/Screen.h"
#include "screens/routes/login.h"

namespace tarn {

class UIRole final : public Screen<route::UIRole> {
public:
    /// Turns back to the login screen.
    void closeUI() override;

private:
    void onInit() override;
    void onMessage(const Inbound& message) override;

    void randomName();
    void selectPlayer(Gender gender);
    void sureCreate();

    Gender m_gender = Gender::Male;
};

}  // namespace tarn
