// Sending a lineup to the server.
#pragma once

#include <string>

namespace tarn {

struct Lineup;

/// `confirmation`, unless empty, is shown once the server has accepted it, whatever has been closed by then.
void saveLineup(const Lineup& lineup, std::string confirmation = {});

}  // namespace tarn
