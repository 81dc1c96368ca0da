// Gives the engine the client's resources.
#pragma once

#include "engine/Assets.h"
#include "platform/FileSystem.h"
#include "runtime/Resources.h"

namespace tarn {

class ResourceAssets final : public Assets {
public:
    bool exists(std::string_view path) override { return FileSystem::current().exists(g_getdecode(path)); }
    std::optional<std::string> read(std::string_view path) override { return readResource(path); }
};

}  // namespace tarn
