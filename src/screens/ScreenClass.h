// The class registry: how a class name becomes a screen.
#pragma once

#include <memory>
#include <source_location>
#include <string_view>
#include <vector>

namespace tarn {

class UIBase;

struct ScreenClass {
    std::string_view name;
    /// `args` points to the argument struct of the class's route; null stands for its defaults.
    UIBase& (*make)(const void* args);
    void (*reopen)(UIBase& screen, const void* args);
    /// A copy of the arguments that a screen of this class holds, fit for `make`.
    std::shared_ptr<const void> (*copyArgs)(const UIBase& screen);

    /// `where` is the registration's line, which a name taken twice reports.
    static void add(const ScreenClass& screenClass, std::source_location where = std::source_location::current());
    /// Null when no screen of that name is built in.
    static const ScreenClass* find(std::string_view name);
    /// Sorted by name.
    static const std::vector<ScreenClass>& all();
};

}  // namespace tarn
