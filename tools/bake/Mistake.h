// How the baker gives up on a recipe. It stands apart from src/base so that it is never built with sanitizers.
#pragma once

#include <stdexcept>

#include <fmt/core.h>

namespace tarn::bake {

struct Mistake : std::runtime_error {
    template <class... Args>
    explicit Mistake(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

}  // namespace tarn::bake
