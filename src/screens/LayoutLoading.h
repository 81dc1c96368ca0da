// Loading a layout with the game's texts in it, and looking widgets up in one.
#pragma once

#include <string_view>

#include "engine/layout/Layout.h"
#include "engine/layout/Layouts.h"

namespace tarn {

/// A label with a tag gets the text of that id, when there is one. `values` go to the parameters that the layout's
/// root names in `given`.
Layout& loadLayout(std::string_view path, const Layouts::Values& values = {});

void applyTaggedText(Node& node);

/// Like `Node::find`, and puts the text of a tagged label back, whatever was written into it since.
template <class T = Node>
Handle<T> g_seekWidgetByName(Node& root, std::string_view name) {
    Handle<T> found = root.find<T>(name);
    if (found) applyTaggedText(*found);
    return found;
}

}  // namespace tarn
