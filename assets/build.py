"""Bakes the recipes under pictures/ and sounds/ into the folder the game loads.

usage: build.py OUTPUT_FOLDER

Only files whose content would change are made again.
"""

import hashlib
import json
import os
import shutil
import sys
import wave
from concurrent.futures import ProcessPoolExecutor
from functools import partial
from multiprocessing import get_context
from pathlib import Path

from studio import catalogue, lettering, svg
from studio.render import render


def outputs():
    """Each file of the built folder, with the recipe that makes it and, for a picture, the frame."""
    for p in catalogue.pictures.values():
        for frame in range(p.frames):
            yield f"pictures/{p.name}.{frame}.png", p.name, frame
    for name in catalogue.sounds:
        yield f"sounds/{name}.wav", name, None


def bake(folder, fingerprints, output):
    """Makes one file unless it is up to date. Returns its fingerprint and whether it was made."""
    file, name, frame = output
    recipe = catalogue.sounds[name] if frame is None else catalogue.pictures[name]
    try:
        if frame is None:
            content, make = recipe.fingerprint, recipe.make
        else:
            document = svg.document(recipe.width, recipe.height, recipe.body(frame))
            content = f"{recipe.density} {recipe.palette} {document}"
            make = partial(render, document, recipe.width * recipe.density, recipe.height * recipe.density,
                           palette=recipe.palette)
        fingerprint = hashlib.sha1(content.encode()).hexdigest()
        stale = fingerprints.get(file) != fingerprint or not (folder / file).exists()
        if stale:
            make(folder / file)
        return fingerprint, stale
    except Exception as error:
        raise RuntimeError(f"{recipe.source}: {name}: {error!r}") from None


def seconds(path):
    with wave.open(str(path)) as sound:
        return sound.getnframes() / sound.getframerate()


def build(folder):
    catalogue.load_recipes()
    for kind in ("pictures", "sounds", "fonts"):
        (folder / kind).mkdir(parents=True, exist_ok=True)
    record = folder / ".fingerprints"
    known = json.loads(record.read_text()) if record.exists() else {}

    wanted = list(outputs())
    with ProcessPoolExecutor(os.cpu_count(), get_context("fork")) as pool:
        results = list(pool.map(partial(bake, folder, known), wanted, chunksize=8))
    fingerprints = {output[0]: result[0] for output, result in zip(wanted, results)}
    for file in known.keys() - fingerprints.keys():
        (folder / file).unlink(missing_ok=True)
    record.write_text(json.dumps(fingerprints))

    for face in (lettering.DISPLAY, lettering.BODY):
        shutil.copyfile(lettering.font_path(face), folder / "fonts" / face.file)
        (folder / "fonts" / face.file).with_suffix(".txt").write_text(lettering.metrics_text(face))
    lengths = {name: seconds(folder / "sounds" / f"{name}.wav") for name in catalogue.sounds}
    (folder / "catalogue.txt").write_text(catalogue.catalogue_text(lengths))
    print(f"assets: {sum(made for _, made in results)} of {len(results)} files made")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    try:
        build(Path(sys.argv[1]))
    except RuntimeError as failure:
        sys.exit(f"assets: {failure}")
