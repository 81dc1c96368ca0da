"""Writes art/bestiary.recipes: the monsters and bosses, drawn from the cast kit on two builds of their own.

A brute is a heavy fighter of the wilds (ogres, boars, trolls): a broad trunk in hide and plate, a wide stance, a big
jaw with tusks or fangs, a scowl. A beast is a creature that walks like the heroes but keeps its animal's head: a
muzzle, a beak or a long jaw, ears or horns, a tail. A boss is one of them grown large, and its rank shows in what it
wears: a helm, then horns of its own, then a crown and a glow.
"""
from typing import NamedTuple

from heroes import cast
from heroes.looks import Look, _merge
from heroes.roster import EARTH, FIRE, FROST, LIGHT, NATURE, SHADOW, THUNDER, WARRIOR, WIND
from sheet import SOURCES


class Monster(NamedTuple):
    """What the kit asks of a figure: a name, its element's colours, its finish (star) and its job's stance."""
    id: str
    element: object
    star: int
    job: int


BUILDS = {
    "brute": dict(skull="jaw=1", face="fierce=1 size=0.8 smile=-0.4", torso="bulk=1 collar=0 plate=0.6", arms="bare=1 pad=0.6",
                  stance="spread=1", coat="#6a4a32", coat2="#4a3222", legs="#4a3a2a", boots="#3a2a1e",
                  hair="beast_tuft size=0.6", weapon="hammer"),
    "beast": dict(skull="snout=1", face="fierce=0.7 mouth=0", torso="collar=0", arms="bare=1", stance="spread=1",
                  coat="#5a4a3a", coat2="#3a2e24", legs="#4a3a2a", boots="#3a2a1e", hair="beast_tuft size=0.3",
                  weapon="claws"),
}

# The guild boss's chapters, each a greater foe than the one before: the chapter's colour behind it, its build and
# element, its finish (a crown from the fifth star) and its parts.
GUILD_BOSSES = [
    # The swamp ogre: green hide, two tusks, a bone club.
    ("night", "brute", NATURE, 3, dict(skin="#8ab860", eye="#ffd23a", mask="tusks", hair="hair_spiky", hair_color="#3a4a2a")),
    # The cave dragon: a long scaled muzzle, swept horns.
    ("purple", "beast", FIRE, 3, dict(skin="#d86a4a", eye="#ffe07a", mask="snout_dragon color=#e88a5a whisker=#f0d890",
                                       ears="horns_spike color=#4a2a2a long=0.8")),
    # The scorpion king: a dark shell of a face, a second pair of eyes, feelers, an iron helm.
    ("blue", "brute", EARTH, 3, dict(skin="#b8563a", eye="#ffd23a", mask="eyes_more color=#ffd23a",
                                       ears="antennae color=#3a1a1a tip=#e8703a spread=1.2", gear="helm color=#6a6a78 trim=#c0875a")),
    # The frost wolf: grey fur, tall ears, a long muzzle, a horned helm.
    ("teal", "beast", FROST, 4, dict(skin="#c8d0dc", eye="#5ac8ff", mask="snout color=#eef2f8 nose=#2a2a3a whiskers=0 long=1",
                                      ears="ears_pointed color=#a8b4c4 inner=#e0e8f4 tall=1.3", face="fangs=1 mouth=1 open=0.4",
                                      gear="helm color=#8a9ab0 trim=#c4ccd8 horn=1")),
    # The storm eagle: white head, a hooked beak, a crest of feathers.
    ("green", "beast", THUNDER, 4, dict(skin="#f4f0ea", eye="#ffb020", mask="beak color=#f4b030 hook=1",
                                         ears="featherfan color=#5a4bc8 eye=#ffe97a ring=#f0c048")),
    # The iron boar: dark bristles, great tusks, a plate helm with a crest.
    ("amber", "brute", EARTH, 4, dict(skin="#8a5a4a", eye="#ff6a3a", mask="snout color=#c88a7a nose=#5a2a2a whiskers=0 + tusks",
                                       ears="ears_round color=#6a3a2a inner=#c88a7a size=0.9",
                                       gear="helm color=#5a5a68 trim=#d8a440 crest=1")),
    # The night bat lord: long pointed ears, glowing eyes, fangs, bat's wings.
    ("orange", "beast", SHADOW, 5, dict(skin="#6a5a8a", eye="#ff4a6a", face="fangs=1 mouth=1 smile=-0.3",
                                         ears="ears_pointed color=#4a3a6a inner=#c890b0 tall=1.6", skull="")),
    # The serpent queen: green scales, a long jaw, a fan of eyes behind.
    ("red", "beast", NATURE, 5, dict(skin="#5aa06a", eye="#ffe07a", mask="jaw_long color=#6aa85a",
                                      ears="horns_spike color=#2a4a2a long=0.5 curve=0.4")),
    # The tyrant lizard: a long toothed jaw, a ridge of spikes, its crown.
    ("pink", "brute", FIRE, 5, dict(skin="#a86a3a", eye="#ffd23a", mask="jaw_long color=#b87a4a teeth=#f8f4e8",
                                     ears="horns_curl color=#e8d0a0")),
    # The deep kraken: a sea-blue hide, tentacles for hair and hanging from its jaw, a second pair of eyes, horns, a
    # crown and a shadow's glow.
    ("brown", "brute", SHADOW, 5, dict(skin="#5a9ab8", eye="#ffe07a", hair="hair_tentacle", hair_color="#2a6a94",
                                        mask="tentacle_beard color=#2a6a94 sucker=#f4d8e0",
                                        gear="eyes_more color=#ffe07a", ears="horns_spike color=#1a2a3e long=1.2",
                                        face="fierce=0.9 mouth=0")),
]
# The head grows with the chapter: from this many pixels to the unit at the first to the last.
SCALES = (0.46, 0.64)
HEAD = (100, 92)

