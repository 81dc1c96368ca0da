"""Writes art/heroes.recipes: the still pictures and the sounds that the rows of heroes and skills name."""
from heroes import artifacts, cast, skill_icons, skills, statuses
from heroes.battle import EMBLEMS, FORMATIONS
from heroes.looks import look_of
from heroes.roster import ELEMENTS, HEROES, RACES, quality_of_star
from sheet import SOURCES

RACE_LOOKS = dict(zip(RACES, [("mark_gear", "blue"), ("mark_moonstar", "teal"), ("mark_fist", "red"), ("mark_sun", "#f6e3a0"),
                              ("mark_imp", "#4a2a70")]))
ALL_RACES_EMBLEM = 6

LAYERS = """\
# Written by tools/tables/heroes/pictures.py; change that and run ./dev tables.
define portrait glyph="" color=white : light {{color}} | rays {{color}} opacity=0.55 | icon {{glyph}} box={{h*0.98}} flip=x
    | sparkle box={{h*0.08}} at={{w*0.16}},{{h*0.26}} | sparkle box={{h*0.05}} at={{w*0.86}},{{h*0.66}}
define cut_in glyph="" pale=white deep=night : shape "M-200 34L300 14V66L-200 86Z" color={{deep}} color2={{pale}} stroke=cream stroke_width=1.5
    | rays {{pale}} box=620 at=230,150 opacity=0.6 blend=inside | icon {{glyph}} box=330 at=230,150 flip=x
define stage color=white : light {{color}} | rays {{color}} opacity=0.55
define stage_lights : sparkle box={{h*0.08}} at={{w*0.16}},{{h*0.26}} | sparkle box={{h*0.05}} at={{w*0.86}},{{h*0.66}}
define cut_in_band pale=white deep=night : shape "M-200 34L300 14V66L-200 86Z" color={{deep}} color2={{pale}} stroke=cream stroke_width=1.5
    | rays {{pale}} box=620 at=230,150 opacity=0.6 blend=inside
"""
# The voices of each element's sounds.
TIMBRES = ["horn", "bell", "hit", "wood", "drum", "flute", "harp", "pad"]


def _colours(element):
    return f"pale={element.light} deep={element.dark}"


def _heroes():
    yield "res/icon/HeroHead/herohead_0.png 96x96 query box=56 outline=3"
    for hero in HEROES:
        look = look_of(hero)
        yield from (drawn(hero, look) if look else _glyphs(hero))


def _glow(hero, size):
    """The quality's glow round a figure: none for the plain qualities."""
    quality = quality_of_star(hero.star)
    return {"glow": f"{size * (quality - 2):g}", "glow_color": hero.element.light} if quality >= 3 else {}


def _floor(scale, feet):
    """The soft shadow under a figure whose feet are at `feet`."""
    return f"shadow box={150 * scale:.0f}x{26 * scale:.0f} at={feet[0]:.0f},{feet[1]:.0f}"


def drawn(hero, look):
    """The six pictures of a hero drawn from its parts: the head and its shoulders, the whole figure on a stage, the
    bust for the best of a battle and for the cut-in of its ultimate."""
    n, element = hero.shape, hero.element
    yield from cast.defines(hero, look)
    head, feet = (100, 92), (100, 296)
    yield f"res/icon/HeroHead/herohead_{n}.png 96x96 {cast.figure(hero, 0.64, head, (48, 50), bust=True)}"
    yield (f"res/icon/HeroRewardHead/herorewardhead_{n}.png 120x120 disc {element.dark} | "
           f"{cast.figure(hero, 0.7, head, (60, 62), bust=True)}")
    for folder, size, scale in (("HeroDraw/herodraw", 480, 1.44), ("HeroSee/herosee", 320, 0.96)):
        to = (size / 2, size - 16 * scale)
        figure = cast.figure(hero, scale, feet, to, **_glow(hero, 4 * scale))
        yield (f"res/icon/{folder}_{n}.png {size}x{size} stage color={element.light} | {_floor(scale, to)}\n"
               f"    | {figure}\n    | stage_lights")
    yield f"res/icon/HeroMvp/heromvp_{n}.png 360x360 {cast.figure(hero, 1.55, (100, 116), (180, 180), **_glow(hero, 6))}"
    yield (f"res/icon/BigMove/bigmove_{n}.png 720x300 cut_in_band {_colours(element)} | "
           f"{cast.figure(hero, 1.25, (100, 120), (230, 162), **_glow(hero, 5))}")


def _glyphs(hero):
    n, glyph, element = hero.shape, hero.glyph, hero.element
    yield f"res/icon/HeroHead/herohead_{n}.png 96x96 icon {glyph} box=106 flip=x"
    yield f"res/icon/HeroRewardHead/herorewardhead_{n}.png 120x120 disc {element.dark} | icon {glyph} box=108 flip=x"
    yield f"res/icon/HeroDraw/herodraw_{n}.png 480x480 portrait {glyph} color={element.light}"
    yield f"res/icon/HeroSee/herosee_{n}.png 320x320 portrait {glyph} color={element.light}"
    yield f"res/icon/HeroMvp/heromvp_{n}.png 360x360 icon {glyph} box=392 flip=x"
    yield f"res/icon/BigMove/bigmove_{n}.png 720x300 cut_in {glyph} {_colours(element)}"


