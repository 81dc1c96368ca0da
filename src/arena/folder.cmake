# The models of the qualifying arena, the two champion cups and the cross-server ladder (model/), and the calendar of
# the arena week (rules/CupSchedule.h) (docs/caches.md).
