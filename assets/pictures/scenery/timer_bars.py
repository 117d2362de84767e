"""The minigames' countdown bars and the marker that rides on both."""

from functools import partial

from studio.catalogue import TOP_LEFT, add_picture, picture
from studio.palette import RED, WHITE, YELLOW
from studio.svg import circle, clipped, linear, path, rect

from .props import ball

DEPTH = 44
BARS = [
    ("SPR_RUNOUT_GAME_TIMER_BACK", "spr_runout_game_timer_foreground", 980),
    ("SPR_DRS_TIMER_BACK", "spr_drs_timer_front", 740),
]


def empty_bar(width):
    return rect(1.5, 1.5, width - 3, DEPTH - 3, "#090b1e", 20.5, stroke="#7683b8", stroke_width=3)


def full_bar(width):
    """Red at the left, which is all that shows when time is nearly up."""
    bar = rect(6, 6, width - 12, DEPTH - 12, linear((0.05, RED), (0.3, "#ff9a2b"), (0.6, YELLOW), to=(1, 0)), 16)
    hatching = [path(f"M{x} {DEPTH}l22 {-DEPTH}h20l-22 {DEPTH}z", "#7a2c00", opacity=0.1) for x in range(0, width, 44)]
    return bar + clipped(bar, hatching) + rect(18, 10, width - 36, 7, WHITE, 3.5, opacity=0.4)


for back, front, length in BARS:
    add_picture(back, length, DEPTH, partial(empty_bar, length), origin=TOP_LEFT)
    add_picture(front, length, DEPTH, partial(full_bar, length), origin=TOP_LEFT)


@picture("spr_runout_game_timer_marker", 76, 76, density=2)
def marker():
    return circle(38, 38, 37, WHITE) + ball(38, 38, 31)
