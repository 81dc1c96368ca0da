// Loads layout files (docs/layouts.md). Each file is parsed once.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Service.h"
#include "base/Strings.h"

namespace tarn {

class Layout;
class Node;
namespace layout {
struct Blueprint;
struct Markup;
class Library;
}  // namespace layout

class Layouts : public Service<Layouts> {
public:
    /// The library that every layout gets, when there is such a file.
    static constexpr std::string_view kCommonLibrary = "res/ccs/shared/common.xml";

    /// Values that the code hands to a layout, by name: the parameters that its root names in `given`.
    using Values = std::vector<std::pair<std::string, std::string>>;

    /// Makes the nodes of a layout, for the visible size. `onCreated` sees each in the order written, with its
    /// attributes set but before anything is measured: the moment to fill tagged labels. Fails, naming file and line,
    /// when the layout or something that it imports is missing or damaged, or takes none of `values`.
    Layout& load(std::string_view path, const std::function<void(Node&)>& onCreated = {}, const Values& values = {});

    /// The files that a layout loaded with no values shows as written, to be decoded before it is loaded. Fails as
    /// `load` does.
    std::vector<std::string> picturesOf(std::string_view path);

    /// Forgets all parsed files, so that they are read again.
    void clear();

private:
    std::shared_ptr<const layout::Blueprint> blueprint(std::string_view path, const Values& values);
    std::shared_ptr<const layout::Library> library(const std::string& path, int depth);
    /// Moves the imports and definitions out of `root` and into `to`.
    void takeDefinitions(layout::Markup& root, layout::Library& to, int depth);

    StringMap<std::shared_ptr<const layout::Blueprint>> m_blueprints;
    StringMap<std::shared_ptr<const layout::Library>> m_libraries;
};

}  // namespace tarn
