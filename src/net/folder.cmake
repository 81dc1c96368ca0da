# The game connection, the fan-out, HTTP, the review tunnel (docs/network.md).
