# The idle chapter line (docs/idle.md).
