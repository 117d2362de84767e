"""The two meters as the hints show them. The colours are those of the meter in a match."""

from studio import svg
from studio.catalogue import picture
from studio.palette import WHITE

WIDTH, HEIGHT = 760, 56
BAR = 36
MARKER = 22
PACE_YELLOW = "#f8df00"
SWEET_SPOT = "#27df9c"


def stretch(start, end, colour, **style):
    """The part of the bar between two fractions of its length."""
    return svg.rect(WIDTH * start, (HEIGHT - BAR) / 2, WIDTH * (end - start), BAR, colour, BAR / 2, **style)


def meter(start, end, colour, marker):
    trough = stretch(0, 1, WHITE, opacity=0.14)
    return trough + stretch(start, end, colour) + svg.circle(WIDTH * marker, HEIGHT / 2, MARKER, WHITE)


@picture("spr_hint_conf_bar", WIDTH, HEIGHT)
def confidence_bar():
    return meter(0, 0.68, PACE_YELLOW, 0.67)


@picture("spr_hint_spin_bar", WIDTH, HEIGHT)
def spin_bar():
    return meter(0.25, 0.75, SWEET_SPOT, 0.58)
