"""Mown grass, and the match's two pitches."""

import random

from studio.catalogue import TOP_LEFT, add_picture
from studio.palette import INK, WHITE, darker, lighter
from studio.svg import clipped, group, linear, polygon, rect, stroke

from .light import MIDDLE, ROOM_HEIGHT, ROOM_WIDTH, glow, wash

PITCH_TOP = 970
PITCHES = {
    "bg_pitch_1": dict(grass=("#6dbb3c", "#3f9a35", "#23702f", "#124724"), clay="#cfa968"),
    "bg_pitch_2": dict(grass=("#3dbb55", "#1f9a4a", "#126c3e", "#0a4230"), clay="#c2b172"),
}


def mowing(top, bottom, vanishing_y, width, opacity):
    """Stripes, `width` wide at the top, that run away to a point above the room's middle."""
    spread = (bottom - vanishing_y) / (top - vanishing_y)
    body = ""
    for i in range(-11, 12, 2):
        left, right = (i + 0.5) * width, (i + 1.5) * width
        corners = [(left, top), (right, top), (right * spread, bottom), (left * spread, bottom)]
        body += polygon([(MIDDLE + x, y) for x, y in corners], "#eaffc0", opacity=opacity)
    return body


def cross_mowing(top, first_depth, count, opacity):
    """Stripes across the view, each deeper than the one behind it."""
    body, y, depth = "", top, first_depth
    for _ in range(count):
        body += rect(0, y, ROOM_WIDTH, depth, "#04301c", opacity=opacity)
        y, depth = y + depth * 2.2, depth * 1.5
    return body


def scuffs(left, right, top, bottom, colour, count):
    dice = random.Random(count)
    marks = [(dice.uniform(left, right), dice.uniform(top, bottom), dice.uniform(6, 34)) for _ in range(count)]
    return "".join(stroke(f"M{x:.0f} {y:.0f}h{length:.0f}", colour, 3, opacity=0.45) for x, y, length in marks)


def strip(corners, clay, creases, worn_at):
    """The rolled strip seen from the side, with the chalk path `creases` and a bare patch where batsmen stand."""
    top, bottom = corners[0][1], corners[-1][1]
    shape = polygon(corners, linear(lighter(clay, 0.12), darker(clay, 0.1)))
    fringe = polygon(corners, "none", stroke=clay, stroke_width=20, stroke_linejoin="round", opacity=0.3)
    return fringe + shape + clipped(
        shape,
        glow(*worn_at, 330, lighter(clay, 0.5), 0.7, 0.2),
        scuffs(0, ROOM_WIDTH, top, bottom, darker(clay, 0.2), 70),
        scuffs(0, ROOM_WIDTH, top, bottom, lighter(clay, 0.35), 50),
        stroke(creases, WHITE, 6, opacity=0.85),
    )


def pitch(grass, clay):
    corners = [(-20, 1062), (1050, 1062), (1130, 1216), (-20, 1216)]
    creases = "M566 1062L530 1216M872 1078L894 1196M562 1078H1000M535 1196H1056"
    return group(
        wash(PITCH_TOP, ROOM_HEIGHT, *zip((0.03, 0.17, 0.4, 1), grass)),
        mowing(PITCH_TOP, ROOM_HEIGHT, 250, 110, 0.05),
        cross_mowing(1030, 12, 3, 0.07),
        strip(corners, clay, creases, (660, 1128)),
        # The clay darkens down the wicket, to set off the bowler's white name.
        rect(0, 1062, 760, 154, linear((0.4, "#4a2c14", 0.42), (1, "#4a2c14", 0), to=(1, 0))),
        wash(1016, 1040, (0, INK, 0.3), (1, INK, 0)),
        stroke(f"M0 1027H{ROOM_WIDTH}", WHITE, 3, opacity=0.7),
        y=-PITCH_TOP,
    )


for name, look in PITCHES.items():
    add_picture(name, ROOM_WIDTH, ROOM_HEIGHT - PITCH_TOP, lambda look=look: pitch(**look), origin=TOP_LEFT)
