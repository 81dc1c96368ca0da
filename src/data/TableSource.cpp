#include "data/TableSource.h"

#include <fstream>
#include <sstream>

namespace tarn {

TableSource TableSource::folder(std::string bundle) {
    return {.read = [bundle = std::move(bundle)](const std::string& path) -> std::optional<std::string> {
        const std::ifstream file(bundle + '/' + path, std::ios::binary);
        if (!file) return std::nullopt;
        std::ostringstream text;
        text << file.rdbuf();
        return std::move(text).str();
    }};
}

}  // namespace tarn
