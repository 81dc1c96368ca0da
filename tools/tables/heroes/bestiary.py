"""Writes art/bestiary.recipes: the monsters and bosses, drawn from the cast kit on two builds of their own.

A brute is a heavy fighter of the wilds (ogres, boars, trolls): a broad trunk in hide and plate, a wide stance, a big
jaw with tusks or fangs, a scowl. A beast is a creature that walks like the heroes but keeps its animal's head: a
muzzle, a beak or a long jaw, ears or horns, a tail. A boss is one of them grown large, and its rank shows in what it
wears: a helm, then horns of its own, then a crown and a glow.
"""
from typing import NamedTuple

from heroes import cast, figures, pictures
from heroes.figures import FIGURE_SCALE
from heroes.looks import Look, merge
from heroes.roster import EARTH, FIRE, FROST, LIGHT, MAGE, NATURE, SHADOW, SUPPORT, TANK, THUNDER, WARRIOR, WIND
from sheet import SOURCES


class Monster(NamedTuple):
    """What the kit asks of a figure: a name, its element's colours, its finish (star) and its job's stance. A boss
    also has a shape of its own (its figure and pictures), a name, a scale in battle and its aura."""
    id: str
    element: object
    star: int
    job: int
    shape: int = 0
    name: str = ""
    scale: float = 1
    aura: bool = False


BUILDS = {
    "brute": dict(skull="jaw=1", face="fierce=1 size=0.8 smile=-0.4", torso="bulk=1 collar=0 plate=0.6", arms="bare=1 pad=0.6",
                  stance="spread=1", coat="#6a4a32", coat2="#4a3222", legs="#4a3a2a", boots="#3a2a1e",
                  hair="beast_tuft size=0.6", weapon="hammer"),
    "beast": dict(skull="snout=1", face="fierce=0.7 mouth=0", torso="collar=0", arms="bare=1", stance="spread=1",
                  coat="#5a4a3a", coat2="#3a2e24", legs="#4a3a2a", boots="#3a2a1e", hair="beast_tuft size=0.3",
                  weapon="claws"),
}
# A boss's rank is what it wears, under its own choices, and never hides the creature: plate of its element's dark
# metal on the trunk, and on the arms; then a war band on the brow and a cape; then gilt plate and a crown (every
# five-star figure has one) over the cape; at the top the same with an aura lit round it. Each rank also stands
# larger, in battle and on the screens that show the boss's own figure.
RANKS = {
    1: (3, 1.25, dict(torso="plate=1 bulk=1 trim={deep}", arms="pad=1")),
    2: (4, 1.3, dict(torso="plate=1 bulk=1 trim={deep}", arms="pad=1", gear="headband color={deep}",
                      back="cape color={deep} lining={trim} length=0.8")),
    3: (5, 1.38, dict(torso="plate=1 bulk=1", arms="pad=1", back="cape color={deep} lining={trim} length=0.9")),
    4: (5, 1.45, dict(torso="plate=1 bulk=1", arms="pad=1", back="cape color={deep} lining={trim} length=1.1")),
}
FIRST_SHAPE = 900000  # above every hero's shape

