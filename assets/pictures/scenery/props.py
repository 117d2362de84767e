"""Stumps, ball and playing cards as the scenes and logos show them."""

from studio.catalogue import TOP_LEFT, picture
from studio.palette import INK, RED, WHITE, darker
from studio.svg import OUTLINED, circle, clipped, ellipse, group, linear, path, place, rect, stroke

WILLOW = "#f7e6bb"
WILLOW_SHADE = "#d9b97c"


def stump(x, height, turn=0, width=19):
    """Stands on (x, 0)."""
    half = width / 2
    wood = rect(-half, -height, width, height, WILLOW, 7)
    paint = clipped(
        wood,
        rect(2, -height, half, height, WILLOW_SHADE),
        rect(-half, -height * 0.76, width, height * 0.22, RED),
        rect(2, -height * 0.76, half, height * 0.22, darker(RED)),
        [rect(-half, -height * at, width, 4, INK, opacity=0.7) for at in (0.8, 0.515)],
    )
    edge = rect(-half, -height, width, height, "none", 7, **{**OUTLINED, "stroke_width": 5})
    return group(wood, paint, edge, x=x, turn=turn)


def bail(x, y, turn=0):
    edge = {**OUTLINED, "stroke_width": 4}
    return group(rect(-17, -3, 34, 7, WILLOW, 3, **edge), rect(-10, -6, 20, 12, WILLOW, 5, **edge), x=x, y=y, turn=turn)


def wicket(height=262):
    stumps = "".join(stump(x, height) for x in (-30, 0, 30))
    return stumps + bail(-16, -height - 4) + bail(16, -height - 4)


def broken_wicket(height):
    stumps = stump(-30, height, -6) + stump(30, height, 21) + stump(0, height, 8)
    return stumps + bail(-18, -height - 26, -28) + bail(66, -height - 18, 38)


def ball(x, y, radius, turn=-28):
    leather = circle(0, 0, 50, "#a81f27")
    stitches = [path(f"M{at} -52Q{at + 20} 0 {at} 52", stroke=WHITE, stroke_width=4.5, stroke_dasharray="5 5")
                for at in (-13, 9)]
    seam = group(stitches, path("M-2 -52Q18 0 -2 52", stroke="#7c141c", stroke_width=3), turn=-turn)
    shine = stroke("M-36 -10A38 38 0 0 1 -12 -36", WHITE, 7, opacity=0.65)
    body = leather + clipped(leather, circle(-9, -10, 50, "#ee4034"), seam, shine)
    return group(body, circle(0, 0, 50, "none", **OUTLINED), x=x, y=y, scale=radius / 50)


def comet_tail(x, y, turn, length, half_width, colour):
    """The streak behind a ball at (x, y) that flies to the right before it is turned."""
    fade = linear((0, colour, 0), (1, colour, 0.95), to=(1, 0))
    tongues = [(-half_width, -0.2 * half_width, 0.7), (-0.6 * half_width, 0.6 * half_width, 1),
               (0.2 * half_width, half_width, 0.6)]
    shapes = [path(f"M0 {a}L{-length * reach} {(a + b) * 0.4}L0 {b}z", fade) for a, b, reach in tongues]
    return group(shapes, x=x, y=y, turn=turn)


def playing_card(name, x, y, turn, scale):
    """One of the table's cards, outlined like a prop."""
    return group(rect(-70, -105.5, 140, 211, INK, 16, **OUTLINED), place(name, 0, 0), x=x, y=y, turn=turn, scale=scale)


@picture("bg_stumps", 190, 290, origin=TOP_LEFT, density=1.5)
def match_stumps():
    return group(ellipse(6, 0, 74, 11, INK, opacity=0.25), wicket(), x=95, y=276)
