"""The skill icons of art/heroes.recipes: a drawn mark for each kind of move or bonus on its plate.

A hero's moves and passives stand on the plate of the hero's element, with the element's mark in the top left corner;
a passive also has the rising arrow of a bonus. Talents stand on the plate of their quality, the bonuses of other
modes on stone, and an artifact's skill, the artifact itself, on its element's plate in a gilt ring.
"""
from heroes import artifacts, skills, statuses
from heroes.roster import EARTH, FIRE, FROST, HEROES, LIGHT, NATURE, SHADOW, THUNDER, WIND

DEFINES = """\
define skill_plate pale=white deep=night : rect {{mix(pale,deep,0.3)}} color2={{dark(deep,0.3)}} radius=14 stroke={{dark(deep,0.65)}} stroke_width=2.5
    | light {{light(pale,0.4)}} box=76 at=34,30 opacity=0.8 | rect #00000000 radius=11 inset=5 stroke={{light(pale,0.2)}} stroke_width=1.5 opacity=0.55
define gilt_ring : rect #00000000 radius=13 inset=2 stroke=gold stroke_width=4 | rect #00000000 radius=10 inset=6 stroke=#4a2c1c stroke_width=1.2
define element_badge deep=night pale=white : disc {{dark(deep,0.35)}} rim={{pale}} ring=0.12
"""
# The marks of art/templates/marks/ (mark_NAME.svg) that stand for each move, bonus and element; an artifact's skill
# shows the artifact's own drawing.
MOVE_MARKS = {"punch": "fist", "shot": "wand", "strike": "hammer", "flurry": "claws", "sweep": "axe", "pierce": "spear",
              "quake": "burst", "bolt": "dart", "lob": "comet", "chain": "chain", "storm": "vortex", "mend": "remedy",
              "bloom": "flower", "guard": "buckler", "aegis": "fortress", "rally": "bugle"}
BONUS_MARKS = {statuses.LIFE_BONUS: "heart", statuses.ATTACK_BONUS: "sword", statuses.DEFENCE_BONUS: "bricks",
               statuses.SPEED_BONUS: "wing", statuses.CRIT_BONUS: "target"}
ELEMENT_MARKS = {FIRE: "flame", FROST: "snowflake", THUNDER: "zap", NATURE: "leaf", EARTH: "rock", WIND: "gust",
                 LIGHT: "glint", SHADOW: "crescent"}
# The marks of the statuses over the fighters, on the plate of a harm or a help.
STATUS_MARKS = {statuses.BURN: "flame", statuses.POISON: "potion #7ac83a", statuses.BLEED: "drop",
                statuses.FREEZE: "snowflake", statuses.STUN: "dizzy", statuses.SILENCE: "hush", statuses.SLOW: "snail",
                statuses.SUNDER: "sunder", statuses.WEAKEN: "wilt", statuses.MIGHT: "swords",
                statuses.SHIELD: "buckler", statuses.REGROWTH: "sprout"}
# The plates of a talent's four qualities: plain, blue, purple, gold.
_TALENT_PLATES = (("sand", "wood"), ("sky", "blue"), ("pink", "purple"), ("gold", "amber"))
_MODE_PLATE = ("silver", "#5a6478")


def _plate(pale, deep):
    return f"skill_plate pale={pale} deep={deep}"


def _mark(mark):
    return f"mark_{mark} box=64 at=47,49 shadow=2"


def _element(element):
    return (f"element_badge deep={element.dark} pale={element.light} box=34 at=18,18"
            f" | mark_{ELEMENT_MARKS[element]} box=24 at=18,18")


_RISE = "mark_rise box=28 at=73,73 shadow=1"


# A talent's book wears its bonuses' marks on a cover of its first bonus's colour; its grade is in the binding:
# bronze, silver with a clasp, gold with a glow.
_BOOK_COVERS = {statuses.LIFE_BONUS: "#3f8a4a", statuses.ATTACK_BONUS: "#2f4f9a", statuses.DEFENCE_BONUS: "#6a6478",
                statuses.SPEED_BONUS: "#2a8a8a", statuses.CRIT_BONUS: "#243452"}
_BOOK_GRADES = ("trim=bronze", "trim=silver", "trim=gold")
_BOOK_GLOWS = ("", "", "light gold opacity=0.5 | ")
_BOOK_MARKS = (("box=36 at=46,44",), ("box=28 at=37,35", "box=28 at=56,56"))


def book_lines():
    books = []
    for talent in skills.talents():
        places = _BOOK_MARKS[len(talent.bonuses) - 1]
        marks = " | ".join(f"mark_{BONUS_MARKS[bonus]} {place} shadow=1" for bonus, place in zip(talent.bonuses, places))
        books.append(f"res/icon/Item/item_{talent.book}.png 96x96 {_BOOK_GLOWS[talent.grade]}ware_book"
                     f" {_BOOK_COVERS[talent.bonuses[0]]} {_BOOK_GRADES[talent.grade]} ornament=0 box=80 shadow=2"
                     f" | rect cream radius=24 box=46 at=46,45 opacity=0.35 | {marks}")
    return books


def lines():
    icons = {}
    for hero in HEROES:
        element = hero.element
        plate = _plate(element.light, element.dark)
        for name, move in skills.MOVES.items():
            if move in skills.moves_of(hero).values():
                icons[skills.move_icon(element, move)] = f"{plate} | {_mark(MOVE_MARKS[name])} | {_element(element)}"
        for _, bonus in skills.PASSIVES[hero.job].values():
            icons[skills.bonus_icon(bonus, element)] = f"{plate} | {_mark(BONUS_MARKS[bonus])} | {_element(element)} | {_RISE}"
    for bonus in statuses.BONUSES:
        icons[skills.bonus_icon(bonus)] = f"{_plate(*_MODE_PLATE)} | {_mark(BONUS_MARKS[bonus])} | {_RISE}"
    for quality, plate in zip(skills.TALENT_QUALITIES, _TALENT_PLATES):
        for bonus in statuses.BONUSES:
            icons[skills.talent_icon(bonus, quality)] = f"{_plate(*plate)} | {_mark(BONUS_MARKS[bonus])} | {_RISE}"
    for n, (drawing, (_, element, _)) in enumerate(zip(artifacts.DRAWINGS, skills.ARTIFACT_SKILLS)):
        icons[artifacts.FIRST_SKILL + n] = (f"{_plate(element.light, element.dark)} | gilt_ring"
                                            f" | {drawing} box=64 at=47,49 shadow=2 | {_element(element)}")
    icons[skills.COMPANION_SKILL] = f"{_plate(LIGHT.light, LIGHT.dark)} | {_mark('notes')}"
    twins = [icon for icon, layers in icons.items() if list(icons.values()).count(layers) > 1]
    if twins:
        raise ValueError(f"skill icons {sorted(twins)} are one picture: give each its own mark or plate")
    return [f"res/icon/Skill/skill_{icon}.png 88x88 {layers}" for icon, layers in sorted(icons.items())]
