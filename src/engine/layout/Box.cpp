/*
 * Computes the size and position of nested boxes in two phases. Sizing walks down with the room on
 * offer and comes back with what the content needs, leaving a side open where it depends on a
 * parent that is not known yet. Placing then starts at the root, whose size is settled, and sizes
 * the children of a box again with both sides known before it positions them and goes deeper. The
 * sizing functions write into the boxes as well as returning totals, and placing relies on that.
 * The y axis points up, so columns and grids count down from the top.
 */
#include "engine/layout/Box.h"

#include <algorithm>
#include <cmath>

namespace tarn::layout {
namespace {

constexpr Axis kAxes[] = {kX, kY};

/// The space offered to children: its sides where they are known, and otherwise the most there could be.
struct Room {
    // Shares of the parent are taken from this; an open side leaves them unresolved.
    OpenExtent known;
    // Always a number, even where the side is open: a limit for wrapping and for sharing out, not
    // a promise.
    Extent available;
};

/// Where the children of a box go: its inside, less the padding.
struct Area {
    Extent origin;
    Extent size;
};

Axis across(Axis axis) {
    return axis == kX ? kY : kX;
}

// Stretch comes out as the middle, which matters for a box that has a size of its own and so was
// not stretched.
float shareOf(Align align) {
    return align == Align::Low ? 0 : align == Align::High ? 1 : 0.5f;
}

/// The room that a sized box takes up in its parent.
float footprint(const Box& box, Axis axis) {
    // A mirrored box, with a negative scale, takes as much room as an unmirrored one. A size of
    // 100 at scale 0.5 with margins of 10 on both sides takes up 70. Margins are not scaled.
    return box.size[axis] * std::abs(box.style->scale[axis]) + box.style->margin.along(axis);
}

/// The size that makes a box take up `room`.
float sizeToFill(const BoxStyle& style, Axis axis, float room) {
    // The reverse of footprint: a room of 70 with those margins and scale 0.5 gives (70 - 20) /
    // 0.5 = 100. A scale of 0 counts as 1 to avoid dividing by zero, and margins larger than the
    // room give 0.
    const float scale = std::abs(style.scale[axis]);
    return std::max(0.f, (room - style.margin.along(axis)) / (scale > 0 ? scale : 1));
}

/// Puts the footprint of `box` at `share` of the way through the stretch that begins at `start`, shifted by `offset`.
void placeIn(Box& box, Axis axis, float start, float length, float share, float offset) {
    const BoxStyle& style = *box.style;
    // For that box in a stretch from 0 to 200 at share 0.5, the footprint of 70 leaves 130, so the
    // edge lies at 65 + 10 = 75.
    const float edge = start + (length - footprint(box, axis)) * share + style.margin.low[axis];
    // Mirroring turns the box around its anchor, so the anchor's distance from the low edge is
    // measured from the other side.
    const float anchor = style.scale[axis] < 0 ? 1 - style.anchor[axis] : style.anchor[axis];
    // The position is that of the anchor and not of the corner: with an anchor of 0.5 the example
    // gives 75 + 0.5 * 100 * 0.5 = 100.
    box.position[axis] = edge + anchor * box.size[axis] * std::abs(style.scale[axis]) + offset;
}

// A positive `grow` wins; otherwise a side that fills the room counts as 1. Zero means that the
// box is sized before the spare room is shared out.
float growthOf(const BoxStyle& style, Axis axis) {
    if (style.grow > 0) return style.grow;
    return style.size[axis].basis == Length::Basis::Room ? 1 : 0;
}

// The pointers lead into `children`, so that vector must not change while they are in use.
std::vector<Box*> boxesInLine(Box& parent) {
    std::vector<Box*> boxes;
    for (Box& child : parent.children) {
        if (child.style->inLine()) boxes.push_back(&child);
    }
    return boxes;
}

/// The room before the first of `count` boxes, and the extra room between two of them.
std::pair<float, float> spread(Justify justify, float spare, size_t count) {
    const auto n = static_cast<float>(count);
    if (justify == Justify::Start) return {0, 0};
    // A negative spare is kept here, so boxes that do not fit run over at the start and still
    // finish at the end.
    if (justify == Justify::End) return {spare, 0};
    // Boxes that are too large, or too few to have a gap between them, are centred. This also
    // keeps a count of 0 or 1 away from the divisions below.
    if (justify == Justify::Center || spare < 0 || count < 2) return {spare / 2, 0};
    // With 60 to spare and three boxes, Between gives gaps of 30, Around gives 10 before and 20
    // between, and Evenly gives 15 for both.
    if (justify == Justify::Between) return {0, spare / (n - 1)};
    if (justify == Justify::Around) return {spare / n / 2, spare / n};
    return {spare / (n + 1), spare / (n + 1)};
}

/// Sizing goes from a box to its children and back; placing, from the root down, sizes each box's children once more
/// for the size that the box really got.
class Arranger {
public:
    explicit Arranger(Extent visibleSize) : m_visible(visibleSize) {}

