// Where the engine reads its files from. The application decides how a path becomes bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Service.h"

namespace tarn {

class Assets : public Service<Assets> {
public:
    virtual ~Assets() = default;

    virtual bool exists(std::string_view path) = 0;
    virtual std::optional<std::string> read(std::string_view path) = 0;

    /// Fails, naming the file, when it cannot be read.
    std::string require(std::string_view path) {
        auto bytes = read(path);
        if (!bytes) fail("{}: no such file", path);
        return std::move(*bytes);
    }
};

}  // namespace tarn
