# Item icons, common dialogs, rewards, jumps, feature gates, the ranking board with its podium, the chests of a count
# reached (docs/icons.md).
