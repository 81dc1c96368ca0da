"""Puts a hero's parts together: the bones of a figure, where each hangs at rest, and the recipes' defines that draw them.

A figure stands on a grid of 200 by 300 units, facing right, its feet at the bottom; its pictures leave it room around
for weapons, wings and crowns (`FRAME`). Every part's template is drawn on
its bone's own box in those units, so that one outline weight holds across the figure at any size. A bone hangs from a
pivot in its box; at rest the pivot sits at a point of the figure, and a pose turns the bone about it.
"""
import math
from typing import NamedTuple

from heroes.skill_icons import ELEMENT_MARKS

FIGURE = (200, 300)
FRAME = (-50, -20, 300, 320)  # left, top, width and height, in the figure's units


class Bone(NamedTuple):
    size: tuple   # its box, in the figure's units
    pivot: tuple  # where it hangs from, in its box
    rest: tuple   # where that pivot is on the figure


# In the order they are drawn. The hands are where the arms' ends are, so the weapon and the off-hand follow them.
BONES = {
    "back": Bone((200, 230), (100, 55), (100, 130)),
    "tail": Bone((90, 90), (80, 60), (86, 236)),
    "legs": Bone((90, 72), (45, 0), (100, 226)),
    "arm_back": Bone((40, 86), (20, 12), (70, 146)),
    "torso": Bone((100, 140), (50, 104), (100, 234)),
    "offhand": Bone((90, 90), (45, 45), None),
    "head": Bone((160, 160), (80, 140), (100, 140)),
    "weapon": Bone((120, 160), (60, 80), None),
    "arm_front": Bone((40, 86), (20, 12), (130, 146)),
}
# What a head's picture shows: no weapon, back or tail crowding the face at 96 pixels.
BUST = ("arm_back", "torso", "head", "arm_front")
HAND = (0, 62)  # from an arm's pivot
HOLDS = {"offhand": "arm_back", "weapon": "arm_front"}

# Turns of the bones in the stills, degrees clockwise.
POSES = {
    "stand": {"arm_back": 10, "arm_front": -12},
    "strike": {"arm_back": 14, "arm_front": -42, "weapon": 32},
    "cast": {"arm_back": 10, "arm_front": -28, "weapon": 6},
    "guard": {"arm_back": -8, "arm_front": -16, "weapon": 14},
    "tend": {"arm_back": -14, "arm_front": -26, "weapon": 4},
    "aim": {"arm_back": 10, "arm_front": -74, "weapon": 0},
    "cross": {"arm_back": 82, "arm_front": -82, "weapon": 70},  # held out on a crossbar, as a scarecrow's
}
JOB_POSES = {1: "strike", 2: "cast", 3: "guard", 4: "tend"}
# The crown of the highest quality, on the head's grid; the element's mark (the skills' own) on the belt's buckle.
CROWN = "crown box={{w*0.3}}x{{h*0.22}} at={{w*0.3}},{{h*0.15}} rotate=-18 color={trim}"
MARK = "mark_{element} box={{w*0.15}}x{{h*0.107}} at={{w*0.5}},{{h*0.625}}"


def _turn(point, degrees):
    a = math.radians(degrees)
    return point[0] * math.cos(a) - point[1] * math.sin(a), point[0] * math.sin(a) + point[1] * math.cos(a)


def placements(pose):
    """Every bone's box centre on the figure and its turn, in the pose."""
    turns = POSES[pose]
    placed = {}
    for name, bone in BONES.items():
        rest = bone.rest
        if rest is None:
            arm = BONES[HOLDS[name]]
            hand = _turn(HAND, turns.get(HOLDS[name], 0))
            rest = (arm.rest[0] + hand[0], arm.rest[1] + hand[1])
        turn = turns.get(name, 0)
        offset = _turn((bone.size[0] / 2 - bone.pivot[0], bone.size[1] / 2 - bone.pivot[1]), turn)
        placed[name] = (rest[0] + offset[0], rest[1] + offset[1]), turn
    return placed


def _part(text, **defaults):
    """A part's layer, with the defaults that its text does not set."""
    words = text.split()
    named = {word.split("=", 1)[0] for word in words[1:]}
    return " ".join(words + [f"{name}={value}" for name, value in defaults.items() if name not in named])


def _fraction(value, whole, name):
    return f"{{{{{name}*{value / whole:.4g}}}}}"


