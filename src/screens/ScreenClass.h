// The class registry: how a class name becomes a screen.
#pragma once

#include <string_view>
#include <vector>

namespace tarn {

class UIBase;

struct ScreenClass {
    std::string_view name;
    /// `args` points to the argument struct of the class's route; null stands for its defaults.
    UIBase& (*make)(const void* args);
    void (*reopen)(UIBase& screen, const void* args);

    static void add(const ScreenClass& screenClass);
    /// Null when no screen of that name is built in.
    static const ScreenClass* find(std::string_view name);
    /// Sorted by name.
    static const std::vector<ScreenClass>& all();
};

}  // namespace tarn
