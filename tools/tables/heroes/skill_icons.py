"""The skill icons of art/heroes.recipes: the plates of the heroes', artifacts', companion's and talents' skills."""
from heroes import artifacts, skills, statuses
from heroes.roster import HEROES, LIGHT

DEFINES = """\
define skill_plate glyph="" pale=white deep=night : rect {{mix(pale,deep,0.35)}} color2={{dark(deep,0.25)}} radius=12 stroke={{dark(deep,0.6)}} stroke_width=2
    | light {{pale}} | icon {{glyph}} box=80
define element_skill glyph="" mark="" pale=white deep=night : skill_plate {{glyph}} pale={{pale}} deep={{deep}} | icon {{mark}} box=36 at=17,17
"""
# The plates of a talent's four qualities: plain, blue, purple, gold.
_TALENT_PLATES = (("sand", "wood"), ("sky", "blue"), ("pink", "purple"), ("gold", "amber"))


def _colours(element):
    return f"pale={element.light} deep={element.dark}"


def lines():
    icons = {}
    for hero in HEROES:
        element = hero.element
        moves = [(skills.move_icon(element, move), move.glyph) for move in skills.moves_of(hero).values()]
        moves += [(skills.bonus_icon(bonus, element), bonus.glyph) for _, bonus in skills.PASSIVES[hero.job].values()]
        icons |= {icon: f"element_skill {glyph} mark={element.glyph} {_colours(element)}" for icon, glyph in moves}
    icons |= {skills.bonus_icon(bonus): f"skill_plate {bonus.glyph} pale=sand deep=wood" for bonus in statuses.BONUSES}
    for quality, (pale, deep) in zip(skills.TALENT_QUALITIES, _TALENT_PLATES):
        icons |= {skills.talent_icon(bonus, quality): f"skill_plate {bonus.glyph} pale={pale} deep={deep}"
                  for bonus in statuses.BONUSES}
    for n, ((_, glyph), (_, element, _)) in enumerate(zip(artifacts.ARTIFACTS, skills.ARTIFACT_SKILLS)):
        icons[artifacts.FIRST_SKILL + n] = f"element_skill {glyph} mark={element.glyph} {_colours(element)}"
    icons[skills.COMPANION_SKILL] = f"skill_plate 🎶 {_colours(LIGHT)}"
    return [f"res/icon/Skill/skill_{icon}.png 88x88 {layers}" for icon, layers in sorted(icons.items())]