# Every boss, by mode: its name, build, element, rank and its own parts. A boss of a later place outranks the one before.
BOSSES = {
    # The guild boss's chapters, each a greater foe than the one before, each with the chapter's colour behind its head.
    "guild": [
        # The swamp ogre: green hide, two tusks, a bone club.
        ("沼泽食人魔", "brute", NATURE, 1, dict(skin="#8ab860", eye="#ffd23a", mask="tusks", hair="hair_spiky",
                                           hair_color="#3a4a2a")),
        # The cave dragon: a long scaled muzzle, swept horns.
        ("洞穴赤龙", "beast", FIRE, 1, dict(skin="#d86a4a", eye="#ffe07a", mask="snout_dragon color=#e88a5a whisker=#f0d890",
                                        ears="horns_spike color=#4a2a2a long=0.8", gear="", tail="tail color=#d86a4a thick=1 tip=1")),
        # The scorpion king: a dark shell of a face, a second pair of eyes, feelers, a sting over its back, an iron helm.
        ("蝎王", "brute", EARTH, 1, dict(skin="#b8563a", eye="#ffd23a", mask="eyes_more color=#ffd23a",
                                      ears="antennae color=#3a1a1a tip=#e8703a spread=1.2", gear="helm color=#6a6a78 trim=#c0875a",
                                      back="tail_sting color=#b8563a sting=#ffd23a", offhand="pincer color=#b8563a")),
        # The frost wolf: grey fur, tall ears, a long muzzle, a horned helm.
        ("霜牙狼王", "beast", FROST, 2, dict(skin="#c8d0dc", eye="#5ac8ff", mask="snout color=#eef2f8 nose=#2a2a3a whiskers=0 long=1",
                                         ears="ears_pointed color=#a8b4c4 inner=#e0e8f4 tall=1.3", face="fangs=1 mouth=1 open=0.4",
                                         gear="helm color=#8a9ab0 trim=#c4ccd8 horn=1", tail="tail color=#c8d0dc thick=1 curl=0.3")),
        # The storm eagle: white head, a hooked beak, a crest of feathers, great wings.
        ("雷羽鹰王", "beast", THUNDER, 2, dict(skin="#f4f0ea", eye="#ffb020", mask="beak color=#f4b030 hook=1",
                                          ears="featherfan color=#5a4bc8 eye=#ffe97a ring=#f0c048", gear="",
                                          back="wings_feather color=#6a5ad0 tip=#f4f0ea", weapon="claws")),
        # The iron boar: dark bristles, great tusks, a plate helm with a crest.
        ("铁鬃野猪王", "brute", EARTH, 2, dict(skin="#8a5a4a", eye="#ff6a3a",
                                          mask="snout color=#c88a7a nose=#5a2a2a whiskers=0 + tusks",
                                          ears="ears_round color=#6a3a2a inner=#c88a7a size=0.9",
                                          gear="helm color=#5a5a68 trim=#d8a440 crest=1", back="spikes color=#3a2a22")),
        # The night bat lord: long pointed ears, glowing eyes, fangs, bat's wings.
        ("夜蝠领主", "beast", SHADOW, 3, dict(skin="#6a5a8a", eye="#ff4a6a", face="fangs=1 mouth=1 smile=-0.3",
                                          ears="ears_pointed color=#4a3a6a inner=#c890b0 tall=1.6", skull="",
                                          back="wings_bat color=#4a3a6a bone=#2a1a3a")),
        # The serpent queen: green scales, a long jaw, a hood of horns, a tail for legs.
        ("碧鳞蛇后", "beast", NATURE, 3, dict(skin="#5aa06a", eye="#ffe07a", mask="jaw_long color=#6aa85a",
                                          ears="horns_spike color=#2a4a2a long=0.5 curve=0.4", hair="hair_long",
                                          hair_color="#2a5a3a", tail="tail color=#5aa06a thick=1 curl=1", weapon="staff color={pale}")),
        # The tyrant lizard: a long toothed jaw, a ridge of spikes, its crown.
        ("暴君蜥", "brute", FIRE, 3, dict(skin="#a86a3a", eye="#ffd23a", mask="jaw_long color=#b87a4a teeth=#f8f4e8",
                                       ears="horns_curl color=#e8d0a0", back="spikes color=#5a3a1a",
                                       tail="tail color=#a86a3a thick=1 curl=0.2")),
        # The deep kraken: a sea-blue hide, tentacles for hair, hanging from its jaw and behind it, a second pair of
        # eyes, horns, a crown and a shadow's glow.
        ("深渊海妖", "brute", SHADOW, 4, dict(skin="#5a9ab8", eye="#ffe07a", hair="hair_tentacle", hair_color="#2a6a94",
                                          mask="tentacle_beard color=#2a6a94 sucker=#f4d8e0",
                                          gear="eyes_more color=#ffe07a", ears="horns_spike color=#1a2a3e long=1.2",
                                          face="fierce=0.9 mouth=0", back="tentacles color=#2a6a94 sucker=#f4d8e0")),
    ],
    # The dimension boss: the storm dragon's reflection in the rift, dark where the dragon is bright: its long
    # whiskered muzzle under great swept horns in place of its branching ones, a bare scaled crown, a dragon's wings.
    "dimension": [
        ("苍龙之影", "beast", THUNDER, 4, dict(skin="#5a6ac8", eye="#fff07a", mask="snout_dragon color=#7a8ae0 whisker=#fff07a",
                                          ears="horns_spike color=#1e1e3a long=1.4 curve=0.6", hair="",
                                          face="fangs=1 mouth=0 fierce=1",
                                          coat="#2a2a5a", coat2="#1e1e42", legs="#2a2a4a",
                                          back="wings_bat color=#3a3a7a bone=#1a1a3a",
                                          tail="tail color=#5a6ac8 thick=1 tip=1", weapon="claws metal=#e0e8ff trim={trim}")),
    ],
    # The illusion maze: the four guardians of a layer's cells, then the lord at its centre.
    "maze": [
        # The stone sentinel: a furnace of a jaw, a shell of stone on its back.
        ("石像守卫", "brute", EARTH, 1, dict(skin="#a8a8b4", eye="#7affd0", face="mouth=0 fierce=1",
                                         mask="jaw_furnace color=#8a8c96 glow=#7affd0", back="shell color=#8a8a98 metal=#b8b8c8",
                                         coat="#6a6a78", coat2="#4a4a58")),
        # The maze's bull: a long muzzle, crescent horns, a great hammer.
        ("迷宫牛魔", "beast", FIRE, 2, dict(skin="#7a4a3a", eye="#ff6a3a", mask="snout color=#b88a7a nose=#3a1a1a whiskers=0 long=1",
                                         ears="horns_crescent color=#f0e0c0", weapon="hammer", torso="bulk=1")),
        # The mirror mantis: four eyes, feelers, clear wings, a pincer.
        ("幻镜螳螂", "beast", NATURE, 2, dict(skin="#8ad05a", eye="#ffe07a", skull="", mask="eyes_more color=#ffe07a",
                                          ears="antennae color=#3a5a2a tip=#e8f07a spread=1.4", gear="",
                                          back="wings_insect color=#d8f4ff", offhand="pincer color=#6ab04a",
                                          coat="#4a8a3a", coat2="#3a6a2a")),
        # The mist griffin: a hooked beak, a mane, feathered wings.
        ("迷雾狮鹫", "beast", WIND, 3, dict(skin="#f0e4c8", eye="#2a8a7a", mask="beak color=#f4b030 hook=1",
                                         ears="mane color=#c8782a tip=#f0b048 inner=#f4c8a0",
                                         back="wings_feather color=#f8f4ec tip=#c8b898", tail="tail color=#c8a070 tip=1")),
        # The lord of illusions: a veil, a cloud of hair, a fan of eyes behind, a robe and a staff.
        ("幻境之主", "beast", SHADOW, 4, dict(skin="#c8b0f0", eye="#ffe07a", skull="", hair="hair_cloud",
                                          hair_color="#e8e0ff", mask="veil color=#8a6ad8", torso="robe=1",
                                          back="fan_eyes color=#5a3a9a eye=#ffe07a ring=#f0c048",
                                          coat="#5a3a9a", coat2="#3a2a6a", weapon="staff color=#c8a0ff")),
    ],
    # The otherworld invasion's cave lord, in three ranks as the layers deepen.
    "cave": [
        ("洞窟之主", "beast", SHADOW, rank, dict(skin="#6a4a6a", eye="#ff4a4a", skull="", mask="eyes_more color=#ff4a4a",
                                              face="fangs=1 mouth=1 open=0.3", hair="hair_long", hair_color="#2a1a2a",
                                              back="legs_spider color=#3a2a3a joint=#e8703a" + (" + " + cape if cape else ""),
                                              coat="#3a2a3a", coat2="#2a1a2a"))
        for rank, cape in ((2, ""), (3, "cape color={deep} lining={trim} length=0.9"),
                           (4, "cape color={deep} lining={trim} length=1.1"))
    ],
    # The extreme training's guardians: a creature a day, in three ranks over its three fights.
    "trial": [
        (name, build, element, rank, choice)
        for name, build, element, choice in [
            # The snow ape: a grey-blue ape's face with its heavy brow and broad muzzle in a great ruff of white fur
            # that makes its head twice a man's, a back of ice, great fists, a chest of fur and no coat.
            ("雪原巨猿", "brute", FROST, dict(skin="#8a9ab4", eye="#f4f8ff", hair="beast_tuft size=0.7", hair_color="#f4f8ff",
                                            ears="mane color=#f4f8ff tip=#dce6f2 inner=#c8d4e4", face="mouth=0 fierce=1",
                                            mask="muzzle_ape color=#c8d4e4 brow=#5a6a88", back="spikes color=#a8d8f4",
                                            torso="collar=0", coat="#eef2fa", coat2="#c8d4e4", legs="#e0e8f4",
                                            arms="bare=0", weapon="fist color=#a8c8e8 cuff=#f4f8ff")),
            # The marsh crocodile: a long jaw, a ridge of spikes, a thick tail.
            ("沼泽巨鳄", "beast", NATURE, dict(skin="#5a8a4a", eye="#ffd23a", mask="jaw_long color=#6a9a50",
                                            back="spikes color=#2a4a2a", tail="tail color=#5a8a4a thick=1 curl=0.1")),
            # The iron rhino: a horn on its brow, small ears, a grey hide.
            ("铁角犀", "brute", EARTH, dict(skin="#9a9aa0", eye="#3a2a24", mask="horn_unicorn color=#e8e0d0",
                                         ears="ears_round color=#8a8a90 inner=#c8b0b0 size=0.7", hair="beast_tuft size=0.2")),
            # The elephant king: a trunk with tusks, great flapping ears.
            ("象王", "brute", LIGHT, dict(skin="#a8a0b0", eye="#3a2a24", mask="trunk color=#a8a0b0 tusk=#f4f4ec",
                                       ears="ears_flap color=#a8a0b0 inner=#d8b8c0", hair="beast_tuft size=0.2",
                                       coat="#d8a440", coat2="#b8842a")),
            # The red stag: a deer's muzzle, branching antlers.
            ("赤角鹿王", "beast", FIRE, dict(skin="#c8784a", eye="#3a2a24", mask="snout color=#f0d0b0 nose=#3a2a24 whiskers=0",
                                          ears="antlers color=#f0d890 fin=#e8703a + ears_pointed color=#c8784a inner=#f0d0b0",
                                          weapon="pole color=#8a5a3a cap={trim}")),
            # The thorn hog: a back of quills, a snout.
            ("棘背刺猬", "brute", WIND, dict(skin="#c8a078", eye="#3a2a24", mask="snout color=#f0d8b8 nose=#3a2a24 whiskers=1",
                                          back="quills color=#8a6a4a tip=#e8dcc8 bloom=#f490b0", hair="beast_tuft size=0.2")),
            # The manticore: a lion's mane, bat's wings and a scorpion's sting.
            ("蝎尾狮", "beast", SHADOW, dict(skin="#c86a4a", eye="#ffd23a", mask="snout color=#e8a080 nose=#5a2a2a whiskers=1",
                                          ears="mane color=#7a2a2a tip=#c84a3a inner=#e8a080", face="fangs=1 mouth=1",
                                          back="wings_bat color=#5a2a3a bone=#2a1a1a + tail_sting color=#8a2a2a sting=#ffb35c")),
        ] for rank in (1, 2, 3)
    ],
    # The temple's six guardians, one a seat, as tall as the seat is high. Each wears a body of its own over its
    # rank's: a robe, a cloak, a breastplate of its own metal, a fish's tail, so that no two read as one trunk.
    "temple": [
        # Dawn: a sun-horned fox of the sky, a golden halo of rays behind, swept golden hair, white wings.
        ("曙光守护者", "beast", LIGHT, 4, dict(skin="#f8e8c0", eye="#d9921a", hair="hair_swept", hair_color="#f8d048",
                                           mask="snout color=#fff8e8 nose=#d9921a whiskers=0 + horn_unicorn color=#fff4c2",
                                           ears="ears_pointed color=#f8d890 inner=#fff4c2 tall=1.3",
                                           back="radiance color=#fff4c2 ray=#f0c048 + wings_feather color=#fffaf0 tip=#f0d890",
                                           coat="#f8f4ea", coat2="#e8d8b0", torso="plate=0 bulk=0 robe=1 collar=1",
                                           arms="pad=0", legs="#e8d8b0", boots="#d9a84a", weapon="staff color={pale}")),
        # Dusk: an owl's small beak and tufted ears, dusky wings.
        ("暮色守护者", "beast", SHADOW, 3, dict(skin="#7a5a8a", eye="#ffb020", mask="beak color=#e8a040 hook=0 small=1",
                                            ears="ears_pointed color=#5a3a6a inner=#c8a0d0 tall=1.4",
                                            back="wings_feather color=#6a4a7a tip=#3a2a4a", weapon="crescent",
                                            torso="plate=0 bulk=0 robe=0.4 collar=1", arms="pad=0", coat="#4a3462",
                                            coat2="#2a1e3e", legs="#3a2a4a", boots="#e8a040")),
        # The stars: long silver hair, crescent horns, a night's cape.
        ("星辰守护者", "beast", THUNDER, 3, dict(skin="#3a4a8a", eye="#ffe97a", skull="", hair="hair_long", hair_color="#e8e8ff",
                                             ears="horns_crescent color=#f0e0a0", torso="plate=0 bulk=0 robe=1",
                                             arms="pad=0", coat="#26306e", coat2="#161c48", boots="#f0c048",
                                             back="cape color=#1e1e5a lining=#f0c048 length=1.1", weapon="staff color={pale}")),
        # The forest: leafy hair and a mossy dome of a shell.
        ("林海守护者", "brute", NATURE, 3, dict(skin="#8a6a4a", eye="#bdf08a", hair="hair_cloud", hair_color="#5aa04a",
                                            back="shell_dome color=#6a8a4a rune=#bdf08a moss=#5aa04a",
                                            ears="antlers color=#8a6a4a fin=#5aa04a", weapon="pole color=#6a4a2a cap=#5aa04a",
                                            torso="trim=#6a8a4a", coat="#6a5a36", coat2="#4a3c22", legs="#5a4a2a")),
        # The tide: fins for ears, tentacles behind, a trident of a pole.
        ("潮汐守护者", "beast", FROST, 3, dict(skin="#5ab0c8", eye="#f4f8ff", skull="", ears="ears_fin color=#2a72c4",
                                           hair="hair_swept", hair_color="#2a5a8a",
                                           back="tentacles color=#2a8aa8 sucker=#d8f0f8 + tail_fish color=#3a9ab8 fin=#9ae0f0",
                                           torso="bulk=0 trim=#9ae0f0", coat="#2a6a8a", coat2="#1a4a6a", legs="",
                                           weapon="anchor")),
        # Lava: a glowing furnace of a jaw, spiked horns, a ridge of spikes.
        ("熔岩守护者", "brute", FIRE, 4, dict(skin="#5a3a34", eye="#ffb35c", face="mouth=0 fierce=1",
                                          mask="jaw_furnace color=#4a3a38 glow=#ff9a3c", ears="horns_spike color=#2a1a1a long=1",
                                          back="spikes color=#2a1a1a", coat="#3a2a2a", coat2="#2a1a1a",
                                          torso="trim=#4a3a38", legs="#2a1a1a", boots="#ff9a3c")),
    ],
}
# The rust-clawed gang that robs the lake of its stone in the prologue and bars the first stage's road: goblin raiders
# and their chief, each a choice of the goblin's parts (long ears, a long nose, green skin, scraps of rusted iron) and
# a job's gear, none of them a hero's face. Each borrows the strength and skills of the hero whose place it takes.
# Its name, build, element, job, how much larger than a hero it stands in battle, the hero it borrows from, its parts.
GOBLIN = dict(skin="#8ab04a", eye="#ffd23a", fur="#8ab04a", skull="jaw=0.5", hair="beast_tuft size=0.3",
              hair_color="#4a3a24", ears="ears_goblin color={skin} inner=#d8907a", mask="nose_goblin color={skin}",
              face="mouth=1 smile=1 fangs=1 fierce=0.8", coat="#6a5238", coat2="#4a3a28", legs="#5a4a3a",
              boots="#3a2a1e", torso="collar=0 plate=0 bulk=0", arms="bare=1 pad=0")
