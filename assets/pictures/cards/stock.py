"""The blank card that every face, back and special card is printed on."""

from pictures.emblems.ornament import rays, richer
from studio.catalogue import add_picture
from studio.palette import INK, WHITE, lighter
from studio.svg import clipped, group, path, radial, rect

WIDTH, HEIGHT = 140, 211
MIDDLE = WIDTH / 2
CORNER = 13
BORDER = 7


def outline(fill, inset=0, **attributes):
    """The card's shape, or the same shape `inset` units inside it."""
    corner = max(CORNER - inset * 0.85, 3)
    return rect(inset, inset, WIDTH - 2 * inset, HEIGHT - 2 * inset, fill, corner, **attributes)


def card(*printing, border=WHITE):
    edge = outline(INK) + outline(border, 1.4)
    keyline = outline("none", BORDER, stroke=INK, stroke_width=1, opacity=0.4)
    return edge + clipped(outline(INK, BORDER), *printing) + keyline


def sunburst(colour, y=88):
    glow = radial(lighter(colour, 0.25), colour, richer(colour, 0.3), centre=(0.5, y / HEIGHT), radius=0.72)
    return outline(glow) + rays(MIDDLE, y, 170, 14, opacity=0.12)


def sheen():
    return path("M0 0H140V26Q56 36 0 92Z", WHITE, opacity=0.1)


def add_card(name, draw, width=WIDTH, density=2, **options):
    """Declares a card of any width; `draw` works at the table card's size."""
    height = round(width * HEIGHT / WIDTH)
    scale = (width / WIDTH, height / HEIGHT)
    add_picture(name, width, height, lambda *frame: group(draw(*frame), scale=scale), density=density, **options)
