"""The batsman's head in its helmet, from each side. The origin is between the ears, at the level of the eyes."""

from studio.palette import INK
from studio.svg import circle, clipped, ellipse, group, path, polygon, star_points, stroke

from .drawing import LINEN, both_sides, light, mirrored, shade, solid

STEEL = "#dfe5f2"


def _eye(x, width=1.0, gaze=-3):
    """A keen eye whose inner corner is on the left."""
    white = "M-10 4Q-8 -6 2 -7Q10 -7 12 1Q9 8 1 8Q-6 8 -10 4Z"
    iris = circle(gaze, 0.5, 6.2, "#3a2314") + circle(gaze, 0.5, 3.6, INK) + circle(gaze - 1.8, -2, 1.8, LINEN)
    lid = stroke("M-10.5 3Q-8 -6 2 -7Q10 -7 13 1", INK, 3)
    return group(path(white, LINEN), clipped(path(white), iris), lid, x=x, y=8, scale=(width, 1))


def _brow(look, x, width=1.0):
    return group(path("M-13 -1L-12 -8Q2 -15 14 -12L17 -6Q4 -8 -13 -1Z", look.hair), x=x, y=1, scale=(width, 1))


def _face(look, d, *features):
    under_peak = path("M-80 -40H80V-4Q0 -14 -80 -6Z", look.skin_shade)
    return solid(d, look.skin, under_peak, *features, dark=look.skin_shade, lit=(-13, -5), line=4.5)


def _grille(d):
    return stroke(d, INK, 6.4) + stroke(d, STEEL, 3)


def _shell(look, d, *details):
    colour = look.side.pads
    gloss = stroke("M-38 -52Q-26 -68 -4 -70", light(colour, 0.5), 7) + circle(10, -70, 3.4, light(colour, 0.5))
    return solid(d, colour, *details, gloss, dark=shade(colour, 0.35), lit=(-13, -7))


def _peak(look, d):
    return solid(d, light(look.side.pads, 0.14), dark=shade(look.side.pads, 0.4), lit=(0, -4), line=4)


def _badge(look, x, width):
    return group(polygon(star_points(0, 0, 12, 5.5), look.side.trim if _trim_shows(look) else LINEN), x=x, y=-48,
                 scale=(width, 1))


def _trim_shows(look):
    return sum(abs(int(look.side.trim[i : i + 2], 16) - int(look.side.pads[i : i + 2], 16)) for i in (1, 3, 5)) > 90


def _ear_guard(look, x):
    plate = solid("M-13 -6Q0 -14 14 -8L12 24Q2 36 -10 30Z", shade(look.side.pads, 0.3), line=3.5)
    return group(plate, circle(1, 3, 3.4, STEEL), circle(1, 19, 3.4, STEEL), x=x, y=12)


def _vents(look, x):
    return group(stroke("M0 -52l8 7M8 -38l7 8M-12 -40l7 7", shade(look.side.pads, 0.65), 4.5), x=x)


def _three_quarter_helmet(look):
    shell = _shell(
        look,
        "M-59 -18C-63 -60 -32 -81 4 -81C44 -81 70 -52 68 -12C68 10 64 28 54 38L32 34C28 18 27 0 22 -16Z",
        _badge(look, -28, 0.85),
        _vents(look, 36),
    )
    peak = _peak(look, "M24 -18C4 -33 -36 -36 -58 -29L-84 -15Q-87 -9 -76 -10C-46 -19 -10 -20 24 -18Z")
    grille = _grille(
        "M34 18C0 38 -44 42 -68 30L-63 54Q-56 76 -36 81C-6 84 26 62 36 36"
        "M35 28C6 60 -40 68 -63 54M-50 37L-43 79M8 30L6 71"
    )
    return shell + peak + grille + _ear_guard(look, 36)


def three_quarter(look):
    face = _face(
        look,
        "M-50 -24C-53 -6 -55 10 -53 24C-50 44 -42 68 -24 72C-4 74 26 60 38 36L44 -24Z",
        _eye(-2),
        group(mirrored(_eye(0, 0.78, 3)), x=-38),
        _brow(look, -1),
        group(mirrored(_brow(look, 0, 0.75)), x=-38),
        path("M-22 10L-18 30L-28 33Z", look.skin_shade),
        stroke("M-25 14L-32 28Q-29 34 -20 32", look.skin_line, 2.8),
        stroke("M-35 47Q-22 52 -7 44", look.skin_line, 3.4),
        stroke("M-28 57q6 2 12 0", look.skin_shade, 3),
    )
    return face + _three_quarter_helmet(look)


