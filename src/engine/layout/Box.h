// Works out sizes and places: rows, columns, grids and free placing. It knows rectangles only, no nodes.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace tarn::layout {

enum Axis : size_t { kX, kY };
template <class T>
using PerAxis = std::array<T, 2>;
using Extent = PerAxis<float>;
/// A size of which a side may be open yet.
using OpenExtent = PerAxis<std::optional<float>>;

/// `share` of some basis, plus `points`.
struct Length {
    enum class Basis { Content, None, Parent, Room, VisibleWidth, VisibleHeight };
    Basis basis = Basis::Content;
    float share = 0;
    float points = 0;

    static constexpr Length fixed(float points) { return {Basis::None, 0, points}; }
    static constexpr Length fill() { return {Basis::Room, 1, 0}; }
    bool isAuto() const { return basis == Basis::Content; }
    bool followsParent() const { return basis == Basis::Parent || basis == Basis::Room; }
};

struct Sides {
    Extent low{};   ///< left, bottom
    Extent high{};  ///< right, top

    float along(Axis axis) const { return low[axis] + high[axis]; }
};

enum class Flow { Free, Row, Column, Grid };
/// Low is left or bottom.
enum class Align { Low, Center, High, Stretch };
enum class Justify { Start, Center, End, Between, Around, Evenly };

struct BoxStyle {
    // In its parent.
    PerAxis<Length> size;
    std::optional<Extent> at;
    std::optional<PerAxis<Length>> pos;
    Extent anchor{};
    /// Points, or a share of the visible size.
    PerAxis<Length> offset{Length::fixed(0), Length::fixed(0)};
    Extent scale{1, 1};
    Sides margin;
    float grow = 0;
    std::optional<Align> self;

    // For its children.
    Flow flow = Flow::Free;
    Sides padding;
    Extent gap{};
    Align align = Align::Center;
    Justify justify = Justify::Start;
    int columns = 1;
    PerAxis<Length> cell;
    /// Along these axes the children get as much room as they need, or `inner`.
    PerAxis<bool> scrolls{};
    PerAxis<Length> inner;

    /// Whether it takes its turn in a row, column or grid.
    bool inLine() const { return !at && !pos; }
};

struct Box {
    const BoxStyle* style = nullptr;
    /// The size of its own picture or text, given the sides that are known and the width there is. May be empty.
    std::function<Extent(const OpenExtent& known, float availableWidth)> measure;
    std::vector<Box> children;

    // Results.
    Extent size{};
    /// Of the area that the children are placed in: `size`, unless it scrolls.
    Extent innerSize{};
    /// Of its anchor, in its parent.
    Extent position{};
};

/// Fills in the results of `root` and of every box below it.
void arrange(Box& root, Extent visibleSize);

}  // namespace tarn::layout
