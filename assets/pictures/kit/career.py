"""The characters screen's furniture and the experience bars. The game tints the bars and the duck."""

from functools import partial

from studio import svg
from studio.catalogue import TOP_LEFT, add_picture, picture
from studio.palette import INK, WHITE

from . import icons
from .furniture import HEADER_HEIGHT, ROOM_WIDTH, header_band, slash

add_picture("spr_profiles_header", ROOM_WIDTH, HEADER_HEIGHT, partial(header_band, "characters"), TOP_LEFT)


def bar_outline(width, height, trough):
    """`trough` is the opacity of the part still to be filled."""
    rim = dict(stroke=WHITE, stroke_width=6, fill_opacity=trough)
    return svg.rect(3, 3, width - 6, height - 6, WHITE, height / 2 - 3, **rim)


def bar_fill(width, height):
    bar = svg.rect(0, 0, width, height, WHITE, height / 2)
    stripes = [slash(x, 0, 22, height, INK, opacity=0.07) for x in range(0, width, 44)]
    return svg.clipped(bar, bar, stripes)


# On a character's card the fill lies 10 units inside the outline.
add_picture("spr_level_bar_outline", 600, 56, partial(bar_outline, 600, 56, 0.15), TOP_LEFT)
add_picture("spr_level_bar_fill", 580, 36, partial(bar_fill, 580, 36), TOP_LEFT)
# The summary writes the level in black across its bar, so even the empty part must be bright.
add_picture("spr_summary_levelbar_outline", 694, 106, partial(bar_outline, 694, 106, 0.55), TOP_LEFT)
add_picture("spr_summary_levelbar_fill", 668, 78, partial(bar_fill, 668, 78), TOP_LEFT)


@picture("spr_profile_icon_duck", 54, 48, density=2)
def duck():
    return svg.group(icons.duck(WHITE, INK), x=27, y=24.5, scale=0.58)
