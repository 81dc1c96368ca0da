# Item icons, common dialogs, rewards, jumps, feature gates, the ranking board with its podium (docs/icons.md).
