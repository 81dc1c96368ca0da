# Its caches (the endless trial, leased heroes and dispatch missions in AdventureCache, the daily dungeons in
# dungeons/, the otherworld invasion in invasion/) and the hub behind the home bar's tab, with the red dots that earlier
# folders ask by name; the daily dungeons with their battle mode (dungeons/); the tower with its city door, floor
# popups, records and victory (tower/); the endless trial's run, which one type (trial/TrialRun.h) takes from level to
# level on the battle screen and in the background, with its battle mode, run panel, skill choice, result, main
# screen, ranking, reward tables and friend help (trial/); the otherworld invasion's grid map, its cell popups and its
# battle mode (invasion/); the temple's seats, records, title and battle mode (temple/); the dispatch missions' board
# and hero selection (dispatch/) (docs/caches.md).
