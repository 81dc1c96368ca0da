// Loading a layout with the game's texts in it, and looking widgets up in one.
#pragma once

#include <string_view>

#include "engine/layout/Layout.h"

namespace tarn {

/// A label with a tag gets the text of that id, when there is one.
Layout& loadLayout(std::string_view path);

void applyTaggedText(Node& node);

/// Like `Node::find`, and puts the text of a tagged label back, whatever was written into it since.
template <class T = Node>
Handle<T> g_seekWidgetByName(Node& root, std::string_view name) {
    Handle<T> found = root.find<T>(name);
    if (found) applyTaggedText(*found);
    return found;
}

}  // namespace tarn
