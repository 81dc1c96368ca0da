// What the entry screens and the pages share: they are activity screens, and the model tells them of its changes
// from entering the scene to leaving it.
#pragma once

#include "activities/model/ActivityObserver.h"
#include "base/Signal.h"
#include "screens/UIBase.h"

namespace tarn {

class ActivityScreen : public UIBase, public ActivityObserver {
protected:
    void onEnter() override;
    void onExit() override;

private:
    Subscription m_observing;
};

}  // namespace tarn