def _box(size, centre, turn=0):
    """Layer options that draw a box of `size` units at `centre` of the figure, in a define of the figure's frame."""
    left, top, width, height = FRAME
    text = f"box={_fraction(size[0], width, 'w')}x{_fraction(size[1], height, 'h')}"
    text += f" at={_fraction(centre[0] - left, width, 'w')},{_fraction(centre[1] - top, height, 'h')}"
    return text + (f" rotate={turn:g}" if turn else "")


def parts(hero, look):
    """The layers of every bone that the hero has, from the bottom up."""
    c = look.colours(hero)
    fill = lambda text: text.format(**c)
    hair = look.hair.split()[0] if look.hair else ""
    head = []
    if hair == "hair_long":
        head.append(fill(_part("hair_long front=0", color="{hair_color}")))
    for ears in filter(None, look.ears.split(" + ")):
        head.append(fill(_part(ears, color="{fur}")))
    head.append(fill(_part(f"head {look.skull}", skin="{skin}")))
    for paint in filter(None, look.paint.split(" + ")):
        head.append(fill(paint))
    head.append(fill(_part(f"face {look.face}", eye="{eye}", skin="{skin}")))
    for mask in filter(None, look.mask.split(" + ")):
        head.append(fill(mask))
    if look.hair:
        head.append(fill(_part(look.hair, color="{hair_color}")))
    for gear in filter(None, look.gear.split(" + ")):
        head.append(fill(gear))
    if hero.star >= 5:
        head.append(CROWN.replace("{trim}", c["trim"]))
    arm = _part(f"arm {look.arms}", color="{coat}", skin="{skin}", glove="{glove}", trim="{trim}")
    bones = {
        "back": [fill(back) for back in filter(None, look.back.split(" + "))],
        "tail": [fill(_part(look.tail, color="{fur}"))] if look.tail else [],
        # A figure with no legs' colour stands on something else: a fish's tail on its back bone.
        "legs": [fill(_part(f"legs {look.stance}", color="{legs}", boots="{boots}", trim="{trim}"))] if look.legs else [],
        "arm_back": [fill(arm)],
        "torso": [fill(_part(f"torso {look.torso}", color="{coat}", color2="{coat2}", trim="{trim}")),
                  *(fill(wear) for wear in filter(None, look.wear.split(" + "))),
                  MARK.replace("{element}", ELEMENT_MARKS[hero.element])],
        "offhand": [fill(_part(look.offhand, trim="{trim}") if look.offhand.startswith("buckler") else look.offhand)]
        if look.offhand else [],
        "head": head,
        "weapon": [fill(look.weapon)] if look.weapon else [],
        "arm_front": [fill(_part(f"arm {look.arms} {look.arm}", color="{coat}", skin="{skin}", glove="{glove}",
                                 trim="{trim}"))],
    }
    return {name: layers for name, layers in bones.items() if layers}


def name(hero, bone=None):
    return f"hero_{hero.id}" + (f"_{bone}" if bone else "")


def defines(hero, look):
    """A define for each bone of the hero, and one of the whole figure in its still pose."""
    pose = look.pose or JOB_POSES[hero.job]
    bones = parts(hero, look)
    lines = [f"define {name(hero, bone)} : " + "\n    | ".join(layers) for bone, layers in bones.items()]
    placed = placements(pose)
    figure = [f"{name(hero, bone)} {_box(BONES[bone].size, *placed[bone])}" for bone in bones]
    lines.append(f"define {name(hero)} : " + "\n    | ".join(figure))
    bust = [layer for bone, layer in zip(bones, figure) if bone in BUST]
    lines.append(f"define {name(hero, 'bust')} : " + "\n    | ".join(bust))
    return lines


def figure(hero, scale, point, to, bust=False, **options):
    """A layer of the hero's whole figure, `scale` pixels to the unit, with the figure's `point` at the picture's `to`."""
    left, top, width, height = FRAME
    centre = (to[0] + (left + width / 2 - point[0]) * scale, to[1] + (top + height / 2 - point[1]) * scale)
    extra = "".join(f" {key}={value}" for key, value in options.items())
    return f"{name(hero, 'bust' if bust else None)} box={width * scale:.0f}x{height * scale:.0f} at={centre[0]:.1f},{centre[1]:.1f}{extra}"