def _guild_bosses():
    last = len(GUILD_BOSSES) - 1
    for n, (colour, build, element, star, choice) in enumerate(GUILD_BOSSES, 1):
        boss = Monster(f"guildboss{n}", element, star, WARRIOR)
        yield from cast.defines(boss, Look(**_merge(BUILDS[build], choice)))
        scale = SCALES[0] + (SCALES[1] - SCALES[0]) * (n - 1) / last
        glow = f" glow={2 + n // 2} glow_color={element.light}" if n > 6 else ""
        head = cast.figure(boss, scale, HEAD, (48, 54), bust=True) + glow
        yield f"res/icon/UIGuildHead/guildhead_{n}.png 96x96 disc {colour} | {head} blend=inside"
        if n == 1:
            yield f"res/images/guild/match_boss.png 120x120 disc night | {cast.figure(boss, 0.62, HEAD, (60, 68), bust=True)} blend=inside"


# The creatures of the guild's games, whose busts the games' own recipes place (as `hero_<name>_bust`).
CRITTERS = {
    # The meadow's hamster, who hides under one of the mini-game's cards: round ears, full cheeks, a pink nose.
    "hamster": ("beast", NATURE, dict(skin="#f0c890", eye="#3a2a24", fur="#d89a5a", hair="beast_tuft size=0.2",
                                      hair_color="#d89a5a", ears="ears_round color=#d89a5a inner=#f4b0b8 size=1.1",
                                      mask="snout color=#fbf0e0 nose=#e27a8a whiskers=1", face="fierce=0 smile=1.2 mouth=0",
                                      coat="#f4e4c8", coat2="#e0c89a", skull="jaw=1")),
    # The lost spirit that stands in for a figure with no picture of its own: a pale hood, a wisp of a cape, no weapon.
    "wisp": ("beast", LIGHT, dict(skin="#eef2fc", eye="#5a6aa8", skull="", hair="hair_short", hair_color="#dfe6f6",
                                  gear="hood color=#c8d2ec lining=#f4f6fc", face="fierce=0 smile=0.6 lids=0.3 mouth=1",
                                  coat="#d8e0f4", coat2="#b8c4e4", legs="#c8d2ec", boots="#a8b4d8", torso="robe=1",
                                  back="cape color=#b8c4e4 lining=#eef2fc length=1.1", weapon="", pose="stand")),
}


def _critters():
    for name, (build, element, choice) in CRITTERS.items():
        critter = Monster(name, element, 2, WARRIOR)
        yield from cast.defines(critter, Look(**_merge(BUILDS[build], choice)))
        if name == "wisp":
            yield (f"res/sanim/sanim_0.png 256x256 shadow box=110x20 at=128,244 | "
                   f"{cast.figure(critter, 0.76, (100, 296), (128, 244))} opacity=0.85 flip=x")


def _lines():
    yield "# Written by tools/tables/heroes/bestiary.py; change that and run ./dev tables."
    yield from _guild_bosses()
    yield from _critters()


def tables():
    (SOURCES.parents[1] / "art" / "bestiary.recipes").write_text("\n".join(_lines()) + "\n", encoding="utf-8")
    return []
