# The relic island: its menu of three modes (UIIsland.cpp) and the illusion maze's model, rules and screens (maze/),
# the maze's battles among them (docs/caches.md).
