"""The monsters that the stages and the modes field, and their pictures (art/monsters.recipes) and battle figures.

Six families grown from the bestiary's brute and beast builds: beasts, the walking dead, elementals, constructs,
insects and demons. A family has a kind for each job (its fighter, its wall, its caster and its helper) and a chief
that leads a stage's boss fight, each in two colourings; a kind's size (the bestiary's scale) is how large its battle figure stands. A team
is drawn from one family, so the foes of a stage are a troop: the kind by the job of the place, the colouring by the
area. A monster's shape is its own (SHAPES), no hero's: its head, its stage still, its cut-in and its figure on its
job's rig are baked under that number.
"""
from heroes import figures, pictures
from heroes.bestiary import BUILDS, UNSHOWN, Monster
from heroes.looks import Look, merge
from heroes.roster import EARTH, FIRE, FROST, LIGHT, MAGE, NATURE, SHADOW, SUPPORT, TANK, THUNDER, WARRIOR, WIND
from sheet import SOURCES

FIRST_SHAPE = 70000  # a family's kinds are FIRST_SHAPE + family * 1000 + kind * 10 + colouring; no hero's shape is so low
CHIEF = 0            # the kind that leads a boss fight, in place of a job


# A family: its build over the bestiary's, then its kinds by job, each (size, star, the build it grows from, its parts,
# and its two colourings: a name, an element and the colours that change).
FAMILIES = {
    "beasts": dict(
        build=dict(boots="#3a2a1e", legs="#4a3a2a"),
        kinds={
            # The grey wolf: tall ears, a long muzzle with a fang, a bushy tail, claws.
            WARRIOR: (1.0, 3, "beast", dict(skin="#b8b4b0", eye="#ffd23a", fur="#8a8580", face="mouth=0 fierce=0.9",
                                              mask="muzzle_long color=#ece8e4 nose=#2a2a32",
                                              ears="ears_pointed color={fur} inner=#e8d0c8 tall=1.2",
                                              hair_color="#8a8580", coat="#6a5238", tail="tail color={fur} thick=1 curl=0.3 tip=#f0ece8"),
                      [("灰狼", FROST, {}),
                       ("赤狼", FIRE, dict(skin="#d88a52", fur="#b8602e", hair_color="#b8602e", coat="#5a3a2a",
                                           mask="muzzle_long color=#f4dcc0 nose=#2a2a32"))]),
            # The tusked boar: a flat snout, two tusks, small round ears, a club.
            TANK: (1.12, 3, "brute", dict(skin="#a8786a", eye="#ff7a3a", fur="#6a4a3a",
                                          mask="snout color=#d8a898 nose=#5a2a2a whiskers=0 + tusks",
                                          ears="ears_pointed color={fur} inner=#d8a898 tall=0.7", hair="beast_tuft size=0.8",
                                          hair_color="#4a3020", weapon="hammer metal=#8a6a4a wood=#6a4a2a",
                                          offhand="buckler color=#6a4a32 trim={trim}"),
                   [("獠牙野猪", EARTH, {}),
                    ("黑鬃野猪", SHADOW, dict(skin="#6a5a5a", fur="#2a2226", hair_color="#1a1418", coat="#3a3034"))]),
            # The fox shaman: tall pointed ears, a plumed tail, a staff of its element.
            MAGE: (0.92, 3, "beast", dict(skin="#f0a050", eye="#3a6a2a", fur="#e07a2a", face="smile=0.4 fierce=0.3",
                                          mask="snout color=#fbf0e4 nose=#3a2a24 whiskers=1",
                                          ears="ears_pointed color={fur} inner=#fbe0c8 tall=1.4 tip=1", torso="robe=0.6",
                                          coat="#7a3a6a", coat2="#5a2a50", hair_color="#e07a2a",
                                          back="tail_plume color={fur} tip=#fbf0e4",
                                          weapon="staff color={pale} wood=#6a4a2a"),
                   [("狐巫", FIRE, {}),
                    ("雪狐巫", FROST, dict(skin="#f4f2f0", fur="#d8e0ec", hair_color="#d8e0ec", eye="#5a8ac8", coat="#3a6aa0",
                                          coat2="#2a4a80"))]),
            # The meadow hare: long ears, round cheeks, a bundle of herbs.
            SUPPORT: (0.85, 3, "beast", dict(skin="#e8d8c0", eye="#8a3a3a", fur="#c8a88a", face="fierce=0 smile=0.8",
                                             mask="snout color=#fbf4ec nose=#e27a8a whiskers=1", skull="",
                                             ears="ears_long color={fur} inner=#f6b4c0 tilt=0.2", coat="#6a8a4a",
                                             coat2="#4a6a3a", hair_color="#c8a88a", weapon="",
                                             offhand="flask color={pale}"),
                      [("草原野兔", NATURE, {}),
                       ("沙丘野兔", EARTH, dict(skin="#e8c890", fur="#c8945a", hair_color="#c8945a", coat="#8a6a3a", coat2="#6a4a2a"))]),
            # The cave bear who leads them: round ears, a heavy muzzle, a horned helm, a pelt with a string of claws over
            # its chest, a great hammer.
            CHIEF: (1.25, 4, "brute", dict(skin="#8a6040", eye="#ffb020", fur="#6a4428", torso="bulk=1 plate=0 collar=0 trim=#a87a4a",
                                           arms="bare=1 pad=0.6 trim=#a87a4a",
                                           wear="hide color={fur} claw=#f4ecd8",
                                           mask="snout color=#c8a078 nose=#2a1a14 whiskers=0",
                                           ears="ears_round color={fur} inner=#c8a078", hair="beast_tuft size=0.4",
                                           hair_color="#4a3020", gear="helm color=#7a7480 trim={trim} horn=1",
                                           coat="#5a3a28", face="fierce=1 smile=-0.5"),
                    [("洞熊首领", EARTH, {}),
                     ("雪原熊王", FROST, dict(skin="#e8ecf0", fur="#c8d0d8", hair_color="#a8b4c0", coat="#4a6a8a"))]),
        }),
    "undead": dict(
        build=dict(coat="#4a4858", coat2="#34323e", legs="#3a3844", boots="#2a2630", eye="#7affd0",
                   back="cape_tattered color=#3a3446 lining={deep} length=0.7"),
        kinds={
            # The skeleton soldier: a bare skull with glowing sockets, a notched sword.
            WARRIOR: (1.0, 3, "brute", dict(skin="#efe8d6", skull="jaw=0.4", face="mouth=0 fierce=0.6",
                                            mask="skull glow={pale}", hair="", gear="helm color=#7a7680 trim={trim}",
                                            arms="bare=1 pad=0.5", glove="#efe8d6", weapon="blade metal=#b8b8c0 grip=#4a3a3a"),
                      [("骷髅兵", SHADOW, {}),
                       ("霜骨兵", FROST, dict(skin="#e0ecf4", glove="#e0ecf4", coat="#3a4a68"))]),
            # The shambling dead: grey-green skin, a stitched face, a ragged tuft, heavy fists and a slab of a shield.
            TANK: (1.12, 3, "brute", dict(skin="#9ab08a", eye="#e8f070", paint="stitches", hair="hair_spiky",
                                          hair_color="#4a4a3a", face="lids=0.35 fierce=0.2 open=0.4 smile=-0.6 teeth=1",
                                          mask="", weapon="fist color={skin} cuff=#6a6458",
                                          offhand="buckler color=#5a5448 trim=#8a8478", back=""),
                   [("缝合尸", NATURE, {}),
                    ("沼泽尸", SHADOW, dict(skin="#8a9aa8", hair_color="#2a3038", coat="#3a3a50"))]),
            # The wraith: a hood with a veil, only its eyes in the dark, a staff that burns cold.
            MAGE: (1.0, 3, "beast", dict(skin="#3a3048", skull="", face="mouth=0 fierce=0.5 size=0.8",
                                         hair="", gear="hood color=#7a7494 lining=#2a2236 point=1", mask="veil color=#5a5474",
                                         torso="robe=1", weapon="staff color={pale} wood=#4a4048 coil=1", stance=""),
                   [("幽魂", SHADOW, {}),
                    ("鬼火幽魂", FIRE, dict(eye="#ffb35c", coat="#5a3a3a", coat2="#3a2424"))]),
            # The lantern-bearer who calls the dead back: a pale face under a hood, a lantern of soul-fire.
            SUPPORT: (0.92, 3, "beast", dict(skin="#d8dce8", skull="", face="mouth=1 smile=-0.3 lids=0.4 fierce=0",
                                             hair="hair_long front=1", hair_color="#8a8ea8", torso="robe=0.8",
                                             gear="hood color=#4a4a62 lining=#8a8ea8", weapon="lantern color={pale} wood=#3a3440",
                                             offhand="", back=""),
                      [("提灯魂", LIGHT, {}),
                       ("冥灯魂", SHADOW, dict(skin="#c8bcd8", hair_color="#5a4a70", coat="#3a2a4a"))]),
            # The bone knight: a skull in a horned helm, its ribs bare where its mail has rotted away, a tattered cape, a
            # broad blade.
            CHIEF: (1.22, 4, "brute", dict(skin="#efe8d6", skull="jaw=0.6", face="mouth=0 fierce=1", mask="skull glow={pale}",
                                           hair="", gear="helm color=#4a4856 trim={trim} horn=1 crest=1", torso="bulk=1 plate=0 collar=0 trim=#8a8c9a",
                                           wear="ribs color={skin} gap=#2a2432",
                                           arms="bare=0 pad=1 trim=#8a8c9a", weapon="blade metal=#9aa0b0 trim={trim} broad=1",
                                           back="cape_tattered color=#2a2432 lining={deep} length=1"),
                    [("骸骨骑士", SHADOW, {}),
                     ("冰冠骑士", FROST, dict(gear="helm color=#6a80a0 trim={trim} horn=1 crest=1"))]),
        }),
    "elementals": dict(
        build=dict(legs="{deep}", boots="{deep}", torso="collar=0", arms="bare=1", coat2="{deep}"),
        kinds={
            # The flame sprite: a head that is one flame, a body of embers, fists of flame.
            WARRIOR: (0.92, 3, "beast", dict(skin="#ffb35c", eye="#fff4c2", skull="", hair="",
                                             gear="head_flame color=#ff7a2a tip=#ffe97a eye=#fff8d0",
                                             face="mouth=0 fierce=0.6 brow={skin} size=1.15", coat="#e0602a", glove="#ffd070",
                                             weapon="fist color=#ff8a3a cuff=#ffe0a0"),
                      [("火焰精", FIRE, {}),
                       ("雷光精", THUNDER, dict(skin="#fff0a0", gear="head_spark color=#8a7af0 tip=#fff4c2 eye=#fffbe0", coat="#6a5ad8",
                                             glove="#f8f0b0", weapon="fist color=#9a8af8 cuff=#fff4c2"))]),
            # The stone golem: a block of a head, moss on its shoulders, boulder fists.
            TANK: (1.2, 3, "brute", dict(skin="#a89a88", eye="#ffd23a", skull="jaw=1", hair="beast_tuft size=0.2",
                                         hair_color="#6a9a4a", face="fierce=1 mouth=0 size=0.8", paint="stitches color=#5a4e40",
                                         torso="bulk=1 plate=0", coat="#8a7c6a", glove="#8a7c6a",
                                         weapon="fist color=#9a8c78 cuff=#6a5e50", back="spikes color=#6a5e50"),
                   [("岩石傀儡", EARTH, {}),
                    ("熔岩傀儡", FIRE, dict(skin="#6a5048", eye="#ffb020", coat="#4a3430", hair_color="#ff8a2a",
                                        weapon="fist color=#e86a2a cuff=#4a3430", back="spikes color=#ff7a2a"))]),
            # The frost wisp: a head that is a crystal of ice, a prism on its staff.
            MAGE: (0.95, 3, "beast", dict(skin="#c8ecff", eye="#2a72c4", skull="", hair="", hair_color="#e8f8ff",
                                          gear="head_crystal color=#9ad8ff tip=#f0fbff eye=#2a72c4", face="mouth=0 fierce=0.2 brow={skin} size=1.15", coat="#7ac0f0", torso="robe=0.7",
                                          weapon="staff color={pale} wood=#5a8ab0 prism=1"),
                   [("冰晶灵", FROST, {}),
                    ("潮汐灵", WIND, dict(skin="#b8f0e0", gear="head_drop color=#3ab8c8 tip=#d8fbff eye=#1a4a6a", coat="#3ab8a8"))]),
            # The breeze sprite: a cloud for hair, gauzy wings, a sprig to heal with.
            SUPPORT: (0.85, 3, "beast", dict(skin="#dcfaee", eye="#1c8f8a", skull="", hair="hair_cloud color=#f4fffa",
                                             face="mouth=1 smile=1 fierce=0 brow={skin} size=1.1", coat="#8ad8c0", torso="robe=0.5",
                                             back="wings_butterfly color=#bdf7e4 color2=#e8fff8 spot=#fff4c2",
                                             weapon="rod color={pale} leaf=1", offhand=""),
                      [("微风精", WIND, {}),
                       ("花露精", NATURE, dict(skin="#e8fcd8", eye="#2a8445", coat="#9ad870",
                                           back="wings_butterfly color=#bdf08a color2=#f8d0e8 spot=#fff4c2"))]),
            # The storm lord: a thundercloud for a head with bolts for horns, eyes of light, a heart of lightning in its
            # chest, no legs but a whirlwind of its storm, a great hammer of light.
            CHIEF: (1.25, 4, "brute", dict(skin="#fff0a0", eye="#fffbe0", skull="jaw=0.6", hair="",
                                           gear="head_cloud color=#6a6aa8 tip=#e8e8ff spark=#fff07a eye=#fffbe0",
                                           face="fierce=1 mouth=0 size=0.9 brow={coat}", ears="",
                                           coat="#8a7af0", coat2="#6a5ad8", torso="bulk=1 plate=0 collar=0 belt=#6a5ad8 trim={glove}",
                                           wear="core color={coat} glow=#fff4c2", glove="#fff0a0", legs="",
                                           back="vortex color={coat} color2={skin} spark={glove}",
                                           weapon="hammer metal=#fff4c2 wood=#5a4bc8 trim={trim}"),
                    [("雷霆之主", THUNDER, {}),
                     ("烈焰之主", FIRE, dict(skin="#ffb35c", eye="#c2361b",
                                         gear="head_flame color=#ff5a2a tip=#ffe97a eye=#fff8d0 big=1 fierce=1",
                                         wear="core color=#d84a2a glow=#ffe97a", coat="#d84a2a", coat2="#b8361e",
                                         torso="bulk=1 plate=0 collar=0 belt=#b8361e trim={glove}", glove="#ffb35c"))]),
        }),
    "constructs": dict(
        build=dict(coat="#8a8c96", coat2="#5a5c68", legs="#5a5c68", boots="#3a3c48", arm="mech=1",
                   torso="plate=1 collar=0", stance="toe=1", glove="#8a8c96"),
        kinds={
            # The clockwork soldier: a round iron helm, a furnace jaw, a sword arm.
            WARRIOR: (1.0, 3, "brute", dict(skin="#a8aab4", eye="#ffd23a", face="mouth=0 fierce=0.7", mask="jaw_furnace glow={pale}",
                                            hair="", gear="helm color=#8a8c96 trim={trim}", weapon="blade metal=#d8e0ea trim={trim}"),
                      [("发条兵", FIRE, {}),
                       ("铜发条兵", EARTH, dict(skin="#d8a070", coat="#b8784a", coat2="#8a5a3a",
                                            gear="helm color=#b8784a trim={trim}", glove="#b8784a"))]),
            # The iron golem: a slab of a body, a crested helm, a hammer and a shield.
            TANK: (1.22, 3, "brute", dict(skin="#7a7c88", eye="#7affd0", face="mouth=0 fierce=1 size=0.7",
                                          mask="jaw_furnace color=#6a6c78 glow={pale}", hair="",
                                          gear="helm color=#6a6c78 trim={trim} crest=1", torso="bulk=1",
                                          arms="pad=1", offhand="buckler color=#6a6c78 trim={trim}"),
                   [("铁魔像", THUNDER, {}),
                    ("青铜魔像", NATURE, dict(skin="#6a9a88", coat="#5a8a78", coat2="#3a6a58",
                                          gear="helm color=#5a8a78 trim={trim} crest=1", glove="#5a8a78"))]),
            # The cannon automaton: goggle lenses for eyes, a boiler on its back, a blaster.
            MAGE: (1.0, 3, "beast", dict(skin="#b8bcc8", eye="#ff6a3a", skull="", face="mouth=0",
                                         gear="goggles color={pale} rim={trim}", mask="jaw_furnace glow={pale}", hair="",
                                         back="pack color=#6a6c78", weapon="blaster color={pale} metal=#8a96a8"),
                   [("炮台机", FIRE, {}),
                    ("冷光机", FROST, dict(skin="#c8d8e8", coat="#6a8aa8", coat2="#4a6a88"))]),
            # The straw dummy come to life: a sack of a head with button eyes under a broad straw hat, its arms held out
            # on their crossbar, a stake for legs with straw hanging from the coat, a mender's flask.
            SUPPORT: (0.92, 2, "beast", dict(skin="#e0c890", eye="#2a2a32", skull="", face="mouth=0 fierce=0 size=0.7",
                                             paint="stitches color=#6a4a2a", hair="beast_tuft size=0.5", hair_color="#d8b040",
                                             gear="hat_straw color=#e0b86a band=#8a3a2a", coat="#8a6a4a", coat2="#6a4a2a",
                                             torso="plate=0 collar=0", arm="", glove="#e0c890", legs="",
                                             back="stake color=#8a5a3a straw=#e8c860", weapon="rod color={pale} wood=#8a5a3a",
                                             offhand="flask color={pale}", pose="cross"),
                      [("稻草人", NATURE, {}),
                       # The wound-up puppet: a carved head with a hinged jaw and painted cheeks, carved hair, a
                       # clockwork key in its back, wooden legs.
                       ("木偶人", EARTH, dict(skin="#d8a878", hair="hair_bob", hair_color="#6a4228", gear="",
                                          paint="puppet_jaw color=#7a4a2a cheek=#e8604a", coat="#6a4a6a", coat2="#4a3a4a",
                                          glove="#d8a878", legs="#6a4a3a", boots="#4a2e22",
                                          back="windup_key color=#d8a440", pose=""))]),
            # The steam colossus, twice a soldier's bulk: a boiler for a head with a smokestack and portholes for eyes,
            # another for a chest, a pack of pipes, a great hammer.
            CHIEF: (1.6, 4, "brute", dict(skin="#8a8c96", eye="#ff9a3c", face="mouth=0 fierce=1", mask="",
                                           hair="", gear="boiler_head color=#5a5c68 glow=#ff9a3c trim=#c0875a",
                                           back="pack color=#5a5c68", torso="bulk=1 plate=0 collar=0 trim=#c0875a",
                                           wear="boiler color=#5a5c68 glow=#ff9a3c trim=#c0875a", arms="pad=1 trim=#c0875a",
                                           weapon="hammer metal=#8a96a8 trim={trim}"),
                    [("蒸汽巨像", FIRE, {}),
                     ("雷核巨像", THUNDER, dict(eye="#ffe97a", skin="#7a7ca8", coat="#6a6c98", coat2="#4a4c78",
                                            gear="boiler_head color=#4a4c78 glow=#ffe97a trim=#8a96a8",
                                            wear="boiler color=#4a4c78 glow=#ffe97a trim=#8a96a8"))]),
        }),
    "insects": dict(
        build=dict(coat="#5a7a3a", coat2="#3a5a2a", legs="#3a4a2a", boots="#2a3a1e", eye="#1a1a24",
                   face="mouth=0 size=1.15 fierce=0.6", skull="", hair=""),
        kinds={
            # The mantis: feelers, clear wings, a blade-like forearm.
            WARRIOR: (1.0, 3, "beast", dict(skin="#9ad06a", ears="antennae color=#4a6a2a tip={pale} spread=1",
                                            face="mouth=1 fangs=1 smile=-0.3 size=1.3", back="wings_insect color=#e8fff0",
                                            coat="#5a8a3a", glove="#9ad06a", weapon="blade metal=#c8f0a0 grip=#4a6a2a"),
                      [("螳螂武士", NATURE, {}),
                       ("沙螳螂", EARTH, dict(skin="#d8b878", coat="#8a6a3a", coat2="#6a4a2a", glove="#d8b878",
                                          weapon="blade metal=#f0dca0 grip=#6a4a2a"))]),
            # The horned beetle: a dome of shell on its back, a horn on its brow, a shield.
            TANK: (1.15, 3, "brute", dict(skin="#4a5a8a", eye="#ffd23a", face="mouth=1 fierce=1 smile=-0.4",
                                          gear="horn_unicorn color=#2a3458", back="shell_dome color=#3a4a7a rune={pale} moss=#2a3458",
                                          coat="#3a4a7a", coat2="#2a3458", glove="#4a5a8a",
                                          offhand="buckler color=#3a4a7a trim={trim}", weapon="hammer metal=#6a7aa8"),
                   [("独角甲虫", THUNDER, {}),
                    ("铜甲虫", EARTH, dict(skin="#8a6a3a", gear="horn_unicorn color=#5a3a1a",
                                        back="shell_dome color=#a8784a rune={pale} moss=#5a3a1a", coat="#8a5a2a",
                                        coat2="#5a3a1a", glove="#8a6a3a"))]),
            # The dusk moth: feathered feelers, broad patterned wings, a staff of its dust.
            MAGE: (0.92, 3, "beast", dict(skin="#d8c8e8", eye="#3a1a4a", ears="antennae color=#6a5a7a tip={pale} spread=1.4",
                                          back="wings_butterfly color=#8a6ac0 color2=#e0a0d8 spot=#fff4c2", torso="robe=0.6",
                                          hair="hair_cloud color=#b8a0d8",
                                          coat="#6a4a8a", coat2="#4a3a6a", weapon="staff color={pale} wood=#5a4a6a"),
                   [("暮光飞蛾", SHADOW, {}),
                    ("月光飞蛾", LIGHT, dict(skin="#f4f0e0", hair="hair_cloud color=#f0e0a0", back="wings_butterfly color=#e8d890 color2=#f8f4e0 spot=#ffb35c",
                                         coat="#c8a84a", coat2="#a8883a"))]),
            # The honey bee: a striped face, clear wings, a sting, a jar of honey that heals.
            SUPPORT: (0.85, 3, "beast", dict(skin="#f8d040", eye="#2a1a14", paint="stripes color=#3a2a1a crown=1",
                                             ears="antennae color=#3a2a1a tip=#3a2a1a spread=0.8",
                                             face="mouth=1 smile=0.8 fierce=0 size=1.1",
                                             back="wings_insect color=#f0f8ff", tail="tail_sting color=#f8d040 sting=#3a2a1a",
                                             coat="#3a2a1a", coat2="#2a1e14", weapon="", offhand="flask color=#ffb020"),
                      [("蜜蜂", LIGHT, {}),
                       ("胡蜂", FIRE, dict(skin="#f0a030", paint="stripes color=#5a1a14 crown=1",
                                        tail="tail_sting color=#f0a030 sting=#5a1a14", offhand="flask color=#ff6a3a"))]),
            # The scorpion queen: many eyes, a shell of plates, a great segmented tail arching over her head to its sting,
            # a great claw for each hand.
            CHIEF: (1.25, 4, "brute", dict(skin="#b85a3a", eye="#ffd23a", face="mouth=1 fierce=1 fangs=1 open=0.3",
                                           mask="eyes_more color=#ffd23a", ears="antennae color=#5a1a1a tip=#ff8a3a spread=1.3",
                                           back="tail_scorpion color=#b85a3a sting=#ffd23a", tail="",
                                           coat="#7a3a2a", coat2="#5a2a1a", torso="bulk=1 plate=0 collar=0 trim=#d8884a",
                                           arms="bare=1 pad=0.6 trim=#a84a2e", wear="carapace color=#a84a2e",
                                           offhand="pincer color=#c8603c", weapon="pincer_great color=#c8603c"),
                    [("沙蝎女王", EARTH, {}),
                     # The spider queen, her twin: spider's legs behind in place of the tail, a hooked blade.
                     ("毒蛛女王", SHADOW, dict(skin="#6a4a8a", mask="eyes_more color=#c8ff6a", eye="#c8ff6a",
                                          back="legs_spider color=#3a2a4a joint=#cfa2f5", coat="#3a2a4a", coat2="#2a1a3a",
                                          wear="carapace color=#4a3a6a", offhand="",
                                          weapon="blade metal=#c8b8e8 trim={trim}"))]),
        }),
    "demons": dict(
        build=dict(coat="#3a2a4a", coat2="#2a1a3a", legs="#2a1e32", boots="#1e1624", eye="#ffd23a",
                   tail="tail color={skin} curl=0.7 tip=1"),
        kinds={
            # The imp: small horns, bat's wings, a grin, a pitchfork.
            WARRIOR: (0.85, 3, "beast", dict(skin="#d85a4a", skull="", hair="beast_tuft size=0.2", hair_color="#5a1a1a",
                                             ears="horns_spike color=#3a1a1a long=0.6 + ears_pointed color={skin} inner=#f0a090 tall=0.8",
                                             face="mouth=1 smile=1.1 fangs=1 fierce=0.8",
                                             back="wings_bat color=#5a2a3a bone=#2a1a1a",
                                             weapon="pole color=#3a2a2a cap=#c0c4cc"),
                      [("小恶魔", FIRE, {}),
                       ("影恶魔", SHADOW, dict(skin="#7a5aa8", hair_color="#2a1a3a", back="wings_bat color=#3a2a4a bone=#1a1024",
                                            ears="horns_spike color=#1a1024 long=0.6 + ears_pointed color={skin} inner=#c8a0e0 tall=0.8"))]),
            # The brute of the pit: curled horns, a heavy jaw with tusks, a spiked hammer.
            TANK: (1.2, 3, "brute", dict(skin="#a83a3a", eye="#ffe07a", ears="horns_curl color=#3a2a2a", mask="tusks",
                                         hair="hair_spiky", hair_color="#2a1a1a", face="fierce=1 smile=-0.5",
                                         torso="bulk=1 plate=0.5", arms="pad=1", back="spikes color=#2a1a1a",
                                         weapon="hammer metal=#5a5060 wood=#3a2a2a"),
                   [("深渊蛮魔", FIRE, {}),
                    ("冰渊蛮魔", FROST, dict(skin="#5a7ab0", hair_color="#1a2a4a", ears="horns_curl color=#d8e8f4"))]),
            # The warlock: crescent horns, a long robe, a book of curses.
            MAGE: (1.0, 3, "beast", dict(skin="#9a6ab8", skull="", hair="hair_long front=1", hair_color="#2a1a3a",
                                         ears="horns_crescent color=#2a1a2e", face="mouth=1 smile=0.2 lids=0.35 fierce=0.6",
                                         torso="robe=1", weapon="tome color=#5a1a4a trim={trim}", tail=""),
                   [("魔咒师", SHADOW, {}),
                    ("焚咒师", FIRE, dict(skin="#e07a5a", hair_color="#5a1a1a", ears="horns_crescent color=#3a1010",
                                       coat="#5a1a1a", coat2="#3a1010"))]),
            # The pit's nurse: a hood with horns through it, a staff with a shadow's eye, a flask of dark draught.
            SUPPORT: (0.92, 3, "beast", dict(skin="#c86a8a", skull="", hair="hair_bob", hair_color="#3a1a2a",
                                             gear="hood color=#4a2a4a lining=#c86a8a ears=1", face="mouth=1 smile=0.6 fierce=0.3",
                                             torso="robe=0.8", ears="horns_spike color=#2a1a1a long=0.5",
                                             weapon="staff color={pale} wood=#3a2a3a", offhand="flask color={pale}"),
                      [("魔女", SHADOW, {}),
                       ("炎魔女", FIRE, dict(skin="#e88a6a", gear="hood color=#6a2020 lining=#e88a6a ears=1"))]),
            # The demon general: a horned helm, plate of the pit's dark red iron, great wings, a cape of the pit, a broad
            # blade.
            CHIEF: (1.28, 4, "brute", dict(skin="#8a3a4a", eye="#ffd23a", ears="horns_spike color=#1e1418 long=1.2",
                                           gear="helm color=#3a2a3a trim={trim}", mask="tusks color=#f4ecd8",
                                           face="fierce=1 smile=-0.6 fangs=1", torso="bulk=1 plate=1 collar=0 trim=#6a2a38", arms="pad=1 trim=#6a2a38",
                                           back="wings_bat color=#3a1a2a bone=#1a0e14 + cape_tattered color=#2a1a2a lining={deep}",
                                           weapon="blade metal=#c8b8d8 trim={trim} broad=1"),
                    [("魔王将军", SHADOW, {}),
                     ("炎魔将军", FIRE, dict(skin="#c84a2a", ears="horns_spike color=#2a1010 long=1.2"))]),
        }),
}
ORDER = tuple(FAMILIES)
JOB_OF_CHIEF = WARRIOR


