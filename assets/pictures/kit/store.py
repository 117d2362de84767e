"""The card store and the opening of a pack."""

from functools import partial

from studio import svg
from studio.catalogue import TOP, TOP_LEFT, add_picture, picture
from studio.lettering import BODY, text
from studio.palette import WHITE, lighter

from .furniture import HEADER_HEIGHT, MIST, ROOM_WIDTH, header_band, heading, points

PACKS = {
    "starter": ("bronze starter", "#e69b59", 6, "One of every common card"),
    "value": ("silver value", "#dff2fe", 12, "Includes 2 rare cards"),
    "super": ("gold super", "#ffd81d", 24, "Includes 6 rare cards"),
}

add_picture("spr_iap_header", ROOM_WIDTH, HEADER_HEIGHT, partial(header_band, "card store"), TOP_LEFT)
add_picture("spr_iap_pack_open_header", ROOM_WIDTH, 200, partial(header_band, "your new cards", 200), TOP)


def pack_title(title, metal, cards, promise):
    """What stands between a pack's picture and its buy button."""
    return (
        heading(title, 0, 34, points(72), metal, anchor="start")
        + heading(f"{cards} special cards", 0, 104, points(52), anchor="start")
        + text(promise, 0, 162, points(38), lighter(MIST, 0.5), BODY, "start")
    )


for word, pack in PACKS.items():
    add_picture(f"spr_iap_title_{word}", 600, 190, partial(pack_title, *pack), TOP_LEFT)


@picture("spr_iap_divider", 100, 4, origin=TOP_LEFT)
def divider():
    """Stretched across the store under each pack."""
    fading = svg.linear((0, WHITE, 0), (0.2, WHITE, 0.35), (0.8, WHITE, 0.35), (1, WHITE, 0), to=(1, 0))
    return svg.rect(0, 0, 100, 4, fading)
