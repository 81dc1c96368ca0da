// Runs the commands of the jump and tutorial tables. A screen whose commands carry a record, or call an operation of
// it, says beside its registration what they mean:
//     const CommandOpening opening{route::UIBag, [](const CommandArguments& record) {
//         return route::BagArgs{.selectPage = record.named("selectPage").value_or(1)};
//     }};
//     const CommandOperation changeCall{route::UICall, "changeCall", [](UIBase& screen, const CommandArguments&) {…}};
#pragma once

#include <functional>
#include <string_view>

#include "data/rules/ScreenCommand.h"
#include "screens/Navigation.h"

namespace tarn {

/// Without one, a command opens the screen with its default arguments.
class CommandOpening {
public:
    using Open = std::function<Handle<UIBase>(const CommandArguments&, const OpenOptions&)>;

    /// `route` may belong to another file, so it is not read before the first command runs.
    template <class Args, class Convert>
    CommandOpening(const Route<Args>& route, Convert convert) {
        add(route, [&route, convert](const CommandArguments& record, const OpenOptions& options) {
            return g_openDlgWithName(route, convert(record), options);
        });
    }

private:
    static void add(const RouteName& route, Open open);
};

struct CommandOperation {
    using Call = std::function<void(UIBase& screen, const CommandArguments&)>;

    CommandOperation(const RouteName& route, std::string_view name, Call call);
};

/// Whether the screen has registered an operation of that name.
bool hasScreenOperation(std::string_view screen, std::string_view name);

/// A screen or an operation that does not exist is logged and skipped. For `isGuide`, see `OpenOptions::byGuide`.
void runScreenCommand(const ScreenCommand& command, bool isGuide = false);

}  // namespace tarn
