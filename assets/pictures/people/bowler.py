"""The appealing bowler. Each part is drawn at the top left corner of his 708 by 956 image, in the order head,
bottom arm, body, top arm."""

from functools import partial

from studio.palette import INK, SIDES, SKINS, TOURING_SIDES
from studio.svg import clipped, group, path, stroke

from . import body, gear
from .drawing import BLACK_HAIR, LINEN, Look, both_sides, painted, shade, silhouette, solid
from .faces import Head, bare_head
from .framing import add_cutout

HEADS = {
    "white": {
        "brownHair": Head("parted", "#6b4222", frown=-10, mouth=1),
        "sandyHair": Head("mop", "#c8995a", frown=-14, mouth=0.9),
        "darkHair": Head("quiff", "#2a2230", frown=14, mouth=1),
        "blondeHair": Head("spikes", "#f6d65c", frown=8, mouth=1.1),
        "redHair": Head("curls", "#d9581f", frown=-12, mouth=1),
        "brownBeard": Head("crop", "#6b4222", "full", frown=12, mouth=0.95),
    },
    "brown": {
        "darkHair": Head("mop", BLACK_HAIR, frown=-12, mouth=1, headband=LINEN),
        "stubble": Head("quiff", BLACK_HAIR, "stubble", frown=10, mouth=1),
        "goatee": Head("spikes", BLACK_HAIR, "goatee", frown=-8, mouth=0.9),
        "beard": Head("parted", BLACK_HAIR, "full", frown=14, mouth=1),
    },
    "black": {
        "angry": Head("", BLACK_HAIR, "goatee", frown=26, mouth=0.85),
        "fringe": Head("locks", "#33201c", frown=-8, mouth=1),
        "coolHair": Head("flat_top", "#d9a441", frown=6, mouth=0.95),
        "shout": Head("crop", BLACK_HAIR, frown=16, mouth=1.25, eyes_shut=True),
    },
}

# He is drawn about his waist, crouching with his arms flung up.
WAIST = (408, 596)
SCALE = 1.36
LEAN = -5
SHOULDER = (54, -150)
ARM_ANGLE = -128  # clockwise from hanging down
ELBOW_BEND = -36
UPPER_ARM = 108
FOREARM = 100
# The palm, four spread fingers and the thumb, from the wrist downwards, each with its width.
HAND = [("M0 8V22", 36), ("M-11 30L-19 66", 12), ("M-1 32L-2 73", 12), ("M8 30L14 68", 12), ("M14 24L28 54", 11),
        ("M-12 12L-36 32", 13)]


def _in_place(*children, lean=LEAN):
    return group(*children, x=WAIST[0], y=WAIST[1], scale=SCALE, turn=lean)


def _at_shoulder(*children, side=1):
    return group(group(*children, x=SHOULDER[0], y=SHOULDER[1], turn=ARM_ANGLE), scale=(side, 1))


def _arm(look, side):
    """A bare arm, from the hem of its sleeve."""
    upper, fore = body.muscle(UPPER_ARM, 16, 24, 19), body.muscle(FOREARM, 19, 22, 13)
    shading = dict(dark=look.skin_shade, lit=(8, 0))

    def from_elbow(*children):
        return group(*children, y=UPPER_ARM, turn=ELBOW_BEND)

    ink = silhouette(upper, 4) + from_elbow(
        silhouette(fore, 4), group([stroke(d, INK, width + 8) for d, width in HAND], y=FOREARM)
    )
    creases = stroke("M-10 12Q0 18 0 28", look.skin_line, 2.2)
    hand = group([stroke(d, look.skin, width) for d, width in HAND], creases, y=FOREARM)
    wristband = group(solid("M-16 -20H16L15 -2H-15Z", LINEN, line=3, lit=(6, 0)), y=FOREARM)
    flesh = painted(upper, look.skin, **shading) + from_elbow(
        painted(fore, look.skin, dark=look.skin_shade, lit=(8, 8)), hand, wristband
    )
    hem = UPPER_ARM * 0.62 + 4
    beyond_hem = path(f"M-40 {hem}Q0 {hem + 11} 40 {hem}H300V400H-300Z")
    return _in_place(_at_shoulder(clipped(beyond_hem, ink, flesh), side=side))


def _leg(look):
    """The one on our right, bent and splayed."""
    d = (
        "M-4 0H54C78 30 124 72 136 104C144 130 132 180 140 222Q120 234 98 224C88 190 76 160 78 134"
        "C52 122 22 104 -4 80Z"
    )
    details = [
        stroke("M50 6C74 36 118 76 128 106C136 132 124 180 132 226", look.side.trim, 6),
        stroke("M78 134q14 -2 24 -12M14 74q14 -2 26 -14", shade(look.side.shirt, 0.4), 3),
    ]
    boot = group(gear.boot(look, 45), x=118, y=224, scale=(-1, 1))
    return boot + silhouette(d, 4.5), painted(d, look.side.shirt, *details, lit=(10, -12))


def _body(look):
    behind, leg = _leg(look)
    sleeve_ink = both_sides(_at_shoulder(silhouette(body.sleeve_shape(UPPER_ARM))))
    sleeve = both_sides(_at_shoulder(body.sleeve(look, UPPER_ARM)))
    return _in_place(both_sides(behind), both_sides(leg), lean=0) + _in_place(sleeve_ink, body.shirt(look, 0), sleeve)


def _head(look, head):
    return _in_place(body.neck(look), group(bare_head(look, head), y=-280, turn=-4, scale=1.12))


for side in TOURING_SIDES:
    add_cutout(f"spr_howzat_body_{side.anim_code}", (154, 280, 662, 956), partial(_body, Look(side)))
for number, skin in enumerate(SKINS):
    bare = Look(SIDES[0], skin)
    add_cutout(f"spr_howzat_arm_bottom_{number}", (56, 70, 290, 390), partial(_arm, bare, -1))
    add_cutout(f"spr_howzat_arm_top_{number}", (490, 30, 700, 360), partial(_arm, bare, 1))
    for style, head in HEADS[skin].items():
        add_cutout(f"spr_howzat_head_{number}_{style}", (256, 46, 490, 404), partial(_head, bare, head))
