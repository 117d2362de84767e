"""Draws the batsman's shots frame by frame, with the ball and its path over them.

usage: shot_sheet.py OUTPUT.png [PATTERN [WHO]]

Shows the shots whose names match the regular expression PATTERN, played by WHO (default ind1).
The contact frame has a yellow border. The darker margin on the left is out of sight on a phone.
"""

import re
import sys

from pictures.people.batsman import ANCHOR, SCALE
from pictures.people.shots import SHOTS
from studio import catalogue, svg
from studio.lettering import BODY, text
from studio.palette import INK, WHITE, YELLOW
from studio.render import render

LEFT, TOP, WIDTH, HEIGHT = 180, 240, 980, 960  # the part of the room in each cell
COLUMNS = 9
ZOOM = 0.22


def ball_position(shot, frame):
    """Where the ball is on a frame, or None once it has gone."""
    entry, bounce, hit, leave = shot.ball
    stops = [(0, entry), (0.5, bounce), (1, hit), (1.25, leave)] if bounce else [(0, entry), (1, hit), (1.5, leave)]
    time = frame / shot.contact
    for (start, here), (end, there) in zip(stops, stops[1:]):
        if time <= end:
            return [a + (b - a) * (time - start) / (end - start) for a, b in zip(here, there)]
    return None


def cell(name, who, frame):
    shot = SHOTS[name]
    ball = ball_position(shot, frame)
    border = YELLOW if frame == shot.contact else INK
    return svg.clipped(
        svg.rect(LEFT, TOP, WIDTH, HEIGHT, INK),
        svg.rect(LEFT, TOP, WIDTH, HEIGHT, "#8fb8dc"),
        svg.rect(LEFT, 1060, WIDTH, 200, "#dcc48c"),
        svg.rect(LEFT, TOP, 228 - LEFT, HEIGHT, INK, opacity=0.2),
        [svg.rect(786 + 29 * i, 852, 17, 275, WHITE) for i in range(3)],
        svg.place(f"spr_anim_{who}_{name}", *ANCHOR, SCALE, frame=frame),
        svg.stroke("M" + "L".join(f"{x} {y}" for x, y in filter(None, shot.ball)), WHITE, 3, opacity=0.6),
        svg.place("spr_ball", *ball) if ball else "",
        text(f"{name} {frame}", LEFT + 60, TOP + 44, 50, INK, BODY, "start"),
        svg.rect(LEFT, TOP, WIDTH, HEIGHT, "none", stroke=border, stroke_width=14),
    )


def draw_sheet(output, pattern="", who="ind1"):
    body, row = "", 0
    for name in filter(re.compile(pattern).search, SHOTS):
        count = len(catalogue.rigs[catalogue.figures[f"spr_anim_{who}_{name}"].rig])
        for frame in range(count):
            x, y = frame % COLUMNS * WIDTH, (row + frame // COLUMNS) * HEIGHT
            body += svg.group(cell(name, who, frame), x=x - LEFT, y=y - TOP)
        row += -(-count // COLUMNS)
    width, height = COLUMNS * WIDTH, row * HEIGHT
    render(svg.document(width, height, body), width * ZOOM, height * ZOOM, output)


if __name__ == "__main__":
    if len(sys.argv) not in (2, 3, 4):
        sys.exit(__doc__)
    draw_sheet(*sys.argv[1:])