    void run(Box& root) const {
        // The visible size is known on both sides, so shares can be resolved from the very top.
        sizeChild(root, {{m_visible[kX], m_visible[kY]}, m_visible});
        placeChildren(root);
    }

private:
    std::optional<float> resolve(const Length& length, std::optional<float> parent) const {
        switch (length.basis) {
            case Length::Basis::Content: break;
            case Length::Basis::None: return length.points;
            case Length::Basis::VisibleWidth: return length.share * m_visible[kX] + length.points;
            case Length::Basis::VisibleHeight: return length.share * m_visible[kY] + length.points;
            case Length::Basis::Parent:
            case Length::Basis::Room:
                // With an open parent this drops out of the switch, and the side stays open just
                // like one that depends on content.
                if (parent) return length.share * *parent + length.points;
        }
        return std::nullopt;
    }

    // The parent counts as 0 here, so an offset is made of points and shares of the visible size.
    float offsetOf(const Box& box, Axis axis) const { return resolve(box.style->offset[axis], 0).value_or(0); }

    /// `imposed` sides win over the box's own.
    void sizeChild(Box& box, const Room& room, const OpenExtent& imposed = {}) const {
        const BoxStyle& style = *box.style;
        Room own;
        for (const Axis axis : kAxes) {
            std::optional<float> basis = room.known[axis];
            // Filling the room allows for margin and scale, a share of the parent does not: in a
            // parent of 200 with margins of 10 on both sides, a full share gives 180 for Room and
            // 200 for Parent.
            if (basis && style.size[axis].basis == Length::Basis::Room) basis = sizeToFill(style, axis, *basis);
            own.known[axis] = imposed[axis] ? imposed[axis] : resolve(style.size[axis], basis);
            // Where the side is known the two agree, which contentSize depends on.
            own.available[axis] = own.known[axis].value_or(sizeToFill(style, axis, room.available[axis]));
        }
        // Measuring and walking the children is skipped when both sides are settled. The children
        // get their sizes later, when this box places them.
        const Extent needed = own.known[kX] && own.known[kY] ? Extent{} : neededSize(box, own);
        for (const Axis axis : kAxes) box.size[axis] = std::max(0.f, own.known[axis].value_or(needed[axis]));
    }

    Extent neededSize(Box& box, const Room& own) const {
        // A row, column or grid with children takes its size from them, even if it could measure
        // something of its own.
        if (box.measure && (box.style->flow == Flow::Free || box.children.empty())) {
            const Extent natural = box.measure(own.known, own.available[kX]);
            // An empty measurement, zero on both sides, means there is nothing to show, so the
            // children decide instead.
            if (natural != Extent{}) return natural;
        }
        return contentSize(box, own);
    }