GANG_FIRST_ID = 17001
GANG = [
    # The bruiser: a bucket of a helm, a pot-lid of a shield, a rusted spiked club.
    ("锈爪打手", "brute", EARTH, TANK, 1.05, 53503,
     dict(skin="#7a9a44", gear="helm color=#a85a34 trim=#6a6a74", arms="bare=1 pad=0.6",
          weapon="hammer metal=#a85a34 wood=#6a4a2a trim=#6a6a74", offhand="buckler color=#8a8c96 trim=#a85a34")),
    # The cutthroat: a red rag tied round the brow, a ring in one ear, a notched cleaver.
    ("锈爪刀客", "beast", FIRE, WARRIOR, 0.95, 11513,
     dict(ears="ears_goblin color={skin} inner=#d8907a ring=#d8a440", gear="headband color=#c8402c",
          weapon="blade metal=#c07a4a grip=#4a3a2a broad=1")),
    # The chief: taller and tusked, a horned helm of rusted iron, a breastplate beaten from scrap and scored with the
    # gang's three claws, a tattered cape, and the rusted claws that name the gang.
    ("锈爪头目", "brute", SHADOW, WARRIOR, 1.35, 52511,
     dict(skin="#6a8a3a", mask="nose_goblin color={skin} + tusks color=#f4ecd8", face="mouth=1 smile=0.4 fangs=1 fierce=1",
          gear="helm color=#8a4a2a trim=#6a6a74 horn=1", wear="scrap color=#b0603a metal=#6a6a74",
          back="cape_tattered color=#4a2a2a lining={deep} length=0.8", arms="bare=1 pad=1 trim=#8a4a2a",
          weapon="claws metal=#c0683a trim=#6a6a74")),
    # The bomber: smoked goggles pushed up on a bristling crown, a sack of bombs on its back, a lit bomb in its hand.
    ("锈爪炸弹手", "beast", FIRE, MAGE, 0.9, 52510,
     dict(skin="#9ab850", hair="hair_spiky", hair_color="#3a2a1e", gear="goggles color=#ffb020 rim=#8a5a34 strap=#3a2a1e",
          back="pack color=#6a4a2a potion=#3a3a44 potion2=#e8703a potion3=#3a3a44",
          weapon="fireball color=#ffd23a rim=#e8482a")),
    # The fortune-teller who reads the gang's luck: a hood, a second pair of eyes, a staff with a green eye of glass.
    ("锈爪卜婆", "beast", SHADOW, SUPPORT, 0.92, 54506,
     dict(skin="#8aa858", gear="hood color=#4a3a5a lining=#8aa858 + eyes_more color=#c8ff6a", eye="#c8ff6a",
          hair="", coat="#4a3a5a", coat2="#3a2a4a", torso="robe=1 collar=0 plate=0 bulk=0",
          weapon="staff color=#c8ff6a wood=#5a4a3a", offhand="flask color=#c8ff6a")),
]


