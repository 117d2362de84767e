"""One-colour icons about (0, 0), roughly 84 units across. Each takes its ink and the colour behind it."""

from studio import svg
from studio.lettering import text


def _solid(outline, ink):
    return svg.path(outline, ink, stroke=ink, stroke_width=7, stroke_linejoin="round")


def question(ink, _ground):
    return text("?", -3, 0, 104, ink)


def pause(ink, _ground):
    return svg.rect(-29, -33, 22, 66, ink, 5) + svg.rect(7, -33, 22, 66, ink, 5)


def back(ink, _ground):
    return svg.stroke("M-2-30L-32 0L-2 30M-28 0H33", ink, 17)


def cross(ink, _ground):
    return svg.stroke("M-25-25L25 25M25-25L-25 25", ink, 18)


def helmet(ink, ground):
    return svg.group(
        _solid("M-30-8C-30-48 38-52 40-4L38 16L18 18L10-2H-46Z", ink),
        svg.stroke("M22 8L-36 14Q-34 38-14 40Q10 38 22 8M-32 27L14 22M-14 12V39", ink, 6),
        svg.circle(24, 5, 5.5, ground),
        svg.stroke("M-14-19Q-8-29 4-30", ground, 5),
        x=1,
    )


def podium(ink, _ground):
    steps = [(-42, 8), (-13, -8), (16, 18)]
    star = svg.polygon(svg.star_points(0, -31, 17, 8), ink, stroke=ink, stroke_width=3, stroke_linejoin="round")
    return star + "".join(svg.rect(x, top, 26, 37 - top, ink, 4) for x, top in steps)


def gear(ink, ground):
    teeth = [svg.group(_solid("M-6-40H6L9-26H-9Z", ink), turn=45 * i) for i in range(8)]
    return "".join(teeth) + svg.circle(0, 0, 32, ink) + svg.circle(0, 0, 14, ground)


def bulb(ink, ground):
    return (
        svg.path("M-15 21C-15 8-31 3-31-15A31 31 0 0 1 31-15C31 3 15 8 15 21Z", ink)
        + svg.stroke("M-11 29H11M-6 40H6", ink, 8)
        + svg.stroke("M-18-16A18 18 0 0 1-2-33", ground, 6)
    )


def speech(ink, ground):
    dots = "".join(svg.circle(x, -5, 6, ground) for x in (-19, 0, 19))
    return svg.rect(-41, -35, 82, 60, ink, 20) + _solid("M-20 20V39L2 20Z", ink) + dots


def heart(ink, _ground):
    return _solid("M0 36C-20 21-38 8-38-11C-38-35-8-38 0-16C8-38 38-35 38-11C38 8 20 21 0 36Z", ink)


def video(ink, _ground):
    return svg.rect(-45, -33, 90, 66, "none", 9, stroke=ink, stroke_width=9) + _solid("M-10-14L15 0L-10 14Z", ink)


def eye(ink, ground):
    return _solid("M-42 0Q0-48 42 0Q0 48-42 0Z", ink) + svg.circle(0, 0, 19, ground) + svg.circle(0, 0, 10, ink)


def dustbin(ink, ground):
    return (
        _solid("M-24-12H24L20 36H-20Z", ink)
        + svg.stroke("M-31-26H31M-8-35H8", ink, 9)
        + svg.stroke("M-9 0V25M9 0V25", ground, 6)
    )


def duck(ink, _ground):
    """Its eye and wing are holes, since the game tints the whole picture."""
    return svg.path(
        "M-6-6C-20-18-12-40 8-40C20-40 26-33 28-26L44-23Q41-13 27-13Q25-8 21-5C42 8 36 38 6 38H-8"
        "C-34 38-44 16-44-10Q-28 2-6-6Z M13-30a4 4 0 1 0 .1 0Z M-24 10Q-16 32 12 20Q-10 22-24 10Z",
        ink,
        fill_rule="evenodd",
    )
