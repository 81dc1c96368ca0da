// A layout file after all parsing: what is left to do on opening a screen is to make its nodes and measure them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/layout/Box.h"
#include "engine/layout/Library.h"
#include "engine/layout/TimelineData.h"

namespace tarn {
class Node;
}

namespace tarn::layout {

/// How to make one node.
struct Element {
    Location where;
    BoxStyle box;
    std::function<Node&()> make;
    std::vector<std::function<void(Node&)>> settings;
    /// The size of the node's own picture or text; null when it has none.
    Extent (*measure)(Node&, const OpenExtent& known, float availableWidth) = nullptr;
    /// Gives the node the size that was worked out; null when it keeps its own.
    void (*resize)(Node&, const Box&) = nullptr;
    /// Null for plain children.
    void (*adopt)(Node& parent, Node& child) = nullptr;
    std::vector<Element> children;
};

struct Blueprint {
    /// `root` is an expanded <Layout>.
    static Blueprint compile(const Markup& root, const Library& library);

    Element root;
    /// Their tracks number the elements in the order written, from 0 for the root.
    std::vector<TimelineData> timelines;
    /// The files that its elements show as written, each once in the order written; not the frames of sheets.
    std::vector<std::string> pictures;
};

}  // namespace tarn::layout