def gang():
    """The gang's members in order, each with its monster id and look."""
    for n, (name, build, element, job, scale, _, choice) in enumerate(GANG):
        member = Monster(f"gang{n + 1}", element, 3 + (scale > 1.2), job, FIRST_SHAPE + 100 * len(BOSSES) + n + 1, name,
                         scale)
        yield GANG_FIRST_ID + n, member, Look(**merge(BUILDS[build], GOBLIN, choice))


GANG_DRAWN = {id: member for id, member, _ in gang()}
GANG_BORROWS = {GANG_FIRST_ID + n: hero for n, (*_, hero, _) in enumerate(GANG)}


def gang_member(name):
    """The monster id of the gang's member of that name."""
    return next(id for id, member in GANG_DRAWN.items() if member.name == name)


# Bosses that stand on a seat under their title, never in battle, at a hero's size.
UNGROWN = ("temple",)
# Bosses whose screens stand them in a cell that holds a hero's figure (the maze's board), and so keep a hero's size
# there.
CELLED = ("maze",)
# Bosses that tower over the troop they lead by this much more than their rank gives.
GIANTS = {"雪原巨猿": 1.3}
# The hero of the same creature as each guild boss, whose job the boss shares; the swamp ogre has none, and keeps the
# chapter foe's. The dungeon's screen names a boss by its own name.
GUILD_NAMESAKES = (None, 42502, 51402, 21510, 31514, 33405, 52401, 32515, 11513, 52511)
# The chapters' colours behind the guild boss's heads.
GUILD_DISCS = ("night", "purple", "blue", "teal", "green", "amber", "orange", "red", "pink", "brown")
HEAD = (100, 92)


