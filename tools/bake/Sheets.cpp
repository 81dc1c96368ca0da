/*
 * Arranges many pictures on one canvas. packSpriteSheet() and makeContactSheet() both turn
 * pictures into boxes with some space added, let shelve() give each box a corner, and draw the
 * pictures there, so boxes, corners and frames have to keep the same order. The first also writes
 * an index of where each frame lies; the second draws captions by way of paint(). makeRowSheet()
 * needs no shelves, as its rows are given and share one height.
 */
#include "tools/bake/Sheets.h"

#include <algorithm>

#include "tools/bake/Mistake.h"
#include "tools/bake/Painter.h"

namespace tarn::bake {
namespace {

// Pixels by which a frame's edge is repeated on every side, so that filtering at the edge of a
// frame does not pick up its neighbour.
constexpr int kExtrusion = 2;
constexpr int kLargestTexture = 4096;

struct Shelves {
    struct Corner {
        int x, y;
    };
    std::vector<Corner> corners;
    // Starting at 1x1 keeps the canvas from being empty when there are no boxes.
    Size size{1, 1};
};

/// Lays the boxes out in rows, in the order given.
Shelves shelve(const std::vector<Size>& boxes, int width) {
    Shelves shelves;
    int x = 0, y = 0;
    for (const Size box : boxes) {
        // The test for x > 0 gives a box wider than the limit a row of its own instead of an empty
        // row before it. With a width of 256, boxes of 100x50, 100x40 and 100x30 land at (0,0),
        // (100,0) and (0,50), and the size is 200x80.
        if (x > 0 && x + box.width > width) x = 0, y = shelves.size.height;
        shelves.corners.push_back({x, y});
        x += box.width;
        shelves.size = {std::max(shelves.size.width, x), std::max(shelves.size.height, y + box.height)};
    }
    return shelves;
}

}  // namespace

SpriteSheet packSpriteSheet(std::vector<Frame> frames) {
    // With the tallest first, boxes in a row differ little in height and waste little space. The
    // sort is stable, so frames of equal height keep their order and the same input gives the same
    // sheet.
    std::ranges::stable_sort(frames, std::greater{}, [](const Frame& frame) { return frame.picture.size().height; });
    std::vector<Size> boxes;
    for (const Frame& frame : frames) {
        boxes.push_back({frame.picture.size().width + 2 * kExtrusion, frame.picture.size().height + 2 * kExtrusion});
    }
    // Doubles the width until the rows are no higher than it. Three frames of 200x200 make boxes
    // of 204: at 256 they stack 612 high, at 512 two share a row and the height is 408. The
    // texture then measures 408x408, the space used and not the width tried.
    int width = 256;
    while (width < kLargestTexture && shelve(boxes, width).size.height > width) width *= 2;
    const auto [corners, size] = shelve(boxes, width);
    // The loop also ends at the largest width without a fit, and one box may be wider than that,
    // so both sides are checked here.
    if (std::max(size.width, size.height) > kLargestTexture) throw Mistake("the frames do not fit one texture");

    SpriteSheet sheet{Canvas(size), R"({"frames": {)"};
    const Canvas::Pen pen = sheet.picture.pen();
    for (size_t i = 0; i < frames.size(); ++i) {
        const auto& [name, picture] = frames[i];
        // The index names the picture's own corner, inside the repeated edge, so a reader never
        // sees the extrusion.
        const int x = corners[i].x + kExtrusion, y = corners[i].y + kExtrusion;
        cairo_set_source_surface(pen.get(), picture.surface(), x, y);
        // Padding repeats the outermost pixels beyond the picture, and filling the whole box
        // rather than the picture's area is what draws them.
        cairo_pattern_set_extend(cairo_get_source(pen.get()), CAIRO_EXTEND_PAD);
        cairo_rectangle(pen.get(), corners[i].x, corners[i].y, boxes[i].width, boxes[i].height);
        cairo_fill(pen.get());
        sheet.index += fmt::format("{}\n  \"{}\": [{}, {}, {}, {}]", i ? "," : "", name, x, y, picture.size().width,
                                   picture.size().height);
    }
    sheet.index += "\n}}\n";
    return sheet;
}

Canvas makeContactSheet(const std::vector<Frame>& frames) {
    constexpr int kWidth = 1600, kLargest = 560, kNarrowest = 110, kCaption = 20, kGap = 12;
    // Pictures are only made smaller: one of 1120x280 is halved to 560x140 and, with caption and
    // gap, takes a box of 572x172.
    const auto scaleOf = [&](Size size) { return std::min(1., double(kLargest) / std::max(size.width, size.height)); };
    std::vector<Size> boxes;
    for (const Frame& frame : frames) {
        const Size size = frame.picture.size();
        boxes.push_back({std::max(kNarrowest, int(size.width * scaleOf(size))) + kGap,
                         int(size.height * scaleOf(size)) + kCaption + kGap});
    }
    const auto [corners, size] = shelve(boxes, kWidth);
    Canvas sheet(size);
    const Canvas::Pen pen = sheet.pen();
    cairo_set_source_rgb(pen.get(), 0.36, 0.42, 0.48);
    cairo_paint(pen.get());
    for (size_t i = 0; i < frames.size(); ++i) {
        const auto& [name, picture] = frames[i];
        Canvas caption({boxes[i].width - kGap, kCaption});
        paint({"text", name, caption.size(), {{"font", "body"}, {"size", "13"}}}, caption);
        sheet.draw(caption, corners[i].x + kGap / 2, corners[i].y + kGap / 2);
        const double scale = scaleOf(picture.size());
        // The pen's transformation adds up from picture to picture, so it is reset before each
        // one.
        cairo_identity_matrix(pen.get());
        // The box can be wider than the picture because of kNarrowest, so the picture is centred
        // in it beneath the caption.
        cairo_translate(pen.get(), corners[i].x + (boxes[i].width - int(picture.size().width * scale)) / 2,
                        corners[i].y + kGap / 2 + kCaption);
        cairo_scale(pen.get(), scale, scale);
        cairo_set_source_surface(pen.get(), picture.surface(), 0, 0);
        cairo_paint(pen.get());
    }
    return sheet;
}

Canvas makeRowSheet(const std::vector<std::pair<std::string, std::vector<Frame>>>& rows, int height) {
    constexpr int kCaption = 90, kGap = 8;
    // Used both to measure the rows and to step along them, so the rounding agrees and a row ends
    // within the sheet. At a height of 120 a picture of 200x400 is 60 wide, and two of them make a
    // row of 90 + 2 * 68 = 226.
    const auto widthOf = [&](const Frame& frame) {
        return int(frame.picture.size().width * double(height) / frame.picture.size().height);
    };
    int width = 0;
    for (const auto& [caption, frames] : rows) {
        int row = kCaption;
        for (const Frame& frame : frames) row += widthOf(frame) + kGap;
        width = std::max(width, row);
    }
    Canvas sheet({std::max(width, 1), std::max(1, int(rows.size()) * (height + kGap))});
    const Canvas::Pen pen = sheet.pen();
    cairo_set_source_rgb(pen.get(), 0.36, 0.42, 0.48);
    cairo_paint(pen.get());
    for (size_t r = 0; r < rows.size(); ++r) {
        const int y = int(r) * (height + kGap) + kGap / 2;
        Canvas caption({kCaption - kGap, height});
        paint({"text", rows[r].first, caption.size(), {{"font", "body"}, {"size", "15"}}}, caption);
        sheet.draw(caption, kGap / 2, y);
        int x = kCaption;
        for (const Frame& frame : rows[r].second) {
            // Unlike the contact sheet, this also enlarges pictures that are lower than the row.
            const double scale = double(height) / frame.picture.size().height;
            cairo_identity_matrix(pen.get());
            cairo_translate(pen.get(), x, y);
            cairo_scale(pen.get(), scale, scale);
            cairo_set_source_surface(pen.get(), frame.picture.surface(), 0, 0);
            cairo_paint(pen.get());
            x += widthOf(frame) + kGap;
        }
    }
    return sheet;
}

}  // namespace tarn::bake