def _colour(value, element):
    """A colour field may name the element's own colours, which the parts' parameters cannot reach through it."""
    return {"{pale}": element.light, "{deep}": element.dark}.get(value, value)


def _kinds():
    """Every kind in every colouring, with its look."""
    for f, (family, entry) in enumerate(FAMILIES.items(), 1):
        for k, (job, (size, star, build, parts, colourings)) in enumerate(entry["kinds"].items(), 1):
            for c, (name, element, colours) in enumerate(colourings, 1):
                shape = FIRST_SHAPE + f * 1000 + k * 10 + c
                kind = Monster(f"m{shape}", element, star, job or JOB_OF_CHIEF, shape, name, size)
                look = merge(BUILDS[build], entry["build"], parts, colours)
                look["skull"] = f"{look.get('skull', '')} blush={_colour(look['skin'], element)}".strip()  # no cheeks
                yield family, job, c, kind, Look(**{field: _colour(value, element) for field, value in look.items()})


KINDS = {(family, job, colouring): (kind, look) for family, job, colouring, kind, look in _kinds()}
SHAPES = [(kind.shape, kind.scale) for kind, _ in KINDS.values()]


def kind_of(family, job, colouring, chief=False):
    """The kind of a family that stands in a place of this job; the chief where a boss stands."""
    return KINDS[(family, CHIEF if chief else job, 1 + (colouring - 1) % 2)][0]


def _lines():
    yield "# Written by tools/tables/heroes/monsters.py; change that and run ./dev tables."
    for kind, look in KINDS.values():
        # A monster's head (the lineup's enemies, the reports), its stage still and the cut-in of its greatest move.
        yield from (line for line in pictures.drawn(kind, look) if not line.startswith(UNSHOWN))
        grown = figures.FIGURE_SCALE * kind.scale if kind.scale != 1 else None
        yield from figures.figure_parts(kind, look, f"{1.0 + kind.shape % 7 * 0.08:.2f}", grown=grown)


def tables():
    (SOURCES.parents[1] / "art" / "monsters.recipes").write_text("\n".join(_lines()) + "\n", encoding="utf-8")
    return []