def bosses():
    """Every boss with its look. A mode's bosses have a hundred shapes of their own, so that a table written by hand
    (the temple's) can name them."""
    for block, (mode, bosses) in enumerate(BOSSES.items()):
        for n, (name, build, element, rank, choice) in enumerate(bosses, 1):
            star, scale, wear = RANKS[rank]
            scale = 1 if mode in UNGROWN else scale * GIANTS.get(name, 1)
            boss = Monster(f"{mode}boss{n}", element, star, WARRIOR, FIRST_SHAPE + 100 * block + n, name, scale, rank == 4)
            yield mode, boss, Look(**merge(BUILDS[build], wear, choice))


DRAWN = {}  # by mode, its bosses in order
for _mode, _boss, _ in bosses():
    DRAWN.setdefault(_mode, []).append(_boss)


def boss(mode, n):
    """The n-th boss of a mode, from 1."""
    return DRAWN[mode][n - 1]


def root_scales():
    """The shape of every boss and how much larger than a hero it stands."""
    return [(boss.shape, boss.scale) for bosses in DRAWN.values() for boss in bosses]


# Pictures that no screen asks of a monster.
UNSHOWN = ("res/icon/HeroMvp/", "res/icon/HeroRewardHead/", "res/icon/HeroDraw/")


def _boss_pictures():
    for mode, boss, look in bosses():
        lines = list(pictures.drawn(boss, look))
        yield from (line for line in lines if not line.startswith(UNSHOWN))
        aura = {"aura": {"opacity": 80}} if boss.aura else None
        grown = FIGURE_SCALE * boss.scale if boss.scale != 1 else None
        # The screens that stand a boss on its own stage show it as large as it stands in battle.
        shown = None if mode in CELLED else grown
        yield from figures.figure_parts(boss, look, f"{1.3 + boss.shape % 5 * 0.06:.2f}", aura, grown, shown)
        if mode == "guild":
            n = DRAWN["guild"].index(boss) + 1
            head = cast.figure(boss, 0.46 + 0.02 * (n - 1), HEAD, (48, 54), bust=True)
            glow = f" glow={2 + n // 2} glow_color={boss.element.light}" if boss.aura or n > 6 else ""
            yield f"res/icon/UIGuildHead/guildhead_{n}.png 96x96 disc {GUILD_DISCS[n - 1]} | {head}{glow} blend=inside"
            # The earlier bosses' board shows each chapter's boss larger, on the night's disc.
            yield (f"res/images/guild/match_boss_{n}.png 120x120 disc night | "
                   f"{cast.figure(boss, 0.62, HEAD, (60, 68), bust=True)} blend=inside")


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
    # The rival who waits on a cell of the invasion's road: a hooded duellist, a scarf over the mouth, eyes that glint.
    "rival": ("beast", SHADOW, dict(skin="#e8c8a8", eye="#ff5a3c", skull="", hair="hair_short", hair_color="#3a2a34",
                                    gear="hood color=#7a2630", mask="veil color=#3a2a34", face="fierce=1 lids=0.4 mouth=0",
                                    coat="#5a2a34", coat2="#3a1a24", torso="collar=1 plate=0", arms="pad=0",
                                    weapon="blade")),
}


