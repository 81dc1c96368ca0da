/*
 * Draws attribute cells, singly or as a whole list whose fill callback draws each cell by its
 * index.
 */
#include "heroes/sanctum/SanctumCells.h"

#include <memory>

#include "data/rules/Attributes.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "screens/lists/StagedCells.h"

namespace tarn {

void drawAttributeCell(Widget& cell, const AttributeCell& attribute) {
    cell.get<Image>("Image_icon").setPicture(attributeIconPath(attribute.id));
    cell.get<Label>("Text_att").setText(attributeBonusText(attribute.id, attribute.value));
    Label& next = cell.get<Label>("Text_next");
    // Without a gain the marker is hidden and its text is left as it was, so visibility has to be
    // set on every draw.
    next.setVisible(attribute.gain > 0);
    if (attribute.gain > 0) next.setText("+" + attributeValueText(attribute.id, attribute.gain));
}

void fillAttributeCells(ListView& list, Widget& model, std::vector<AttributeCell> cells, size_t columns) {
    list.removeAllItems();
    // The callback shares ownership of the values, so they stay valid for as long as the list
    // keeps the callback, whatever becomes of the caller's vector.
    auto held = std::make_shared<const std::vector<AttributeCell>>(std::move(cells));
    g_createListViewItem(list,
                         {.model = model,
                          .count = held->size(),
                          .fill = [held](Widget& cell, size_t index) { drawAttributeCell(cell, held->at(index)); },
                          .columns = columns,
                          .cellsPerFrame = columns,
                          .entrance = CellEntrance::None});
}

}  // namespace tarn
