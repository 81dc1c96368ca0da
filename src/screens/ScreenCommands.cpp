/*
 * Runs screen commands, which name their screen, arguments and operation as data. Features
 * register typed openings and operations beforehand, and runScreenCommand picks the matching
 * entries by route and name. Both tables are searched from the front, so the earliest registration
 * wins.
 */
#include "screens/ScreenCommands.h"

#include <algorithm>
#include <vector>

#include "base/Log.h"

namespace tarn {
namespace {

struct Opening {
    const RouteName& route;
    CommandOpening::Open open;
};

struct Operation {
    const RouteName& route;
    std::string_view name;
    CommandOperation::Call call;
};

// Each entry type gets its own list, created on first use so that registrations during static
// initialisation find it ready.
template <class Entry>
std::vector<Entry>& registered() {
    static std::vector<Entry> entries;
    return entries;
}

Handle<UIBase> open(const ScreenCommand& command, const OpenOptions& options) {
    for (const Opening& opening : registered<Opening>()) {
        if (command.screen == std::string_view(opening.route)) return opening.open(command.arguments, options);
    }
    // Without a registered opening the screen gets its default arguments, and those of the command
    // are not used.
    return openScreenNamed(command.screen, options);
}

void call(UIBase& screen, const ScreenCommand::Operation& wanted) {
    for (const Operation& operation : registered<Operation>()) {
        if (screen.className() == std::string_view(operation.route) && operation.name == wanted.name) {
            return operation.call(screen, wanted.arguments);
        }
    }
    logWarning("{} has no operation {}", screen.className(), wanted.name);
}

}  // namespace

void CommandOpening::add(const RouteName& route, Open open) {
    registered<Opening>().push_back({route, std::move(open)});
}

CommandOperation::CommandOperation(const RouteName& route, std::string_view name, Call call) {
    registered<Operation>().push_back({route, name, std::move(call)});
}

bool hasScreenOperation(std::string_view screen, std::string_view name) {
    return std::ranges::any_of(registered<Operation>(), [&](const Operation& operation) {
        return screen == std::string_view(operation.route) && operation.name == name;
    });
}

void runScreenCommand(const ScreenCommand& command, bool isGuide) {
    // Closing needs only the screen's name; layer, arguments and operation are ignored.
    if (command.action == ScreenCommand::Action::Close) {
        closeScreenNamed(command.screen);
        return;
    }
    const OpenOptions options(command.layer);
    const Handle<UIBase> screen = open(command, isGuide ? options.byGuide() : options);
    // A screen may be missing, or may have closed itself while opening because it had nothing to
    // show; the operation is then skipped.
    if (screen && !screen->isClosed() && command.operation) call(*screen, *command.operation);
}

}  // namespace tarn
