# The player record and the caches that several features read (docs/caches.md).