    /// What the children need, with the padding.
    Extent contentSize(Box& box, Room room) const {
        const BoxStyle& style = *box.style;
        for (const Axis axis : kAxes) {
            room.available[axis] = std::max(0.f, room.available[axis] - style.padding.along(axis));
            // Takes the padding off the known side as well. This holds because the callers pass a
            // room whose available side equals the known one.
            if (room.known[axis]) room.known[axis] = room.available[axis];
        }
        Extent size{};
        switch (style.flow) {
            case Flow::Free: size = sizeFree(box, room); break;
            case Flow::Row: size = sizeLine(style, boxesInLine(box), kX, room); break;
            case Flow::Column: size = sizeLine(style, boxesInLine(box), kY, room); break;
            case Flow::Grid: size = sizeGrid(style, boxesInLine(box), room).total; break;
        }
        for (const Axis axis : kAxes) size[axis] += style.padding.along(axis);
        return size;
    }

    Extent sizeFree(Box& box, const Room& room) const {
        Extent size{};
        for (Box& child : box.children) {
            sizeChild(child, room);
            for (const Axis axis : kAxes) {
                // A picture that follows the parent on both axes and has siblings is a background.
                // Its natural size must not push the parent apart, so it is sized but not counted.
                const bool isBackdrop = child.style->size[axis].followsParent() && child.measure &&
                                        box.children.size() > 1 && child.style->size[across(axis)].followsParent();
                if (!isBackdrop) size[axis] = std::max(size[axis], reach(child, axis));
            }
        }
        return size;
    }

    /// How large a parent must be to hold a freely placed child.
    float reach(const Box& child, Axis axis) const {
        const BoxStyle& style = *child.style;
        // The parent's size is what is being worked out, so a position that is a share of it stays
        // open and the child counts with its footprint alone.
        const auto position = style.pos ? resolve((*style.pos)[axis], std::nullopt) : std::nullopt;
        // A position of 50 with an anchor of 0.5 and a footprint of 40 reaches 50 + 0.5 * 40 = 70.
        return position ? *position + (1 - style.anchor[axis]) * footprint(child, axis) : footprint(child, axis);
    }

    Extent sizeLine(const BoxStyle& line, const std::vector<Box*>& boxes, Axis main, const Room& room) const {
        const Axis cross = across(main);
        const auto stretch = [&](const BoxStyle& style) {
            OpenExtent imposed;
            // Stretching needs a known cross side and a box with no size of its own there; the
            // box's own alignment goes before that of the line.
            if (room.known[cross] && style.size[cross].isAuto() && style.self.value_or(line.align) == Align::Stretch) {
                imposed[cross] = sizeToFill(style, cross, *room.known[cross]);
            }
            return imposed;
        };

        Extent size{};
        // The gaps are counted first, so that they are already taken off the spare room below.
        size[main] = boxes.empty() ? 0 : line.gap[main] * static_cast<float>(boxes.size() - 1);
        const auto add = [&](const Box& box) {
            size[main] += footprint(box, main);
            size[cross] = std::max(size[cross], footprint(box, cross));
        };

        float growth = 0;
        for (Box* box : boxes) {
            growth += growthOf(*box->style, main);
            // Growing boxes wait for a second pass, because their part depends on what all the
            // others leave and on the total growth.
            if (growthOf(*box->style, main) > 0) continue;
            sizeChild(*box, room, stretch(*box->style));
            add(*box);
        }
        const float spare = std::max(0.f, room.available[main] - size[main]);
        for (Box* box : boxes) {
            const BoxStyle& style = *box->style;
            if (growthOf(style, main) == 0) continue;
            Room part = room;
            // With 300 available, 100 taken by fixed boxes and 20 by gaps, 180 are left; growths
            // of 1 and 2 get 60 and 120. The total cannot be 0 here, since this box has added to
            // it.
            part.available[main] = spare * growthOf(style, main) / growth;
            OpenExtent imposed = stretch(style);
            // In a line whose length is open, the part is just a limit and the box takes the size
            // that its own style or content gives.
            if (room.known[main]) {
                // Points added to a fill change this box alone. They come on top of its part and
                // are not taken from the others.
                const float less = style.size[main].basis == Length::Basis::Room ? style.size[main].points : 0;
                imposed[main] = sizeToFill(style, main, part.available[main]) + less;
            }
            sizeChild(*box, part, imposed);
            add(*box);
        }
        return size;
    }

