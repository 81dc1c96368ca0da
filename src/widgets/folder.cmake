# Item icons and the grid of goods icons, common dialogs, rewards, jumps, feature gates, the ranking board with its
# podium, the chests of a count reached, the goods cell of a shop with the purchase it starts, a friend's row and the
# private chat that a player's row or card starts (docs/icons.md).
