// The error log file of the writable directory: a dated line, then the logged messages with their times.
#pragma once

#include "base/TableText.h"

namespace tarn {

/// The messages on file; none when it is damaged. A missing file is created.
TextTable openErrorLog();

}  // namespace tarn
