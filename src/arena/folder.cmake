# The models of the qualifying arena, the two champion cups and the cross-server ladder (model/), the calendar of the
# arena week, the hub's lines and the qualifying arena's rules (rules/), the arena hub with its three modes (hub/), the
# qualifying arena with its battle mode, result, ticket purchase, rival detail and fight log (qualifying/), the cups'
# screens (cup/), the weekend's cross-server martial arena with its battles, dialogs, reports and shop (martial/), the
# leaderboards with their milestone boxes and their door (boards/), and the arena's door, red dot, the cup's window on
# the activity bar and its app-wide reactions (ArenaDoors.cpp) (docs/caches.md).
