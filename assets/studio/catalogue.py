"""Every picture, rig and sound that the recipes declare, and the catalogue file the game reads."""

import importlib
import sys
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

ASSETS = Path(__file__).resolve().parent.parent

# Origins, as fractions of a picture's size. An origin in units is given with at().
TOP_LEFT = (0.0, 0.0)
TOP = (0.5, 0.0)
LEFT = (0.0, 0.5)
CENTRE = (0.5, 0.5)
BOTTOM = (0.5, 1.0)
BOTTOM_LEFT = (0.0, 1.0)


class at(tuple):
    """An origin in room units from the picture's top left corner."""

    def __new__(cls, x, y):
        return super().__new__(cls, (x, y))


@dataclass
class Picture:
    name: str
    width: int
    height: int
    origin: tuple
    frames: int
    density: float
    draw: Callable
    source: Path
    palette: bool = False

    def body(self, frame=0):
        return self.draw(frame) if self.frames > 1 else self.draw()


@dataclass
class Limb:
    """One piece of a figure in one frame: scaled, turned anticlockwise about its own origin, then
    put at (x, y) from the figure's origin."""

    slot: str
    x: float
    y: float
    angle: float = 0.0
    xscale: float = 1.0
    yscale: float = 1.0


@dataclass
class Figure:
    name: str
    width: int
    height: int
    origin: tuple
    rig: str
    costume: str
    source: Path


@dataclass
class Sound:
    name: str
    make: Callable
    fingerprint: str
    source: Path


pictures = {}
rigs = {}
figures = {}
sounds = {}


def _recipe_file():
    """The innermost recipe on the call stack, for error messages and contact sheets."""
    frame = sys._getframe()
    while Path(frame.f_code.co_filename).parent == ASSETS / "studio":
        frame = frame.f_back
    return Path(frame.f_code.co_filename)


def _claim(name):
    if name in pictures or name in figures or name in sounds:
        raise ValueError(f"{name} is declared twice")


def _units(origin, width, height):
    return tuple(origin) if isinstance(origin, at) else (origin[0] * width, origin[1] * height)


def add_picture(name, width, height, draw, origin=CENTRE, frames=1, density=1.0, palette=False):
    """Declares a picture of width by height room units, baked at `density` pixels a unit.

    `draw` returns the SVG elements; it is given the frame's number when there are several. A `palette`
    picture is stored with a palette of its own colours: for large opaque scenery, which it makes about
    half the size without a visible change."""
    _claim(name)
    origin = _units(origin, width, height)
    pictures[name] = Picture(name, width, height, origin, frames, density, draw, _recipe_file(), palette)


def picture(name, width, height, **options):
    """add_picture as a decorator."""

    def declare(draw):
        add_picture(name, width, height, draw, **options)
        return draw

    return declare


def add_rig(name, frames):
    """Declares a movement: for each frame its Limbs, back to front."""
    rigs[name] = frames


def add_figure(name, width, height, rig, costume, origin=CENTRE):
    """Declares a picture that the game assembles as it draws: the rig's frames, with the picture
    named costume + slot in each Limb's place. One rig thus serves every side and skin."""
    _claim(name)
    origin = _units(origin, width, height)
    figures[name] = Figure(name, width, height, origin, rig, costume, _recipe_file())


def add_sound(name, make, fingerprint):
    """Declares a sound. `make` writes a WAV file to the path it is given, and runs again only when
    the text `fingerprint` has changed."""
    _claim(name)
    sounds[name] = Sound(name, make, fingerprint, _recipe_file())


def load_recipes():
    for folder in ("pictures", "sounds"):
        for path in sorted((ASSETS / folder).rglob("*.py")):
            try:
                importlib.import_module(".".join(path.relative_to(ASSETS).with_suffix("").parts))
            except Exception as error:
                raise RuntimeError(f"{path}: {error}") from error


def catalogue_text(sound_seconds):
    def numbers(*values):
        return " ".join(f"{round(value, 3):g}" for value in values)

    lines = []
    for p in pictures.values():
        lines.append(f"picture {p.name} {numbers(p.width, p.height, *p.origin, p.frames)}")
    for name, frames in rigs.items():
        lines.append(f"rig {name}")
        for limbs in frames:
            lines.append("frame")
            lines += [f"limb {l.slot} {numbers(l.x, l.y, l.angle, l.xscale, l.yscale)}" for l in limbs]
    for f in figures.values():
        for slot in {limb.slot for limbs in rigs[f.rig] for limb in limbs}:
            if f.costume + slot not in pictures:
                raise RuntimeError(f"{f.source}: {f.name} needs the picture {f.costume + slot}")
        lines.append(f"figure {f.name} {numbers(f.width, f.height, *f.origin)} {f.rig} {f.costume}")
    lines += [f"sound {name} {numbers(seconds)}" for name, seconds in sound_seconds.items()]
    return "\n".join(lines) + "\n"
