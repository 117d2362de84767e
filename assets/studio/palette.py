"""The game's colours."""

from dataclasses import dataclass

INK = "#14142b"  # the outline of figures and props
OUTLINE = 6
WHITE = "#ffffff"
YELLOW = "#f8de2b"  # tap me
YELLOW_LIP = "#b89a08"
NIGHT = "#20202f"  # panels
RED = "#e43c33"
AQUA = "#27df9c"
DRINKS_BLUE = "#00d5ea"
PURPLE = "#662d91"


def rgb(red, green, blue):
    return f"#{round(red):02x}{round(green):02x}{round(blue):02x}"


def mix(first, second, amount):
    """The colour `amount` of the way from the first to the second."""
    pairs = [(int(first[i : i + 2], 16), int(second[i : i + 2], 16)) for i in (1, 3, 5)]
    return rgb(*(a + (b - a) * amount for a, b in pairs))


def darker(colour, amount=0.25):
    return mix(colour, INK, amount)


def lighter(colour, amount=0.25):
    return mix(colour, WHITE, amount)


@dataclass(frozen=True)
class Side:
    """A national side: the codes that its pictures are named by, and its kit."""

    name: str
    anim_code: str
    back_code: str
    pose_code: str
    initials: str
    shirt: str
    trim: str
    pads: str


SIDES = [
    Side("Australia", "aus", "aus", "aus", "AUS", "#f6cf1b", "#0b7a2b", "#0b6a26"),
    Side("Bangladesh", "ban", "bang", "bang", "BAN", "#0c7a4b", "#ec3a3f", "#095a38"),
    Side("England", "eng", "eng", "eng", "ENG", "#27358c", "#e8333f", "#1a2466"),
    Side("India", "ind", "ind", "india", "IND", "#287ed5", "#f08c12", "#11509c"),
    Side("New Zealand", "nz", "nz", "nz", "NZ", "#363a4a", "#c9ccd8", "#272a37"),
    Side("Pakistan", "pak", "pak", "pak", "PAK", "#12772b", "#9be84a", "#0b561d"),
    Side("South Africa", "sa", "sa", "saf", "SA", "#0a8546", "#f3d52a", "#076034"),
    Side("Sri Lanka", "sri", "sri", "sri", "SL", "#1b49b8", "#f6d31e", "#122f7c"),
    Side("West Indies", "wst", "west", "west", "WI", "#8a1a3a", "#f5c42a", "#63122a"),
    Side("Zimbabwe", "zim", "zim", "zim", "ZIM", "#d62b25", "#f6d31e", "#9c1c19"),
    Side("Ireland", "ire", "ire", "ireland", "IRE", "#2fb457", "#17286b", "#17286b"),
]
# Zimbabwe never takes the field, so it has no flag, ground or bowler.
TOURING_SIDES = [side for side in SIDES if side.name != "Zimbabwe"]

SKINS = {"white": "#f2c29b", "brown": "#bd7f4c", "black": "#7a4a2c"}
