"""The game's two typefaces, for words that are part of a picture."""

import functools
import struct
import subprocess
from dataclasses import dataclass
from xml.sax.saxutils import escape

from .palette import WHITE
from .svg import tag

CAP_HEIGHT = 0.711  # of the em, in both faces


@dataclass(frozen=True)
class Face:
    file: str  # its name in the built assets
    installed: str  # the installed font file that it is a copy of
    weight: int
    style: str
    capitals: bool


DISPLAY = Face("fnt_display.ttf", "Roboto-BlackItalic.ttf", 900, "italic", True)
BODY = Face("fnt_body.ttf", "Roboto-Medium.ttf", 500, "normal", False)


@functools.cache
def font_path(face):
    listing = subprocess.run(["fc-list", "-f", "%{file}\n"], capture_output=True, text=True, check=True)
    for line in sorted(listing.stdout.splitlines()):
        if line.endswith("/" + face.installed):
            return line
    raise RuntimeError(f"the font {face.installed} is not installed")


@functools.cache
def _advances(face):
    """Each character's advance in ems, from the font's character map and metrics."""
    with open(font_path(face), "rb") as file:
        data = file.read()

    def read(form, offset):
        return struct.unpack_from(">" + form, data, offset)

    tables = dict(read("4s4xI", 12 + 16 * i) for i in range(read("H", 4)[0]))
    em = read("H", tables[b"head"] + 18)[0]
    last_metric = read("H", tables[b"hhea"] + 34)[0] - 1
    cmap = tables[b"cmap"]
    maps = [cmap + read("I", cmap + 8 + 8 * i)[0] for i in range(read("H", cmap + 2)[0])]
    start = next(offset for offset in maps if read("H", offset)[0] == 4)
    size = read("H", start + 6)[0]
    advances = {}
    for segment in range(start + 14, start + 14 + size, 2):
        end, first, delta, jump = (read("H", segment + at)[0] for at in (0, 2 + size, 2 + 2 * size, 2 + 3 * size))
        for code in range(first, min(end, 0x2200) + 1):
            glyph = read("H", segment + 2 + 3 * size + jump + 2 * (code - first))[0] if jump else code
            metric = min((glyph + delta) & 0xFFFF, last_metric)
            advances[chr(code)] = read("H", tables[b"hmtx"] + 4 * metric)[0] / em
    return advances


def text_width(words, size, face=DISPLAY):
    return size * sum(_advances(face)[c] for c in (words.upper() if face.capitals else words))


def text(words, x, y, size, fill=WHITE, face=DISPLAY, anchor="middle", fit=None, **attributes):
    """One line with the middle of its capitals at y, made smaller if it is wider than `fit`.

    A stroke is painted behind the letters."""
    if fit:
        size *= min(1, fit / text_width(words, size, face))
    return tag(
        "text",
        escape(words.upper() if face.capitals else words),
        x=x,
        y=y + size * CAP_HEIGHT / 2,
        font_family="Roboto",
        font_weight=face.weight,
        font_style=face.style,
        font_size=size,
        text_anchor=anchor,
        fill=fill,
        paint_order="stroke",
        **attributes,
    )


def wrap(words, size, width, face=BODY):
    """The lines of a paragraph, none wider than `width`."""
    lines = []
    for word in words.split():
        if lines and text_width(f"{lines[-1]} {word}", size, face) <= width:
            lines[-1] += " " + word
        else:
            lines.append(word)
    return lines


def paragraph(words, x, y, size, width, fill=WHITE, face=BODY, anchor="middle", leading=1.28):
    """Wrapped text whose first line is at y."""
    lines = wrap(words, size, width, face)
    return "".join(text(line, x, y + i * size * leading, size, fill, face, anchor) for i, line in enumerate(lines))
