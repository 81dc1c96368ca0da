/*
 * Makes the two readers of table files: one finds stored names through the client's file system,
 * the other opens plain files below a folder.
 */
#include "data/TableSource.h"

#include <fstream>
#include <sstream>

#include "platform/FileSystem.h"
#include "runtime/Resources.h"

namespace tarn {

TableSource TableSource::resources() {
    return {.read = [](const std::string& path) { return FileSystem::current().read(g_decodePathByAes(path)); },
            .inReviewMode = g_is_ios_check};
}

TableSource TableSource::folder(std::string bundle) {
    // The lambda keeps its own copy of the path, since it outlives this call.
    return {.read = [bundle = std::move(bundle)](const std::string& path) -> std::optional<std::string> {
        const std::ifstream file(bundle + '/' + path, std::ios::binary);
        if (!file) return std::nullopt;
        std::ostringstream text;
        text << file.rdbuf();
        return std::move(text).str();
    }};
}

}  // namespace tarn
