// The answers to the red dots of features not built yet (RedDotsToCome.h), kept here until the features are. This
// file only shrinks: a feature that is built takes its own dots and answers to its folder.
#include "cache/reddots/RedDotsToCome.h"

namespace tarn {}  // namespace tarn
