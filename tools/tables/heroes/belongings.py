"""The items and drops of heroes and stages, as continuation files, and the attach points of every figure."""
import json

from heroes import artifacts, campaign, companions
from heroes.figures import FIGURE_SCALE
from heroes.roster import HEROES, quality_of_star
from heroes.skills import talents
from shared.equipment import ITEM_COLUMNS, item
from sheet import SOURCES, table

HERO_CARD, HERO_SHARD, SKILL_BOOK = 5001, 6001, 9001
PROPS_TAB, SHARDS_TAB, HEROES_TAB = 2, 3, 5
SUMMON, SHOP = 6, 21
GOLD, DIAMOND, BREAK_STONE, HERO_EXP, SUMMON_TICKET = 8001, 8002, 1001, 8005, 1002
ALL_OF = 2
SHARDS_NEEDED = {1: 5, 2: 10, 3: 20, 4: 30, 5: 50}
SHARD_DROPS = {54506: 1}
# What a shard resolves into, where it is not the usual gold and break stones. The tyrant's shard gives four
# kinds, which the resolve popup shows in a scrolling row.
SHARD_PARTS = {11513: [(GOLD, 500), (BREAK_STONE, 25), (HERO_EXP, 300), (SUMMON_TICKET, 1)]}


def _items():
    for hero in HEROES:
        quality, pieces = quality_of_star(hero.star), SHARDS_NEEDED[hero.star]
        common = dict(icon=hero.shape, order=hero.star * 1000, star=hero.star, race=hero.race, sources=[SUMMON])
        yield hero.id, item(hero.name, hero.story, quality, HERO_CARD, HEROES_TAB, label="英雄", stack=1, hero=hero.id,
                            **common)
        parts = SHARD_PARTS.get(hero.id, [(GOLD, 100), (BREAK_STONE, 5)])
        yield hero.shard, item(f"{hero.name}碎片", f"集齐{pieces}个，可合成{hero.name}。", quality, HERO_SHARD, SHARDS_TAB,
                               label="英雄碎片", compose=(hero.id, pieces), parts=parts,
                               drop=SHARD_DROPS.get(hero.id, 0), **common)
    for talent in talents():
        yield talent.book, item(f"{talent.name}秘籍", f"记载着天赋“{talent.name}”的古书。", 3 + talent.grade, SKILL_BOOK,
                                PROPS_TAB, icon=talent.book, label="技能书", order=SKILL_BOOK, sources=[SHOP])
    yield companions.GIFT, item("同心结", f"送给{companions.NAME}，能加深彼此的羁绊。", 5, companions.GIFT, PROPS_TAB,
                                icon=companions.GIFT, label="材料", order=companions.GIFT, sources=[SHOP],
                                attributes=[(6, 360), (7, 40)])
    yield companions.FLAME_GIFT, item("赤羽结", f"送给{companions.FLAME_NAME}，能加深彼此的羁绊。", 5, companions.FLAME_GIFT,
                                      PROPS_TAB, icon=companions.FLAME_GIFT, label="材料", order=companions.FLAME_GIFT,
                                      sources=[SHOP], attributes=[(6, 300), (8, 30)])


def _drops():
    def gives(*pairs):
        return ALL_OF, [(id, count, 10000) for id, count in pairs]

    drops = campaign.drops()
    drops[artifacts.TASK_DROP] = gives((DIAMOND, 20), (artifacts.LEVEL_STONE, 10))
    drops[companions.DAILY_DROP] = gives((companions.SKILL_NOTE, 5))
    for n in range(len(companions.CHAPTERS)):
        drops[companions.FIRST_CHAPTER_DROP + n] = gives((DIAMOND, 50 * (n + 1)), (companions.DATE_TICKET, n + 1))
    for drop, (kind, entries) in drops.items():
        for n, (id, count, weight) in enumerate(entries, 1):
            yield drop * 100 + n, (drop, 1, kind, id, count, count, weight)


def _write_attach_points():
    """A hero's figure and an artifact each share one rig, and so their points; a monster's stand as much higher as
    its kind is large. A battle draws a figure at 0.3 of this size; the figure's rig scales its bones by
    FIGURE_SCALE."""
    def point(name, x, y):
        return dict(eventName=name, x=x, y=y, effectId="")

    def points(scale):
        at = lambda name, x, y: point(name, round(x * scale), round(y * scale))
        ours = dict(holdon=[at("head", 0, 420), at("body", 0, 200), at("foot", 0, 0)])
        return ours | {state: [at("faqi", 150, 220)] for state in ("att", "skill", "ultimateskill", "superskill")}

    from heroes import bestiary, monsters  # which stand on this rig's root, grown
    shapes = [(hero.shape, points(FIGURE_SCALE)) for hero in HEROES]
    shapes += [(shape, points(FIGURE_SCALE * scale)) for shape, scale in bestiary.root_scales()]
    shapes += [(member.shape, points(FIGURE_SCALE * member.scale)) for member in bestiary.GANG_DRAWN.values()]
    shapes += [(shape, points(FIGURE_SCALE * size)) for shape, size in monsters.SHAPES]
    shapes += [(artifacts.FIRST_SHAPE + n, points(1)) for n in range(len(artifacts.ARTIFACTS))]
    lines = ",\n".join(f'"{shape}": {json.dumps(ours, separators=(",", ":"))}' for shape, ours in shapes)
    (SOURCES / "animation_config.json").write_text(f"{{\n{lines}\n}}\n", encoding="utf-8")


def tables():
    _write_attach_points()
    yield table("TAB_Item", ITEM_COLUMNS, dict(_items()), part=2)
    yield table("TAB_Drop", "DropID DropGroupID DropType DropItemID MinDropNum MaxDropNum Weight", dict(_drops()), part=2)