def _critters():
    for name, (build, element, choice) in CRITTERS.items():
        critter = Monster(name, element, 2, WARRIOR)
        yield from cast.defines(critter, Look(**merge(BUILDS[build], choice)))
        if name == "wisp":
            yield (f"res/sanim/sanim_0.png 256x256 shadow box=110x20 at=128,244 | "
                   f"{cast.figure(critter, 0.76, (100, 296), (128, 244))} opacity=0.85 flip=x")
        if name == "rival":
            # The invasion's rival cell, bright while it can be chosen and faded once revealed.
            bust = cast.figure(critter, 0.48, HEAD, (60, 54), bust=True)
            yield f"res/icon/UIChampion/ui_champion_9.png 120x120 {bust} shadow=2"
            yield f"res/icon/UIChampion/ui_champion_dark_9.png 120x120 {bust} saturate=0 opacity=0.7"


def _gang_pictures():
    """The gang's pictures, and its portraits, which the prologue's talks show."""
    for _, member, look in gang():
        yield from (line for line in pictures.drawn(member, look) if not line.startswith(UNSHOWN[1:]))
        yield from figures.figure_parts(member, look, f"{1.2 + member.shape % 5 * 0.06:.2f}",
                                        grown=FIGURE_SCALE * member.scale if member.scale != 1 else None)


def _lines():
    yield "# Written by tools/tables/heroes/bestiary.py; change that and run ./dev tables."
    yield from _boss_pictures()
    yield from _gang_pictures()
    yield from _critters()


def tables():
    (SOURCES.parents[1] / "art" / "bestiary.recipes").write_text("\n".join(_lines()) + "\n", encoding="utf-8")
    return []
