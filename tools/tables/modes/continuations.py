"""The items, drops, monsters and skills that only the modes need, as continuation files of those tables."""
from heroes.skills import PASSIVE, Catalogue, bonus_icon
from modes import adventure, arena, guild, invasion, island, missions, summons
from modes.rewards import HERO_EXP, RUNE_ESSENCE, STONE, gives
from sheet import columns_of, table

MODES = (adventure, arena, guild, invasion, island, missions, summons)
# Name, text, quality, icon; a box also has its contents.
ITEMS = {1026: ("圣殿圣油", "混沌领域中凝结的圣油。", 4, 1026), 1027: ("圣殿圣灰", "混沌领域中燃尽的余烬。", 5, 1027),
         2008: ("磐石殿主", "占据磐石神殿的证明。", 4, 2008), 2009: ("疾风殿主", "占据疾风神殿的证明。", 5, 2009),
         2010: ("曜日殿主", "占据曜日神殿的证明。", 5, 2010), 3201: ("神兽宝箱", "装有大量英雄经验。", 4, 3201, (HERO_EXP, 50000)),
         3033: ("精华军需箱", "装有500符文精华。", 5, 3033, (RUNE_ESSENCE, 500)),
         3034: ("晶石军需箱", "装有120进阶石。", 4, 3034, (STONE, 120)),
         3035: ("经验军需箱", "装有10万英雄经验。", 3, 3035, (HERO_EXP, 100000))}
BOX_TYPE, PROPS_TAB = 3001, 2


def _gathered(kind):
    rows = {}
    for mode in MODES:
        own = getattr(mode, kind, dict)()
        if shared := own.keys() & rows.keys():
            raise ValueError(f"two modes have the {kind} {sorted(shared)}")
        rows |= own
    return rows


def _items():
    columns = columns_of("TAB_Item")
    for id, (name, text, quality, icon, *contents) in ITEMS.items():
        cells = dict(s_Name=name, s_Describe=text, Quality=quality, ItemType=BOX_TYPE if contents else id,
                     ButtonType=PROPS_TAB, Sequence=id, Icon=icon, Stack=99999, DropID=id if contents else 0,
                     s_TypeDesc="礼包" if contents else "道具")
        yield id, [cells.get(column, {"s_": "", "u_": []}.get(column[:2], 0)) for column in columns]


def _drops():
    boxes = {id: gives(*item[4:]) for id, item in ITEMS.items() if item[4:]}
    return {drop * 100 + n: (drop, 1, kind, item, count, count, weight)
            for drop, (kind, entries) in (_gathered("drops") | boxes).items()
            for n, (item, count, weight) in enumerate(entries, 1)}


def _skills():
    """The server applies these bonuses itself, so they run no effect."""
    catalogue = Catalogue()
    for id, (name, text, bonus, quality, power) in _gathered("skills").items():
        catalogue.skill(id, 1, name, text, bonus_icon(bonus), quality, PASSIVE, [], power=power, id=id)
    return catalogue.skills


def tables():
    for name, part, rows in (("TAB_Item", 3, dict(_items())), ("TAB_Drop", 3, _drops()),
                             ("TAB_Monster", 2, _gathered("monsters")), ("TAB_Skill", 2, _skills())):
        yield table(name, " ".join(columns_of(name)), rows, part=part)
