// The desktop's shortcut keys for developers, which a shipped build leaves off (the setting DEVELOPER_KEYS), and a
// phone's back key, which every build has. docs/devtools.md lists them.
#pragma once

#include "base/Signal.h"
#include "engine/scene/Input.h"

namespace tarn {

class DeveloperKeys {
public:
    DeveloperKeys();

private:
    void onRelease(Key key);
    void onShortcut(Key key);
    void onLetter(char letter);

    Subscription m_keys;
};

}  // namespace tarn
