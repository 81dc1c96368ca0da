/*
 * Marks a screen through an attachment and answers by searching the open screens for a set mark,
 * so there is no global flag to reset.
 */
#include "screens/BattlePresence.h"

#include "screens/DlgManager.h"

namespace tarn {
namespace {
struct Fighting {
    bool on = false;
};
}  // namespace

void setFighting(Node& screen, bool fighting) {
    screen.attachment<Fighting>().on = fighting;
}

bool g_isInFighting() {
    return std::ranges::any_of(g_manager().screens(), [](const UIBase* screen) {
        const auto* fighting = screen->findAttachment<Fighting>();
        return fighting && fighting->on;
    });
}

}  // namespace tarn
