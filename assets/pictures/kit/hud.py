"""The match's tabs, appeal icons and tooltip furniture."""

from functools import partial

from studio import svg
from studio.catalogue import TOP, TOP_LEFT, add_picture, at, picture
from studio.palette import NIGHT, RED, WHITE, YELLOW, darker, lighter

from .furniture import BLACK, heading, points, pointer

TAB_HEIGHT = 72
TAB_COLOUR = "#04061a"
# Both ends are round and the spare length runs off the screen. The game draws these see-through.
TAB_LENGTHS = {"spr_hud_tab": 1000, "spr_hud_appeals_back": 500, "spr_hud_free_hit_tab": 500}

for name, length in TAB_LENGTHS.items():
    draw = partial(svg.rect, 0, 0, length, TAB_HEIGHT, TAB_COLOUR, TAB_HEIGHT / 2)
    add_picture(name, length, TAB_HEIGHT, draw, TOP_LEFT)


@picture("spr_hud_info_bar", 414, 116, origin=at(398, 16))
def info_bar():
    """Behind "this over" and "run rate"; the origin is the first line's top right corner."""
    return svg.rect(0, 0, 414, 116, TAB_COLOUR, 30, opacity=0.4) + svg.stroke("M22 58H392", WHITE, 2, opacity=0.2)


def appeal_ball(leather, seam):
    stitches = svg.stroke("M-4-17Q0 0-4 17M3-17Q7 0 3 17", seam, 1.8, stroke_dasharray="2.4 3.2")
    shaded = svg.radial(lighter(leather, 0.25), leather, darker(leather, 0.2), centre=(0.35, 0.3), radius=0.75)
    ball = svg.circle(0, 0, 17, shaded)
    return svg.group(svg.clipped(ball, ball, stitches), x=18, y=18, turn=30)


add_picture("spr_hud_appeal", 36, 36, partial(appeal_ball, WHITE, "#8b8fa8"), density=2)
add_picture("spr_hud_appeal_red", 36, 36, partial(appeal_ball, RED, WHITE), density=2)

add_picture("spr_tooltip_arrow", 76, 42, partial(pointer, 38, 0, fill=NIGHT), TOP)
add_picture("spr_tooltip_arrow_blk", 76, 42, partial(pointer, 38, 0, fill=BLACK), TOP)


@picture("spr_play_special", 700, 70)
def card_panel_title():
    return heading("play a special card", 350, 35, points(60), YELLOW)