def profile(look):
    face = _face(
        look,
        "M-50 -24L-52 6L-63 27Q-62 33 -53 34L-53 46L-50 52Q-53 70 -38 71C-14 70 16 56 28 34L40 -24Z",
        _eye(-32, 0.8, -5),
        _brow(look, -35, 0.95),
        stroke("M-54 47Q-42 49 -33 44M-52 31q4 -4 7 -1", look.skin_line, 3.2),
    )
    shell = _shell(
        look,
        "M-57 -18C-60 -60 -30 -81 6 -81C46 -81 70 -52 68 -12C68 10 62 28 52 38L8 32C4 18 2 0 -4 -16Z",
        _badge(look, -44, 0.5),
        _vents(look, 26),
    )
    peak = _peak(look, "M-2 -18C-18 -31 -40 -34 -56 -31L-92 -16Q-95 -10 -84 -11C-56 -17 -30 -19 -2 -18Z")
    grille = _grille("M10 18C-20 34 -52 38 -77 34L-71 56Q-65 76 -50 80C-22 80 4 60 12 36"
                     "M11 28C-14 54 -46 62 -71 56M-22 31L-22 72")
    return face + shell + peak + grille + _ear_guard(look, 12)


def front(look):
    face = _face(
        look,
        "M-48 -24V22C-46 48 -26 73 0 73C26 73 46 48 48 22V-24Z",
        both_sides(_eye(20, 1, 0), _brow(look, 21)),
        path("M2 10L9 30L0 34Z", look.skin_shade),
        stroke("M-8 30Q0 36 8 30", look.skin_line, 2.8),
        path("M-19 45Q0 49 19 43Q14 58 0 58Q-13 58 -19 45Z", LINEN, stroke=look.skin_line, stroke_width=2.8,
             stroke_linejoin="round"),
    )
    shell = _shell(
        look,
        "M-62 30C-74 -30 -56 -81 0 -81C56 -81 74 -30 62 30H50Q50 0 44 -18H-44Q-50 0 -50 30Z",
        _badge(look, 0, 1),
    )
    peak = _peak(look, "M-56 -12Q-50 -33 0 -33Q50 -33 56 -12Q0 -25 -56 -12Z")
    grille = _grille("M-58 20Q-40 39 0 39Q40 39 58 20Q54 82 0 84Q-54 82 -58 20M-54 42Q-36 66 0 66Q36 66 54 42"
                     "M-30 36L-27 78M30 36L27 78")
    return face + shell + peak + grille + both_sides(group(_ear_guard(look, 0), x=58, scale=(0.55, 1)))


def from_behind(look):
    """Turned away to the left: a cheek, the nape and the back of the shell."""
    cheek = _face(look, "M-54 -10Q-62 30 -46 60Q-20 70 26 56L40 10Z", path("M-14 20H50V50Q14 56 -10 44Z", look.hair))
    peak = _peak(look, "M-40 -36L-80 -20Q-84 -13 -72 -13L-40 -16Z")
    shell = _shell(
        look,
        "M-61 -14C-66 -58 -34 -81 2 -81C44 -81 68 -52 66 -12C66 10 60 26 50 34Q10 44 -30 30Q-40 6 -46 -12Z",
        _vents(look, -6),
        _vents(look, 30),
        stroke("M-30 18Q14 32 62 16", look.side.trim, 6),
        ellipse(20, 6, 9, 4, shade(look.side.pads, 0.65)),
    )
    grille = _grille("M-32 18Q-54 30 -72 28L-68 52Q-62 70 -52 72Q-34 62 -30 36M-31 28Q-48 50 -68 52")
    return cheek + peak + shell + grille + _ear_guard(look, -30)


def carried(look):
    """The empty helmet."""
    lining = solid("M-50 -24Q-44 20 0 30L40 34V-24Z", shade(look.side.pads, 0.7))
    return lining + _three_quarter_helmet(look)


VIEWS = {0: front, 45: three_quarter, 90: profile, 135: from_behind}
