"""Writes the skeleton file of every shape and element, their pictures (art/figures.recipes) and the screen shakes.

A hero drawn from the kit stands on the rig of its job, `res/rigs/hero_<job>.skel`, whose bones are the bones of
cast.py, each a frame of the hero's own sheet; the others are one picture on `res/rigs/figure.skel`.
"""
import json
import re
from pathlib import Path

from heroes import artifacts, cast, skill_icons, skills
from heroes.looks import look_of
from heroes.roster import ELEMENTS, HEROES, MAGE, SUPPORT, TANK, WARRIOR
from sheet import SOURCES, table

RESOURCES = SOURCES.parent / "res"
# The hand-written rig that the heroes' rigs take their body's moves and their events from; read from the checkout.
FIGURE_RIG = Path(__file__).resolve().parents[3] / "bundle" / "res" / "rigs" / "figure.skel"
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
        breath = f"{1.1 + hero.id % 7 * 0.08:.2f}"
        if look := look_of(hero):
            yield from figure_parts(hero, look, breath)
            continue
        picture = f"res/sanim/sanim_{hero.shape}.png"
        for family in ("sanim", "sbody"):
            _skeleton(family, hero.shape, "figure", figure=picture, tint=hero.element.light, breath=breath)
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


FIGURE_SCALE = 0.75  # the root bone's scale in res/rigs/figure.skel
# Node units of a rig to a unit of the figure: a figure of 300 stands about 430 high, the height the rig lays out for.
UNIT = 1.45
# Pixels of a part's picture to a unit: the battle shows a figure at about a third of that.
PIXELS = 0.9
JOB_RIGS = {WARRIOR: "warrior", MAGE: "mage", TANK: "tank", SUPPORT: "support"}
PARTS = tuple(cast.BONES)
LIMBS = ("arm_back", "arm_front", "weapon", "offhand")


def _frame(shape, bone):
    return f"sanim_{shape}_{bone}.png"


def figure_parts(hero, look, breath, rest=None, grown=None, shown=None):
    """A sheet of the hero's bones and of its whole figure (for the rig's glows and after-images), and its skeletons.
    `rest` sets further bones of the rig at rest (a boss's aura lit); `grown` scales the root of the battle's figure
    (sanim), and `shown` that of the screens' figure (sbody), which otherwise keeps to the place that a screen gives a
    hero."""
    shape = hero.shape
    yield f"sheet res/sanim/sanim_{shape}"
    bones = cast.parts(hero, look)
    for bone in bones:
        width, height = cast.BONES[bone].size
        yield f"{_frame(shape, bone)} {width * PIXELS:.0f}x{height * PIXELS:.0f} {cast.name(hero, bone)}"
    _, _, width, height = cast.FRAME
    yield f"{_frame(shape, 'whole')} {width * PIXELS:.0f}x{height * PIXELS:.0f} {cast.name(hero)}"
    pictures = {bone: _frame(shape, bone) if bone in bones else "" for bone in PARTS}
    pose = cast.POSES[look.pose] if look.pose else None
    for family in ("sanim", "sbody"):
        path = RESOURCES / family / f"{family}_{shape}.skel"
        document = {"rig": f"res/rigs/hero_{JOB_RIGS[hero.job]}.skel", "sheet": f"res/sanim/sanim_{shape}.sheet",
                    "with": {"whole": _frame(shape, "whole"), **pictures, "tint": hero.element.light, "breath": breath}}
        if pose:
            document["bones"] = {bone: {"rotation": pose.get(bone, 0)} for bone in LIMBS if bone in cast.BONES}
        root = grown if family == "sanim" else shown
        more = {**(rest or {}), **({"root": {"scale": root}} if root else {})}
        if more:
            document["bones"] = {**document.get("bones", {}), **more}
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(json.dumps(document) + "\n", encoding="utf-8")


def _node(point, origin=(100, 296)):
    """A point of the figure in a rig's units, from `origin`, y up."""
    return [round((point[0] - origin[0]) * UNIT, 1), round((origin[1] - point[1]) * UNIT, 1)]


def _picture_bone(bone, **more):
    size, pivot = cast.BONES[bone].size, cast.BONES[bone].pivot
    return {"picture": f"{{{bone}}}", "size": [round(size[0] * UNIT, 1), round(size[1] * UNIT, 1)],
            "anchor": [round(pivot[0] / size[0], 4), round(1 - pivot[1] / size[1], 4)], **more}


