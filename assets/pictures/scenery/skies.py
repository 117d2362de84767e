"""The match's skies. Clouds keep out of y 240..420, where the score is read."""

from studio.catalogue import TOP_LEFT, picture

from .light import MIDDLE, ROOM_WIDTH, cloud, glow, moon, rays, stars, streak, wash

HORIZON = 1016


def sky(name):
    return picture(name, ROOM_WIDTH, HORIZON, origin=TOP_LEFT, density=0.75, palette=True)


@sky("bg_sky_day_1")
def noon():
    clouds = [(330, 575, 0.85, 0), (1190, 545, 0.8, 2), (880, 480, 0.42, 1), (20, 690, 1, 1), (1500, 680, 1.05, 0),
              (760, 740, 1.3, 2), (420, 150, 0.6, 2), (1150, 110, 0.5, 1)]
    air = wash(0, HORIZON, (0, "#155cc2"), (0.35, "#2a7cda"), (0.62, "#6db8f0"), (0.85, "#c6ebfb"))
    return air + "".join(cloud(*place, opacity=0.5) for place in clouds)


@sky("bg_sky_day_2")
def afternoon():
    clouds = [(1130, 520, 0.6, 1), (420, 505, 0.55, 2), (1470, 610, 0.9, 2), (90, 590, 0.7, 0), (980, 140, 0.6, 0)]
    return (
        wash(0, HORIZON, (0, "#0f66b4"), (0.36, "#2492d2"), (0.6, "#7ccbe4"), (0.8, "#ffe9b8"))
        + rays(560, 720, 900, 14, "#fffbe0", 0.24)
        + glow(560, 720, 480, "#fff3c0", 0.9)
        + "".join(cloud(*place, lit="#fffaf0", shade="#f6dcc4", opacity=0.55) for place in clouds)
    )


@sky("bg_sky_night_1")
def moonlight():
    clouds = [(330, 600, 0.9, 2), (1090, 545, 0.55, 1), (1480, 660, 1, 0)]
    return (
        wash(0, HORIZON, (0, "#080d2e"), (0.36, "#122260"), (0.62, "#22489a"), (0.85, "#4f8ccb"))
        + stars(0, 720, 170, 1)
        + moon(1020, 492, 36)
        + "".join(cloud(*place, lit="#5876bd", shade="#3a549e", opacity=0.6) for place in clouds)
        + glow(MIDDLE, 860, 900, "#b5dcff", 0.4, 0.36)
    )


@sky("bg_sky_night_2")
def afterglow():
    streaks = [(380, 560, 380), (1180, 520, 320), (900, 650, 460), (60, 670, 360), (1460, 630, 300)]
    return (
        wash(0, HORIZON, (0, "#100c34"), (0.34, "#2a1c68"), (0.56, "#63348f"), (0.72, "#c45a8c"), (0.86, "#fba26e"))
        + stars(0, 560, 130, 2)
        + "".join(streak(*place, "#f590a4", 0.26) for place in streaks)
    )
