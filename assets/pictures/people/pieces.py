"""The pieces that the batsman is assembled from, by slot, drawn in room units."""

from dataclasses import dataclass
from functools import partial
from typing import Callable

from studio.svg import group

from . import body, gear, helmet
from .drawing import silhouette

UPPER_ARM = 112
FOREARM = 122  # to the middle of the hand
THIGH = 160
SHIN = 152

# A piece that points towards us is swapped for a shorter drawing, so that its ends stay round. In per cent.
LENGTHS = (100, 70, 40)
TORSO_TURNS = tuple(range(-60, 241, 30))
FOOT_TURNS = (0, 45, 90)


@dataclass(frozen=True)
class Piece:
    draw: Callable  # given a Look
    bounds: tuple  # left, top, right and bottom, from the origin
    sharpness: float = 1.0
    shows_skin: bool = False


def _backing(d):
    """The ink that goes behind a joint to close its outline."""
    return lambda _look: silhouette(d)


def _long_pieces(per_cent):
    upper, fore, thigh = (length * per_cent / 100 for length in (UPPER_ARM, FOREARM, THIGH))
    yield "arm", Piece(partial(body.upper_arm, length=upper), (-38, -32, 38, upper + 28), shows_skin=True)
    yield "arm_ink", Piece(_backing(body.sleeve_shape(upper)), (-38, -36, 38, upper * 0.62 + 12))
    yield "forearm", Piece(partial(body.forearm, length=fore), (-30, -22, 30, fore + 10), shows_skin=True)
    yield "forearm_ink", Piece(_backing(body.forearm_shape(fore)), (-30, -26, 30, fore + 10))
    yield "thigh", Piece(partial(body.thigh, length=thigh), (-48, -40, 48, thigh + 38))
    yield "thigh_ink", Piece(_backing(body.thigh_shape(thigh)), (-48, -44, 48, thigh + 38))


def _pieces():
    for per_cent in LENGTHS:
        for name, piece in _long_pieces(per_cent):
            yield f"{name}_{per_cent}", piece
    for turn in TORSO_TURNS:
        yield f"shirt{turn % 360}", Piece(partial(body.shirt, turn=turn), (-84, -212, 84, 40))
    for turn, draw in helmet.VIEWS.items():
        yield f"head{turn}", Piece(draw, (-100, -88, 76, 90), shows_skin=True)
    for turn in FOOT_TURNS:
        yield f"flap{turn}", Piece(partial(gear.pad_flap, turn=turn), (-46, -78, 44, 8))
        yield f"boot{turn}", Piece(partial(gear.boot, turn=turn), (-84, -20, 40, 40))
    for turn in (*FOOT_TURNS, 180):
        yield f"pad{turn}", Piece(partial(gear.pad, length=SHIN, turn=turn), (-50, -36, 50, SHIN + 20))
    yield "neck", Piece(body.neck, (-48, -238, 48, -144), shows_skin=True)
    yield "seat", Piece(body.seat, (-62, -38, 62, 44))
    yield "seat_ink", Piece(_backing(body.SEAT), (-66, -44, 66, 48))
    yield "glove", Piece(gear.glove, (-34, -32, 34, 32))
    yield "bat", Piece(gear.bat, (-36, -278, 38, 82))
    yield "shadow", Piece(gear.ground_shadow, (-100, -20, 100, 20), 0.5)
    yield "swish", Piece(gear.swish, (0, 140, 250, 296), 0.5)


PIECES = dict(_pieces())


def draw_limbs(look, limbs):
    """Limbs as one drawing, for the poses that are shown too large to be put together from baked pieces."""
    return "".join(
        group(PIECES[limb.slot].draw(look), x=limb.x, y=limb.y, turn=-limb.angle, scale=(limb.xscale, limb.yscale))
        for limb in limbs
    )