def _whole(**more):
    left, top, width, height = cast.FRAME
    feet = (100, 296)
    return {"picture": "{whole}", "size": [round(width * UNIT, 1), round(height * UNIT, 1)],
            "anchor": [round((feet[0] - left) / width, 4), round((top + height - feet[1]) / height, 4)], **more}


def _bones(figure):
    """The figure rig's bones, with the one picture of its body cut into the bones of cast.py."""
    old = figure["bones"]
    hand = _node((0, cast.HAND[1]), (0, 0))
    bones = {name: old[name] for name in ("root", "shadow", "circle", "aura", "dust")}
    bones["ghost"] = {"parent": "root", "count": 2, **_whole(color="{tint}", blend="add", opacity=0)}
    bones["body"] = {"parent": "root"}
    for bone, rest in cast.BONES.items():
        holder = cast.HOLDS.get(bone)
        place = {"parent": holder, "pos": hand} if holder else {"parent": "body", "pos": _node(rest.rest)}
        bones[bone] = {**place, **_picture_bone(bone, **({"z": 1} if bone == "arm_front" else {}))}
    # The weapon's arm covers its grip: drawn after the weapon, which hangs from it and so is written after it.
    bones = {name: bones[name] for name in [*bones][:-2] + ["arm_front", "weapon"]}
    # The bloom of a skill or a blow is a glow of the element behind the figure, never a light over it: laid over
    # the parts it would wash a pale figure to white on white and take its shading.
    bloom = {"parent": "body", "picture": "res/fx/glow.png", "size": [470, 610], "anchor": [0.5, 0.12],
             "color": "{tint}", "blend": "add", "opacity": 0}
    bones = {**{name: bones[name] for name in [*bones][:[*bones].index("body") + 1]}, "flash": bloom,
             **{name: bones[name] for name in [*bones][[*bones].index("body") + 1:]}}
    bones |= {name: {**old[name], "z": 2} for name in ("mote", "soul")}
    return bones


