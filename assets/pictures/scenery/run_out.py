"""The run-out minigame's scene and words."""

import random

from studio.catalogue import TOP, at, picture
from studio.lettering import BODY, text
from studio.palette import INK, RED, WHITE, YELLOW, darker
from studio.svg import clipped, ellipse, group, linear, path, rect

from .backdrops import arena
from .light import ROOM_HEIGHT, ROOM_WIDTH, glow, rays, wash
from .logos import SILVER_FACE, block_letters
from .props import ball, comet_tail, wicket
from .stands import BOARDS_FOOT, floodlight
from .turf import cross_mowing, strip

BOUNDARY = 1090
TABLE_TOP = 1392


def speed_lines():
    dice = random.Random(4)
    fade = linear((0, WHITE, 0), (1, WHITE, 0.3), to=(1, 0))
    return [rect(dice.uniform(-300, 900), y + dice.uniform(-14, 14), dice.uniform(300, 700), dice.choice((4, 6, 10)),
                 fade, 3) for y in range(520, 1060, 34)]


def card_table():
    """The calm ground under the instructions, the timer and the five cards."""
    return [
        wash(TABLE_TOP - 40, TABLE_TOP, (0, INK, 0), (1, INK, 0.5)),
        wash(TABLE_TOP, ROOM_HEIGHT, "#23244a", "#191a36", "#0f1024"),
        rect(0, TABLE_TOP, ROOM_WIDTH, 8, RED), glow(768, 1913, 720, "#4c54b4", 0.4, 0.42),
        rect(322, 1768, 898, 290, "#0b0c20", 34, opacity=0.5, stroke="#6670b4", stroke_width=3),
    ]


@picture("SPR_RUNOUT_BACKGROUND", 768, 1200, origin=at(384, 228.5), density=2, palette=True)
def scene():
    """Fills the room when drawn at (768, 457) and twice its size."""
    corners = [(-20, 1150), (1370, 1150), (1480, 1350), (-20, 1350)]
    creases = "M1098 1150L1146 1350M1208 1170L1262 1326M1103 1170H1330M1140 1326H1410"
    return group(
        wash(0, BOUNDARY, (0, "#1c1046"), (0.35, "#5a1c6c"), (0.58, "#d63e56"), (0.76, "#ffa24c")),
        rays(1200, 1000, 1500, 20, "#ffe2a0", 0.4),
        group(floodlight(330, 500, "square", lean=4, scale=1.2), floodlight(1430, 480, "square", lean=-4, scale=1.2),
              y=BOUNDARY - BOARDS_FOOT),
        arena(BOUNDARY, "#4a2c66", ["#d9707a", "#e6a860"], "#c490b0", ("#c9506a", "#45245f")),
        wash(720, BOUNDARY, (0, "#4a2060", 0), (0.3, "#4a2060", 0.35)),
        wash(BOUNDARY, TABLE_TOP, "#58a63c", "#226e38"), cross_mowing(BOUNDARY + 10, 12, 4, 0.1),
        strip(corners, "#dcae6c", creases, (900, 1260)), speed_lines(),
        glow(1212, 1060, 330, "#ffe9a8", 0.6),
        ellipse(1238, 1252, 84, 13, INK, opacity=0.28), group(wicket(), x=1236, y=1252, scale=1.2),
        comet_tail(1196, 790, 62, 470, 40, "#fff0b0"), glow(1196, 790, 130, WHITE, 0.7), ball(1196, 790, 42),
        card_table(),
        scale=0.5,
    )


@picture("SPR_RUNOUT_HEADER", ROOM_WIDTH, 226, origin=TOP)
def header():
    """Hangs from the top of the view."""
    band = rect(0, 0, ROOM_WIDTH, 200, linear(RED, darker(RED, 0.35)))
    chevrons = [path(f"M{x} 0h44l60 100l-60 100h-44l60 -100z", INK, opacity=0.13) for x in range(-90, ROOM_WIDTH, 100)]
    return group(
        wash(208, 226, (0, INK, 0.45), (1, INK, 0)), band, clipped(band, chevrons), rect(0, 198, ROOM_WIDTH, 12, WHITE),
        block_letters("Beat the throw!", 762, 98, 110, SILVER_FACE, "#a8232c"),
    )


@picture("SPR_RUNOUT_INSTRUCTIONS", 1000, 200, density=1.25)
def instructions():
    return (
        text("Pick a card after the shuffle", 500, 44, 62, YELLOW, fit=980)
        + text("If it is RUN OUT, or you are too slow, you are out.", 500, 118, 42, face=BODY, fit=980)
        + text("Any other card is safe.", 500, 172, 42, "#b9c3ee", BODY)
    )
