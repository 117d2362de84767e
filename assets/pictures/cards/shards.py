"""The HOWZAT and RUN OUT cards in nine pieces each."""

import math
import random
from functools import partial

from pictures.cards.faces import howzat_face, run_out_face
from pictures.cards.stock import HEIGHT, WIDTH, outline
from studio.catalogue import add_picture, at
from studio.palette import INK, WHITE
from studio.svg import clipped, group, polygon

# Where the game lays each shard, from a corner that it takes to be 71 left of the card's centre and 106 above.
OFFSETS = [(26, 42), (68, 38), (115, 36), (23, 111), (71, 112), (115, 110), (26, 177), (72, 179), (112, 181)]
CORNER_ERROR = (71 - WIDTH / 2, 106 - HEIGHT / 2)

# The cracks run between these points.
JOINTS = [
    [(0, 0), (38, 0), (101, 0), (WIDTH, 0)],
    [(0, 84), (53, 70), (88, 79), (WIDTH, 62)],
    [(0, 137), (42, 149), (99, 141), (WIDTH, 155)],
    [(0, HEIGHT), (55, HEIGHT), (85, HEIGHT), (WIDTH, HEIGHT)],
]


def crack(start, end):
    """The points from one joint up to the next, the same whichever of its two shards asks."""
    (x0, y0), (x1, y1) = sorted((start, end))
    if (x0 == x1 and x0 in (0, WIDTH)) or (y0 == y1 and y0 in (0, HEIGHT)):
        return [start]
    chance = random.Random(f"{x0} {y0} {x1} {y1}")
    kinks = []
    for along, side in ((0.38, 1), (0.58, -1)):
        across = side * chance.uniform(0.05, 0.12)
        kinks.append((x0 + (x1 - x0) * along - (y1 - y0) * across, y0 + (y1 - y0) * along + (x1 - x0) * across))
    return [start] + (kinks if start < end else kinks[::-1])


def shard_points(index):
    row, column = divmod(index, 3)
    corners = [JOINTS[row + down][column + right] for down, right in ((0, 0), (0, 1), (1, 1), (1, 0))]
    return [point for start, end in zip(corners, corners[1:] + corners[:1]) for point in crack(start, end)]


def shard(face, points, left, top):
    torn_edge = clipped(outline(INK, 1.4), polygon(points, "none", stroke=WHITE, stroke_width=1.6))
    return group(clipped(polygon(points, INK), face(), torn_edge), x=-left, y=-top)


def add_shards(prefix, face):
    for index, (x, y) in enumerate(OFFSETS):
        points = shard_points(index)
        xs, ys = zip(*points)
        left, top = math.floor(min(xs)), math.floor(min(ys))
        size = math.ceil(max(xs)) - left, math.ceil(max(ys)) - top
        origin = at(x - CORNER_ERROR[0] - left, y - CORNER_ERROR[1] - top)
        add_picture(f"{prefix}_{index + 1}", *size, partial(shard, face, points, left, top), origin, density=2)


add_shards("SPR_HOWZAT_SHARD", howzat_face)
add_shards("SPR_RUN_OUT_SHARD", run_out_face)
