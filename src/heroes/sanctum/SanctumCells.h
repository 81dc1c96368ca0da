// The attribute cell of the sanctum screens: the attribute's icon, its line ("攻击+3%") and, where the next step adds
// to it, a marker with the gain.
#pragma once

#include <vector>

namespace tarn {

class ListView;
class Widget;

struct AttributeCell {
    int id = 0;
    double value = 0;
    /// What the next step adds; the marker shows only above 0.
    double gain = 0;
};

/// A cell: "Image_icon", "Text_att" and "Text_next".
void drawAttributeCell(Widget& cell, const AttributeCell& attribute);
/// Empties `list` and fills it with clones of `model`, `columns` a row.
void fillAttributeCells(ListView& list, Widget& model, std::vector<AttributeCell> cells, size_t columns);

}  // namespace tarn
