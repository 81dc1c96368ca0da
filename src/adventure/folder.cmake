# Its caches (the endless trial, leased heroes and dispatch missions in AdventureCache, the daily dungeons in
# dungeons/, the otherworld invasion in invasion/) and the hub behind the home bar's tab, with the red dots that earlier
# folders ask by name (docs/caches.md).
