"""Draws a contact sheet, for looking over a family of pictures.

usage: sheet.py OUTPUT.png PATTERN [CELL]

Shows every frame of each picture whose name or recipe file matches the regular expression PATTERN,
in cells of at most CELL pixels (default 260), with a cross at its origin.
"""

import re
import sys

from studio import catalogue, svg
from studio.lettering import BODY, text
from studio.render import render

WIDTH = 1600
GAP = 12
CAPTION = 22


def cell(picture, frame, size):
    """One frame with its caption, and the width and height that it takes."""
    scale = min(1.5, size / max(picture.width, picture.height))
    width, height = max(picture.width * scale, 130), picture.height * scale
    x, y = (units * scale for units in picture.origin)
    body = (
        svg.rect(0, 0, picture.width * scale, height, "#5d7488")
        + svg.place(picture.name, x, y, scale, frame=frame)
        + svg.stroke(f"M{x - 4} {y}h8M{x} {y - 4}v8", "#ff00ff", 1)
        + text(f"{picture.name} {picture.width}x{picture.height}", 0, height + 10, 12, face=BODY, anchor="start", fit=width)
    )
    return body, width, height + CAPTION


def draw_sheet(output, pattern, size=260):
    frames = [(p, p.frames) for p in catalogue.pictures.values()]
    frames += [(f, len(catalogue.rigs[f.rig])) for f in catalogue.figures.values()]
    body, x, y, row = "", GAP, GAP, 0
    for picture, count in frames:
        if not re.search(pattern, picture.name) and not re.search(pattern, str(picture.source.relative_to(catalogue.ASSETS))):
            continue
        for frame in range(count):
            drawing, width, height = cell(picture, frame, size)
            if x + width > WIDTH:
                x, y, row = GAP, y + row + GAP, 0
            body += svg.group(drawing, x=x, y=y)
            x, row = x + width + GAP, max(row, height)
    height = round(y + row + GAP)
    render(svg.document(WIDTH, height, svg.rect(0, 0, WIDTH, height, "#3a4856") + body), WIDTH, height, output)


if __name__ == "__main__":
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    catalogue.load_recipes()
    draw_sheet(sys.argv[1], sys.argv[2], *map(int, sys.argv[3:]))
