"""Writes art/players.recipes: the player's own figures, drawn from the cast kit as the heroes are.

A new role starts as one of two young royals of the lake (a prince with a sword, a princess with a wand), and may earn
two more figures: a masked champion and an old wizard. Each keeps its face and colours in every picture it has: its
head on the appearance screen, its figure walking the chapter map, and, for the first two, the portraits of role
creation and of the guide's stories.
"""
from typing import NamedTuple

from heroes import cast
from heroes.looks import FAIR, WARM, Look
from heroes.roster import LIGHT, MAGE, SHADOW, SUPPORT, WARRIOR, WIND
from sheet import SOURCES


class Player(NamedTuple):
    """What the kit asks of a figure: a name, its element's colours, its finish (star) and its job's stance."""
    id: str
    element: object
    star: int
    job: int


FIGURES = {
    # The prince: golden swept hair, a blue coat with a red cape, a short sword.
    1: (Player("player1", WIND, 5, WARRIOR),
        dict(skin=FAIR, hair="hair_swept", hair_color="#e8b448", face="fierce=0.2 eye=#2a5a9a",
             coat="#3d78c0", coat2="#2a5a94", legs="#f0e6d4", boots="#6a3a2a", arms="pad=0.5", torso="collar=1 plate=0.5",
             back="cape color=#c23a3a lining=#f4c450 length=0.9", weapon="blade")),
    # The princess: long rose-gold hair, a pink gown, a wand with a star's light.
    2: (Player("player2", LIGHT, 5, SUPPORT),
        dict(skin=FAIR, hair="hair_long front=1", hair_color="#f0a070", face="smile=1.3 eye=#6a3a8a",
             coat="#f08ab0", coat2="#d0608a", legs="#f08ab0", boots="#f4f0ec", torso="robe=0.8 collar=0",
             weapon="staff color={pale} prism=1 metal={trim}")),
    # The masked champion: a red band over spiky black hair, a gold coat, a long red cape, bare fists.
    3: (Player("player3", WIND, 4, WARRIOR),
        dict(skin=WARM, hair="hair_spiky", hair_color="#2a2a3a", gear="headband color=#dc3a2c",
             face="fierce=0.8 smile=0.8", coat="#f0c048", coat2="#c08a30", legs="#3a4a8a", boots="#c23a3a",
             arms="bare=1", glove="#c23a3a", torso="bulk=0.5 collar=0", stance="spread=1",
             back="cape color=#c23a3a lining=#8a1a2a length=1.1", weapon="", pose="guard")),
    # The old wizard: a tall night-blue hat over white hair, a robe of the same, a staff with a moon-blue orb.
    4: (Player("player4", SHADOW, 4, MAGE),
        dict(skin=WARM, hair="hair_long front=0", hair_color="#eceaf2", gear="hat_wizard color=#3a3a8a band=#f0c048",
             face="lids=0.4 smile=0.8", coat="#3a3a8a", coat2="#2a2a6a", legs="#2a2a6a", boots="#4a3a5a",
             torso="robe=1 collar=0", weapon="staff color=#9ad0ff")),
}
START_COLOURS = {1: "teal", 2: "pink"}
DEFAULT_HEAD = 134051

HEAD, FEET = (100, 92), (100, 296)


def _lines():
    yield "# Written by tools/tables/heroes/players.py; change that and run ./dev tables."
    for n, (player, choice) in FIGURES.items():
        look = Look(**choice)
        yield from cast.defines(player, look)
        yield f"res/icon/HeroHead/herohead_{n}.png 96x96 {cast.figure(player, 0.64, HEAD, (48, 50), bust=True)}"
        if n == 1:
            # Every new role's head until it picks another: the prince's.
            yield f"res/icon/HeroHead/herohead_{DEFAULT_HEAD}.png 96x96 {cast.figure(player, 0.64, HEAD, (48, 50), bust=True)}"
        # On the chapter map: the figure rig's one picture, feet near its bottom.
        yield (f"res/sanim/sanim_{n}.png 256x256 shadow box=110x20 at=128,244 | "
               f"{cast.figure(player, 0.76, FEET, (128, 244))}")
    for n, colour in START_COLOURS.items():
        player = FIGURES[n][0]
        yield f"res/icon/HeroMvp/heromvp_{n}.png 360x360 {cast.figure(player, 1.55, (100, 116), (180, 180))}"
        yield (f"res/icon/Role/role_{n}.png 440x440 light cream opacity=0.7 | shadow box=200x34 at=220,414 | "
               f"{cast.figure(player, 1.32, FEET, (220, 414))}")
        yield (f"res/icon/Role/gender_{n}.png 112x112 disc {colour} rim=gold | "
               f"{cast.figure(player, 0.66, HEAD, (56, 66), bust=True)} blend=inside")


def tables():
    (SOURCES.parents[1] / "art" / "players.recipes").write_text("\n".join(_lines()) + "\n", encoding="utf-8")
    return []
