// The institute's red dots: a research step that the heroes at hand complete.
#pragma once

namespace tarn {

struct RedDotQuery;

/// The institute's building in the city; a click silences it until a later entry into the game.
bool reddotMainReseach(const RedDotQuery& query);
/// A race tab, 1 to 5; the tab after the last race's stands for them all.
bool reddotRaceReseach(int tab);

}  // namespace tarn
