// The commands in the cells of the jump and tutorial tables. They are parsed into a value, never evaluated.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/Layer.h"

namespace tarn {

/// A record of whole numbers: {1} or {selectPage = 5}.
struct CommandArguments {
    struct Entry {
        std::string name;  ///< empty for a positional value
        int value = 0;

        friend bool operator==(const Entry&, const Entry&) = default;
    };

    std::vector<Entry> entries;

    /// Counted from 1 among the values without a name.
    std::optional<int> positional(int position) const;
    std::optional<int> named(std::string_view name) const;
};

/// One of
///     g_openDlgWithName("UIBag", DlgManager._view, {selectPage = 5})   (the record is optional)
///     g_openDlgWithName("UICall", DlgManager._ui):changeCall({index = 1})
///     g_closeDlgWithName("UIGuide")
struct ScreenCommand {
    enum class Action { Open, Close };
    struct Operation {
        std::string name;
        CommandArguments arguments;
    };

    Action action = Action::Open;
    std::string screen;
    Layer layer = Layer::_window;
    CommandArguments arguments;
    /// To be called on the screen once it is open.
    std::optional<Operation> operation;
};

/// Nothing for an empty text; nothing, and a line in the log, for any other text that is not a command.
std::optional<ScreenCommand> parseScreenCommand(std::string_view text);

/// The same for a tutorial's cell: `pattern` has "%s" where the screen's class goes, and `screen` is a bare name.
std::optional<ScreenCommand> parseGuideStatement(std::string_view pattern, std::string_view screen);

}  // namespace tarn
