// The cache of skeleton data: each file, and each rig under it, is read once.
#pragma once

#include <memory>
#include <string_view>

#include "base/Service.h"
#include "base/Strings.h"

namespace tarn {

struct SkeletonData;
namespace notation {
struct Record;
}

class Skeletons : public Service<Skeletons> {
public:
    /// Fails, naming the file, when it or its rig is missing or damaged.
    std::shared_ptr<const SkeletonData> load(std::string_view path);
    bool isCached(std::string_view path) const { return m_data.contains(path); }

    /// Nodes that show the file keep their data.
    void forget(std::string_view path);
    void clear();

private:
    notation::Record readDocument(std::string_view path, int depth);

    StringMap<std::shared_ptr<const SkeletonData>> m_data;
    StringMap<std::shared_ptr<const notation::Record>> m_rigs;
};

}  // namespace tarn
