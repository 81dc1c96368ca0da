// The doors of the city whose features are not built yet, kept here until they are. A feature that is built moves its
// door to its own folder; left in both places, it stops the client at start-up, which names the two. Every feature
// built so far has taken its own, so none wait here now.
namespace tarn {}  // namespace tarn
