"""The chosen challenge's card, its completed tile and the goal reminder. Headers are white, for the game to tint."""

from pictures.emblems.ornament import inked, polar, rays
from studio.catalogue import at, picture
from studio.palette import INK, WHITE
from studio.svg import circle, clipped, group, linear, path, polygon, radial, rect, star_points, stroke

WIDTH, HEIGHT = 560, 844
BORDER = 24
HEADER_BOTTOM = 184
BAND_WIDTH = 1536
PAPER = radial(WHITE, "#f7f8fd", "#dfe3f2", radius=0.75)
PAPER_LINE = "#c5cbe3"
WON = "#2bb800"


def inside(fill, **attributes):
    return rect(BORDER, BORDER, WIDTH - 2 * BORDER, HEIGHT - 2 * BORDER, fill, 30, **attributes)


def header(width, height):
    """Greys that become shades of the tint."""
    slashes = [path(f"M{x} {height}l60-{height}h36l-60 {height}Z", WHITE, opacity=0.3) for x in range(-60, width, 72)]
    lip = rect(0, height - 12, width, 12, "#9c9c9c")
    return rect(0, 0, width, height, linear("#f6f6f6", "#d2d2d2")) + "".join(slashes) + lip


def seam(d):
    """A row of a ball's stitches."""
    return path(d, stroke=PAPER_LINE, stroke_width=5, stroke_dasharray="12 12", stroke_linecap="round")


@picture("spr_pregame_selected_card", WIDTH, HEIGHT)
def panel():
    """The body. Its own slate header carries the title of a challenge that has no family colour."""
    stock = rect(0, 0, WIDTH, HEIGHT, INK, 52) + rect(5, 5, WIDTH - 10, HEIGHT - 10, WHITE, 47)
    spots = ((-42, 12), (0, 18), (42, 12))
    stars = [polygon(star_points(WIDTH / 2 + x, 776, r, r * 0.45), PAPER_LINE) for x, r in spots]
    printing = [
        rays(WIDTH / 2, 490, 520, 18, PAPER_LINE, 0.16),
        rect(0, 0, WIDTH, HEADER_BOTTOM, "#424251"),
        seam("M64 777H206M496 777H354"),
    ]
    keyline = inside("none", stroke=PAPER_LINE, stroke_width=3)
    return stock + inside(PAPER) + keyline + clipped(inside(INK), printing, stars)


@picture("spr_pregame_selected_banner", WIDTH, HEADER_BOTTOM, origin=at(WIDTH / 2, HEIGHT / 2))
def panel_header():
    """Drawn at the body's own place."""
    return clipped(inside(INK), header(WIDTH, HEADER_BOTTOM))


def laurel():
    """The right-hand branch, growing from (0, 0)."""
    leaf = path("M0 0Q13-16 0-40Q-13-16 0 0Z", WON)
    sprigs = []
    for bearing in range(168, 128, -7):
        x, y = polar(250, bearing)
        sprigs += [group(leaf, x=x, y=y - 250, turn=bearing - 90 + splay) for splay in (-34, 34)]
    return "".join(sprigs)


@picture("spr_pregame_selected_complete", WIDTH, HEIGHT, density=0.75)
def won_overlay():
    """Drawn over the body and its header, at the same place: a green rim, laurels and a tick at the foot."""
    rim = rect(15, 15, WIDTH - 30, HEIGHT - 30, "none", 38, stroke=WON, stroke_width=21)
    foot = clipped(inside(INK), rect(0, 690, WIDTH, 140, linear((0, "#d9f7c8", 0), (0.45, "#d9f7c8", 1))))
    wreath = group(laurel(), group(laurel(), scale=(-1, 1)), x=WIDTH / 2, y=800)
    medal = circle(0, 0, 66, WHITE, **inked(5)) + circle(0, 0, 56, WON) + stroke("M-28 2L-9 21L28-21", WHITE, 16)
    return foot + wreath + rim + group(medal, x=WIDTH / 2, y=770)


@picture("spr_mission_reminder_bg", BAND_WIDTH, 496, density=0.75)
def reminder_body():
    """At this height it fills the reminder from under the header down to its foot."""
    paper = rect(0, 0, BAND_WIDTH, 496, PAPER) + rays(BAND_WIDTH / 2, 240, 900, 24, PAPER_LINE, 0.16)
    return paper + seam(f"M6 444H{BAND_WIDTH}") + rect(0, 476, BAND_WIDTH, 20, PAPER_LINE)


@picture("spr_mission_reminder_header", BAND_WIDTH, 180, density=0.75)
def reminder_header():
    return header(BAND_WIDTH, 180)
