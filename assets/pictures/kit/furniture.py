"""The shapes that every screen is furnished with: button plates, header bands, panels and pointers."""

from dataclasses import dataclass

from studio import svg
from studio.catalogue import add_picture, at
from studio.lettering import text
from studio.palette import INK, NIGHT, PURPLE, WHITE, YELLOW, YELLOW_LIP, darker, lighter

ROOM_WIDTH = 1536
MIDDLE = ROOM_WIDTH // 2
HEADER_HEIGHT = 212
HEADING_WIDTH = 690  # stays clear of the corner button on the narrowest view
BLACK = "#000000"
MIST = "#a6a6b7"  # secondary lettering on a panel

LIP = 10
SHADOW = 5
LABEL_RISE = 2  # the game draws a button's label this far above its position


@dataclass(frozen=True)
class Finish:
    """A button's colours."""

    face: str
    lip: str
    label: str


TAP_ME = Finish(YELLOW, YELLOW_LIP, INK)
DORMANT = Finish("#74748a", "#49495d", "#3a3a4d")
QUIET = Finish("#ececfb", "#9d9db8", INK)
DANGER = Finish("#e43c33", "#9a211f", WHITE)


def points(size):
    """The em, in room units, of lettering of that point size."""
    return size * 0.915


def heading(words, x, y, size, fill=WHITE, **options):
    """Display lettering over a hard shadow."""
    drop = size * 0.055
    shadow = text(words, x + drop * 0.6, y + drop, size, INK, opacity=0.55, **options)
    return shadow + text(words, x, y, size, fill, **options)


def button_plate(width, height, finish=TAP_ME, radius=None):
    """A raised button from (0, 0). Its face is `height` high; lip and shadow hang below it."""
    radius = radius or height * 0.3

    def slab(y, fill, **attributes):
        return svg.rect(0, y, width, height, fill, radius, **attributes)

    sheen = svg.linear((0, WHITE, 0.75), (0.3, WHITE, 0.12), (1, WHITE, 0))
    face = svg.linear((0, lighter(finish.face, 0.22)), (0.5, finish.face), (1, darker(finish.face, 0.05)))
    return (
        slab(LIP + SHADOW, BLACK, opacity=0.28)
        + slab(LIP, finish.lip)
        + slab(0, face)
        + svg.rect(5, 5, width - 10, height - 10, "none", radius - 5, stroke=sheen, stroke_width=3)
    )


def round_button(diameter, finish=TAP_ME):
    return button_plate(diameter, diameter, finish, diameter / 2)


def _add_plate(name, width, height, plate, emblem, density):
    origin = at(width / 2, height / 2 + LABEL_RISE)
    body = plate + svg.group(emblem, x=width / 2, y=height / 2)
    add_picture(name, width, height + LIP + SHADOW, lambda: body, origin, density=density)


def add_button(name, width, height, label="", size=60, finish=TAP_ME, icon=None):
    """Declares a button, blank unless it is given a label, which may have an icon on its left."""
    indent = height * 0.7 if icon else 0
    emblem = text(label, indent / 2, 0, points(size), finish.label, fit=width - indent - 70) if label else ""
    if icon:
        emblem += svg.group(icon(finish.label, finish.face), x=height * 0.66 - width / 2, scale=height / 150)
    _add_plate(name, width, height, button_plate(width, height, finish), emblem, 1.25)


def add_round_button(name, diameter, icon, finish=TAP_ME):
    """Declares a round button that bears one of the icons."""
    emblem = svg.group(icon(finish.label, finish.face), scale=diameter / 150)
    _add_plate(name, diameter, diameter, round_button(diameter, finish), emblem, 1.5)


def slash(x, y, width, height, fill, **attributes):
    """A bar that leans as the display lettering does; (x, y) is its top left before the lean."""
    lean = height * 0.105
    corners = [(x + lean, y), (x + width + lean, y), (x + width - lean, y + height), (x - lean, y + height)]
    return svg.polygon(corners, fill, **attributes)


def header_band(title, height=HEADER_HEIGHT, colour=PURPLE):
    """A band across the whole room with the screen's title, edged with a ball's seam."""
    stripes = [(-30, 190), (190, 70), (285, 26), (1225, 26), (1276, 70), (1376, 190)]
    edge = height - 22
    return (
        svg.rect(0, 0, ROOM_WIDTH, height, svg.linear(lighter(colour, 0.1), darker(colour, 0.14)))
        + "".join(slash(x, 0, width, height, WHITE, opacity=0.06) for x, width in stripes)
        + svg.rect(0, edge, ROOM_WIDTH, 22, darker(colour, 0.45))
        + svg.stroke(f"M0 {edge + 11}H{ROOM_WIDTH}", lighter(colour, 0.35), 4, stroke_dasharray="14 16")
        + heading(title, MIDDLE, height / 2 - 6, points(90), fit=HEADING_WIDTH)
    )


def panel(x, y, width, height, fill=NIGHT, radius=40, opacity=None):
    """A night-blue card with a faint rim."""
    rim = svg.linear((0, WHITE, 0.3), (1, WHITE, 0.08))
    return svg.rect(x, y, width, height, fill, radius, opacity=opacity) + svg.rect(
        x + 2, y + 2, width - 4, height - 4, "none", radius - 2, stroke=rim, stroke_width=4
    )


def pointer(x, y, width=76, height=42, fill=NIGHT):
    """A tooltip's tail, hanging from the middle of its base at (x, y)."""
    half = width / 2
    outline = f"M{-half} 0H{half}L6 {height - 4}Q0 {height + 3} -6 {height - 4}Z"
    return svg.group(svg.path(outline, fill), x=x, y=y)
