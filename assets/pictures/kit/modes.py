"""The mode choice: its header, the panel behind each mode, and the three emblems."""

from functools import partial

from studio import svg
from studio.catalogue import TOP_LEFT, add_picture, at, picture
from studio.lettering import text
from studio.palette import INK, NIGHT, PURPLE, RED, WHITE, YELLOW, darker, lighter
from studio.svg import OUTLINED

from .furniture import BLACK, HEADER_HEIGHT, ROOM_WIDTH, header_band, panel, slash

GOLD, GOLD_SHADE = "#ffd23a", "#e09a14"
EMBLEM = 330
EMBLEM_X = 420  # in the room; each emblem's origin makes up for the x that the screen slides it to

add_picture("spr_choose_game_mode", ROOM_WIDTH, HEADER_HEIGHT, partial(header_band, "choose a mode"), TOP_LEFT)


@picture("spr_mode_panel", 1020, 430, origin=at(510, 200))
def mode_panel():
    """Behind each mode's emblem, button and description."""
    width, height = 1020, 420
    rays = [svg.group(svg.path("M0 0L-46-340H46Z", WHITE, opacity=0.07), x=162, y=210, turn=30 * i) for i in range(12)]
    stage = slash(-50, 0, 370, height, svg.radial(lighter(PURPLE, 0.22), darker(PURPLE, 0.15), radius=0.7))
    return (
        svg.rect(0, 10, width, height, BLACK, 48, opacity=0.3)
        + svg.clipped(
            svg.rect(0, 0, width, height, NIGHT, 48),
            svg.rect(0, 0, width, height, svg.linear(lighter(NIGHT, 0.06), NIGHT)),
            stage,
            svg.clipped(stage, rays),
        )
        + panel(0, 0, width, height, "none", 48)
    )


def glint(x, y, size):
    return svg.polygon(svg.star_points(x, y, size, size * 0.26, 4), WHITE)


def trophy():
    bowl = "M-76-122H76C78-40 54 4 14 16V44Q16 60 44 68H-44Q-16 60-14 44V16C-54 4-78-40-76-122Z"
    handle = "M70-96H116C118-44 92-22 52-16"
    handles = [
        svg.group(svg.stroke(handle, INK, 26), svg.stroke(handle, colour, 14), scale=(side, 1))
        for side, colour in ((-1, GOLD), (1, GOLD_SHADE))
    ]
    shade = svg.path("M42-122C44-40 30-6 2 14V70H90V-122Z", GOLD_SHADE)
    return "".join(handles) + (
        svg.clipped(svg.path(bowl, INK), svg.path(bowl, GOLD), shade)
        + svg.path(bowl, **OUTLINED)
        + svg.stroke("M-57-98Q-56-52-40-28", WHITE, 9, opacity=0.8)
        + svg.rect(-86, -136, 172, 22, lighter(GOLD, 0.35), 11, **OUTLINED)
        + svg.polygon(svg.star_points(0, -58, 36, 16), WHITE, **{**OUTLINED, "stroke_width": 5})
        + svg.rect(-60, 68, 120, 50, "#7a4526", 8, **OUTLINED)
        + svg.rect(-32, 82, 64, 22, GOLD, 4)
        + svg.rect(-78, 116, 156, 22, "#5c311b", 8, **OUTLINED)
        + glint(-108, 34, 20)
        + glint(106, 48, 14)
    )


def blazing_ball():
    flame = (
        "M-92 62C-116 20-104-24-84-58Q-78-34-62-28C-68-76-40-112-4-138Q-12-104 10-86C22-112 52-128 86-132"
        "Q64-104 72-70Q92-88 120-88C102-56 126-10 104 50C80 150-66 150-92 62Z"
    )
    ball = svg.circle(0, 40, 90, RED)
    seam = svg.stroke("M-100 8Q-30 96 92 104M-104 22Q-34 110 88 118", WHITE, 4, stroke_dasharray="7 9", opacity=0.8)
    return (
        svg.path(flame, "#ff7e2c", **OUTLINED)
        + svg.group(svg.path(flame, YELLOW), x=2, y=2, scale=0.78)
        + svg.clipped(ball, svg.circle(0, 40, 90, darker(RED, 0.25)), svg.circle(-14, 24, 88, RED), seam)
        + svg.circle(0, 40, 90, "none", **OUTLINED)
        + text("20", -2, 36, 116, stroke=INK, stroke_width=13, stroke_linejoin="round")
    )


def card_fan():
    def card(colour, turn, emblem):
        face = (
            svg.rect(-66, -290, 132, 196, WHITE, 16, **OUTLINED)
            + svg.rect(-55, -279, 110, 174, svg.linear(lighter(colour, 0.25), darker(colour, 0.12)), 8)
            + svg.group(emblem, y=-192)
        )
        return svg.group(face, y=180, turn=turn)

    star = svg.polygon(svg.star_points(0, 0, 46, 21), WHITE, **{**OUTLINED, "stroke_width": 5})
    return (
        card("#d935d0", -17, glint(-22, -34, 24))
        + card("#00b4e0", 17, glint(22, -34, 24))
        + svg.group(card(GOLD, 0, star), y=-6)
        + svg.circle(72, 92, 42, "#25c060", **OUTLINED)
        + svg.stroke("M52 92H92M72 72V112", WHITE, 13)
    )


def centred(emblem):
    return svg.group(emblem(), x=EMBLEM / 2, y=EMBLEM / 2)


for name, emblem, x in (("career", trophy, 411), ("20OB", blazing_ball, 448), ("shop", card_fan, 410)):
    origin = at(EMBLEM / 2 + x - EMBLEM_X, EMBLEM / 2 - 10)
    add_picture(f"spr_mode_icon_{name}", EMBLEM, EMBLEM, partial(centred, emblem), origin, density=1.25)
