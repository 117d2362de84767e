"""The outlined props on cards and banners. Each is drawn about (0, 0), roughly 100 units across."""

from pictures.emblems.ornament import GOLD, block_text, glint, inked, polar
from studio.palette import INK, RED, SKINS, WHITE, YELLOW, darker, lighter
from studio.svg import circle, clipped, ellipse, group, path, polygon, rect, star_points, stroke

WILLOW = "#f7e0ab"
WILLOW_SHADE = "#d9b26b"
PALE_SHADE = "#c9d3ea"
SHIELD = "M0-50Q20-37 41-38Q46 26 0 52Q-46 26-41-38Q-20-37 0-50Z"
EYE = "M-53 0Q-28-33 0-33T53 0Q28 33 0 33T-53 0Z"


def shaded(d, colour, shade, *details, outline=3.5):
    """An outlined shape with its shading and details kept inside it."""
    return path(d, colour) + clipped(path(d, INK), shade, *details) + path(d, **inked(outline))


def inked_line(d, colour, width, outline=3):
    return stroke(d, INK, width + 2 * outline) + stroke(d, colour, width)


def ball(x, y, radius, outline=3):
    stitches = dict(stroke_dasharray="3.5 6")
    seam = (
        stroke("M0-52Q16 0 0 52", darker(RED, 0.5), 3)
        + stroke("M-10-52Q6 0-10 52", WHITE, 3.6, **stitches)
        + stroke("M10-52Q26 0 10 52", WHITE, 3.6, **stitches)
    )
    leather = circle(0, 0, 50, darker(RED, 0.28)) + circle(-9, -10, 49, RED) + group(seam, turn=28)
    shine = ellipse(0, -35, 13, 6, WHITE, opacity=0.75)
    body = clipped(circle(0, 0, 50, INK), leather, group(shine, turn=-45))
    return group(body, x=x, y=y, scale=radius / 50) + circle(x, y, radius, "none", **inked(outline))


def bat(sticker=RED):
    """Handle up."""
    blade = "M-4-22Q-5-16-11-13V50Q0 57 11 50V-13Q5-16 4-22Z"
    label = path("M-11-2L0 4L11-2V15L0 21L-11 15Z", sticker)
    grip = rect(-4, -54, 8, 34, sticker, 3, **inked()) + stroke("M-3-45l6-2M-3-37l6-2M-3-29l6-2", INK, 1.2)
    return shaded(blade, WILLOW, rect(3, -30, 12, 90, WILLOW_SHADE), label, outline=3) + grip


def stump(height):
    """Standing on (0, 0)."""
    shape = f"M-5.5 0V{5 - height}q0-5 5.5-5t5.5 5V0Z"
    return shaded(shape, WHITE, rect(1.5, -height, 6, height, PALE_SHADE), outline=3)


def bail(x, y, turn):
    return group(path("M-13-1.8h5v-2h16v2h5v3.6h-5v2h-16v-2h-5Z", YELLOW, **inked(2.4)), x=x, y=y, turn=turn)


def burst(x, y, radius, colour=YELLOW, points=10, **attributes):
    return polygon(star_points(x, y, radius, radius * 0.62, points), colour, **attributes)


def star(x, y, radius, colour=WHITE, outline=2.5):
    return polygon(star_points(x, y, radius, radius * 0.48), colour, **inked(outline))


def broken_wicket():
    stumps = [group(stump(82), x=x, y=54, turn=turn) for x, turn in ((-20, -15), (0, 2), (20, 17))]
    flying = bail(-25, -47, -32) + bail(27, -49, 24)
    return burst(0, 0, 47, points=11) + "".join(stumps) + flying + ball(-3, 13, 16)


def runner():
    """A batsman at full stretch for the crease, bat first."""
    skin = SKINS["brown"]
    far_arm = inked_line("M-6-22L-25-29L-37-18", PALE_SHADE, 8, 2.5) + circle(-39, -16, 6, WHITE, **inked(2.5))
    far_leg = inked_line("M-20 6L-30 26", PALE_SHADE, 11, 2.5) + inked_line("M-28 26L-45 20L-49 28", PALE_SHADE, 9, 2.5)
    near_leg = inked_line("M-18 7L1 19", WHITE, 12, 2.5) + inked_line("M-6 48H4", WHITE, 6, 2.5)
    pad = inked_line("M2 18L-5 40", WHITE, 12, 2.5) + stroke("M-3 20l9 3M-4.5 25l9 3", INK, 1.3)
    torso = "M-29 3Q-24-18-8-28Q6-30 7-16Q-2-6-10 12Q-22 13-29 3Z"
    shirt = shaded(torso, WHITE, stroke("M-28-10L-2 6", RED, 5), outline=2.6)
    near_arm = inked_line("M-1-18L10-3L21 4", WHITE, 8, 2.5) + circle(22, 5, 6, YELLOW, **inked(2.5))
    face = circle(0, 0, 11.5, skin, **inked(2.5)) + circle(5.5, 1, 1.5, INK)
    grille = stroke("M-4 2Q0 15 14 10V4H2", WHITE, 1.6)
    helmet = path("M-13 5Q-16-14 0-14Q11-14 13-6L20-3H-1L-4 6Z", RED, **inked(2.5))
    crease = stroke("M-48 56H50", WHITE, 3, opacity=0.85) + stroke("M-48-42h30M-53-1h14M-47 43h24", YELLOW, 3)
    blade = group(bat(), x=34, y=26, turn=-30, scale=0.58)
    head = group(face, grille, helmet, x=11, y=-36, turn=10, scale=1.1)
    return crease + far_arm + far_leg + near_leg + pad + shirt + blade + near_arm + head


