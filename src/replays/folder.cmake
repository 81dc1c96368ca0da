# The replay viewer, the battle reports (reports/: their cache, the hub with its door and red dot, the collection and
# the player's own battles, and the report cell they share), the share picker that every share button opens (share/),
# and the rules of report categories, collecting, praise and the chat channels' waits (rules/).
