# The root scene, the screen base class, routes, red dots, toasts, lists, rich text, effects.
