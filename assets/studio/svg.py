"""SVG elements as strings. Keyword arguments are attributes, with _ for -."""

import hashlib
import math
from xml.sax.saxutils import quoteattr

from . import catalogue
from .palette import INK, OUTLINE

OUTLINED = dict(stroke=INK, stroke_width=OUTLINE, stroke_linejoin="round", stroke_linecap="round")

# Gradients and clips are named after their content, so pictures can be nested without clashes.
_definitions = {}


def _value(value):
    return f"{round(value, 3):g}" if isinstance(value, float) else str(value)


def tag(name, *children, **attributes):
    written = "".join(
        f" {key.replace('_', '-')}={quoteattr(_value(value))}"
        for key, value in attributes.items()
        if value is not None
    )
    body = "".join(child if isinstance(child, str) else "".join(child) for child in children)
    return f"<{name}{written}>{body}</{name}>" if body else f"<{name}{written}/>"


def define(name, *children, **attributes):
    """Adds a gradient, clip, mask, pattern or filter and returns its url(...)."""
    element = tag(name, *children, id="@", **attributes)
    key = "def_" + hashlib.sha1(element.encode()).hexdigest()[:12]
    _definitions[key] = element.replace('id="@"', f'id="{key}"', 1)
    return f"url(#{key})"


def document(width, height, body):
    used, unread = {}, [body]
    while unread:
        for piece in unread.pop().split("url(#def_")[1:]:
            key = "def_" + piece[:12]
            if key not in used:
                used[key] = _definitions[key]
                unread.append(used[key])
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
        f'viewBox="0 0 {width} {height}" preserveAspectRatio="none">'
        f"<defs>{''.join(used.values())}</defs>{body}</svg>"
    )


def rect(x, y, width, height, fill, radius=None, **attributes):
    return tag("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **attributes)


def circle(x, y, radius, fill, **attributes):
    return tag("circle", cx=x, cy=y, r=radius, fill=fill, **attributes)


def ellipse(x, y, rx, ry, fill, **attributes):
    return tag("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **attributes)


def path(d, fill="none", **attributes):
    return tag("path", d=d, fill=fill, **attributes)


def stroke(d, colour, width, **attributes):
    """An open line with round ends."""
    rounded = dict(stroke_linecap="round", stroke_linejoin="round")
    return path(d, stroke=colour, stroke_width=width, **{**rounded, **attributes})


def polygon(points, fill, **attributes):
    return tag("polygon", points=" ".join(f"{x:.2f},{y:.2f}" for x, y in points), fill=fill, **attributes)


def star_points(x, y, outer, inner, points=5):
    radii = [outer, inner] * points
    turn = math.pi / points
    return [(x + r * math.sin(i * turn), y - r * math.cos(i * turn)) for i, r in enumerate(radii)]


def group(*children, x=0, y=0, turn=0, scale=1, **attributes):
    """The children scaled (one factor or a pair), turned clockwise and moved."""
    sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
    moved = (x, y, turn, sx, sy) != (0, 0, 0, 1, 1)
    transform = f"translate({x:.2f} {y:.2f}) rotate({turn:.2f}) scale({sx:.4f} {sy:.4f})"
    return tag("g", *children, transform=transform if moved else None, **attributes)


def clipped(shape, *children):
    return tag("g", *children, clip_path=define("clipPath", shape))


def _stops(stops):
    """A stop is a colour (spread evenly), (offset, colour) or (offset, colour, opacity)."""
    for i, stop in enumerate(stops):
        offset, colour, *opacity = (i / (len(stops) - 1), stop) if isinstance(stop, str) else stop
        yield tag("stop", offset=offset, stop_color=colour, stop_opacity=opacity[0] if opacity else None)


def linear(*stops, to=(0, 1)):
    """A gradient across the filled shape, downwards unless `to` says otherwise."""
    return define("linearGradient", _stops(stops), x1=0, y1=0, x2=to[0], y2=to[1])


def radial(*stops, centre=(0.5, 0.5), radius=0.5):
    return define("radialGradient", _stops(stops), cx=centre[0], cy=centre[1], r=radius)


def blur(deviation):
    """A value for the filter attribute."""
    effect = tag("feGaussianBlur", stdDeviation=deviation)
    return define("filter", effect, x="-50%", y="-50%", width="200%", height="200%")


def place(name, x, y, scale=1, turn=0, frame=0, **attributes):
    """Another picture of the catalogue with its origin at (x, y), as the game would draw it."""
    if name in catalogue.figures:
        figure = catalogue.figures[name]
        body = [
            place(figure.costume + limb.slot, limb.x, limb.y, (limb.xscale, limb.yscale), -limb.angle)
            for limb in catalogue.rigs[figure.rig][frame]
        ]
    else:
        p = catalogue.pictures[name]
        bounds = rect(0, 0, p.width, p.height, INK)
        body = group(clipped(bounds, p.body(frame)), x=-p.origin[0], y=-p.origin[1])
    return group(body, x=x, y=y, turn=turn, scale=scale, **attributes)
