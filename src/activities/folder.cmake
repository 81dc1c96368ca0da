# The activity model, the popups of limited-time packs, the bases of entry screens and pages; entry/: the
# activity bar, centre and welfare hall, and the activities' red dots; pages/: the first days' pages; events/: task lists,
# notes, exchange shop, paid gifts, rankings; recharge/: the recharge centre, VIP ladder and welfare pages; shops/: the item
# shop and the shop centre; trial/: the extreme trial with its battle mode (docs/caches.md).
