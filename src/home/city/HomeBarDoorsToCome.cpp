// The tabs of the home bar whose features are not built yet, and the screens of those features that every tab leaves
// open, kept here until they are. A feature that is built moves its entry to its own folder; left in both places, it
// stops the client at start-up, which names the two. Every feature built so far has taken its own, so none wait here
// now.
