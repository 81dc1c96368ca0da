# What joining and leaving a guild shows (docs/caches.md).
