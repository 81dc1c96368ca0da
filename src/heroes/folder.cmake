# The hallow and tower caches, holding a hero by id, the unload confirmation, a picker's grid,
# the rules of freeing and picking heroes, the parts that hero screens host, the popup of a power that rose; roster/: the
# roster and the hero screen with its tabs and popups; gear/: equipment, runes, talents and the equipment soul; boosts/:
# the resonance tower, the encyclopedia, the hero preview and card, the comment boards; sanctum/: the race sanctum;
# companions/: the support companions (docs/caches.md).
