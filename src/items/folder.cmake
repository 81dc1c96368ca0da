# The bag (bag/), the detail popups and count dialogs (tips/), the forge with its rune recasting and skill
# catalogue (forge/), the artifacts (magic/), the conversion building (conversion/) and their rules (rules/).
