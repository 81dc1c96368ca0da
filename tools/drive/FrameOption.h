// `--frame WxH`, the window's size, for the tools that show the client.
#pragma once

#include <cstdlib>
#include <string>

#include <CLI/CLI.hpp>

#include "engine/Geometry.h"

namespace tarn {

// The handler holds a reference to `frame` and writes it during the parse, so `frame` must live
// until then.
inline void addFrameOption(CLI::App& commandLine, Size& frame) {
    commandLine
        .add_option_function<std::string>(
            "--frame",
            [&frame](const std::string& text) {
                const auto x = text.find('x');
                // Without an 'x' both sizes are 0 and the check below refuses them. For
                // "720x1560", strtof stops at the 'x' and gives 720, then starts after it for
                // 1560.
                const float width = x == std::string::npos ? 0 : std::strtof(text.c_str(), nullptr);
                const float height = x == std::string::npos ? 0 : std::strtof(text.c_str() + x + 1, nullptr);
                if (width < 1 || height < 1) throw CLI::ValidationError("--frame", "is WIDTHxHEIGHT, such as 720x1560");
                frame = {width, height};
            },
            "The window's size in pixels; 720x1280 by default")
        ->type_name("WxH");
}

}  // namespace tarn
