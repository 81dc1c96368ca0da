// Loose limits, costs and timings. Read them by name through data/Tunables.h.
#pragma once

#include "data/Table.h"

namespace tarn {

struct TAB_GlobleValue {
    int id;
    int Value;
};

}  // namespace tarn
