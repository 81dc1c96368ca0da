# The hall with its buildings, finding, joining and founding a guild, and what joining and leaving show
# (docs/caches.md); the red envelopes (redpacks/) and the mini-game with its model (game/); the guild's boss dungeon
# with its battle (boss/) and the guild war (war/).