# What the limbs do in each animation, laid over the body's moves of the figure rig (whose events and timings stay as
# they are: battles wait on them). Turns are clockwise, from the rest pose: a weapon arm turned up and back winds up,
# turned forward it strikes.
LIMB_TRACKS = {
    "holdon": {
        "head": {"rotation": "0: 0, {breath/2}: -3 sineInOut, {breath}: 0 sineInOut",
                 "offset": "0: 0 0, {breath/2}: 0 -5 sineInOut, {breath}: 0 0 sineInOut"},
        "back": {"rotation": "0: 0, {breath/2}: 4 sineInOut, {breath}: 0 sineInOut"},
        "tail": {"rotation": "0: 0, {breath/2}: -9 sineInOut, {breath}: 0 sineInOut"},
        "arm_back": {"rotation": "0: 0, {breath/2}: 5 sineInOut, {breath}: 0 sineInOut"},
        "arm_front": {"rotation": "0: 0, {breath/2}: -4 sineInOut, {breath}: 0 sineInOut"}},
    "move": {
        "arm_back": {"rotation": "0: 0, 0.14: -22, 0.28: 0, 0.42: 22, 0.56: 0"},
        "arm_front": {"rotation": "0: 0, 0.14: 18, 0.28: 0, 0.42: -18, 0.56: 0"},
        "back": {"rotation": "0: 8, 0.14: 14, 0.28: 8, 0.42: 14, 0.56: 8"},
        "tail": {"rotation": "0: 0, 0.14: 12, 0.28: 0, 0.42: -12, 0.56: 0"}},
    "linkg": {
        "arm_front": {"rotation": "0: 0, 0.12: 50 quadOut"}, "head": {"rotation": "0: 0, 0.12: -8"},
        "back": {"rotation": "0: 0, 0.12: -6"}},
    "go": {
        "arm_front": {"rotation": "0: 50, 0.2: -20 quadOut"}, "back": {"rotation": "0: 16, 0.2: 6"},
        "tail": {"rotation": "0: 14, 0.2: 0"}},
    "back": {
        "arm_front": {"rotation": "0: 0, 0.1: 24, 0.2: 0"}, "arm_back": {"rotation": "0: 0, 0.1: -24, 0.2: 0"},
        "back": {"rotation": "0: 0, 0.1: -12, 0.2: 0"}},
    "att": {
        "arm_front": {"rotation": "0: 0, 0.14: 80 quadOut, 0.22: -75 quadIn, 0.3: -65, 0.46: 0 quadOut"},
        "weapon": {"rotation": "0: 0, 0.14: 15, 0.22: -25, 0.46: 0 quadOut"},
        "arm_back": {"rotation": "0: 0, 0.14: -20, 0.22: 30, 0.46: 0 quadOut"},
        "head": {"rotation": "0: 0, 0.14: -8, 0.22: 6, 0.46: 0"},
        "back": {"rotation": "0: 0, 0.14: -8, 0.22: 14, 0.46: 0 quadOut"}},
    "skill": {
        "arm_front": {"rotation": "0: 0, 0.14: 40, 0.34: 150 quadOut, 0.45: -90 quadIn, 0.6: -70, 0.85: 0 quadOut"},
        "weapon": {"rotation": "0: 0, 0.34: 20, 0.45: -40 quadIn, 0.85: 0 quadOut"},
        "arm_back": {"rotation": "0: 0, 0.34: -45 quadOut, 0.45: 30 quadIn, 0.85: 0"},
        "head": {"rotation": "0: 0, 0.34: -12, 0.45: 8, 0.85: 0"},
        "back": {"rotation": "0: 0, 0.34: -20 quadOut, 0.45: 22 quadIn, 0.85: 0 backOut"},
        "tail": {"rotation": "0: 0, 0.34: 20, 0.45: -16, 0.85: 0"}},
    "ultimateskill": {
        "arm_front": {"rotation": "0: 0, 0.6: 165 quadOut, 0.88: 175, 1: -100 quadIn, 1.4: -70, 1.7: 0 quadOut"},
        "arm_back": {"rotation": "0: 0, 0.6: -150 quadOut, 0.88: -160, 1: 30 quadIn, 1.7: 0 quadOut"},
        "weapon": {"rotation": "0: 0, 0.88: 30, 1: -45 quadIn, 1.7: 0"},
        "head": {"rotation": "0: 0, 0.6: -14, 1: 10, 1.7: 0"},
        "back": {"rotation": "0: 0, 0.6: -28 quadOut, 1: 26 quadIn, 1.7: 0 backOut"},
        "tail": {"rotation": "0: 0, 0.6: 24, 1: -20, 1.7: 0"}},
    "superskill": {
        "arm_front": {"rotation": "0: 0, 0.14: 70, 0.22: -80 quadIn, 0.33: 60, 0.42: -80 quadIn, 0.58: 120 quadOut, "
                                  "0.68: -100 quadIn, 0.95: 0 quadOut"},
        "arm_back": {"rotation": "0: 0, 0.22: 30, 0.42: -30, 0.68: 40, 0.95: 0"},
        "weapon": {"rotation": "0: 0, 0.22: -25, 0.42: -25, 0.58: 20, 0.68: -35, 0.95: 0"},
        "back": {"rotation": "0: 0, 0.22: 14, 0.42: 14, 0.58: -16, 0.68: 20, 0.95: 0"}},
    "behit": {
        "head": {"rotation": "0: 0, 0.05: -16, 0.3: 0 backOut"},
        "arm_front": {"rotation": "0: 0, 0.05: 35, 0.3: 0 backOut"},
        "arm_back": {"rotation": "0: 0, 0.05: -30, 0.3: 0 backOut"},
        "back": {"rotation": "0: 0, 0.05: -14, 0.3: 0 backOut"}},
    "death": {
        "head": {"rotation": "0: 0, 0.16: -18, 0.4: 10 quadIn"},
        "arm_front": {"rotation": "0: 0, 0.16: -120 quadOut, 0.4: -30 quadIn"},
        "arm_back": {"rotation": "0: 0, 0.16: 120 quadOut, 0.4: 40 quadIn"},
        "back": {"rotation": "0: 0, 0.16: -24, 0.4: 10"}},
    "win": {
        "arm_front": {"rotation": "0: 0, 0.2: -160 backOut, 0.5: -150, 0.7: -165, 0.9: -150"},
        "arm_back": {"rotation": "0: 0, 0.2: 150 backOut, 0.5: 140, 0.7: 155, 0.9: 140"},
        "head": {"rotation": "0: 0, 0.2: -8, 0.9: -4"}},
}
# What each job does differently when it strikes: a mage points its staff, a tank leads with its shield, a support
# lifts what it holds.
JOB_TRACKS = {
    WARRIOR: {},
    MAGE: {
        "att": {"arm_front": {"rotation": "0: 0, 0.14: 30 quadOut, 0.22: -60 quadOut, 0.3: -60, 0.46: 0 quadOut"},
                "weapon": {"rotation": "0: 0, 0.22: 30, 0.46: 0"}},
        "skill": {"arm_front": {"rotation": "0: 0, 0.14: 20, 0.34: -150 quadOut, 0.45: -70 quadIn, 0.6: -60, 0.85: 0 quadOut"},
                  "arm_back": {"rotation": "0: 0, 0.34: 60 quadOut, 0.45: -20, 0.85: 0"},
                  "weapon": {"rotation": "0: 0, 0.34: 10, 0.45: 40, 0.85: 0"}}},
    TANK: {
        "att": {"arm_back": {"rotation": "0: 0, 0.14: 30 quadOut, 0.22: -70 quadIn, 0.3: -60, 0.46: 0 quadOut"},
                "arm_front": {"rotation": "0: 0, 0.14: 50 quadOut, 0.22: -50 quadIn, 0.46: 0 quadOut"}}},
    SUPPORT: {
        "att": {"arm_front": {"rotation": "0: 0, 0.14: 40 quadOut, 0.22: -90 quadOut, 0.3: -80, 0.46: 0 quadOut"},
                "arm_back": {"rotation": "0: 0, 0.14: -40, 0.22: -70, 0.46: 0"}},
        "skill": {"arm_back": {"rotation": "0: 0, 0.34: -140 quadOut, 0.45: -120, 0.85: 0 quadOut"},
                  "arm_front": {"rotation": "0: 0, 0.34: -150 quadOut, 0.45: -130, 0.85: 0 quadOut"}}},
}


