#include "adventure/invasion/RowCells.h"

#include "base/Format.h"
#include "engine/widgets/ListView.h"

namespace tarn {

Widget& cellOfRows(ListView& list, const Widget& rowModel, std::string_view cellName, size_t perRow, size_t index) {
    if (index % perRow == 0) {
        Widget& row = list.addClone(rowModel);
        row.setVisible(true);
        for (size_t slot = 1; slot <= perRow; ++slot)
            row.get(fmt::format(fmt::runtime(cellName), slot)).setVisible(false);
    }
    Node& row = *list.items().back();
    Widget& cell = row.get<Widget>(fmt::format(fmt::runtime(cellName), index % perRow + 1));
    cell.setVisible(true);
    return cell;
}

}  // namespace tarn
