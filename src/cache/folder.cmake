# The player record and the caches that several features read, with the red dots over them (docs/caches.md).