    struct GridSize {
        Extent cell{};
        Extent total{};
    };

    GridSize sizeGrid(const BoxStyle& grid, const std::vector<Box*>& boxes, const Room& room) const {
        if (boxes.empty()) return {};
        const auto columns = static_cast<float>(grid.columns);
        // A last row that is not full still counts: 7 boxes in 3 columns make 3 rows. `columns`
        // has to be at least 1.
        const Extent counts{columns, std::ceil(static_cast<float>(boxes.size()) / columns)};
        Room cell;
        for (const Axis axis : kAxes) {
            // Three columns in a width of 320 with gaps of 10 get (320 - 20) / 3 = 100 each.
            const float evenShare = (room.available[axis] - grid.gap[axis] * (counts[axis] - 1)) / counts[axis];
            // With an auto cell, the first box decides for the whole grid whether the cells share
            // the room.
            const bool shares = grid.cell[axis].basis == Length::Basis::Room ||
                                (grid.cell[axis].isAuto() && boxes.front()->style->size[axis].followsParent());
            cell.known[axis] = shares && room.known[axis] ? evenShare : resolve(grid.cell[axis], room.known[axis]);
            cell.available[axis] = cell.known[axis].value_or(evenShare);
        }
        GridSize result;
        for (Box* box : boxes) {
            sizeChild(*box, cell);
            for (const Axis axis : kAxes) {
                // An open cell grows to the largest footprint so far, and all cells end up with
                // that one size.
                result.cell[axis] = cell.known[axis].value_or(std::max(result.cell[axis], footprint(*box, axis)));
            }
        }
        for (const Axis axis : kAxes) {
            // The last cell has no gap behind it: (100 + 10) * 3 - 10 = 320.
            result.total[axis] = (result.cell[axis] + grid.gap[axis]) * counts[axis] - grid.gap[axis];
        }
        return result;
    }

    Extent innerSizeOf(Box& box) const {
        const BoxStyle& style = *box.style;
        if (!style.scrolls[kX] && !style.scrolls[kY]) return box.size;
        Room room{.available = box.size};
        for (const Axis axis : kAxes) {
            room.known[axis] = resolve(style.inner[axis], box.size[axis]);
            // An axis that does not scroll is held to the size of the box; a scrolling one without
            // `inner` stays open, so that the content can be as long as it needs.
            if (!room.known[axis] && !style.scrolls[axis]) room.known[axis] = box.size[axis];
            room.available[axis] = room.known[axis].value_or(box.size[axis]);
        }
        Extent size = contentSize(box, room);
        // Never smaller than the box itself, so short content is still placed within the full
        // view.
        for (const Axis axis : kAxes) size[axis] = std::max(box.size[axis], room.known[axis].value_or(size[axis]));
        return size;
    }

    void placeChildren(Box& box) const {
        const BoxStyle& style = *box.style;
        // Comes first, since the area, and with it all the shares of the children, is taken from
        // the inner size.
        box.innerSize = innerSizeOf(box);
        if (box.children.empty()) return;

        Area area{.origin = style.padding.low};
        for (const Axis axis : kAxes) area.size[axis] = std::max(0.f, box.innerSize[axis] - style.padding.along(axis));
        // Both sides are known now, so shares and stretching that were left open during sizing
        // take effect here.
        const Room room{{area.size[kX], area.size[kY]}, area.size};
        switch (style.flow) {
            case Flow::Free: break;
            case Flow::Row: placeLine(box, kX, area, room); break;
            case Flow::Column: placeLine(box, kY, area, room); break;
            case Flow::Grid: placeGrid(box, area, room); break;
        }
        for (Box& child : box.children) {
            // Boxes with `at` or `pos` are placed freely in any flow; rows, columns and grids have
            // passed over them.
            if (style.flow == Flow::Free || !child.style->inLine()) {
                sizeChild(child, room);
                placeFree(child, area, box.innerSize);
            }
            // Only after the child has its final size, as its own children are sized from it.
            placeChildren(child);
        }
    }

