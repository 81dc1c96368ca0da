// The red dots of features not built yet, kept here until they are. Each feature's door or tab asks its own by name
// (`screens/routes/<feature>.h`), and the answers are in RedDotsToCome.cpp. A feature that is built moves its dots
// and their answers to its own folder and deletes them here; answered in both places, its dot stops the client at
// start-up, which names the two. Every feature built so far has taken its own, so none wait here now.
#pragma once

namespace tarn {}  // namespace tarn
