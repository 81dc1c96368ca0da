"""Writes the skeleton file of every shape and element, their pictures (art/figures.recipes) and the screen shakes."""
import json

from heroes import artifacts, skill_icons, skills
from heroes.roster import ELEMENTS, HEROES
from sheet import SOURCES, table

RESOURCES = SOURCES.parent / "res"
RIGS_OF_FORMS = {skills.ORB: "orb", skills.IMPACT: "burst", skills.CAST: "cast", skills.STORM: "storm"}
# A tap, a blow and a quake. Each loop's steps add up to nothing, so the field ends where it began.
SHAKES = [(2, 1, 2, 0, [(10, 6, -4), (20, -6, 4)]),
          (3, 3, 3, 0, [(10, 10, -12), (25, -10, 12)]),
          (3, 4, 5, 2, [(15, 16, -20), (30, -16, 20)])]


def _skeleton(family, id, rig, **parameters):
    path = RESOURCES / family / f"{family}_{id}.skel"
    path.parent.mkdir(exist_ok=True)
    path.write_text(json.dumps({"rig": f"res/rigs/{rig}.skel", "with": parameters}) + "\n", encoding="utf-8")


def _recipes_and_skeletons():
    yield "# Written by tools/tables/heroes/figures.py; change that and run ./dev tables."
    for hero in HEROES:
        picture = f"res/sanim/sanim_{hero.shape}.png"
        for family in ("sanim", "sbody"):
            _skeleton(family, hero.shape, "figure", figure=picture, tint=hero.element.light,
                      breath=f"{1.1 + hero.id % 7 * 0.08:.2f}")
        yield f"{picture} 256x256 icon {hero.glyph} box=306 flip=x"
    for shape, (drawing, (_, element, _)) in enumerate(zip(artifacts.DRAWINGS, skills.ARTIFACT_SKILLS), artifacts.FIRST_SHAPE):
        picture = f"res/sanim/sanim_{shape}.png"
        _skeleton("sanim", shape, "artifact", figure=picture, tint=element.light)
        yield f"{picture} 192x192 {drawing} box=172 shadow=3"
    for element in ELEMENTS:
        picture = f"res/fx/element_{element.number}.png"
        for form, rig in RIGS_OF_FORMS.items():
            _skeleton("seffect", skills.look(element, form), rig, glyph=picture, tint=element.light, deep=element.dark)
        yield f"{picture} 128x128 mark_{skill_icons.ELEMENT_MARKS[element]} box=96 glow=6 glow_color={element.light}"


def tables():
    (SOURCES.parents[1] / "art" / "figures.recipes").write_text("\n".join(_recipes_and_skeletons()) + "\n", encoding="utf-8")
    yield table("TAB_ShakeScreen", "NumX NumY NumLoop NumSpeed u_ShakeMode", SHAKES)
