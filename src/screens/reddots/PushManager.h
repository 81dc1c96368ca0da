// Refreshes the red dots. Requests are merged: one walk at once, and at most one more a second later.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "base/Service.h"
#include "engine/scene/Handle.h"

namespace tarn {

class RedDotMarker;

class PushManager : public Service<PushManager> {
public:
    /// Whose clicks are recorded.
    struct Player {
        uint64_t id = 0;
        int entertimes = 0;  ///< which login of the day this is
    };

    /// Asks for a refresh; the first walk covers only the markers of one screen class when that is named.
    static void push(std::string_view onlyOfClass = {});
    /// Asks every marker again at once, as the caches do after each message that changed one of them.
    static void refreshAll();

    void enrol(RedDotMarker& marker);

    /// Set by the player's cache; without it no click is recorded.
    std::optional<Player> player;

private:
    void handlerImages(std::string_view onlyOfClass);

    std::vector<Handle<RedDotMarker>> m_pushImages;
    bool m_windowOpen = false;
    bool m_askedAgain = false;
};

}  // namespace tarn
