"""Equipment: four slots of seventeen tiers, among the hand-written rows of TAB_Item."""
from sheet import NO_PAIRS, table

ITEM_COLUMNS = """s_Name s_Describe Quality Star HeroRace Twinkle ItemType ButtonType Sequence Icon UseLevel u_SourceID
    SellPrice Stack DropID u_GiftItem SkillID u_ComposeID u_AttributeID RuneAttId u_Decompose HeroID UseID ProductID
    u_HangupTime s_TypeDesc s_UseDesc ItemEffect HandbookDisplay s_RuneDisplay"""
HP, ATTACK, DEFENCE, SPEED = 2, 3, 4, 5
STAGES, FORGE, SHOP = 1, 9, 21

# Slot: (noun, kind, attribute, its value at the first tier)
SLOTS = {1: ("长剑", "武器", ATTACK, 14), 2: ("战甲", "衣服", HP, 120), 3: ("头盔", "头盔", DEFENCE, 4),
         4: ("战靴", "鞋子", SPEED, 2)}
GROWTH = {ATTACK: 1.33, HP: 1.33, DEFENCE: 1.26, SPEED: 1.2}
# (series, quality, star)
TIERS = [("学徒", 1, 1), ("旅人", 1, 2), ("林地", 2, 1), ("游侠", 2, 2), ("镜湖", 3, 1), ("潮汐", 3, 2), ("苍岚", 3, 3),
         ("暮色", 4, 1), ("月影", 4, 2), ("星咒", 4, 3), ("幻梦", 4, 4), ("曜日", 5, 1), ("焚天", 5, 2), ("龙脊", 5, 3),
         ("破晓", 5, 4), ("天穹", 5, 5), ("创世", 5, 6)]


def item(name, describe, quality, kind, tab, *, icon, label, order=0, star=0, race=0, sources=(), price=0, stack=99999,
         drop=0, gifts=NO_PAIRS, compose=(), attributes=NO_PAIRS, parts=NO_PAIRS, hero=0, use=0, usage="", glow=0):
    """The cells of one row of TAB_Item."""
    return (name, describe, quality, star, race, 0, kind, tab, order, icon, 0, sources, price, stack, drop, gifts, 0,
            compose, attributes, 0, parts, hero, use, 0, (), label, usage, glow, 0, "")


def _piece(slot, tier):
    noun, label, attribute, first = SLOTS[slot]
    series, quality, star = TIERS[tier - 1]
    value = round(first * GROWTH[attribute] ** (tier - 1)) + tier - 1
    return item(series + noun, f"{series}系列的{label}。三件相同的装备可在锻造工坊合成更高一阶。", quality, 4000 + slot, 1,
                icon=1400000 + slot * 100 + quality, label=label, order=tier * 10 - slot, star=star,
                sources=(STAGES, FORGE, SHOP), price=100 * tier * tier, stack=9999, attributes=[(attribute, value)],
                glow=int(quality >= 5))


def tables():
    yield table("TAB_Item", ITEM_COLUMNS, {1400000 + slot * 100 + tier: _piece(slot, tier)
                                           for slot in SLOTS for tier in range(1, len(TIERS) + 1)})
