"""The pregame's two instruction strips."""

from studio import svg
from studio.catalogue import at, picture
from studio.lettering import text, text_width
from studio.palette import PURPLE, WHITE, YELLOW, darker

from .furniture import points, slash

WIDTH, HEIGHT = 760, 60


def strip(before, stressed, after):
    """One line on a ribbon, with its middle words in yellow."""
    size = points(38)
    gap = text_width(" ", size)
    x = (WIDTH - text_width(f"{before} {stressed} {after}", size)) / 2
    body = slash(34, 0, WIDTH - 68, HEIGHT, svg.linear(PURPLE, darker(PURPLE, 0.2)))
    body += slash(10, 0, 14, HEIGHT, YELLOW) + slash(WIDTH - 24, 0, 14, HEIGHT, YELLOW)
    for words, colour in ((before, WHITE), (stressed, YELLOW), (after, WHITE)):
        body += text(words, x, HEIGHT / 2, size, colour, anchor="start")
        x += text_width(words, size) + gap
    return body


@picture("spr_series_banner", WIDTH, HEIGHT, origin=at(WIDTH / 2, 12), frames=4, density=1.25)
def wins_needed(frame):
    """Under the series title; the frames are for three to six wins."""
    return strip("win", f"{frame + 3} challenges", "to take the series")


@picture("spr_add_up_to", WIDTH, HEIGHT, frames=4, density=1.25)
def cards_allowed(frame):
    return strip("add up to", str(frame + 1), "special cards" if frame else "special card")
