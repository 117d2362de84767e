"""The three steps of character creation, each a band across the room."""

from functools import partial

from studio import svg
from studio.catalogue import LEFT, TOP_LEFT, add_picture, picture
from studio.lettering import text, text_width
from studio.palette import INK, NIGHT, PURPLE, WHITE, YELLOW, lighter

from .furniture import MIDDLE, ROOM_WIDTH, header_band, heading, panel, points, slash

TITLE_Y = 60

add_picture("spr_create_char_header", ROOM_WIDTH, 180, partial(header_band, "create character", 180), TOP_LEFT)


def step_band(number, title, height):
    size, badge, gap = points(54), 66, 22
    left = MIDDLE - (badge + gap + text_width(title, size)) / 2
    return (
        svg.rect(0, 0, ROOM_WIDTH, height, NIGHT, opacity=0.78 if number % 2 else 0.6)
        + svg.rect(0, height - 3, ROOM_WIDTH, 3, WHITE, opacity=0.16)
        + slash(left, TITLE_Y - 31, badge, 62, lighter(PURPLE, 0.18))
        + text(str(number), left + badge / 2 - 1, TITLE_Y, size)
        + heading(title, left + badge + gap, TITLE_Y, size, anchor="start")
    )


@picture("spr_create_char_1", ROOM_WIDTH, 311, origin=TOP_LEFT)
def name_bar():
    """The first step, which is also the button that opens the keyboard."""
    return step_band(1, "enter your name", 311) + panel(MIDDLE - 520, 122, 1040, 144, INK, 36)


add_picture("spr_create_char_2", ROOM_WIDTH, 610, partial(step_band, 2, "choose your look", 610), TOP_LEFT)
add_picture("spr_create_char_3", ROOM_WIDTH, 560, partial(step_band, 3, "choose your country", 560), TOP_LEFT)


@picture("spr_create_char_text_cursor", 28, 88, origin=LEFT)
def cursor():
    return slash(10, 0, 8, 88, YELLOW)