def _allies():
    for n, (drawing, (_, element, _)) in enumerate(zip(artifacts.DRAWINGS, skills.ARTIFACT_SKILLS), artifacts.FIRST_SHAPE):
        yield f"res/icon/Magic/magic_{n}.png 96x96 disc {element.dark} | {drawing} box=70 shadow=2"
        yield f"res/icon/HeroHead/herohead_{n}.png 96x96 light {element.light} opacity=0.6 | {drawing} box=84 shadow=2"
    for race, (glyph, colour) in RACE_LOOKS.items():
        yield f"res/icon/Sacristy/sacristy_{race}.png 240x240 light gold | rays gold | shield {colour} box=180 shadow=4 | {glyph} box=120 at=120,114 shadow=3"


def _emblems():
    places = {1: [(40, 39)], 2: [(28, 39), (52, 39)], 3: [(40, 26), (27, 49), (53, 49)]}
    yield "res/icon/Race/race_0.png 80x80 disc grey rim=silver | star silver box=44"
    for races, icon in sorted(EMBLEMS, key=lambda emblem: emblem[1]):
        if not races:
            layers = "disc grey rim=silver | star grey box=44"
        elif races == [ALL_RACES_EMBLEM]:
            layers = "disc purple rim=gold | mark_rainbow box=56 shadow=1.5"
        elif len(races) == 1:
            layers = "disc {1} rim=gold | {0} box=54 shadow=1.5".format(*RACE_LOOKS[races[0]])
        else:
            layers = " | ".join(["disc night", *(f"{RACE_LOOKS[race][0]} box=32 at={x},{y} shadow=1"
                                                 for race, (x, y) in zip(races, places[len(races)]))])
        yield f"res/icon/Race/race_{icon}.png 80x80 {layers}"


def _frames():
    yield "sheet common"
    for n, (_, points, _) in enumerate(FORMATIONS, 1):
        # As the player's side stands on the field: the front row on the right.
        dots = (f"rect {'gold' if at + 1 in points else '#00000050'} radius=5 box=18 at={62 - at // 3 * 22},{18 + at % 3 * 22}"
                for at in range(9))
        yield f"ui_linearray_{n}.png 80x80 " + "\n    | ".join(dots)
    yield "ui_linearray_{7..12}.png 96x96 tile [teal blue purple red green wood] rim=gold"
    yield "sheet buff"
    for buff in statuses.BUFFS:
        yield (f"buff_{buff.number}.png 36x36 rect {'teal' if buff.good else '#7a2430'} radius=8 stroke=cream stroke_width=2"
               f" | mark_{skill_icons.STATUS_MARKS[buff]} box=28 shadow=1")


def _sounds():
    def effect(id, voices):
        return f"res/music/effect/{id}.mp3 {voices} | volume 0.4"

    yield effect(skills.SLASH, 'wind "C6:1" slide=-12 gain=0.5 | hit "A3" at=0.05')
    yield effect(skills.HEAL_LOOK, 'bell "E5 G5 C6" step=0.06')
    yield effect(skills.SHIELD_LOOK, 'bell "C4+G4:3" | wood "C5"')
    yield effect(skills.RALLY_LOOK, 'horn "G4 C5:2" step=0.08')
    yield effect(skills.AURA, 'harp "C4 E4 G4 C5 E5" step=0.06 | reverb 0.3')
    for element, voice in zip(ELEMENTS, TIMBRES):
        yield effect(skills.look(element, skills.ORB), f'wind "C5:2" slide=9 transpose={element.number}')
        yield effect(skills.look(element, skills.IMPACT), f'hit "A3" transpose={element.number} | {voice} "E4" gain=0.6')
        yield effect(skills.look(element, skills.CAST), f'{voice} "A4 E5" step=0.06')
        yield effect(skills.look(element, skills.STORM), f'wind "C4:5" slide=14 | drum "A1" at=0.35 | {voice} "A3+E4:3" at=0.35 gain=0.6')
    for hero in HEROES:
        voice, pitch = TIMBRES[hero.element.number - 1], hero.id % 12 - 6
        if skills.ULTIMATE in skills.moves_of(hero):
            yield effect(hero.shape, f'drum "D2" | horn "D4 A4 D5:3" step=0.08 transpose={pitch} | reverb 0.3')
            yield f'res/music/ui/ui_{hero.id}.mp3 flute "G4 C5 E5:2" step=0.1 slide=2 transpose={pitch} | {voice} "C4" gain=0.4 | volume 0.45'


def tables():
    groups = (_heroes, skill_icons.lines, skill_icons.book_lines, _allies, _emblems, _sounds, _frames)
    text = "\n".join([LAYERS + skill_icons.DEFINES, *("\n".join(group()) + "\n" for group in groups)])
    (SOURCES.parents[1] / "art" / "heroes.recipes").write_text(text, encoding="utf-8")
    return []