def forbidden_ball():
    reach = polar(43, -45)
    bar = f"M{reach[0]:.1f} {reach[1]:.1f}L{-reach[0]:.1f} {-reach[1]:.1f}"
    sign = [
        circle(0, 0, 44, "none", stroke=colour, stroke_width=width) + stroke(bar, colour, width)
        for colour, width in ((INK, 14), (WHITE, 8))
    ]
    return ball(0, 0, 31) + "".join(sign)


def eye(iris):
    pupil = circle(0, 0, 24, iris, **inked()) + circle(0, 0, 11, INK) + circle(-8, -9, 5.5, WHITE)
    lid = path("M-53 0Q-28-33 0-33T53 0Q26-23 0-23T-53 0Z", PALE_SHADE)
    lashes = "".join("M{:.1f} {:.1f}L{:.1f} {:.1f}".format(*polar(near, turn), *polar(near + 9, turn))
                     for turn, near in ((-48, 48), (-25, 45), (0, 44), (25, 45), (48, 48)))
    return group(inked_line(lashes, WHITE, 4, 2.4), shaded(EYE, WHITE, lid, pupil), y=8)


def bottle(drink, badge):
    body = "M-13-31Q-23-27-23-15V-9Q-19-4-23 1V43Q-23 52-14 52H14Q23 52 23 43V1Q19-4 23-9V-15Q23-27 13-31Z"
    liquid = path("M-25-13Q-12-20 0-14T25-15V55H-25Z", drink)
    label = rect(-26, 6, 52, 31, WHITE, **inked(2.2))
    shade = rect(12, -35, 14, 90, INK, opacity=0.16) + stroke("M-15-19V-9M-15 43v2", WHITE, 3.5, opacity=0.8)
    cap = rect(-5.5, -53, 11, 13, WHITE, 3, **inked()) + rect(-15, -42, 30, 12, RED, 3, **inked())
    return shaded(body, "#e8fbff", liquid, label, group(badge, y=21.5), shade) + cap


def drop(x, y, scale=1, turn=0, colour=WHITE, outline=2.4):
    shape = path("M0-11Q8-1 8 3A8 8 0 0 1-8 3Q-8-1 0-11Z", colour, **inked(outline))
    return group(shape, x=x, y=y, scale=scale, turn=turn)


def drinks():
    splashes = drop(-36, -24, 1, -25) + drop(-41, 4, 0.7, -50) + drop(39, 22, 0.9, 30)
    return group(bottle("#1668e3", drop(0, 1, 1, colour="#1668e3", outline=0)), turn=12) + splashes


def super_drinks():
    sides = [group(bottle("#ff8a1e", ""), x=27 * side, y=9, turn=17 * side, scale=0.72) for side in (-1, 1)]
    return "".join(sides) + bottle("#00c3ea", star(0, 1, 12, GOLD.base, 2))


def bolt():
    shape = "M-8-52H27L10-15H35L-20 54L-7 8H-32Z"
    flash = shaded(shape, WHITE, path("M17-52H40V54H-20L19-6H-4Z", "#ffe97a"))
    return circle(0, 0, 40, "#c2410c", **inked()) + circle(0, 0, 33, "#ee6a17") + flash


def overthrow():
    """A throw that sails over the stumps."""
    stumps = [group(stump(46), x=x, y=52, scale=0.85) for x in (-41, -29, -17)]
    trail = path("M-50 2Q-36-56 24-46L18-18Q-26-38-50 2Z", WHITE, **inked())
    return "".join(stumps) + trail + ball(27, -30, 19) + block_text("+1", 22, 27, 52, YELLOW, edge=0.13)


def slog():
    blow = burst(8, -8, 47, points=11, **inked(2.8)) + burst(8, -8, 33, WHITE, 11)
    blade = group(bat("#27358c"), x=-2, y=6, turn=-138, scale=(1.3, 1.14))
    return blow + blade + inked_line("M-4-14L-16-26M4-24L-6-34", WHITE, 3, 1.8) + ball(-29, -38, 16)


def shield():
    field = shaded(SHIELD, "#2f7bf0", rect(0, -60, 60, 120, "#1c55c4"))
    wicket = [group(stump(56), x=x, y=24, scale=0.76) for x in (-13, 0, 13)]
    rim = shaded(SHIELD, WHITE, rect(0, -60, 60, 120, PALE_SHADE))
    return rim + group(field, scale=0.8) + "".join(wicket) + rect(-18, -23, 36, 5, YELLOW, 2, **inked(2.2))


def padlock():
    green = "#22b865"
    case = "M-28-12H28Q38-12 38-2V38Q38 48 28 48H-28Q-38 48-38 38V-2Q-38-12-28-12Z"
    shade = path("M26-14H40V50H-40V39H16Q26 39 26 29Z", darker(green))
    shine = stroke("M-30 8V0q0-4 4-4h8", lighter(green, 0.6), 3)
    shackle = inked_line("M-22-10V-24A22 22 0 0 1 22-24V-10", WHITE, 10, 3.5)
    return shackle + shaded(case, green, shade, shine) + inked_line("M-16 18L-5 29L16 5", WHITE, 8, 2.6)


def super_eye():
    return eye("#b02be0") + glint(-36, 40, 9) + glint(38, 41, 11)


def card_fan(badge):
    """Three cards in hand, with `badge` on the foremost."""

    def held(colour, turn, mark=""):
        card = rect(-24, -80, 48, 72, WHITE, 7, **inked()) + rect(-19, -75, 38, 62, colour, 3.5)
        return group(card, group(mark, y=-44), y=44, turn=turn)

    return held("#f042ea", -23) + held("#00d2e6", 23) + group(held(GOLD.base, 0, badge), y=-3, scale=1.08)
