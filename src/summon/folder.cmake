# The summon hall with its points box, help page and pool lists, the reveal of its cards, the showcase of a new
# hero; the dimension summon (a host, UIHighCall, of its crystal and exchange pages) with its card popup and shops; the rules of its pools and the exchange.
