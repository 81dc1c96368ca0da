#include "screens/ShownInTurn.h"

#include <deque>
#include <map>

#include "screens/DlgManager.h"
#include "screens/Navigation.h"

namespace tarn {
namespace {

/// Hung on the root scene, so that it lasts as long as the screens do.
struct Waiting {
    std::map<const RouteName*, std::deque<std::function<void()>>> byRoute;
    bool due = false;
    Subscription closed;
    Subscription cleared;
};

Waiting& waiting();

/// Once the screen that closed has left its layer: the next of each route whose screen is no longer open.
void showNext() {
    Waiting& state = waiting();
    state.due = false;
    std::vector<const RouteName*> routes;
    for (const auto& [route, opens] : state.byRoute) routes.push_back(route);
    for (const RouteName* route : routes) {
        // An opening that opens nothing lets the next one go.
        while (!isScreenOpen(*route)) {
            const auto found = state.byRoute.find(route);
            if (found == state.byRoute.end()) break;
            std::function<void()> open = std::move(found->second.front());
            found->second.pop_front();
            if (found->second.empty()) state.byRoute.erase(found);
            guarded(open);
        }
    }
}

Waiting& waiting() {
    DlgManager& screens = g_manager();
    Waiting& state = screens.root().attachment<Waiting>();
    if (!state.closed.active()) {
        state.closed = screens.screenClosed.connect([] {
            Waiting& now = waiting();
            if (now.byRoute.empty() || std::exchange(now.due, true)) return;
            g_delay(0, showNext);
        });
        state.cleared = screens.layerClearing.connect([](Node&, size_t) {
            Waiting& now = waiting();
            now.byRoute.clear();
            now.due = false;
        });
    }
    return state;
}

}  // namespace

void g_openInTurn(const RouteName& route, std::function<void()> open) {
    Waiting& state = waiting();
    if (!state.byRoute.contains(&route) && !isScreenOpen(route)) return open();
    state.byRoute[&route].push_back(std::move(open));
}

}  // namespace tarn
