"""spr_pregame_selected_<family>: white emblems for the tinted header of a challenge.

They are stencils: what is drawn in CUT lets the header's colour through."""

from functools import partial

from studio.catalogue import add_picture
from studio.lettering import text
from studio.palette import WHITE
from studio.svg import circle, define, group, path, polygon, rect, star_points, stroke

SIZE = 130
CUT = "#000000"


def ring(x, y, radius, width, colour=WHITE):
    return circle(x, y, radius, "none", stroke=colour, stroke_width=width)


def cut_around(width):
    return dict(stroke=CUT, stroke_width=width, stroke_linejoin="round", paint_order="stroke")


def ball(x, y, radius):
    seam = stroke("M-4-20Q2 0-4 20M4-20Q10 0 4 20", CUT, 2.4, stroke_dasharray="2 4.4")
    return group(circle(0, 0, 20, WHITE, **cut_around(8)), seam, x=x, y=y, turn=30, scale=radius / 20)


def bash(overs):
    return polygon(star_points(0, 0, 58, 43, 12), WHITE) + text(str(overs), -2, 0, 66, CUT, fit=62)


def target():
    flights = "M30-30V-44L43-57L45-45L57-43L44-30Z"
    arrow = stroke("M0 0L40-40", CUT, 15) + path(flights, WHITE, **cut_around(8)) + stroke("M0 0L40-40", WHITE, 6)
    return group(ring(0, 0, 46, 9), ring(0, 0, 28, 9), circle(0, 0, 13, WHITE), arrow, x=-2, y=2)


def beat():
    bars = [rect(x, 50 - height, 26, height, WHITE, 4) for x, height in ((-49, 26), (-15, 42), (19, 64))]
    return "".join(bars) + stroke("M-46 2L-20-22L-6-13L28-41", WHITE, 9) + path("M14-52L44-55L37-26Z", WHITE)


def fours():
    bounces = stroke("M-52 30Q-40 26-33 50Q-14 26 2 50Q14 36 26 40", WHITE, 5)
    return text("4", -4, -14, 104) + bounces + ball(42, 40, 13)


def sixes():
    flight = stroke("M-53 40Q-50-44 18-45", WHITE, 6, stroke_dasharray="0.1 12")
    return text("6", 2, 16, 104) + flight + ball(38, -40, 15)


def boundaries():
    return ring(0, 0, 51, 8) + text("4", -21, -11, 54) + text("6", 18, 12, 54) + stroke("M10-34L-10 34", WHITE, 3.5)


def howzats():
    wicket = stroke("M-17-20V29M0-20V29M17-20V29", WHITE, 9) + stroke("M-18-30H-4M4-30H18", WHITE, 5)
    return wicket + stroke("M-35-35L35 35", CUT, 16) + ring(0, 0, 51, 9) + stroke("M-35-35L35 35", WHITE, 8)


def timed():
    crown = rect(-14, -57, 28, 11, WHITE, 4) + rect(-5, -50, 10, 16, WHITE) + stroke("M31-25L39-33", WHITE, 10)
    return crown + ring(0, 9, 42, 9) + path("M0 9V-21A30 30 0 1 1-26 24Z", WHITE)


def smash():
    bat = path("M-4.5-58h9v30q1 6 9 9V54q-13.5 7-27 0V-19q8-3 9-9Z", WHITE) + stroke("M-6-12L0 4L6-12", CUT, 3)
    sparks = stroke("M-6-42L4-46M-8-26L-1-21M-24-11L-22-4M-42-12L-47-3", WHITE, 5)
    return group(bat, x=6, y=8, turn=-135) + ball(-30, -34, 17) + sparks


ICONS = {f"bash_{overs}": partial(bash, overs) for overs in (5, 10, 15, 20)}
ICONS |= {draw.__name__: draw for draw in (target, beat, fours, sixes, boundaries, howzats, timed, smash)}


def icon(draw):
    stencil = define("mask", group(draw(), x=SIZE / 2, y=SIZE / 2))
    return rect(0, 0, SIZE, SIZE, WHITE, mask=stencil)


for family, draw in ICONS.items():
    add_picture(f"spr_pregame_selected_{family}", SIZE, SIZE, partial(icon, draw), density=1.5)
