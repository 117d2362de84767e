"""The game's two typefaces, for words that are part of a picture."""

import functools
import subprocess
from dataclasses import dataclass
from xml.sax.saxutils import escape

from .font_metrics import FontMetrics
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
def _metrics(face):
    return FontMetrics(font_path(face))


def metrics_text(face):
    """What the game lays text out by: each character with the one drawn for it, then the kerning."""
    advances = _metrics(face).advances
    lines = []
    for character in advances:
        shown = character.upper() if face.capitals and character.upper() in advances else character
        lines.append(f"glyph {ord(character)} {ord(shown)} {advances[shown]:.4f}")
    lines += [f"kern {ord(a)} {ord(b)} {amount:.4f}" for (a, b), amount in _metrics(face).kerning().items()]
    return "\n".join(lines) + "\n"


def text_width(words, size, face=DISPLAY):
    return size * sum(_metrics(face).advances[c] for c in (words.upper() if face.capitals else words))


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
