"""The layout that the lessons share: a heading, a drawing in a well, and a few sentences."""

from dataclasses import dataclass
from typing import Callable
from xml.sax.saxutils import escape

from pictures.kit.furniture import heading, panel, pointer
from studio import svg
from studio.lettering import BODY, CAP_HEIGHT, text_width
from studio.palette import NIGHT, WHITE, YELLOW, lighter

POINTER_HEIGHT = 42  # that of spr_tooltip_arrow, which the game adds to a page's height
MARGIN = 36
HEADING_SIZE = 60
SENTENCE_SIZE = 38
LEADING = 49
DRAWING_HEIGHT = 240
BUTTON_CLEARANCE = 104  # from the last line's middle to the button's


def sentences(lines, x, y, width, anchor="middle", leading=LEADING):
    """Lines of body text, the first at y. Words between asterisks are picked out in yellow."""
    drawn = ""
    for row, line in enumerate(lines):
        if text_width(line.replace("*", ""), SENTENCE_SIZE, BODY) > width:
            raise ValueError(f"this line is wider than {width}: {line}")
        runs = enumerate(line.split("*"))
        spans = [svg.tag("tspan", escape(words), fill=YELLOW if i % 2 else WHITE) for i, words in runs if words]
        baseline = y + row * leading + SENTENCE_SIZE * CAP_HEIGHT / 2
        face = dict(font_family="Roboto", font_weight=BODY.weight, font_size=SENTENCE_SIZE)
        drawn += svg.tag("text", spans, x=x, y=baseline, text_anchor=anchor, **face, **{"xml:space": "preserve"})
    return drawn


def well(x, y, width, height):
    """The lighter ground of a drawing, on which outlines and the meter's dark track show."""
    return svg.rect(x, y, width, height, svg.linear(lighter(NIGHT, 0.15), lighter(NIGHT, 0.1)), 26)


def bubble(width, top, bottom, down=None, up=None, reach=POINTER_HEIGHT):
    """A panel with a pointer, `reach` long, below it at x `down` or above it at x `up`."""
    overlap = 4  # hides the panel's rim where the pointer joins it
    height = reach + overlap
    body = panel(0, top, width, bottom - top)
    if down:
        body += pointer(down, bottom - overlap, height * 1.8, height)
    if up:
        body += svg.group(pointer(0, 0, height * 1.8, height), x=up, y=top + overlap, turn=180)
    return body


@dataclass(frozen=True)
class Lesson:
    """`drawing` is centred on (0, 0), up to 940 wide and DRAWING_HEIGHT high."""

    title: str
    drawing: Callable
    lines: tuple

    def content(self, width, top, button_y):
        """Everything between the panel's top and its button. The drawing shrinks to the room left."""
        middle = width / 2
        first_line = button_y - BUTTON_CLEARANCE - LEADING * (len(self.lines) - 1)
        well_top = top + 108
        well_height = first_line - 42 - well_top
        scale = min(1, well_height / DRAWING_HEIGHT)
        return (
            heading(self.title, middle, top + 58, HEADING_SIZE, YELLOW, fit=width - 240)
            + well(MARGIN, well_top, width - 2 * MARGIN, well_height)
            + svg.group(self.drawing(), x=middle, y=well_top + well_height / 2, scale=scale)
            + sentences(self.lines, middle, first_line, width - 2 * MARGIN)
        )
