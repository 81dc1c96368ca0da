// What features that are not built yet do on a message wherever the player is, kept here until they are. A feature
// that is built moves its reaction to its own folder; left in both places, it stops the client at start-up, which
// names the two. Every feature built so far has taken its own, so none wait here now.