def _animations(figure):
    """The figure rig's animations with the limbs' tracks laid over them. The body has no picture of its own any
    more, so the colour that it took goes to every part."""
    animations = json.loads(json.dumps(figure["animations"]))
    animations["win"] = {"bones": {}}
    for name, animation in animations.items():
        tracks = animation.setdefault("bones", {})
        colour = tracks.get("body", {}).pop("color", None)
        for bone, limb in LIMB_TRACKS.get(name, {}).items():
            tracks[bone] = {**tracks.get(bone, {}), **limb}
        if colour:
            for bone in PARTS:
                tracks.setdefault(bone, {})["color"] = colour
    return animations


def _read_skeleton(path):
    return json.loads(re.sub(r"^\s*//.*$", "", path.read_text(encoding="utf-8"), flags=re.M))


def _lines(document, indent="  "):
    """JSON with a member of each of the document's objects on a line, as the hand-written rigs are."""
    lines = []
    for key, value in document.items():
        if isinstance(value, dict) and value and all(isinstance(v, dict) for v in value.values()):
            members = [f'{indent}  {json.dumps(k)}: {json.dumps(v, ensure_ascii=False)}' for k, v in value.items()]
            lines.append(f'{indent}{json.dumps(key)}: {{\n' + ",\n".join(members) + f"\n{indent}}}")
        else:
            lines.append(f"{indent}{json.dumps(key)}: {json.dumps(value, ensure_ascii=False)}")
    return "{\n" + ",\n".join(lines) + "\n}\n"


def _write_rigs():
    rigs = RESOURCES / "rigs"
    rigs.mkdir(parents=True, exist_ok=True)
    figure = _read_skeleton(FIGURE_RIG)
    parameters = {"whole": "", **{bone: "" for bone in PARTS}, "tint": "#fff", "breath": "1.2"}
    hero = {"with": parameters, "mix": figure["mix"], "bones": _bones(figure), "animations": _animations(figure)}
    header = ("// Written by tools/tables/heroes/figures.py from figure.skel; change that and run ./dev tables.\n"
              "// A hero drawn from the kit, facing right: the bones of its figure, each a frame of its sheet, move\n"
              "// with the figure rig's body, its arms swing the weapon, its head nods and its cape sways.\n")
    (rigs / "hero.skel").write_text(header + _lines(hero), encoding="utf-8")
    for job, name in JOB_RIGS.items():
        pose = cast.POSES[cast.JOB_POSES[job]]
        document = {"rig": "res/rigs/hero.skel",
                    "bones": {bone: {"rotation": pose.get(bone, 0)} for bone in LIMBS},
                    "animations": {animation: {"bones": tracks} for animation, tracks in JOB_TRACKS[job].items()}}
        if not document["animations"]:
            del document["animations"]
        text = f"// Written by tools/tables/heroes/figures.py: the {name}'s stance and strikes, over hero.skel.\n"
        (rigs / f"hero_{name}.skel").write_text(text + _lines(document), encoding="utf-8")


def tables():
    _write_rigs()
    (SOURCES.parents[1] / "art" / "figures.recipes").write_text("\n".join(_recipes_and_skeletons()) + "\n", encoding="utf-8")
    yield table("TAB_ShakeScreen", "NumX NumY NumLoop NumSpeed u_ShakeMode", SHAKES)
