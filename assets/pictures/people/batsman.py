"""The batsman of the match and of the run out: one set of rigs, dressed in every side's kit and every skin.
And the ball."""

import math
from dataclasses import replace
from functools import partial

from studio.catalogue import TOP_LEFT, Limb, add_figure, add_rig, at, picture
from studio.palette import SIDES, SKINS
from studio.svg import group

from . import gear
from .drawing import Look
from .framing import add_cutout
from .movement import animate
from .pieces import PIECES
from .poses import DIVE
from .shots import IDLE_TAP, SHOTS, STANCE
from .skeleton import GROUND, Skeleton

# The match draws him with his origin here and at this scale.
ANCHOR = (928, 1150)
SCALE = 2
BOUNDS = (200, 240, 1160, 1200)  # left, top, right and bottom of all that he does, in the room

DIVE_SIZE = (980, 700)
DIVE_GROUND = 662  # below the picture's top
DIVE_SCALE = 0.86


def _in_figure_units(limb):
    return replace(limb, x=(limb.x - ANCHOR[0]) / SCALE, y=(limb.y - ANCHOR[1]) / SCALE)


def _dive():
    """The run out draws him at scale 1, from his top left corner."""
    limbs = [Limb("shadow", 520, GROUND + 4, 0, 4.6, 1.2), *Skeleton(DIVE).limbs()]
    size = SCALE * DIVE_SCALE
    return [
        replace(limb, x=limb.x * DIVE_SCALE, y=DIVE_GROUND + (limb.y - GROUND) * DIVE_SCALE,
                xscale=limb.xscale * size, yscale=limb.yscale * size)
        for limb in limbs
    ]


def _draw_piece(piece, look):
    return group(piece.draw(look), scale=1 / SCALE)


def _skinned(slot, skin):
    """Most pieces are all kit, and one picture of them serves the three skins."""
    return f"{slot}_{skin}" if PIECES[slot].shows_skin else slot


def _declare_costume(costume, side, slots):
    looks = {_skinned(slot, skin): (PIECES[slot], Look(side, skin)) for slot in slots for skin in SKINS}
    for name, (piece, look) in looks.items():
        bounds = [math.ceil(edge / SCALE) for edge in piece.bounds]
        add_cutout(costume + name, bounds, partial(_draw_piece, piece, look), SCALE * piece.sharpness)


def _declare():
    movements = {"idle_tap": IDLE_TAP, **{name: shot.aimed_keys() for name, shot in SHOTS.items()}}
    rigs = {"dive": [_dive()]}
    for name, keys in movements.items():
        rigs[name] = [[_in_figure_units(limb) for limb in limbs] for limbs in animate(STANCE, keys)]
    for name, frames in rigs.items():
        for skin in SKINS:
            skinned = [[replace(limb, slot=_skinned(limb.slot, skin)) for limb in limbs] for limbs in frames]
            add_rig(f"batsman_{name}_{skin}", skinned)
    slots = sorted({limb.slot for frames in rigs.values() for limbs in frames for limb in limbs})

    left, top, right, bottom = BOUNDS
    size = ((right - left) // SCALE, (bottom - top) // SCALE)
    origin = at((ANCHOR[0] - left) / SCALE, (ANCHOR[1] - top) / SCALE)
    for side in SIDES:
        code = side.anim_code
        costume = f"spr_batsman_{code}_"
        _declare_costume(costume, side, slots)
        for number, skin in enumerate(SKINS):
            add_figure(f"spr_pose_runout_{code}_{number}", *DIVE_SIZE, f"batsman_dive_{skin}", costume, TOP_LEFT)
            for name in movements:
                add_figure(f"spr_anim_{code}{number}_{name}", *size, f"batsman_{name}_{skin}", costume, origin)


_declare()


@picture("spr_ball", 44, 44, density=2)
def match_ball():
    """The ball that is bowled to the batsman."""
    return group(gear.ball(), x=22, y=22)
