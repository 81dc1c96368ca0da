"""Writes art/companions.recipes: the companions and the people of their stories, drawn from the cast kit.

Each companion keeps her face and colours in every picture she has: her head in the lineup's backing slot, her
figure in the list, on the dates and on her own page, in her story and in the effect of her skill. Their shapes tell
them apart before their colours do: the singer of the lake has a fish's tail where legs would be, the little phoenix
spreads flame wings over a sweep of tail feathers.
"""
from heroes import cast
from heroes.companions import COMPANION, FLAME
from heroes.looks import FAIR, WARM, Look
from heroes.players import FIGURES, Player
from heroes.roster import EARTH, FIRE, FROST, MAGE, SUPPORT
from sheet import SOURCES

HEAD, FEET = (100, 92), (100, 296)

COMPANIONS = {
    # The shy mermaid singer of the mirror lake, her brows a little anxious: coral hair, fins for ears, a teal tail
    # that ends in a raised fluke, her hand lifted as she sings.
    COMPANION: (Player(f"companion{COMPANION}", FROST, 4, SUPPORT),
                dict(skin=FAIR, hair="hair_long front=1", hair_color="#f27a8c", ears="ears_fin color=#5ac0c8 crest=0",
                     face="smile=1.3 open=1 eye=#2a6a9a fierce=-0.9", coat="#b8a8f0", coat2="#9a88d8",
                     torso="robe=0 collar=0 belt=#3ab0a8", legs="", back="tail_fish color=#3ab0a8 fin=#b890e8",
                     weapon="", pose="cast"),
                ("sky", "pink"), "mark_notes"),
    # The little phoenix of the volcano: flame-red spiky hair, wings of fire and a sweep of tail feathers, a flame
    # held up on her palm.
    FLAME: (Player(f"companion{FLAME}", FIRE, 4, MAGE),
            dict(skin=FAIR, hair="hair_spiky", hair_color="#f0502a", face="fierce=0.5 smile=0.8 eye=#c0501a",
                 coat="#fbe6b0", coat2="#f0b84a", torso="robe=0.5 collar=1", legs="#c0302a", boots="#f0b040",
                 back="tail_plume color=#f8a030 tip=#d8302a + wings_feather color=#ff9a3a tip=#d8302a",
                 weapon="fireball color=#ffd23a rim=#e8482a", pose="cast"),
            ("orange", "red"), "mark_flame"),
}
# The old ferryman of the lake in her story: a straw hat, a white beard, his oar.
FERRYMAN = (Player("ferryman", EARTH, 3, SUPPORT),
            dict(skin=WARM, hair="hair_short tuft=0", hair_color="#e8e4dc", face="lids=0.3 smile=1.2 mouth=0",
                 mask="beard color=#f0ece4", gear="hat_straw color=#e0b86a band=#8a3a2a", coat="#6a8a9a",
                 coat2="#4a6a7a", torso="robe=0.3 collar=0", legs="#4a4a5a", boots="#6a4a2a", arms="pad=0",
                 weapon="pole color=#a8743c cap=#a8743c paddle=1", pose="tend"))
# The player's side of a story: the prince and the princess of the player's own figures.
PLAYER_PORTRAITS = {"boy": FIGURES[1][0], "girl": FIGURES[2][0]}


def _floor(scale, feet):
    return f"shadow box={150 * scale:.0f}x{26 * scale:.0f} at={feet[0]:.0f},{feet[1]:.0f}"


def _story(figure):
    """A story's portrait: the whole figure on a clear ground, as tall as the picture."""
    to = (180, 344)
    return f"{_floor(1.1, to)} | {cast.figure(figure, 1.1, FEET, to)}"


def _companion(id, figure, colours, mark):
    first, second = colours
    yield (f"res/icon/Support/support_head_{id}.png 96x96 disc {first} rim={second} | "
           f"{cast.figure(figure, 0.54, HEAD, (48, 50), bust=True)} blend=inside")
    yield f"res/icon/Support/support_type_{id}.png 48x48 disc {second} rim=gold | {mark} box=32 shadow=1"
    to = (120, 228)
    for name, colour in (("light", first), ("show", second)):
        yield (f"res/icon/Support/support_{name}_{id}.png 240x240 stage color={colour} | {_floor(0.72, to)}\n"
               f"    | {cast.figure(figure, 0.72, FEET, to, glow=3, glow_color=figure.element.light)}\n    | stage_lights")
    # Its effect breathes and sways it about the feet.
    yield (f"res/uieffect/companion_{id}.png 512x512 {_floor(1.52, (256, 500))}\n"
           f"    | {cast.figure(figure, 1.52, FEET, (256, 500))}")


def _lines():
    yield "# Written by tools/tables/heroes/companion_pictures.py; change that and run ./dev tables."
    for id, (figure, choice, colours, mark) in COMPANIONS.items():
        yield from cast.defines(figure, Look(**choice))
        yield from _companion(id, figure, colours, mark)
    # The figure of every companion's page and level-up, and of the login screen: the two of them side by side, the
    # phoenix a step behind the singer.
    flame, singer = COMPANIONS[FLAME][0], COMPANIONS[COMPANION][0]
    yield (f"res/uieffect/companion_pair.png 512x512 {_floor(1.05, (166, 500))} | {_floor(1.05, (346, 490))}\n"
           f"    | {cast.figure(flame, 1.05, FEET, (346, 490))}\n"
           f"    | {cast.figure(singer, 1.05, FEET, (166, 500))}")
    yield f"res/icon/Support/support_daily_1.png 360x360 {_story(singer)}"
    # Over the battle field as her aura rises.
    yield f"res/fx/singer.png 256x256 {cast.figure(singer, 0.8, FEET, (128, 250), glow=4, glow_color=singer.element.light)}"
    ferryman, choice = FERRYMAN
    yield from cast.defines(ferryman, Look(**choice))
    yield f"res/icon/Support/support_npc_1.png 360x360 {_story(ferryman)}"
    for name, figure in PLAYER_PORTRAITS.items():
        yield f"res/icon/Support/support_{name}.png 360x360 {_story(figure)}"


def tables():
    (SOURCES.parents[1] / "art" / "companions.recipes").write_text("\n".join(_lines()) + "\n", encoding="utf-8")
    return []