    void placeFree(Box& box, const Area& area, Extent parentSize) const {
        const BoxStyle& style = *box.style;
        for (const Axis axis : kAxes) {
            if (style.pos) {
                // `pos` counts from the low corner of the inner area and ignores padding and
                // margin, whereas `at` keeps within both.
                box.position[axis] = resolve((*style.pos)[axis], parentSize[axis]).value_or(0) + offsetOf(box, axis);
            } else {
                placeIn(box, axis, area.origin[axis], area.size[axis], style.at ? (*style.at)[axis] : 0.5f,
                        offsetOf(box, axis));
            }
        }
    }

    void placeLine(Box& line, Axis main, const Area& area, const Room& room) const {
        const BoxStyle& style = *line.style;
        const Axis cross = across(main);
        const std::vector<Box*> boxes = boxesInLine(line);
        // The call also gives the boxes their final sizes, which the footprints below read.
        const float spare = area.size[main] - sizeLine(style, boxes, main, room)[main];
        auto [covered, extraGap] = spread(style.justify, spare, boxes.size());
        for (Box* box : boxes) {
            const float length = footprint(*box, main);
            // Columns are filled from the top: in a height of 300 the first box, 50 high, starts
            // at 250.
            const float start = main == kX ? covered : area.size[kY] - covered - length;
            placeIn(*box, main, area.origin[main] + start, length, 0, offsetOf(*box, main));
            placeIn(*box, cross, area.origin[cross], area.size[cross], shareOf(box->style->self.value_or(style.align)),
                    offsetOf(*box, cross));
            // The offset is left out, so a box that is shifted does not move the ones after it.
            covered += length + style.gap[main] + extraGap;
        }
    }

    void placeGrid(Box& grid, const Area& area, const Room& room) const {
        const BoxStyle& style = *grid.style;
        const std::vector<Box*> boxes = boxesInLine(grid);
        const auto [cell, total] = sizeGrid(style, boxes, room);
        const float left = area.origin[kX] + (area.size[kX] - total[kX]) * shareOf(style.align);
        // The rows are treated as one block, so a count of 1 is passed and Between, Around and
        // Evenly all centre it.
        const float top = area.origin[kY] + area.size[kY] - spread(style.justify, area.size[kY] - total[kY], 1).first;
        for (size_t i = 0; i < boxes.size(); ++i) {
            const auto column = static_cast<float>(i % style.columns);
            const auto row = static_cast<float>(i / style.columns);
            const float share = shareOf(boxes[i]->style->self.value_or(Align::Center));
            placeIn(*boxes[i], kX, left + column * (cell[kX] + style.gap[kX]), cell[kX], share,
                    offsetOf(*boxes[i], kX));
            // The row's top edge less the cell height is its low edge. Within the cell the height
            // is always centred; `self` acts on the width alone.
            placeIn(*boxes[i], kY, top - row * (cell[kY] + style.gap[kY]) - cell[kY], cell[kY], 0.5f,
                    offsetOf(*boxes[i], kY));
        }
    }

    Extent m_visible;
};

}  // namespace

// Every box in the tree needs a style, which is read without a check and must outlive the call.
void arrange(Box& root, Extent visibleSize) {
    Arranger(visibleSize).run(root);
}

}  // namespace tarn::layout
