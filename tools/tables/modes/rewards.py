"""The items that the modes hand out, and the shapes of their drops and rank bands."""
GOLD, DIAMOND, RISK, HERO_EXP, GUILD_MONEY, GUILD_EXP = 8001, 8002, 8003, 8005, 8007, 8008
ARENA_COIN, MEDAL, HONOUR, RUNE_ESSENCE = 8009, 8010, 8011, 8028
STONE, TICKET, FOUR_STAR_SHARD, FIVE_STAR_SHARD = 1001, 1003, 1600046, 1600056
ONE_OF, EVERY = 1, 2


def gives(*pairs):
    """A drop of every (item, count)."""
    return EVERY, [(item, count, 10000) for item, count in pairs]


def gives_one_of(pairs):
    return ONE_OF, [(item, count, 100) for item, count in pairs]


def bands(*ends):
    """The (min, max) bands from 1 on that end at these values."""
    return list(zip((1, *(end + 1 for end in ends)), ends))


def rank_drops(ends, drop_ids):
    return [(*band, drop) for band, drop in zip(bands(*ends), drop_ids)]


def ranked(drop_ids, *best):
    """Drops for the bands of a ranking; each gives a little less than the one before."""
    return {drop: gives(*((item, max(1, count * 3 // (3 + place))) for item, count in best))
            for place, drop in enumerate(drop_ids)}
