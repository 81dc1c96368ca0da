// Lists whose rows hold a few cells side by side: the invasion's relic cards, offers and heroes.
#pragma once

#include <string_view>

namespace tarn {

class ListView;
class Widget;

/// The cell for entry `index` (from 0). Every `perRow` entries a row is cloned from `rowModel` with its cells, named
/// by `cellName` with "{}" for their place from 1, hidden until asked for.
Widget& cellOfRows(ListView& list, const Widget& rowModel, std::string_view cellName, size_t perRow, size_t index);

}  // namespace tarn
