"""The game's logo and icon, and the other lettered emblems."""

from studio.catalogue import picture
from studio.lettering import text, text_width
from studio.palette import INK, RED, WHITE, YELLOW, YELLOW_LIP, darker
from studio.svg import OUTLINED, clipped, group, linear, path, polygon, rect, star_points, stroke

from .light import glow, rays, sparkle
from .props import ball, broken_wicket, playing_card

GOLD_FACE = linear((0.2, "#fff9a8"), (0.5, YELLOW), (0.8, "#f9a51c"))
SILVER_FACE = linear((0.45, WHITE), (0.8, "#b9dcff"))
TRACKING = 0.025  # of the em: thickened letters would touch without it


def _drawn_out(words, x, y, size, depth, colour, edge):
    edging = dict(stroke=colour, stroke_width=edge, stroke_linejoin="round", letter_spacing=size * TRACKING)
    return "".join(text(words, x + down * 0.3, y + down, size, colour, **edging) for down in range(0, depth + 1, 2))


def block_letters(words, x, y, size, face, side, rim=None):
    """Lettering with thickness, an ink outline and, if asked for, a rim of colour outside that."""
    depth, edge = round(size * 0.075), size * 0.14
    body = _drawn_out(words, x, y, size, depth, rim, edge + 16) if rim else ""
    if rim:  # Keeps the rim from showing in the hollows of the letters.
        half = text_width(words, size) / 2 - size * 0.1
        body += rect(x - half, y - size * 0.3, 2 * half, size * 0.66, INK, size * 0.2)
    body += _drawn_out(words, x, y, size, depth, INK, edge) + _drawn_out(words, x, y, size, depth, side, size * 0.02)
    return body + _drawn_out(words, x, y, size, 0, face, size * 0.02)


def ribbon(words, x, y, width, size, colour):
    half, depth = width / 2, size * 0.82
    tail = path(f"M{half - 30} {14 - depth}h84l-24 {depth}l24 {depth}h-84z", darker(colour, 0.3), **OUTLINED)
    cloth = rect(-half, -depth, width, depth * 2, linear(colour, darker(colour, 0.15)), 8, **OUTLINED)
    return group(tail, group(tail, scale=(-1, 1)), cloth, text(words, 0, 0, size, letter_spacing=2), x=x, y=y)


def shield(d, *paint):
    """The outline `d`, filled with the paint and edged in white and ink."""
    edges = [stroke(d, colour, width) for colour, width in ((INK, 26), (WHITE, 13))]
    return group(clipped(path(d, INK), *paint), edges)


@picture("spr_logo", 980, 620, density=1.25)
def logo():
    """The start screen's title."""
    crest = shield("M0 -292Q130 -250 296 -250V60Q296 220 0 290Q-296 220 -296 60V-250Q-130 -250 0 -292z",
                   rect(-310, -310, 620, 620, linear("#2359d6", "#131f6b")), rays(0, -90, 420, 14, "#7fc4ff", 0.6))
    return group(
        crest,
        playing_card("spr_card_4", -372, -84, -22, 0.94), playing_card("spr_card_6", -270, -146, -8, 1.04),
        group(broken_wicket(226), x=292, y=10, scale=1.06),
        block_letters("Kiv", -2, -140, 222, SILVER_FACE, "#5a8fe0"),
        ball(408, -98, 50),
        ribbon("The card game", 0, 218, 400, 40, RED),
        block_letters("Cricket", -8, 74, 204, GOLD_FACE, "#c4620e", WHITE),
        sparkle(-384, 22, 26),
        x=490, y=312, turn=-4,
    )


@picture("spr_icon", 256, 256)
def icon():
    """The window's icon."""
    tile = rect(4, 4, 248, 248, linear("#35a0f5", "#1648c0"), 54)
    scene = rays(128, 120, 220, 10, WHITE, 0.4) + path("M0 196Q128 160 256 196V256H0z", linear("#5fcb3c", "#23883a"))
    cards = playing_card("spr_card_4", 78, 122, -16, 0.68) + playing_card("spr_card_6", 162, 108, 10, 0.78)
    return tile + clipped(tile, scene) + cards + ball(116, 198, 42) + rect(4, 4, 248, 248, "none", 54, **OUTLINED)


@picture("spr_tap_to_begin", 660, 150, density=1.25)
def tap_to_begin():
    """The start screen's prompt, over the players."""
    return (
        rect(10, 22, 644, 124, INK, 62, opacity=0.35)
        + rect(8, 6, 644, 128, YELLOW_LIP, 64, **OUTLINED)
        + rect(11, 9, 638, 108, linear("#fff27a", YELLOW, YELLOW), 54)
        + text("Tap to begin", 326, 64, 76, INK)
    )


@picture("spr_logo_20OB", 640, 440, density=1.25)
def twenty_overs_logo():
    """The 20 Rura Reda mode's emblem."""
    crest = shield("M0 -196L196 -132V70L0 196L-196 70V-132z", rect(-200, -200, 400, 400, linear("#e0308c", "#3c1486")),
                   rays(0, -50, 300, 12, "#ffc4e6", 0.5), glow(0, -50, 190, "#ffb03c", 0.6))
    wing = [path(f"M170 {y}H{reach}l-26 34H170z", colour, **OUTLINED)
            for y, reach, colour in ((-112, 304, YELLOW), (-72, 274, "#ff9a2b"), (-32, 244, "#f2466e"))]
    return group(
        wing, group(wing, scale=(-1, 1)), crest,
        block_letters("20", -10, -66, 196, GOLD_FACE, "#c4620e"), ball(168, -140, 38),
        polygon(star_points(0, 156, 19, 8), YELLOW),
        block_letters("Rura Reda", -4, 82, 100, SILVER_FACE, "#7a55d6", "#ff5fa8"),
        x=320, y=220, turn=-4,
    )
