// The desktop's shortcut keys for developers, and a phone's back key. docs/login.md lists them.
#pragma once

#include "base/Signal.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Input.h"

namespace tarn {

class UIBase;

class DeveloperKeys {
public:
    DeveloperKeys();

private:
    void onRelease(Key key);
    void onShortcut(Key key);
    void onLetter(char letter);
    void countPressOnDebugPanel();

    Subscription m_keys;
    Handle<UIBase> m_debugPanel;
    int m_presses = 0;
};

}  // namespace tarn
