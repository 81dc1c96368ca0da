"""The rewards along the progress plans."""
from modes.rewards import DIAMOND, FIVE_STAR_SHARD, FOUR_STAR_SHARD, GOLD, STONE, TICKET
from sheet import table

# By plan type: the progress of each milestone, and its caption. The first of the chapter line is the first stage,
# whose prize the tutorial leads a newcomer to claim.
PLANS = {1: ((1, 6, *range(10, 601, 10)), "通关主线第{}关"), 2: ((5, *range(10, 100, 10), *range(100, 1301, 25)), "通关第{}层"),
         **{line + 2: (range(5, 201, 5), "通关第{}关") for line in range(1, 6)}}


def _reward(index):
    """Diamonds each time, and a prize that goes round."""
    prizes = [(FIVE_STAR_SHARD, 25), (GOLD, 20000 * index), (TICKET, 1 + index // 15), (STONE, 100 * index),
              (FOUR_STAR_SHARD, 30)]
    return [(DIAMOND, 50 + index // 5 * 25), prizes[index % len(prizes)]]


def tables():
    yield table("TAB_StageClear", "Type RewardIndex Param u_Reward s_Description",
                {plan * 1000 + index: (plan, index, needed, _reward(index), caption.format(needed))
                 for plan, (steps, caption) in PLANS.items() for index, needed in enumerate(steps, 1)})
